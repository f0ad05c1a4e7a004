/*
 * Runs the preparation timer of one station: enabling the component starts a brew, each update
 * adds the elapsed time, and reaching the process time finishes the brew and disables the
 * component until the next one. The station control is the shared state, giving the items, effects
 * and sounds and receiving the status, which goes from Busy to Full or Empty. A slot has to be
 * handed over with Initialize before the time runs out, because completion uses it to decide where
 * the result stands.
 */
#include "game/kitchen/stations/food/DrinkProcess.h"

#include "engine/animation/particles/ParticleSystem.h"
#include "engine/core/Time.h"
#include "engine/draw/SpriteRenderer.h"
#include "game/kitchen/level/DataReferenceProvider.h"
#include "game/kitchen/level/GameManager.h"
#include "game/kitchen/level/PowerupData.h"
#include "game/kitchen/stations/ProcessControl.h"
#include "game/kitchen/stations/StationAnimation.h"
#include "game/kitchen/stations/StationClock.h"
#include "game/kitchen/stations/StationControl.h"
#include "game/kitchen/stations/food/ContainerControl.h"
#include "game/kitchen/stations/food/Food.h"
#include "game/kitchen/stations/food/FoodAnimationControl.h"

REGISTER(DrinkProcess)
REGISTER(SideDishProcess)

namespace {
GameManager* Manager() {
    return GameManager::instance ? &*GameManager::instance : nullptr;
}
using station_clock::AppendStep;

/// The items of the brew being prepared: the drinks created for it, or the station's item.
List<Ref<Food>> BrewItems(const StationControl& s, bool drink) {
    List<Ref<Food>> items;
    if (drink)
        for (const auto& f : s.currentBrew)
            if (f) items.Add(f);
    // A drink brew with no live item falls back to the station's food. With neither, the list
    // stays empty and the loops over it do nothing.
    if (items.empty() && s.food) items.Add(s.food);
    return items;
}
} // namespace

// Start and completion both ask here, so the effect switched off matches the one switched on as
// long as the station's combined state holds in between.
Ref<ParticleSystem> DrinkProcess::ProcessEffect() const {
    auto& s = *stationControl;
    if (IsDrink() && s.IsDrinkStationCombined()) return s.externalProcessVFX;
    return s.processVFX;
}

void DrinkProcess::OnEnable() {
    stationControl = GetComponent<StationControl>();
    if (!stationControl || !stationControl->food) {
        SetEnabled(false);
        return;
    }
    auto& s = *stationControl;
    s.isProcessing = IsDrink();
    startTime = 0;
    // Computed afresh for every brew, so powerup changes from the previous brew do not pile up.
    processTime = s.processTime * (Manager() ? Manager()->processTimeMultiplierForTutorial : 1);
    s.stationStatus = StationStatus::Busy;
    processBarImg = s.processBarImgRef;
    processBarRotatingHand = s.processBarRotatingHand;
    s.SetProgressBar(true, false);
    if (s.food) {
        s.food->stationControl = stationControl;
        s.food->currentStation = s.station;
        s.food->_currentBaseStation = Ref<ABaseStation>(stationControl);
    }
    if (IsDrink() && s.food) SetPriorityData();
    s.ActiveVFX(ProcessEffect(), true, 0);
    s.PlayAudio(s.processAudio, !IsDrink());
    // The boost has to come first because it scales the time while the instant powerup replaces
    // it: 8 seconds with a boost of 0.5 gives 4, and an instant value of 0.1 then gives 0.1, not
    // 0.05.
    CookingBoostPowerup();
    InstantCookingPowerup();
    playProcessAnim = false;
    for (auto& item : BrewItems(s, IsDrink()))
        AppendStep(item->foodProcessStateStart, EnumName(s.station));
    s.OnInteractionStart(s.food);
}

