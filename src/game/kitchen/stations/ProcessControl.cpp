/*
 * Runs the timed work of a station and passes the result on. Enabling the component starts a run:
 * BeginRun loads the time, the food and the visuals from the StationControl, Update adds up frame
 * time, and Complete marks the food, notifies the station, disables the clock and may start
 * BurnProcess. JuicerProcessControl shares BeginRun and Complete but has its own FinishFood,
 * AfterCompletion and enable, update and disable steps. Throughout, startTime holds the elapsed
 * seconds of the run, not a moment on the clock.
 */
#include "game/kitchen/stations/ProcessControl.h"

#include "engine/animation/particles/ParticleSystem.h"
#include "engine/core/Time.h"
#include "engine/draw/SpriteRenderer.h"
#include "game/kitchen/level/DataReferenceProvider.h"
#include "game/kitchen/level/GameManager.h"
#include "game/kitchen/level/PowerupData.h"
#include "game/kitchen/stations/BitwiseOperation.h"
#include "game/kitchen/stations/BurnProcess.h"
#include "game/kitchen/stations/StationAnimation.h"
#include "game/kitchen/stations/StationClock.h"
#include "game/kitchen/stations/StationControl.h"
#include "game/kitchen/stations/food/ContainerControl.h"
#include "game/kitchen/stations/food/Food.h"
#include "game/kitchen/stations/food/FoodAnimationControl.h"

#include <algorithm>

REGISTER(AProcessProvider)
REGISTER(ProcessControl)
REGISTER(JuicerProcessControl)

float DialAngle(float elapsed, float total) {
    // A run without a length counts as complete, which also avoids a division by zero.
    if (total <= 0) return 360;
    // For example, 3 of 12 seconds gives 0.25 and so 90 degrees, while 15 of 12 is held at a full
    // turn.
    float p = std::clamp(elapsed / total, 0.0f, 1.0f);
    return std::clamp(360 * p, 0.0f, 360.0f);
}

namespace {
GameManager* Manager() {
    return GameManager::instance ? &*GameManager::instance : nullptr;
}
using station_clock::AppendStep;
} // namespace

void ProcessControl::BeginRun(bool markProcessing, bool setParticleColour, bool loopAudio) {
    // Both OnEnable versions check for a StationControl with food before calling this, and the
    // dereference below relies on that.
    stationControl = GetComponent<StationControl>();
    auto& s = *stationControl;
    s.isProcessing = markProcessing;
    startTime = 0;
    // The tutorial factor applies before the power-ups: 10 seconds with a factor of 0.5 becomes 5,
    // and a boost then scales that 5.
    float multiplier = Manager() ? Manager()->processTimeMultiplierForTutorial : 1;
    processTime = s.processTime * multiplier;
    s.stationStatus = StationStatus::Busy;
    Ref<Food> food = s.food;
    if (food) {
        food->currentStation = s.station;
        food->_currentBaseStation = Ref<ABaseStation>(stationControl);
        food->stationControl = stationControl;
    }
    processBarImg = s.processBarImgRef;
    processBarRotatingHand = s.processBarRotatingHand;
    // Cleared before CookingBoostPowerup runs at the end, which turns the boost effect on again
    // when it applies; the opposite order would hide it.
    s.ActiveVFX(s.cookingBoostVFX, false, 0);
    s.ActiveVFX(s.noBurnVFX, false, 0);
    if (food) food->PlayFoodAnim("processing");
    // A run of time 0 completes on its first counted update, so it gets no bar.
    if (processTime > 0) s.SetProgressBar(true, false);
    if (s.processVFX) {
        if (setParticleColour && food)
            s.processVFX->startColor =
                ColorRange{food->ProcessingParticleSystemColor, food->ProcessingParticleSystemColor};
        s.ActiveVFX(s.processVFX, true, s.processVFX->transform().localPosition.z);
    }
    s.PlayAudio(s.processAudio, loopAudio);
    CookingBoostPowerup();
}

void ProcessControl::CookingBoostPowerup() {
    for (float modifier : station_clock::ActiveModifiers(POWERUP::COOKINGBOOST)) {
        // Several modifiers multiply: 10 seconds with two of 0.5 ends at 2.5.
        processTime *= modifier;
        stationControl->ActiveVFX(stationControl->cookingBoostVFX, true, 0);
    }
}

void ProcessControl::InstantCookingPowerup() {
    // Sets the time outright instead of scaling it, so it has to run after the boost; with several
    // modifiers the last one wins.
    for (float modifier : station_clock::ActiveModifiers(POWERUP::INSTANTCOOKING))
        processTime = modifier;
}

