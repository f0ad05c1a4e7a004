/*
 * Keeps the lists of the kitchen's stations and storage slots, and uses them for lookups, for
 * resets and for the show of a bought upgrade. That show runs as a chain of callbacks: the camera
 * pans to the object, the object jumps, its new data is applied as it lands, fame flies to the
 * counter, and the caller is told. The fetch methods must fill the lists first. For a live event,
 * `ResetStationsUpgradeData` unlocks and reloads the stations, then waits for them before it fires
 * the event stack and starts the level.
 */
#include "game/kitchen/stations/StationsHandler.h"

#include "base/Random.h"
#include "engine/animation/tween/Tween.h"
#include "engine/draw/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/persistence/DataProvider.h"
#include "game/events/EventManager.h"
#include "game/kitchen/level/GameManager.h"
#include "game/kitchen/stations/BurnProcess.h"
#include "game/kitchen/stations/ProcessControl.h"
#include "game/kitchen/stations/StationAnimation.h"
#include "game/kitchen/stations/StationControl.h"
#include "game/kitchen/stations/StationSave.h"
#include "game/kitchen/stations/food/ContainerControl.h"
#include "game/kitchen/stations/food/DrinkProcess.h"
#include "game/kitchen/stations/food/FoodAnimationControl.h"
#include "game/ui/framework/links/GameLink.h"
#include "game/ui/framework/presentation/audio/AudioController.h"
#include "game/ui/framework/presentation/audio/SoundSource.h"
#include "game/ui/framework/presentation/camera/CameraController.h"
#include "game/ui/framework/presentation/vfx/FlyVFXManager.h"
#include "game/upgrades/delivery/EventStackManager.h"

REGISTER(StationsHandler)

namespace {
int CurrentLevelNumber() {
    return DataProvider::instance ? DataProvider::instance->levelNumber() : 0;
}
// Reads the level held in the station's own data, without asking the event table as
// `StationData::GetUnlockAtLevel` does.
int UnlockAt(const StationData& data) {
    return data.stationLevels.empty() ? 0 : data.stationLevels[0].unlockAtLevel;
}
} // namespace

// Clearing first keeps a second call from listing a station twice.
void StationsHandler::FetchAndRemoveDuplicates() {
    stationControls.clear();
    for (auto& station : FindObjectsOfType<StationControl>())
        stationControls.Add(station);
}

// Slots that are not storage are left out, so the name lookup and the upgrade show below do not
// see them.
void StationsHandler::FetchAndRemoveDuplicatesContainer() {
    containerControls.clear();
    for (auto& slot : FindObjectsOfType<ContainerControl>())
        if (slot->isStorage) containerControls.Add(slot);
}

namespace {
// The name is that of the `Stations` value, not `stationName`. The level test passes one level
// early: a station unlocking at 5 passes from level 4 on, but it must also have its lock flag off.
bool Usable(const StationControl& s, const std::string& name, int level) {
    return EnumName(s.station) == name && UnlockAt(s.stationData) - 1 <= level && !s.isLocked;
}
} // namespace

// Has no early exit, so the last match in the list wins; `GetStationWithNameNew` returns the
// first. The two differ only when several usable stations share a `Stations` value.
Ref<StationControl> StationsHandler::GetStationWithName(const std::string& name) const {
    Ref<StationControl> found;
    int level = CurrentLevelNumber();
    for (const auto& s : stationControls)
        if (s && Usable(*s, name, level)) found = s;
    return found;
}

Ref<StationControl> StationsHandler::GetStationWithNameNew(const std::string& name) const {
    int level = CurrentLevelNumber();
    for (const auto& s : stationControls)
        if (s && Usable(*s, name, level)) return s;
    return {};
}

// A name without a usable station adds an empty reference, so the result keeps the length and
// order of `names`. Callers must test each entry.
List<Ref<StationControl>> StationsHandler::GetStationsForRecipie(const List<std::string>& names) const {
    List<Ref<StationControl>> found;
    for (const auto& name : names)
        found.Add(GetStationWithName(name));
    return found;
}