void DrinkProcess::CookingBoostPowerup() {
    for (float modifier : station_clock::ActiveModifiers(POWERUP::COOKINGBOOST)) {
        processTime *= modifier;
        stationControl->ActiveVFX(stationControl->cookingBoostVFX, true, 0);
    }
}

void DrinkProcess::InstantCookingPowerup() {
    // The value is assigned, not multiplied, so the last active modifier wins and without one the
    // time stays as it was.
    for (float modifier : station_clock::ActiveModifiers(POWERUP::INSTANTCOOKING))
        processTime = modifier;
}

// Reads the station's food unchecked, so a caller must make sure there is one, as OnEnable does.
void DrinkProcess::SetPriorityData() {
    auto& item = *stationControl->food;
    std::string name = EnumName(stationControl->station);
    item.steps.Add(name);
    AppendStep(item.foodSteps, name);
}

void DrinkProcess::Update() {
    if (Manager() && Manager()->pauseProcessStation) return;
    // Holds the seconds already elapsed, not a moment in time. ReduceProcessTime adds to it: at 3
    // of 5 seconds, a reduction of 2 completes the brew on the next unpaused update.
    startTime += Time::DeltaTime();
    if (startTime < processTime) {
        // The flag starts the looping tap animation once per brew, not on every update.
        if (!playProcessAnim) {
            playProcessAnim = true;
            auto& s = *stationControl;
            if (s.stationAnimationScr) s.stationAnimationScr->PlayTapAnimation(s.stationLevel, true, "");
            if (s.foodAnimationControl) s.foodAnimationControl->PlayTapAnimation(s.foodLevel, true);
        }
        ProgressBarUpdate1();
        return;
    }
    Complete();
}

void DrinkProcess::Complete() {
    auto& s = *stationControl;
    s.isProcessing = false;
    auto items = BrewItems(s, IsDrink());
    // Every drink of the brew is worth the station's coins.
    if (s.earnCoin > 0)
        for (auto& item : items)
            item->AddCoin(s.earnCoin);
    if (s.stationAnimationScr) s.stationAnimationScr->PlayIdleAnimation(s.stationLevel);
    if (s.foodAnimationControl) s.foodAnimationControl->PlayIdleAnimation(s.foodLevel);
    for (auto& item : items) {
        // The finished process must be recorded before the scale, offset and sprite calls, since
        // all three find their catalogue entry by the process set.
        item->processes = item->processes | s.station;
        item->lastProcessType = s.stationType;
        item->SetScale(FoodLocation::Station, 1);
        item->SetYOffset(FoodLocation::Station);
        item->UpdateFoodSprites(stationControl, false, false);
    }
    // A drink in a slot leaves the station free for the next brew at once; without a slot the item
    // still occupies the station.
    if (container) {
        container->containerStatus = ContainerStatus::Full;
        s.stationStatus = StationStatus::Empty;
    } else {
        s.stationStatus = StationStatus::Full;
    }
    s.ActiveVFX(ProcessEffect(), false, 0);
    if (s.food) AppendStep(s.food->foodProcessStateEnd, EnumName(s.station));
    s.SetProgressBar(false, false);
    s.OnProcessTimerCompleted("drinkProcess");
    for (auto& item : items)
        item->foodStatus = FoodState::ReadyToServe;
    s.OnInteractionEnd(s.food);
    s.PlayAudio(s.itemReadyAudio, false);
    SetEnabled(false);
}

// Also covers a brew that is switched off before it completes.
void DrinkProcess::OnDisable() {
    if (!stationControl) return;
    stationControl->SetProgressBar(false, false);
    if (stationControl->cookingBoostVFX) stationControl->cookingBoostVFX->object().SetActive(false);
}

void DrinkProcess::ProgressBarUpdate1() {
    station_clock::TurnDial(processBarRotatingHand, processBarImg, startTime, processTime);
}

void DrinkProcess::ProgressBarUpdate() {
    station_clock::TurnDial(processBarRotatingHand, {}, startTime, processTime);
}
