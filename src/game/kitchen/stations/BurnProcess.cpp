/*
 * Runs the countdown that turns a finished food into a burnt one. Enabling the component starts a
 * run: OnEnable reads the food, the burn time and the dial from the StationControl, Update
 * advances the clock, and Burn marks the food, tells the level and the station and disables the
 * component again. The remote no-burn window and the NOBURN power-up both prevent a run through
 * SetNoBurnPower, which disables the clock and shows the no-burn icon and effect.
 */
#include "game/kitchen/stations/BurnProcess.h"
#include "game/kitchen/level/FirstTimeEvents.h"

#include "engine/animation/animator/Animator.h"
#include "engine/core/Time.h"
#include "engine/draw/SpriteRenderer.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/persistence/ProgressionHandler.h"
#include "game/core/remote/RemoteDataHandler.h"
#include "game/events/EventManager.h"
#include "game/kitchen/level/GameManager.h"
#include "game/kitchen/level/KitchenGameEvents.h"
#include "game/kitchen/level/LevelDataHandler.h"
#include "game/kitchen/stations/ProcessControl.h"
#include "game/kitchen/stations/StationClock.h"
#include "game/kitchen/stations/StationControl.h"
#include "game/kitchen/stations/food/Food.h"
#include "game/meta/challenges/GameEventsHelper.h"

REGISTER(BurnProcess)

namespace {
GameManager* Manager() {
    return GameManager::instance ? &*GameManager::instance : nullptr;
}
bool NoBurnActive() {
    return Manager() && Manager()->currentPowerUpList.Contains(POWERUP::NOBURN);
}
} // namespace

void BurnProcess::PauseProcess() {
    // Only sets a flag: the component stays enabled and startTime is kept, so resuming goes on
    // from the same point.
    isPauseBurn = true;
    QelDebug::Log(std::string("PauseProcess ") + "True", "");
}

bool BurnProcess::IsBurnEnabled() {
    // Worked out afresh from the remote window; the isBurnEnabled field is a separate authored
    // switch that Update reads.
    bool enabled = !NoBurnWindowOpen();
    QelDebug::Log(std::string(" isBurnEnabled = ") + (enabled ? "True" : "False"), "");
    return enabled;
}

bool BurnProcess::NoBurnWindowOpen() {
    // Food of the cuisine that teaches burning cannot burn before the lesson's level; live events always burn.
    if (EventManager::IsInsideEvent()) return false;
    auto provider = DataProvider::instance;
    auto remote = provider ? provider->remoteDataHandler : nullptr;
    auto ftue = remote && remote->GetRemoteData() ? remote->GetFTUEGlobalData() : nullptr;
    // Missing remote data means no window, so burning stays on.
    if (!ftue) return false;
    const auto& params = ftue->noBurnItemParams;
    if (params.cuisineData.empty() || params.levelID < 0) return false;
    if (provider->GetCurrentCuisineID() != params.cuisineData) return false;
    int world = 0, cuisine = 0;
    if (!provider->ConvertCuisineIDToNumber(params.cuisineData, world, cuisine)) return false;
    auto progression = provider->GetProgressionHandler();
    int completed = progression ? progression->GetCompletedLevels(world, cuisine) : -1;
    // With a levelID of 3, 2 completed levels keep the window open and 3 close it. Without a
    // progression handler the -1 lies below every accepted levelID, so the window stays open.
    return completed < params.levelID;
}

