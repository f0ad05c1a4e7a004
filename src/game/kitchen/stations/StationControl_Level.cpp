/*
 * Brings a station in line with the player's progress. `SetStationData` picks the station and food
 * level from the saved upgrade record, or from the event's table inside a live event, and applies
 * times, picture, animations and coins. `StationUnlock` then decides between locked and open by
 * purchase, event table or level number. Both report to `behaviourManager` without a null check,
 * so `SetUpBehaviour` has to run first. Inside an event, a station that grew also puts its show on
 * the event stack, and `isStationProcessed` tells the level start that the station is done.
 */
#include "engine/animation/particles/ParticleSystem.h"
#include "engine/animation/skeleton/SkeletonRenderer.h"
#include "engine/draw/SpriteRenderer.h"
#include "game/core/foundation/diagnostics/GameSceneClickHandle.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/remote/RemoteDataHandler.h"
#include "game/events/EventManager.h"
#include "game/kitchen/stations/EventItemUpgradeData.h"
#include "game/kitchen/stations/FrontFaceOven.h"
#include "game/kitchen/stations/StationAnimation.h"
#include "game/kitchen/stations/StationControl.h"
#include "game/kitchen/stations/StationSave.h"
#include "game/kitchen/stations/food/Food.h"
#include "game/kitchen/stations/food/FoodAnimationControl.h"
#include "game/upgrades/delivery/EventStackManager.h"

#include <algorithm>

// A plain station gets an observer whose methods are empty instead of a null pointer, so the calls
// to `behaviourManager` need no test. The front-face oven gets a reference to this station and
// must not be used after it.
void StationControl::SetUpBehaviour() {
    switch (behaviourData.behaviourType) {
    case STATIONBEHAVIOURTYPE::FRONTFACEOVEN: behaviourManager = std::make_shared<FrontFaceOven>(*this); break;
    case STATIONBEHAVIOURTYPE::NONE: behaviourManager = std::make_shared<StationObserver>(); break;
    }
}

// Can run again after an upgrade: it reads the saved values anew and overwrites the level, times
// and coins. The order matters, since the animations and the coin lookup at the end use the levels
// settled in the middle.
void StationControl::SetStationData() {
    // Three answers are possible: 1 locks, 0 unlocks, and -1 (no record) keeps `isStationLock` as
    // it was. In the last case the default effect is still switched on if the station is not
    // locked.
    int locked = SavedStationLocked(stationData.stationName);
    QelDebug::Log("SSS : sLockResult : " + std::to_string(locked) + " " + stationData.stationName, "");
    if (locked == 1) {
        isStationLock = true;
    } else if (locked == 0) {
        isStationLock = false;
        ActiveVFX(defaultVFX, true, 0);
    } else if (!isStationLock) {
        ActiveVFX(defaultVFX, true, 0);
    }
    // Inside a live event the levels come from the event's own table, by the event's current level.
    const bool inEvent = EventManager::IsInsideEvent();
    auto eventLevel = [this] {
        // Without a table the station counts as level 0.
        const auto* table = EventUpgradeTable();
        return table ? table->GetEventItemUpgradeLevel(stationData.stationName, EventManager::CurrentLevel()) : 0;
    };
    int savedLevel = inEvent ? eventLevel() : SavedStationLevel(stationData.stationName, true);
    const auto& levels = stationData.stationLevels;
    // Keeps the index inside the level list. With three levels a saved 5 becomes 2; with no levels
    // the upper bound is max(0, -1) = 0, so the result is 0. A negative level passes unchanged and
    // is stopped by the range check further down.
    if (savedLevel >= 0 && savedLevel > levels.Count() - 1) {
        QelDebug::Log("Upgrade level was more than Station Level " + std::to_string(savedLevel) + " For " +
                          stationData.stationName,
                      "");
        savedLevel = std::clamp(savedLevel, 0, std::max(0, levels.Count() - 1));
    }
    stationLevel = savedLevel;
    // A negative `foodLevel` skips the lookup and stays as it is. Inside an event the food level
    // comes from the same table entry as the station level, so the two rise together, each cut to
    // its own list.
    if (foodLevel >= 0) {
        int savedFood = inEvent ? eventLevel() : SavedStationLevel(stationData.stationName, false);
        if (savedFood > stationData.foodLevels.Count() - 1) {
            QelDebug::Log("Upgrade level was more than Food Level " + std::to_string(savedFood) + " For " +
                              stationData.stationName,
                          "");
            savedFood = std::clamp(savedFood, 0, std::max(0, stationData.foodLevels.Count() - 1));
        }
        foodLevel = savedFood;
    }
    // `UpdateStationData` and the unlock methods branch on this copy of the type, not on
    // `stationData`.
    station = stationData.station;
    stationType = stationData.stationType;
    // The test is still needed after the clamp: an empty list gives level 0 with a count of 0. In
    // that case the times and the picture stay as they were and the behaviour hears of no upgrade.
    // A level with an empty sprite name also keeps the current picture.
    if (stationLevel >= 0 && stationLevel < levels.Count()) {
        processTime = levels[stationLevel].processTime;
        burnTime = levels[stationLevel].burnTime;
        if (stationSprite && !levels[stationLevel].sprite.empty()) stationSprite->sprite = levels[stationLevel].sprite;
        behaviourManager->OnStationUpgraded(stationLevel);
    }
    if (stationAnimationScr) {
        stationAnimationScr->ReloadSpineData();
        stationAnimationScr->PlayIdleAnimation(stationLevel);
    }
    if (foodAnimationControl) {
        foodAnimationControl->ReloadSpineData();
        foodAnimationControl->Init();
        foodAnimationControl->PlayIdleAnimation(foodLevel);
    }
    if (!stationData.foodLevels.empty()) earnCoin = stationData.foodLevels[foodLevel].earnCoin;
    ProcessStepCounts = stationData.totalSteps;
}

