// The stations handler's presentations of delivered interior items and bought decor, in the restaurant.
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/persistence/DataProvider.h"
#include "game/kitchen/stations/StationsHandler.h"
#include "game/ui/framework/links/GameLink.h"
#include "game/ui/framework/presentation/audio/AudioController.h"
#include "game/upgrades/decor/DecorController.h"
#include "game/upgrades/decor/DecorDefaults.h"
#include "game/upgrades/decor/DecorHandler.h"
#include "game/upgrades/decor/DecorSlot.h"
#include "game/upgrades/decor/LayoutController.h"

#include <utility>

namespace {

std::string CurrentCuisineId() {
    auto* facade = DataProvider::instance.TryGet();
    return facade ? facade->GetCurrentCuisineID() : std::string();
}

struct CuisineShift {
    const char* cuisine;
    float x, y;
};

constexpr CuisineShift ChairShifts[] = {
    {"W01_C03", -13.5f, 0}, {"W01_C04", -9.5f, 0}, {"W02_C01", 1, 0}, {"W02_C02", 4, 0}, {"W02_C04", 5, 0},
};
constexpr CuisineShift WallShifts[] = {{"W02_C01", 9, 0}, {"W02_C02", 2, -2}};
constexpr CuisineShift FloorShifts[] = {
    {"W01_C01", 11, 1.7f}, {"W01_C02", 0.5f, 1.8f}, {"W01_C03", 2, 2},       {"W01_C04", 10, 2},
    {"W02_C01", 3, 0},     {"W02_C03", -4, 1},      {"W02_C04", 5.5f, 1.5f},
};

// The comparison is by text, not by pointer, and a cuisine without a row yields null. Each caller
// picks its own fallback: chairs take a default shift, while walls and floors stay where they are.
template <std::size_t N>
const CuisineShift* Find(const CuisineShift (&table)[N], const std::string& cuisine) {
    for (const auto& entry : table)
        if (cuisine == entry.cuisine) return &entry;
    return nullptr;
}

void DisableCameraInput() {
    if (auto link = GameLink::instance) link->DisableCameraInput();
}

} // namespace

// Only x moves, so the y column of the chair table is not read. A seat at x = 4 gives -9.5 in
// W01_C03, and 1.5 in a cuisine with no row, through the -2.5 fallback.
Vec3 StationsHandler::GetCameraMovePositionForChairUpgrade(Vec3 slot, const std::string& cuisineId) {
    const auto* shift = Find(ChairShifts, cuisineId);
    slot.x += shift ? shift->x : -2.5f;
    return slot;
}

// The same cuisine can shift one kind and not the other: in W01_C02 a floor point at (0, 0)
// becomes (0.5, 1.8), while a wall point stays put because the wall table has no such row. z is
// never touched.
Vec3 StationsHandler::DecorPositionShift(INVENTORYTYPE kind, Vec3 position, const std::string& cuisineId) {
    const CuisineShift* shift = nullptr;
    if (kind == INVENTORYTYPE::WALL) shift = Find(WallShifts, cuisineId);
    if (kind == INVENTORYTYPE::FLOOR) shift = Find(FloorShifts, cuisineId);
    if (shift) {
        position.x += shift->x;
        position.y += shift->y;
    }
    return position;
}

// The list is taken by value because the routine outlives the caller's local list across its
// waits. With the default interval, the place at index 1 jumps after 0.15 s and the one at index 2
// after 0.30 s; an empty entry is skipped without using up a wait.
Routine StationsHandler::DecorJumpSequence(List<Ref<DecorSlot>> slots) {
    co_await WaitSeconds(jumpInterval);
    for (int i = 1; i < slots.Count(); ++i) {
        auto slot = slots[i];
        if (!slot) continue;
        UpgradeJump(slot->ObjectRef(), [slot] {
            if (slot) slot->PlayUpgradeVFX();
        });
        co_await WaitSeconds(jumpInterval);
    }
}