void BurnProcess::OnEnable() {
    stationControl = GetComponent<StationControl>();
    // No burn clock runs without a food on the station.
    if (!stationControl || !stationControl->food) {
        SetEnabled(false);
        return;
    }
    auto& s = *stationControl;
    if (IsBurnEnabled()) {
        // Elapsed time is cleared here because an earlier run may have been cut short before Burn
        // could reset it.
        startTime = 0;
        burnTime = s.burnTime;
        if (s.food && s.food->animator) s.food->animator->ResetTrigger("empty");
        if (s.food) s.food->PlayFoodAnim("burning");
        burnBarImg = s.burnBarImgRef;
        burnBarRotatingHand = s.burnBarRotatingHand;
        s.ActiveVFX(s.processedVFX, true, 0);
        s.SetProgressBar(false, true);
        // Unforced, this acts only with NOBURN active and burnTime above 0, so burnTime must be
        // loaded before it. It then disables the clock again and swaps the processed effect for
        // the no-burn one.
        SetNoBurnPower(false);
        if (!NoBurnActive()) Invoke("BurnChefAudio", 1.5f);
        s.OnStationBurnStart();
    } else {
        if (s.food) s.food->PlayFoodAnim("cooked");
        s.ActiveVFX(s.processedVFX, true, 0);
        // Forced, since the window holds whether or not the power-up is active, and burnTime was
        // not loaded on this branch.
        SetNoBurnPower(true);
    }
}

void BurnProcess::SetNoBurnPower(bool bForced) {
    if (!bForced && !(NoBurnActive() && burnTime > 0)) return;
    SetEnabled(false);
    auto& s = *stationControl;
    if (s.noBurnProcessIcon) s.noBurnProcessIcon->SetActive(true);
    s.ActiveVFX(s.processedVFX, false, 0);
    s.ActiveVFX(s.noBurnVFX, true, 0);
}

void BurnProcess::BurnChefAudio() {
    auto* manager = Manager();
    if (manager && manager->levelDataHandler)
        manager->levelDataHandler->PlayChefAnimation(1, static_cast<CHARACTEREMOTES>(5)); // BURN
}

void BurnProcess::StopNoBurnVFX() {
    if (!stationControl) return;
    stationControl->SetProgressBar(false, false);
    stationControl->ActiveVFX(stationControl->noBurnVFX, false, 0);
}

void BurnProcess::Update() {
    // The station's own pause, the authored switch and the manager's kitchen-wide pause each hold
    // the clock without losing elapsed time.
    if (isPauseBurn || !isBurnEnabled || (Manager() && Manager()->pauseProcessStation)) return;
    startTime += Time::DeltaTime();
    if (startTime < burnTime) {
        ProgressBarUpdate();
        return;
    }
    Burn();
}

void BurnProcess::ProgressBarUpdate() {
    station_clock::TurnDial(burnBarRotatingHand, burnBarImg, startTime, burnTime);
}

void BurnProcess::Burn() {
    QelDebug::Log("Food Burned........", "");
    auto& s = *stationControl;
    Ref<Food> food = s.food;
    auto* manager = Manager();
    if (food && manager && manager->foodData1) {
        // A process set the catalogue does not know has no order: only the burn event is left out.
        if (auto order = manager->foodData1->GetOrderByProcess(food->processes)) {
            FireKitchenGameEvent([&] {
                GameEventsHelper::FireEventBurn(order->orderID, EnumName(order->orderType), EnumName(order->foodGroup));
            });
        }
    }
    startTime = 0;
    // Burning does not free the station; the burnt food still fills it.
    s.stationStatus = StationStatus::Full;
    if (food) {
        food->BurnFood();
        // Replaces the whole set instead of adding to it, so it must come after the order lookup
        // above, which needs the processes the food was cooked with.
        food->processes = burntProcess;
        if (food->animator) food->animator->SetTrigger("empty");
        food->foodStatus = FoodState::Burn;
        food->lastProcessType = StationType::None;
    }
    s.SetProgressBar(false, false);
    if (manager && manager->levelDataHandler) manager->levelDataHandler->ItemBurned(ObjectRef());
    s.OnBurnTimerCompleted();
    s.PlayAudio(s.burnAudio, false);
    // Disabled before the burn effect is started, because OnDisable switches burnVFX off; in the
    // opposite order the effect would be undone.
    SetEnabled(false);
    s.ActiveVFX(s.processedVFX, false, 0);
    s.ActiveVFX(s.burnVFX, true, 0);
    s.OnProcessTimerCompleted("burnProcess");
    ReportFirstTimeKitchenEvent("First_Time_Food_Burnt");
}

void BurnProcess::OnDisable() {
    if (!stationControl) return;
    stationControl->ActiveVFX(stationControl->burnVFX, false, 0);
    stationControl->SetProgressBar(false, false);
}