// Gives an empty string for a station that is not in the list.
std::string StationsHandler::GetStationNameByStation(const Ref<StationControl>& station) const {
    std::string name;
    for (const auto& s : stationControls)
        if (s && s == station) name = EnumName(s->station);
    return name;
}

// Looks up by `stationName` and ignores level and lock, so it can return a station the player
// cannot use yet.
Ref<StationControl> StationsHandler::GetStationByStationID(const std::string& id) const {
    for (const auto& s : stationControls)
        if (s && s->stationData.stationName == id) return s;
    return {};
}

// Stricter on the level than the station lookup: a slot unlocking at 5 needs level 5. The last
// match wins.
Ref<ContainerControl> StationsHandler::GetContainerWithName(const std::string& name) const {
    Ref<ContainerControl> found;
    int level = CurrentLevelNumber();
    for (const auto& c : containerControls)
        if (c && EnumName(c->station) == name && UnlockAt(c->stationData) <= level) found = c;
    return found;
}

std::string StationsHandler::GetContainerNameByContainer(const Ref<ContainerControl>& slot) const {
    std::string name;
    for (const auto& c : containerControls)
        if (c && c == slot) name = EnumName(c->station);
    return name;
}

// Empties each station but keeps its upgrade levels and its lock. The process components are
// switched off before slots, effects, status and food are cleared, so none of them is still
// enabled while the station is being emptied.
void StationsHandler::ResetStations() {
    if (GameManager::instance) GameManager::instance->FireGameResumedDelegate();
    for (const auto& s : stationControls) {
        if (!s) continue;
        if (auto p = s->GetComponent<ProcessControl>()) p->SetEnabled(false);
        if (auto b = s->GetComponent<BurnProcess>()) b->SetEnabled(false);
        for (auto& brew : s->GetComponents<DrinkProcess>())
            brew->SetEnabled(false);
        for (auto& slot : s->stackContainers)
            if (slot) slot->containerStatus = ContainerStatus::Empty;
        // `defaultVFX` is not in this list: the effect of an unlocked station stays on through a
        // reset.
        for (auto* effect : {&s->processVFX, &s->burnVFX, &s->processedVFX, &s->externalProcessVFX, &s->noBurnVFX,
                             &s->showReadyFoodVFX})
            s->ActiveVFX(*effect, false, 0);
        s->SetProgressBar(false, false);
        s->stationStatus = StationStatus::Empty;
        if (s->audioSource) s->audioSource->Stop();
        s->food = {};
        if (s->stationAnimationScr) s->stationAnimationScr->PlayIdleAnimation(s->stationLevel);
        if (s->foodAnimationControl) s->foodAnimationControl->PlayIdleAnimation(s->foodLevel);
        // Comes last, so the behaviour reacts to a station that is already empty.
        s->OnStationReset();
    }
}

// Searches the scene instead of using `containerControls`, which holds storage slots only; the
// other slots have to be emptied too.
void StationsHandler::ResetContainers() {
    for (auto& slot : FindObjectsOfType<ContainerControl>()) {
        slot->HideCheckMark();
        slot->containerStatus = ContainerStatus::Empty;
    }
}

void StationsHandler::ResetStationCheckMark() {
    for (const auto& s : stationControls) {
        if (!s) continue;
        s->CheckMark(false);
        s->CheckMarkDouble(false);
    }
}

// Reloads only the stations with this id, but every listed storage slot, since the slots are not
// matched by id here.
void StationsHandler::SetUpgradedStation(const std::string& itemId) {
    // The upgrade levels live in the progression part.
    if (auto provider = DataProvider::instance) provider->SaveGame(GameDataEnum::PROGRESSION_DATA);
    for (const auto& s : stationControls)
        if (s && s->stationData.stationName == itemId) s->SetStationData();
    for (const auto& c : containerControls)
        if (c) c->SetContainerData();
}

void StationsHandler::PauseResumeAllStationAnimation(bool isPause) {
    for (const auto& station : stationControls)
        if (station) station->PauseResumeStationAnimation(isPause);
}