void StationsHandler::OnInteriorItemUpgraded(const std::string& itemID, std::function<void()> onCompleted) {
    // Calling an empty std::function throws, so every path below finishes through this wrapper
    // instead of calling `onCompleted` directly.
    auto done = [onCompleted] {
        if (onCompleted) onCompleted();
    };
    List<Ref<DecorSlot>> slots;
    bool seating = false;
    if (auto decor = DecorHandler::Current())
        for (const auto& controller : decor->GetInteriorControllers()) {
            // A flag rather than adding on a match, so a controller that lists the id twice still
            // contributes its places once.
            bool lists = false;
            for (const auto& entry : controller->decorList.decorData)
                if (entry.id == itemID) lists = true;
            if (!lists) continue;
            if (controller->inventoryType == INVENTORYTYPE::TABLE || controller->inventoryType == INVENTORYTYPE::CHAIR)
                seating = true;
            for (const auto& slot : controller->decorPositionList)
                slots.Add(slot);
        }
    // Runs ahead of the empty check, so the input goes off even when there is nothing to show.
    // `OnDecorItemUpgraded` leaves its own empty case before this call.
    DisableCameraInput();
    // Nothing to present: the next show goes on.
    if (slots.empty()) {
        QelDebug::Log("No interior decor found for current id", "");
        done();
        return;
    }
    auto presented = slots[0];
    bool several = slots.Count() > 1;
    // Started before the pan, so these jumps run on their own clock and do not wait for the camera
    // to arrive.
    if (several) StartRoutine(DecorJumpSequence(slots));
    bool atSeat = several && seating;
    // The middle is taken over the places of all matching controllers together: index 2 for both
    // four and five places.
    if (atSeat) presented = slots[slots.Count() / 2];
    itemsUpgraded = 1;
    // This may run only after the pan, so the place is checked again. If it has gone, `done` still
    // has to run, or the caller would wait for a completion that never comes.
    auto show = [this, presented, done] {
        if (!presented) {
            done();
            return;
        }
        UpgradeJump(presented->ObjectRef(), [this, presented, done] {
            if (presented) {
                presented->PlayUpgradeVFX();
                PlayFameVFX(presented->ObjectRef(), true);
            }
            // Called when the jump ends and the flight has been launched, not when the icon lands,
            // so the next show can begin while the icon is still in the air.
            done();
        });
    };
    // An empty place skips the pan because its position could not be read below; `show` then just
    // completes.
    if (!RestaurantPanDue() || !presented) {
        show();
        return;
    }
    // `RestaurantPanDue` turns false only when both flags hold these values. They are set before
    // the pan starts, so a later show in the same replay goes straight to its presentation.
    isCameraPanShownForUpgrade = true;
    lastPanInKitchen = false;
    Vec3 at = presented->transform().Position();
    PanTo(atSeat ? GetCameraMovePositionForChairUpgrade(at, CurrentCuisineId()) : at, show);
}

void StationsHandler::OnDecorItemUpgraded(INVENTORYTYPE kind, std::function<void()> onCompleted) {
    auto done = [onCompleted] {
        if (onCompleted) onCompleted();
    };
    auto decor = DecorHandler::Current();
    std::string cuisine = CurrentCuisineId();
    bool onePosition = kind == INVENTORYTYPE::WALL || kind == INVENTORYTYPE::FLOOR;
    Vec3 position{};
    List<Ref<DecorSlot>> slots;
    if (onePosition) {
        auto layout = RestaurantView::LayoutController::Current();
        auto anchor =
            layout ? (kind == INVENTORYTYPE::WALL ? layout->wallAnimParent : layout->floorAnimParent) : Ref<Object>();
        if (anchor) position = anchor->transform().Position();
        position = DecorPositionShift(kind, position, cuisine);
    } else {
        auto controller = decor ? decor->GetControllerFor(kind) : Ref<DecorController>();
        // A kind with no places in this restaurant has nothing to show: the next show goes on.
        if (!controller || controller->decorPositionList.empty()) {
            QelDebug::Log("No decor places found for " + EnumName(kind), "");
            done();
            return;
        }
        auto* facade = DataProvider::instance.TryGet();
        // The index has to be the place's position in the controller's list, since the selected
        // poster is looked up by it. Empty entries are skipped without renumbering the rest.
        for (int place = 0; place < controller->decorPositionList.Count(); ++place) {
            auto slot = controller->decorPositionList[place];
            if (!slot) continue;
            // With selections default, bought, bought, `slots` receives places 1 and 2, and the
            // first flight leaves from place 1. Without a data facade no poster place is taken, as
            // its selection cannot be known.
            if (kind == INVENTORYTYPE::POSTER && (!facade || UI::IsDefaultPosterID(facade->GetSelectedID(kind, place))))
                continue;
            slots.Add(slot);
        }
        // Posters aim the camera at the first place that was kept, because the controller's first
        // place may be showing a default poster.
        if (kind != INVENTORYTYPE::POSTER && controller->decorPositionList[0])
            position = controller->decorPositionList[0]->transform().Position();
        else if (!slots.empty())
            position = slots[0]->transform().Position();
    }
    DisableCameraInput();
    // Everything is captured by value: the locals are gone by the time a pan arrives.
    auto show = [this, onePosition, position, slots, done] {
        // One sound per show, played once the camera is there, however many places light up.
        if (auto audio = AudioController::instance) audio->PlaySFX(itemUpgradedAudio, 1);
        if (onePosition) {
            itemsUpgraded = 1;
            PlayFameVFX(position, true);
        } else {
            itemsUpgraded = slots.Count();
            // One fame gain per bought item: the first flight lands it, the others are its echo.
            for (int i = 0; i < slots.Count(); ++i) {
                if (!slots[i]) continue;
                PlayFameVFX(slots[i]->ObjectRef(), i == 0);
                slots[i]->PlayUpgradeVFX();
            }
        }
        done();
    };
    if (!RestaurantPanDue()) {
        show();
        return;
    }
    isCameraPanShownForUpgrade = true;
    lastPanInKitchen = false;
    PanTo(position, show);
}