// Lets the remote station record replace the unlock levels of a ready-food station. Nothing
// changes unless remote data is there and `isRemoteStationCtrl` is set.
void StationControl::UpdateStationData() {
    auto provider = DataProvider::instance;
    auto remote = provider ? provider->remoteDataHandler : nullptr;
    auto control = remote && remote->GetRemoteData() ? remote->GetStationControlData() : nullptr;
    if (!control || !control->isRemoteStationCtrl) return;
    // Copied before the loop below writes to `stationData`, so the base copy keeps the levels from
    // before this override.
    baseStationData = stationData;
    if (stationType != StationType::ReadyFoodStation) {
        QelDebug::Log("ReadyFoodStation else", "");
        return;
    }
    if (itemId.empty()) return;
    for (const auto& item : control->Items) {
        if (item.iD != itemId) continue;
        // A shorter list leaves the later levels as authored.
        auto& levels = stationData.stationLevels;
        // A longer list is cut at the station's own count: with two levels and three remote
        // values, the third value is ignored. Only the first item with a matching id is applied.
        for (int i = 0; i < levels.Count() && i < item.unlockLevels.Count(); ++i)
            levels[i].unlockAtLevel = item.unlockLevels[i];
        return;
    }
}

namespace {
// Keeps button, picture and `isLocked` in step; the lookups in `StationsHandler` go by that flag.
// Each part is optional, and a station without any of them still gets its flag.
void SetLocked(StationControl& s, bool locked) {
    if (s.stationButtonRef) s.stationButtonRef->interactable = !locked;
    if (s.stationSprite) s.stationSprite->SetEnabled(!locked);
    // A station skeleton is part of the station's picture and hides with it.
    if (s.stationAnimationScr && s.stationAnimationScr->stationSkeletonAnim)
        s.stationAnimationScr->stationSkeletonAnim->SetEnabled(!locked);
    s.isLocked = locked;
}
} // namespace