// Makes the target jump in place and calls `landed` when it comes down. `jumpRests` holds one
// entry per object in the air, with its resting place and the number of jumps still running.
void StationsHandler::UpgradeJump(const Ref<Object>& target, std::function<void()> landed) {
    if (auto audio = AudioController::instance) audio->PlaySFX(itemUpgradedAudio, 1);
    // An object that jumps again while in the air (a presented chair also jumps in its kind's sequence) lands where
    // it stood before its first jump, not where the second one caught it.
    JumpRest* rest = nullptr;
    for (auto& entry : jumpRests)
        if (entry.object.SameAs(target)) rest = &entry;
    // The position is read before the tween starts, while the object still stands at rest. The
    // pointer is taken again after `Add`, because adding may move the entries.
    if (!rest) {
        jumpRests.Add(JumpRest{target, target->transform().Position(), 0});
        rest = &jumpRests[jumpRests.Count() - 1];
    }
    ++rest->jumps;
    // Two overlapping jumps count up to 2; the first landing leaves 1 and the second removes the
    // entry, so the next jump records a fresh position. The entry is searched again by object
    // because its index may have changed meanwhile. `landed` is called even if the handler is
    // gone.
    auto land = [self = Ref(this), target, landed = std::move(landed)] {
        if (self)
            for (int i = 0; i < self->jumpRests.Count(); ++i)
                if (self->jumpRests[i].object.SameAs(target) && --self->jumpRests[i].jumps <= 0) {
                    self->jumpRests.erase(self->jumpRests.begin() + i);
                    break;
                }
        if (landed) landed();
    };
    Tween::Jump(target, rest->position, jumpPower, 1, jumpDuration).SetEase(jumpEase).OnComplete(std::move(land));
}

void StationsHandler::InitVFX(const Ref<Object>& fameTarget, std::function<void()> onFameLanded) {
    isCameraPanShownForUpgrade = false;
    lastPanInKitchen = false;
    fameVFXTarget = fameTarget;
    // Cleared before adding, so a repeated setup does not make one fame gain update the counter
    // twice.
    fameVFXUpdateUICallback.Clear();
    if (onFameLanded) fameVFXUpdateUICallback.Add(this, std::move(onFameLanded));
}

// With no origin there is no flight, but the counter update is still raised so that the gain
// shows.
void StationsHandler::PlayFameVFX(const Ref<Object>& origin, bool raiseUI) {
    if (!origin) {
        if (raiseUI) fameVFXUpdateUICallback();
        return;
    }
    PlayFameVFX(origin->transform().Position(), raiseUI);
}

void StationsHandler::PlayFameVFX(Vec3 world, bool raiseUI) {
    // Runs either when the flight ends or at once when no flight is possible, so a call with
    // `raiseUI` set does not lose its update.
    auto raise = [self = Ref(this), raiseUI] {
        if (self && raiseUI) self->fameVFXUpdateUICallback();
    };
    auto flights = VFX::FlyVFXManager::instance;
    if (!fameVFXTarget || !flights) {
        raise();
        return;
    }
    cachedFameVFXTarget = fameVFXTarget;
    // The flight starts where the object is seen and ends on the fame counter of the overlay canvas, whose space
    // is the screen's pixels as the flights' is.
    auto camera = Camera::Main();
    // Goes from world to screen pixels, then into the canvas's space if there is a canvas. Without
    // a camera the world coordinates are used as they are.
    Vec2 screen = camera ? camera->WorldToScreenPoint(Vec2{world.x, world.y}) : Vec2{world.x, world.y};
    if (flights->VFXCanvas) screen = flights->VFXCanvas->ScreenToWorld(screen);
    VFX::FlyVFXSettings flight;
    flight.flyVFXPrefabType = VFX::VFXPrefabType::FameWithTrail;
    flight.ifStraight = false;
    flight.originPos = {screen.x, screen.y, 0};
    flight.destinationPos = fameVFXTarget->transform().Position();
    // Length and curve are drawn anew for each flight, so several flights started together spread
    // out.
    flight.duration = Random::Range(1.0f, 1.5f);
    flight.section = Random::Range(0.4f, 0.7f);
    flight.deviation = Random::Range(1.0f, 3.0f);
    flight.ease = Ease::Linear;
    flight.callback = raise;
    flight.CalcPath();
    flight.Play(false);
}

