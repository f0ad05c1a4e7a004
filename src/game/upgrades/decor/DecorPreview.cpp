/*
 * Tries an item out by writing it into the shared selection as a preview and taking it back on a
 * reset, a move or a new choice. A wall, a floor or a whole kind is applied at place 0, while
 * other items get a slot from PlacePoster. A move runs in a fixed order: undo, choose the slot,
 * read what hangs there, show. The undo comes first because the slot choice reads the same
 * selection that the preview writes to. Reset and Keep both end by clearing the preview's state.
 */
#include "game/upgrades/decor/DecorPreview.h"

#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/persistence/InventoryHandler.h"
#include "game/core/persistence/ProgressionHandler.h"
#include "game/upgrades/decor/DecorController.h"
#include "game/upgrades/decor/DecorDefaults.h"
#include "game/upgrades/decor/DecorHandler.h"
#include "game/upgrades/decor/DecorSlot.h"
#include "game/upgrades/decor/LayoutController.h"

#include <algorithm>

namespace UI {

namespace {

Ref<DecorController> ControllerFor(INVENTORYTYPE kind) {
    auto handler = DecorHandler::Current();
    return handler ? handler->GetControllerFor(kind) : Ref<DecorController>();
}

/// Shows a slot's content again after an undo; the selection already holds it.
void ShowAgain(INVENTORYTYPE kind, int place, const std::string& id) {
    // Walls and floors belong to the layout and have no slots, so the place is not used for them.
    if (kind == INVENTORYTYPE::FLOOR || kind == INVENTORYTYPE::WALL) {
        if (auto layout = RestaurantView::LayoutController::Current())
            kind == INVENTORYTYPE::FLOOR ? layout->ChangeFloor(id, false) : layout->ChangeWall(id, false);
    } else if (auto controller = ControllerFor(kind)) {
        controller->SetDecor(place, id);
    }
}

/// Puts back every slot that the shown preview changed.
void UndoShown() {
    auto* facade = DataProvider::instance.TryGet();
    if (!facade || !facade->selectionData) return;
    facade->GetProgressionHandler()->ClearPosterCache();
    // Each entry carries the id the slot held before the preview. Entries of another restaurant
    // are not drawn, since their slots are not in this scene.
    for (const auto& slot : facade->selectionData->UndoPreview())
        if (slot.world == facade->worldNumber() && slot.cuisine == facade->cuisineNumber())
            ShowAgain(slot.type, slot.placeID, slot.before);
    // The marks are worked out from the selection, so this waits until every slot is back.
    if (auto posters = ControllerFor(INVENTORYTYPE::POSTER)) posters->RefreshPosterMarks();
}

} // namespace

Ref<DecorController> DecorPreview::Posters() const {
    return ControllerFor(INVENTORYTYPE::POSTER);
}

std::string DecorPreview::SelectedAt(int index) const {
    auto* facade = DataProvider::instance.TryGet();
    return facade ? facade->GetSelectedID(INVENTORYTYPE::POSTER, index) : std::string("NULL");
}

void DecorPreview::Apply(const std::string& id, INVENTORYTYPE type, int place) {
    if (auto* facade = DataProvider::instance.TryGet())
        facade->GetProgressionHandler()->ApplyDecorData(id, type, false, place, true);
}

// Forgets the preview without undoing it, so callers undo or keep the selection first. With the
// kind at NA, InPreview turns false.
void DecorPreview::Clear() {
    kind = INVENTORYTYPE::NA;
    itemID.clear();
    orientation = 0;
    slot = -1;
    largeIndex = 0;
    replacedID.clear();
    defaultPosterID.clear();
    if (auto* facade = DataProvider::instance.TryGet()) facade->decorItemInPreview.clear();
}

void DecorPreview::Reset() {
    UndoShown();
    // This test has to come before Clear, which resets the kind.
    if (kind == INVENTORYTYPE::CURTAINS)
        if (auto curtains = ControllerFor(INVENTORYTYPE::CURTAINS)) curtains->ToggleAllCurtainBackgrounds(false);
    Clear();
}

void DecorPreview::Keep() {
    if (auto* facade = DataProvider::instance.TryGet(); facade && facade->selectionData)
        facade->selectionData->KeepPreview();
    if (auto posters = Posters()) posters->RefreshPosterMarks();
    Clear();
}

void DecorPreview::Preview(const DecorUpgrade& item) {
    // Reset empties the provider's id of the previewed item, so the id is saved here and put back
    // below. For a locked item it stays empty.
    std::string previewed = DataProvider::instance ? DataProvider::instance->decorItemInPreview : std::string();
    Reset();
    if (item.ifLocked) return;
    if (auto* facade = DataProvider::instance.TryGet()) facade->decorItemInPreview = previewed;
    kind = item.inventoryType;
    itemID = item.itemID;
    auto controller = ControllerFor(kind);
    if (!controller || kind == INVENTORYTYPE::FLOOR || kind == INVENTORYTYPE::WALL) {
        Apply(itemID, kind, 0);
        return;
    }
    if (controller->isConsistent) {
        if (kind == INVENTORYTYPE::CURTAINS) {
            if (IsDefaultCurtainsID(itemID)) {
                // No curtains: nothing changes, the places that would be emptied are framed.
                auto* facade = DataProvider::instance.TryGet();
                // Frames appear only when place 0 holds real curtains. The kind stays set, which
                // lets Reset switch the frames off again.
                if (facade && !IsDefaultCurtainsID(facade->GetSelectedID(kind, 0)))
                    controller->ToggleAllCurtainBackgrounds(true);
                return;
            }
            controller->ToggleAllCurtainBackgrounds(false);
        }
        Apply(itemID, kind, 0);
        return;
    }
    PlacePoster();
}

// Lists the slots where the current large poster can start: the record must allow its orientation,
// and the slot for its second half must exist. largeIndex is a position in this list, so both
// depend on the same order.
List<int> DecorPreview::Anchors() const {
    List<int> anchors;
    auto posters = Posters();
    auto handler = DecorHandler::Current();
    if (!posters || !handler) return anchors;
    if (handler->orientationData.empty()) posters->CreatePosterHelperData();
    for (const auto& record : handler->orientationData) {
        bool fits =
            record.orientation == POSTER_ORIENTATION::BOTH || static_cast<int>(record.orientation) == orientation;
        int index = record.posterObj ? posters->IndexOf(record.posterObj.TryGet()) : -1;
        if (fits && index >= 0 && Partner(index, orientation) >= 0) anchors.Add(index);
    }
    return anchors;
}

// Finds the slot that the second half of a poster starting at the anchor covers. A one-slot shape,
// a bad index or a missing neighbour gives -1.
int DecorPreview::Partner(int anchor, int shape) const {
    auto posters = Posters();
    if (!posters || anchor < 0 || anchor >= posters->SlotCount() || !posters->decorPositionList[anchor]) return -1;
    auto helper = posters->decorPositionList[anchor]->GetComponent<DecorPosterHelper>();
    if (!helper) return -1;
    // The empty Ref in the last branch makes the whole expression a temporary, which the const
    // reference keeps alive to the end of the function.
    const Ref<DecorSlot>& partner =
        shape == static_cast<int>(POSTER_ORIENTATION::HORIZONTAL) ? helper->horizontalPosterObject
        : shape == static_cast<int>(POSTER_ORIENTATION::VERTICAL) ? helper->verticalPosterObject
                                                                  : Ref<DecorSlot>();
    return partner ? posters->IndexOf(partner.TryGet()) : -1;
}

// With slots A, empty, B a new poster goes to slot 1. With only A and B, choosing A again gives
// slot 1, the first with another poster, and the no-poster item also gives 1, the last filled one.
int DecorPreview::GetSlotForSingleItems(const std::string& id) const {
    auto posters = Posters();
    if (!posters) return -1;
    int count = posters->SlotCount();
    // A slot that a large poster covers is taken, though it holds the no-poster id.
    List<bool> covered;
    for (int k = 0; k < count; ++k)
        covered.Add(false);
    for (int k = 0; k < count; ++k) {
        // A horizontal poster at 0 whose neighbour is 1 covers slot 1, which then counts as
        // neither empty nor filled below.
        int partner = Partner(k, posters->GetPosterOrientation(SelectedAt(k)));
        if (partner >= 0) covered[partner] = true;
    }
    bool removing = IsDefaultPosterID(id) || id == posters->GetDefaultItemId();
    int firstEmpty = -1;
    int firstFilled = -1;
    int lastFilled = -1;
    for (int k = 0; k < count; ++k) {
        std::string selected = SelectedAt(k);
        bool empty = (IsDefaultPosterID(selected) || selected == posters->GetDefaultItemId()) && !covered[k];
        if (empty) {
            if (firstEmpty < 0) firstEmpty = k;
            continue;
        }
        if (covered[k]) continue;
        lastFilled = k;
        if (selected == id) continue;
        if (firstFilled < 0) firstFilled = k;
    }
    if (removing) return lastFilled;
    if (firstEmpty >= 0) return firstEmpty;
    if (firstFilled >= 0) return firstFilled;
    // Reached when no slot is empty and none holds a different poster.
    return 0;
}

void DecorPreview::PlacePoster() {
    auto posters = Posters();
    if (!posters) return;
    // Set before anything is shown, because RemovesPoster and ShowInSlot compare with it.
    defaultPosterID = posters->GetDefaultItemId();
    orientation = posters->GetPosterOrientation(itemID);
    if (orientation > 0) {
        List<int> anchors = Anchors();
        if (anchors.empty()) {
            QelDebug::Log("Selected Slot not present for item::" + itemID);
            // The item stays in preview without a place: with -1 the moves and ShowInSlot do
            // nothing.
            slot = -1;
            return;
        }
        largeIndex = 0;
        slot = anchors[0];
    } else {
        slot = GetSlotForSingleItems(itemID);
        if (slot < 0) return;
    }
    // Read before ShowInSlot overwrites the selection; SlotAlreadyHolds compares the item with it.
    replacedID = SelectedAt(slot);
    ShowInSlot();
}

bool DecorPreview::RemovesPoster() const {
    return kind == INVENTORYTYPE::POSTER && (IsDefaultPosterID(itemID) || itemID == defaultPosterID);
}

bool DecorPreview::SlotAlreadyHolds() const {
    return slot >= 0 && replacedID == itemID && !RemovesPoster();
}

// Clears the space first and writes the poster last. For the no-poster item it writes nothing, so
// the chosen slot is only marked.
void DecorPreview::ShowInSlot() {
    auto posters = Posters();
    if (!posters || slot < 0 || RemovesPoster()) return;
    if (orientation > 0) {
        int covered = Partner(slot, orientation);
        // Whatever hangs where the large poster goes comes down.
        for (int i = 0; i < posters->SlotCount(); ++i) {
            int shape = posters->GetPosterOrientation(SelectedAt(i));
            int partner = shape > 0 ? Partner(i, shape) : -1;
            // Example: the new poster takes 2 and 3 while a horizontal one hangs on 1 and 2. Slot
            // 1 is outside the new pair, but its partner 2 is inside, so the old poster at 1 has
            // to come down too.
            bool overlaps = i == slot || i == covered || (partner >= 0 && (partner == slot || partner == covered));
            // The target slot is left out because the last Apply overwrites it anyway.
            if (overlaps && i != slot && !IsDefaultPosterID(SelectedAt(i)) && SelectedAt(i) != defaultPosterID)
                Apply(defaultPosterID, INVENTORYTYPE::POSTER, i);
        }
        if (covered >= 0) Apply(defaultPosterID, INVENTORYTYPE::POSTER, covered);
    } else if (auto* facade = DataProvider::instance.TryGet()) {
        facade->GetProgressionHandler()->EraseAdjSlotForSinglePoster(slot, defaultPosterID, true);
    }
    Apply(itemID, INVENTORYTYPE::POSTER, slot);
    // Marks are refreshed after all the writes, since they follow the final selection.
    posters->RefreshPosterMarks();
}

namespace {

/// The filled slots, for stepping the no-poster item along the wall.
List<int> FilledSlots(const DecorController& posters) {
    List<int> filled;
    auto* facade = DataProvider::instance.TryGet();
    for (int k = 0; k < posters.SlotCount(); ++k) {
        std::string id = facade ? facade->GetSelectedID(INVENTORYTYPE::POSTER, k) : std::string("NULL");
        // The covered half of a large poster holds the no-poster id, so such a poster is listed
        // once, at its anchor.
        if (!IsDefaultPosterID(id) && id != posters.GetDefaultItemId()) filled.Add(k);
    }
    return filled;
}

} // namespace

bool DecorPreview::CanMoveLeft() const {
    if (slot < 0) return false;
    // largeIndex counts along the list from Anchors and is not a slot number.
    if (orientation > 0) return largeIndex > 0;
    if (RemovesPoster()) {
        auto posters = Posters();
        List<int> filled = posters ? FilledSlots(*posters) : List<int>{};
        // The no-poster item skips empty slots, so a move needs a filled slot further left.
        return !filled.empty() && filled[0] < slot;
    }
    return slot > 0;
}

bool DecorPreview::CanMoveRight() const {
    if (slot < 0) return false;
    if (orientation > 0) return largeIndex < Anchors().Count() - 1;
    auto posters = Posters();
    if (!posters) return false;
    if (RemovesPoster()) {
        List<int> filled = FilledSlots(*posters);
        return !filled.empty() && filled[filled.Count() - 1] > slot;
    }
    return slot < posters->SlotCount() - 1;
}

void DecorPreview::MoveLeft() {
    if (!CanMoveLeft()) return;
    // After the undo, FilledSlots and replacedID see what the restaurant really holds and not the
    // preview's own writes.
    UndoShown();
    if (orientation > 0) {
        // With anchors 0, 2, 5 and largeIndex 2, the index drops to 1 and the slot goes from 5 to
        // 2.
        slot = Anchors()[--largeIndex];
    } else if (RemovesPoster()) {
        List<int> filled = FilledSlots(*Posters());
        // Searching from the right finds the nearest filled slot: with 0, 3, 4 filled and slot 4,
        // it stops at 3.
        for (int i = filled.Count() - 1; i >= 0; --i)
            if (filled[i] < slot) {
                slot = filled[i];
                break;
            }
    } else {
        --slot;
    }
    replacedID = SelectedAt(slot);
    ShowInSlot();
}

void DecorPreview::MoveRight() {
    if (!CanMoveRight()) return;
    UndoShown();
    if (orientation > 0) {
        slot = Anchors()[++largeIndex];
    } else if (RemovesPoster()) {
        // The list is in ascending order, so the first slot beyond the current one is the nearest.
        for (int k : FilledSlots(*Posters()))
            if (k > slot) {
                slot = k;
                break;
            }
    } else {
        ++slot;
    }
    replacedID = SelectedAt(slot);
    ShowInSlot();
}

void DecorPreview::SelectSlot(const DecorSlot& tapped) {
    auto posters = Posters();
    if (kind != INVENTORYTYPE::POSTER || !posters) return;
    int b = posters->IndexOf(&tapped);
    // A tap on the current slot returns before the undo, which leaves the preview on screen.
    if (b < 0 || b == slot) return;
    UndoShown();
    // An empty slot has nothing to remove, so the no-poster item keeps its old slot.
    if (RemovesPoster() && (IsDefaultPosterID(SelectedAt(b)) || SelectedAt(b) == defaultPosterID)) {
        ShowInSlot();
        return;
    }
    if (orientation > 0) {
        List<int> anchors = Anchors();
        int at = anchors.IndexOf(b);
        if (at < 0) {
            QelDebug::Log("Selected Slot not present for item::" + itemID);
            // The undo above already took the poster down, so a refused tap has to show it again
            // in its old slot.
            ShowInSlot();
            return;
        }
        // Keeps the index in step with the tapped slot, so that later moves continue from there.
        largeIndex = at;
    }
    slot = b;
    replacedID = SelectedAt(slot);
    ShowInSlot();
}

} // namespace UI