void ProcessControl::OnEnable() {
    // A clock that wakes with no food on its station (as authored, or loaded enabled) has no run to make.
    auto owner = GetComponent<StationControl>();
    if (!owner || !owner->food) {
        SetEnabled(false);
        return;
    }
    BeginRun(true, true, owner->stationType != StationType::ToppingStation);
    // A time of 0 is left alone, because Complete hands food out at once only for exactly 0 and a
    // modifier could lengthen the run.
    if (processTime > 0) InstantCookingPowerup();
    auto& s = *stationControl;
    s.OnProcessStarted();
    if (s.food) AppendStep(s.food->foodProcessStateStart, EnumName(s.station));
    s.OnInteractionStart(s.food);
    burnProcess = GetComponent<BurnProcess>();
}

void ProcessControl::Update() {
    if (isPauseProcess || (Manager() && Manager()->pauseProcessStation)) return;
    startTime += Time::DeltaTime();
    if (startTime < processTime) {
        ProgressBarUpdate1();
        return;
    }
    Complete();
}

void ProcessControl::FinishFood(Food& food) {
    auto& s = *stationControl;
    // Food that is already ReadyToServe keeps that status, so a later raw or mixing step does not
    // turn it back to Raw.
    if (food.foodStatus != FoodState::ReadyToServe) {
        bool staysRaw = s.stationType == StationType::RawStation || s.stationType == StationType::MixingStation ||
                        s.isRawAfterFryer;
        food.foodStatus = staysRaw ? FoodState::Raw : FoodState::ReadyToServe;
    }
    // Reads the food from the station instead of the parameter, so FinishFood has to run while the
    // food is still there, before Complete can hand it out.
    SetPriorityData();
    AppendStep(food.foodProcessStateEnd, EnumName(s.station));
}

void ProcessControl::Complete() {
    auto& s = *stationControl;
    s.isProcessing = false;
    startTime = 0;
    s.stationStatus = StationStatus::Full;
    Ref<Food> food = s.food;
    if (food) {
        // Adds this station's bit to the food's set: a set of 1 and a station of value 4 give 5.
        food->processes = food->processes | s.station;
        food->lastProcessType = s.stationType;
        FinishFood(*food);
    }
    s.OnInteractionEnd(food);
    if (food) {
        food->SetScale(FoodLocation::Station, 1);
        food->SetYOffset(FoodLocation::Station);
        food->UpdateFoodSprites(stationControl, true, false);
    }
    s.SetProgressBar(false, false);
    if (food && s.earnCoin > 0) food->AddCoin(s.earnCoin);
    if (food && s.externalContainer) {
        food->ObjectRef()->SetParent(s.externalContainer, false);
        food->transform().localPosition = Vec3{};
    }
    // A run of time 0 hands its food out at once; the steps below that need a food on the station then skip.
    if (processTime == 0 && food) {
        // With no empty container the food stays on the station and goes on like that of a timed
        // run.
        if (auto hand = s.GetEmptyContainer()) s.GetFoodFromStation(hand);
    }
    s.ActiveVFX(s.processVFX, false, 0);
    s.PlayAudio(s.itemReadyAudio, false);
    // Disabled before the completion callback, so that a handler which enables the clock for a new
    // run is not undone by this line.
    SetEnabled(false);
    s.OnProcessTimerCompleted("foodProcess");
    // Compared after the callback, since by now the food may have been handed out or replaced; the
    // burn clock and the topping animation are meant for the food that was just finished.
    bool foodStays = s.food && s.food == food;
    if (foodStays && s.burnTime > 0 && burnProcess) burnProcess->SetEnabled(true);
    AfterCompletion(foodStays);
}

void ProcessControl::AfterCompletion(bool foodStays) {
    if (stationControl->stationAnimationScr)
        stationControl->stationAnimationScr->PlayProcessEndAnimation(*stationControl);
    if (foodStays && stationControl->stationType == StationType::ToppingStation)
        stationControl->food->PlayFoodAnim("empty");
}

void ProcessControl::OnDisable() {
    // BeginRun fills this field, so a clock switched off before its first run may not have it.
    if (!stationControl) return;
    stationControl->SetProgressBar(false, false);
    stationControl->ActiveVFX(stationControl->cookingBoostVFX, false, 0);
}

void ProcessControl::SetPriorityData() {
    auto& food = *stationControl->food;
    std::string name = EnumName(stationControl->station);
    food.steps.Add(name);
    AppendStep(food.foodSteps, name);
}