// Takes one of three routes: the purchase flag, the event's table, or the player's level against
// the unlock level of entry 0. The purchase test comes first, so a purchasable station follows
// `isStationLock` inside an event too and never reaches the table.
void StationControl::StationUnlock() {
    if (stationData.isPurchasableStation) {
        if (!isStationLock) {
            SetLocked(*this, false);
            ActiveVFX(defaultVFX, true, 0);
            FoodSpineAnimActive(true);
            behaviourManager->OnStationUnlocked();
        } else {
            SetLocked(*this, true);
        }
        // The level start inside a live event waits for this flag on every station, bought or not.
        isStationProcessed = true;
        return;
    }
    if (EventManager::IsInsideEvent()) {
        StartEventStationUnlock();
        return;
    }
    int level = DataProvider::instance ? DataProvider::instance->levelNumber() : 0;
    // A station without levels unlocks at 0. With an unlock level of 5, level 4 leaves it locked
    // and level 5 opens it.
    int unlockAt = stationData.stationLevels.empty() ? 0 : stationData.stationLevels[0].unlockAtLevel;
    if (level >= unlockAt) {
        SetLocked(*this, false);
        if (stationType == StationType::ReadyFoodStation && stationTray) stationTray->SetActive(true);
        FoodSpineAnimActive(true);
        behaviourManager->OnStationUnlocked();
    } else {
        SetLocked(*this, true);
        FoodSpineAnimActive(false);
    }
}

// A missing table counts as locked. It is tested first, so the later uses of the pointer are
// reached only with a table.
void StationControl::StartEventStationUnlock() {
    const auto* table = EventUpgradeTable();
    int level = DataProvider::instance ? DataProvider::instance->levelNumber() : EventManager::CurrentLevel();
    if (!table || level < table->GetEventItemUnlockLevel(stationData.stationName)) {
        SetLocked(*this, true);
        FoodSpineAnimActive(false);
    } else {
        SetLocked(*this, false);
        if (stationType == StationType::ReadyFoodStation && stationTray) stationTray->SetActive(true);
        FoodSpineAnimActive(true);
        behaviourManager->OnStationUnlocked();
        QueueEventUpgradeShow(*table);
    }
    // Set on both branches, since `StationsHandler::DelayedFireEvent` waits for it on locked
    // stations as well. It comes after the show is queued, so the show is already on the stack
    // when the wait ends.
    isStationProcessed = true;
}

// Compares the station's level at this event level with the one before it. At event level 0 there
// is nothing earlier to look up, so the previous level is taken as 0.
void StationControl::QueueEventUpgradeShow(const EventItemUpgradeData& table) {
    const int eventLevel = EventManager::CurrentLevel();
    const int current = table.GetCurrentLevelOfUpgrade(stationData.stationName, eventLevel);
    int previous = 0;
    if (eventLevel >= 1) {
        previous = table.GetCurrentLevelOfUpgrade(stationData.stationName, eventLevel - 1);
        // From the second event level on the drink station pours on both of its plates.
        if (stationType == StationType::DrinkStation)
            for (int i = 0; i < 2 && i < containers.Count(); ++i)
                if (containers[i].ContainerPlate) containers[i].ContainerPlate->SetActive(true);
    }
    // Going from 1 to 2 queues a show, staying at 2 does not. At event level 0 a current level of
    // 1 beats the assumed 0 and is shown too. The plates above are switched on before this test,
    // so they appear even when the level did not grow.
    if (current <= previous || current < 1 || previous < 0) return;
    // The station grew since the last event level: its show plays before the level starts.
    auto facade = DataProvider::instance;
    auto stack = facade ? facade->eventStackManager : nullptr;
    if (!stack) return;
    using namespace GameEventData;
    UI::UpgradeItem item;
    item.itemID = stationData.stationName;
    stack->AddEvent(std::make_shared<BaseGameEvent>(
        std::make_shared<KitchenUpgradeData>(EventIdentifier::KITCHEN_UPGRADE_EVENT, std::move(item))));
}

void StationControl::SetBaseStationData() {
    baseStationData = stationData;
}

// Inside an event without a table this falls back to the authored level, whereas
// `StartEventStationUnlock` keeps the station locked in that case.
int StationData::GetUnlockAtLevel() const {
    if (EventManager::IsInsideEvent())
        if (const auto* table = EventUpgradeTable()) return table->GetEventItemUnlockLevel(stationName);
    return stationLevels.empty() ? 0 : stationLevels[0].unlockAtLevel;
}