// A missing target counts as reached: `arrived` runs at once, so the chain hanging on it goes on.
// The overload below does the same when there is no camera.
void StationsHandler::PanTo(const Ref<Object>& target, std::function<void()> arrived) {
    if (!target) {
        if (arrived) arrived();
        return;
    }
    PanTo(target->transform().Position(), std::move(arrived));
}

void StationsHandler::PanTo(Vec3 world, std::function<void()> arrived) {
    auto manager = GameManager::instance;
    auto camera = manager ? manager->camController : Ref<CameraController>();
    if (!camera) {
        if (arrived) arrived();
        return;
    }
    // The pan may go as far as the limits themselves, where the kitchen's and the restaurant's own views stand: a
    // station at the kitchen's edge stays whole on the screen.
    Vec3 here = camera->transform().localPosition;
    // Only x moves, held within the limits of the camera's current setting; y and z keep their
    // values.
    camera->SetTargetAndStartCameraMove({camera->currentSelectedSetting.ClampX(world.x), here.y, here.z},
                                        std::move(arrived));
}

// Looks for the upgraded item among the unlocked stations first, then among the storage slots.
// Each route, including the one that finds nothing, leads to `done`, because the caller may be
// waiting for it to go on. On the animated routes that happens at the landing, after this method
// has returned.
void StationsHandler::OnKitchenItemUpgraded(const std::string& itemID, bool isSubStation,
                                            std::function<void()> onCompleted) {
    auto done = [onCompleted] {
        if (onCompleted) onCompleted();
    };
    List<std::string> ids;
    // Splits at commas: "a,b" gives "a" from 0, then "b" from 2. For the last part `comma` is
    // `npos`, and the huge length makes `substr` take the rest. An empty string gives one empty
    // id.
    for (std::size_t start = 0;;) {
        auto comma = itemID.find(',', start);
        ids.Add(itemID.substr(start, comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    List<Ref<StationControl>> upgraded;
    // The stations are the outer loop, so `upgraded` follows the order of `stationControls`, not
    // that of the ids. This decides which station the camera goes to. Locked stations are passed
    // over.
    for (const auto& s : stationControls)
        for (const auto& id : ids)
            if (s && s->stationData.stationName == id && !s->isLocked) {
                if (!isSubStation) {
                    upgraded.Add(s);
                    continue;
                }
                // Inside a live event a sub-station shows nothing, yet the event stack goes on.
                if (EventManager::IsInsideEvent()) {
                    done();
                    return;
                }
                // A sub-station shows its upgrade on its animation object. One without it is
                // skipped, and the search goes on to the next match.
                if (!s->stationAnimationScr) continue;
                auto animation = s->stationAnimationScr->ObjectRef();
                if (auto link = GameLink::instance) link->DisableCameraInput();
                isCameraPanShownForUpgrade = lastPanInKitchen = true;
                itemsUpgraded = 1;
                // Only the first matching sub-station gets a show. Its sprite routine and effects
                // start at the landing, not at the start of the pan.
                PanTo(animation, [this, s, animation, done] {
                    UpgradeJump(animation, [this, s, animation, done] {
                        s->StartRoutine(s->WaitAndUpgradeStationSprite());
                        s->PlayKnivesUpgradeVFX();
                        PlayFameVFX(animation, true);
                        done();
                    });
                }); // NOLINT(clang-analyzer-cplusplus.NewDeleteLeaks): not followed into the tween that keeps it
                return;
            }
    if (auto link = GameLink::instance) link->DisableCameraInput();
    if (!upgraded.empty()) {
        // Inside a live event only the first station shows, in place.
        bool inEvent = EventManager::IsInsideEvent();
        // Keeps the first entry; with a single station the erased range is empty.
        if (inEvent) upgraded.erase(upgraded.begin() + 1, upgraded.end());
        auto first = upgraded[0];
        // Captures the list by copy, because the pan calls this after the local list is gone.
        auto show = [this, first, upgraded, done] {
            // The other stations reload their own data as they land, but only the first one's
            // landing starts the fame flights and calls `done`. With three stations there are
            // three jumps and three flights, but one counter update and one completion.
            for (int i = 1; i < upgraded.Count(); ++i) {
                auto other = upgraded[i];
                UpgradeJump(other->ObjectRef(), [other] { other->SetStationData(); });
            }
            UpgradeJump(first->ObjectRef(), [this, first, upgraded, done] {
                first->SetStationData();
                // One fame gain per delivered item: the first flight lands it, the others are its echo.
                for (int i = 0; i < upgraded.Count(); ++i)
                    PlayFameVFX(upgraded[i]->ObjectRef(), i == 0);
                done();
            });
        };
        itemsUpgraded = upgraded.Count();
        if (inEvent) {
            show();
            return;
        }
        isCameraPanShownForUpgrade = lastPanInKitchen = true;
        PanTo(first->ObjectRef(), show);
        return;
    }
    // No station matched, so the item is taken as storage, where the saved level says how many
    // slots are open. At level 2 a slot with `storageID` 2 qualifies and one with 3 does not.
    int savedLevel = SavedStationLevel(itemID, true);
    for (const auto& c : containerControls) {
        if (!c || c->storageID > savedLevel || c->isUpgraded) continue;
        // Set before the pan, so another call made while the camera moves picks the next slot
        // instead of this one. One call shows one slot.
        c->isUpgraded = true;
        PanTo(c->ObjectRef(), [this, c, done] {
            UpgradeJump(c->ObjectRef(), [this, c, done] {
                c->SetContainerData();
                c->PlayUpgradeVFX();
                PlayFameVFX(c->ObjectRef(), true);
                done();
            });
        });
        isCameraPanShownForUpgrade = lastPanInKitchen = true;
        itemsUpgraded = 1;
        return;
    }
    QelDebug::Log("No station or container found for current id", "");
    done();
}

// The flag is cleared before `StationUnlock`, which may set it straight away; clearing it
// afterwards would leave `DelayedFireEvent` waiting.
void StationsHandler::ResetStationsUpgradeData() {
    for (auto& station : stationControls) {
        if (!station) continue;
        station->isStationProcessed = false;
        station->StationUnlock();
        station->SetStationData();
    }
    for (auto& slot : containerControls)
        if (slot) slot->SetContainerData();
    StartRoutine(DelayedFireEvent());
}

// Waits for the stations, then runs the queued event shows and starts the level. The level start
// is handed to the stack as a callback, or called directly when there is no stack.
Routine StationsHandler::DelayedFireEvent() {
    // The count is fixed at the start: stations added later are not waited for, and the second
    // bound guards against a list that shrank. An empty reference counts as processed.
    const int count = stationControls.Count();
    auto processed = [this, count] {
        for (int i = 0; i < count && i < stationControls.Count(); ++i)
            if (stationControls[i] && !stationControls[i]->isStationProcessed) return false;
        return true;
    };
    // Waits before the first test, so even with all flags set the start comes half a second later.
    // A flag set after 0.7 seconds is noticed at about 1.0.
    do
        co_await WaitSeconds(0.5f);
    while (!processed());
    auto start = [] {
        if (auto manager = GameManager::instance) manager->StartGameAfterItemUpgrade();
    };
    auto facade = DataProvider::instance;
    auto stack = facade ? facade->eventStackManager : nullptr;
    if (!stack) {
        start();
        co_return;
    }
    // Both hooks are prepared before `FireEvent`, so the run finds the level start in place. The
    // second is cleared so that a value found afterwards comes from this run and not from an
    // earlier one.
    stack->startGameAfterItemUpgrade = start;
    stack->onItemUpgradeCompleted = nullptr;
    stack->FireEvent();
    // A run of the stack already in progress leaves the hook unset: the level starts all the same.
    if (stack->onItemUpgradeCompleted)
        stack->onItemUpgradeCompleted();
    else
        start();
}