void ProcessControl::ProgressBarUpdate1() {
    station_clock::TurnDial(processBarRotatingHand, processBarImg, startTime, processTime);
}

void ProcessControl::ProgressBarUpdate() {
    // Passes no bar image, unlike ProgressBarUpdate1, so the juicer's dial is driven through the
    // hand alone.
    station_clock::TurnDial(processBarRotatingHand, {}, startTime, processTime);
}

void ProcessControl::ReduceProcessTime(float time, float burnTime) {
    // Time is skipped by raising the elapsed part: at 4 of 10 seconds, a time of 3 leaves 3 to
    // run. Going past the end is fine, as the next counted Update completes the run.
    startTime += time;
    if (burnTime > 0 && burnProcess && burnProcess->isBurnEnabled) {
        // Enabled before time is added, because BurnProcess::OnEnable sets its startTime to 0 and
        // loads its burnTime; an earlier addition would be lost.
        burnProcess->SetEnabled(true);
        burnProcess->startTime += burnTime;
        // The parameter is the time to skip and the member the full length: skipping 3 of 5 still
        // leaves a burn bar to show, skipping 5 does not.
        if (burnTime < burnProcess->burnTime) Invoke("DelayedSetProgressBar", 0.1f);
    }
}

void ProcessControl::DelayedSetProgressBar() {
    if (stationControl) stationControl->SetProgressBar(false, true);
}

// ---- Juice stations ----

void JuicerProcessControl::OnEnable() {
    // A clock that wakes with no food on its station (as authored, or loaded enabled) has no run to make.
    auto owner = GetComponent<StationControl>();
    if (!owner || !owner->food) {
        SetEnabled(false);
        return;
    }
    // Unlike the base clock, this leaves isProcessing false, keeps the particle colour as it is
    // and loops the sound on every station type.
    BeginRun(false, false, true);
    InstantCookingPowerup();
    auto& s = *stationControl;
    s.OnProcessStarted();
    // The food is hidden for the length of the run; OnDisable shows it again.
    if (s.food) s.food->ObjectRef()->SetActive(false);
    _playProcessAnim = true;
    if (s.food) AppendStep(s.food->foodProcessStateStart, EnumName(s.station));
    s.OnInteractionStart(s.food);
    burnProcess = GetComponent<BurnProcess>();
}

void JuicerProcessControl::Update() {
    // The juicer keeps running through the game manager's station pause.
    if (isPauseProcess) return;
    startTime += Time::DeltaTime();
    if (startTime < processTime) {
        ProgressBarUpdate();
        // Played once per run, on the first counted frame that does not finish it, so a run of
        // time 0 skips the tap animation.
        if (_playProcessAnim) {
            _playProcessAnim = false;
            auto& s = *stationControl;
            if (s.stationAnimationScr && s.food)
                s.stationAnimationScr->PlayTapAnimation(s.stationLevel, true, s.food->initialStep);
            if (s.foodAnimationControl) s.foodAnimationControl->PlayTapAnimation(s.foodLevel, true);
        }
        return;
    }
    Complete();
}

void JuicerProcessControl::FinishFood(Food& food) {
    auto& s = *stationControl;
    bool staysRaw = s.stationType == StationType::RawStation || s.isRawAfterFryer;
    // Set without looking at the old status, unlike the base version, so an earlier ReadyToServe
    // does not survive a raw step here.
    food.foodStatus = staysRaw ? FoodState::Raw : FoodState::ReadyToServe;
    std::string name = EnumName(s.station);
    food.steps.Add(name);
    AppendStep(food.foodSteps, name);
    AppendStep(food.foodProcessStateEnd, name);
}

void JuicerProcessControl::AfterCompletion(bool) {
    if (stationControl->stationAnimationScr)
        stationControl->stationAnimationScr->PlayIdleAnimation(stationControl->stationLevel);
    if (stationControl->foodAnimationControl)
        stationControl->foodAnimationControl->PlayIdleAnimation(stationControl->foodLevel);
}

void JuicerProcessControl::OnDisable() {
    ProcessControl::OnDisable();
    // A juiced food shows again, also in the hand it was handed to at once.
    if (!stationControl) return;
    Ref<Food> shown = stationControl->food;
    // When the station no longer holds a food, as after an immediate hand-out, prevFood is used to
    // find the one to show.
    if (!shown && stationControl->prevFood) shown = stationControl->prevFood;
    if (shown) shown->ObjectRef()->SetActive(true);
}
