/*
 * Runs one scripted lesson, picked by index from the tutorial data. Init turns the tutorial on,
 * hooks the lesson to the kitchen's stations and shows the first text after a short wait; from
 * then on station events drive it. A process start raises the text counter, a process end moves to
 * the next step and shows its text, and a pick-up at the last text finishes the lesson. Update and
 * the tap handler deal with right and wrong taps. Finishing, failing and a level result all go
 * through ResetCustomTutorial, which undoes what Init and the texts switched on.
 */
#include "game/tutorials/scripted/TutorialCustom.h"

#include "engine/input/Input.h"
#include "game/core/foundation/diagnostics/Debug2.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/kitchen/level/GameManager.h"
#include "game/kitchen/stations/StationControl.h"
#include "game/kitchen/stations/StationsHandler.h"
#include "game/tutorials/controller/TutorialController.h"
#include "game/tutorials/data/TutorialData.h"

REGISTER(TutorialCustom)

namespace {

// The multiplier lives on the game manager and outlasts the lesson, so the 0.1 set by ShowTut has
// to be followed by the 1 that ResetCustomTutorial sets. Without a manager nothing happens.
void SetProcessMultiplier(float value) {
    if (auto manager = GameManager::instance) manager->processTimeMultiplierForTutorial = value;
}

} // namespace

void TutorialCustom::Init(int tutIndex, std::function<void()> customTutOverAction) {
    auto controller = TutorialController::instance;
    if (!controller || !controller->tutorialData) return;
    auto& list = controller->tutorialData->customTutorialInfo;
    if (tutIndex < 0 || tutIndex >= list.Count()) {
        // The callback is stored before Fail because Fail takes it from the member and runs it, so
        // an index outside the list still reaches the caller's end action.
        _customTutOverAction = std::move(customTutOverAction);
        Fail("Custom tutorial " + std::to_string(tutIndex) + " is not in the tutorial data");
        return;
    }
    _customTutOverAction = std::move(customTutOverAction);
    isCurrentTutCompleted = false;
    _tutIndex = tutIndex;
    controller->_currentTutorialType = CURRENTTUTORIALTYPE::FOOD_TUTORIAL;
    running = true;
    controller->SetTutorialOn(true);
    RegisterCallbacks(true);
    StartTut();
}

void TutorialCustom::StartTut() {
    isTutorialIntroTooltip = true;
    // The record is copied into this object; ShowTut and the station handlers read the copy, not
    // the list.
    currentCustomTut = TutorialController::instance->tutorialData->customTutorialInfo[_tutIndex];
    StartRoutine(ShowTutWithDelay(1.0f));
}

// `listening` makes a repeated call with the same value do nothing. Stations therefore don't get
// the handlers twice, and the reset can ask for removal even when Init failed before adding them.
void TutorialCustom::RegisterCallbacks(bool on) {
    auto controller = TutorialController::instance;
    if (!controller || listening == on) return;
    listening = on;
    Delegate<StationFoodData, Process> interacted(this, &TutorialCustom::OnStationInteracted);
    Delegate<Ref<ABaseStation>> tapped(this, &TutorialCustom::InputAcceptedCallback);
    Delegate<Ref<StationControl>, Ref<Food>> picked(this, &TutorialCustom::FoodItemPickedUp);
    for (auto& station : controller->stationControls) {
        if (!station) continue;
        if (on) {
            station->RegisterOnStationInteracted(interacted);
            station->RegisterInputAcceptedCallback(tapped);
            station->RegisterItemPickedUpCallbackNew(picked);
        } else {
            station->UnRegisterOnStationInteracted(interacted);
            station->UnRegisterInputAcceptedCallback(tapped);
            station->UnRegisterItemPickedUpCallbackNew(picked);
        }
    }
    if (on)
        controller->levelResultForTutorials.Add(this, &TutorialCustom::LevelResult);
    else
        controller->levelResultForTutorials.Remove(this, &TutorialCustom::LevelResult);
}

Routine TutorialCustom::ShowTutWithDelay(float seconds) {
    co_await WaitSeconds(seconds);
    // The lesson may have ended during the wait, and showing a text now would slow the cooking
    // again.
    if (!running) co_return;
    TutorialController::instance->PlayTutorialSound(currentCustomTut.customTutSFX);
    ShowTut();
}

// Looks the station up by the name of the step's enum value. The result is empty without a manager
// or stations handler, or when the step counter is past the end, so callers test it first.
Ref<StationControl> TutorialCustom::StepStation() const {
    auto manager = GameManager::instance;
    if (!manager || !manager->stationsHandler || _currentStep >= currentCustomTut.stepsInfo.Count()) return {};
    return manager->stationsHandler->GetStationWithName(EnumName(currentCustomTut.stepsInfo[_currentStep].station));
}

// Shows the text at the two current counters. Cooking is slowed before the checks; a check that
// fails ends the lesson through Fail, whose reset puts the speed back to 1. The method must return
// straight after Fail, since the counters are zero by then.
void TutorialCustom::ShowTut() {
    auto controller = TutorialController::instance;
    SetProcessMultiplier(0.1f);
    if (_currentStep >= currentCustomTut.stepsInfo.Count()) {
        Fail("Custom tutorial " + currentCustomTut.tutorialName + " has no step " + std::to_string(_currentStep));
        return;
    }
    auto& texts = currentCustomTut.stepsInfo[_currentStep].stepTextAndPositions;
    // The text counter isn't set back when the step changes: it counts processes started since the
    // lesson began. After one process at step 0 the lesson stands at step 1 and text 1, so step 1
    // needs at least two texts to pass this check.
    if (_currentSubStep >= texts.Count()) {
        Fail("Custom tutorial " + currentCustomTut.tutorialName + " has no text " + std::to_string(_currentSubStep) +
             " at step " + std::to_string(_currentStep));
        return;
    }
    auto station = StepStation();
    // A locked station counts as missing, since the lesson moves on only when processes run.
    if (!station || station->IsStationLocked()) {
        Fail("Custom tutorial " + currentCustomTut.tutorialName + " finds no open station for step " +
             std::to_string(_currentStep));
        return;
    }
    auto& text = texts[_currentSubStep];
    controller->PlayTutorialSound(text.customStationSFX);
    aspectRatioSpecific = text.aspectRatioSpecificOffset;
    ApplyAspectRatioOffset(aspectRatioSpecific, customToolTipOffset);
    GuideTooltip tooltip;
    tooltip.position = currentCustomTut._introCharPosition;
    tooltip.textKey = text._stepsText;
    // Each text moves on when the player works the station the hand points at, never at a tap on the bubble: it
    // carries no "tap to continue" line, which would ask for a tap that does nothing.
    tooltip.tapToContinue = false;
    tooltip.offset = controller->IsChefDriven() ? customToolTipOffset : Vec3{};
    controller->ShowGuideTooltip(
        tooltip,
        [self = Ref(this)] {
            if (!self) return;
            TutorialController::instance->SetBlackPatch(false);
            if (auto parent = TutorialController::instance->_characterParent) parent->SetActive(false);
        },
        [self = Ref(this)] {
            if (self) self->isTutorialIntroTooltip = false;
        });
    if (controller->IsChefDriven()) controller->StageChef(text.chefAnims, false);
    ShowTutorialHand(station);
}

void TutorialCustom::ShowTutorialHand(const Ref<StationControl>& station) {
    auto controller = TutorialController::instance;
    checkForWrongClick = true;
    controller->ShowClickBlockers(false);
    HighlightForObject(station);
    ShowTutorialHandNew(station);
    // HighlightForObject has just switched the black patch on. In circle mode the circle marks the
    // station instead, so this block has to stay after the highlight call.
    if (controller->IsHighlightCircleMode()) {
        controller->SetBlackPatch(false);
        controller->ShowClickBlockers(false);
        controller->ShowHighlightCircle(station->ObjectRef(), highligtedCircleObjList);
    }
}

void TutorialCustom::ShowTutorialHandNew(const Ref<StationControl>& station) {
    TutorialController::instance->ShowTutorialHand(station->ObjectRef());
}

void TutorialCustom::HighlightForObject(const Ref<StationControl>& station) {
    auto controller = TutorialController::instance;
    // Objects lifted for the previous text go back first, so none stays above the overlay after the lesson.
    RemoveHighlights();
    if (station->externalContainer) highlightedObject.Add(station->externalContainer);
    highlightedObject.Add(station->ObjectRef());
    controller->SetBlackPatch(true);
    for (auto& object : highlightedObject)
        HighLightCorrectObject(object);
}

void TutorialCustom::HighLightCorrectObject(const Ref<Object>& object) {
    TutorialController::instance->LiftObject(object);
}

void TutorialCustom::RemoveHighlights() {
    auto controller = TutorialController::instance;
    for (auto& object : highlightedObject)
        controller->DropObject(object);
    highlightedObject = {};
}

void TutorialCustom::InputAcceptedCallback(Ref<ABaseStation> tapped) {
    if (running) OnMouseClicked(tapped);
}

// Compares the station values, not the references. A tap on something that isn't a station, or a
// step without a station, counts as wrong.
bool TutorialCustom::IsCorrectObjectClicked(const Ref<ABaseStation>& tapped) const {
    auto station = StepStation();
    auto tappedStation = tapped ? tapped->GetAsStation() : Ref<StationControl>();
    return tappedStation && station && tappedStation->station == station->station;
}

void TutorialCustom::OnMouseClicked(const Ref<ABaseStation>& tapped) {
    auto controller = TutorialController::instance;
    if (!IsCorrectObjectClicked(tapped)) {
        controller->isLastObjectWrong = true;
        return;
    }
    // Marks the press as good before the button comes up; clearing `checkForWrongClick` further
    // down also stops Update from judging taps until the next text is shown.
    isValidClick = true;
    if (controller->IsHighlightCircleMode() && controller->clickDisablePatch)
        controller->clickDisablePatch->SetActive(true);
    RemoveHighlights();
    controller->SetBlackPatch(false);
    checkForWrongClick = false;
    controller->isLastObjectWrong = false;
    controller->CloseAllTooltips();
    controller->HideTutorialHand();
    TutorialController::HideHighlightCircles(highligtedCircleObjList);
    controller->ResetChefStaging();
}

// A press clears `isValidClick`, and an accepted tap on the right station sets it again. If it is
// still false on release, the tap was wrong and the station is lifted once more.
void TutorialCustom::Update() {
    if (!checkForWrongClick) return;
    if (Input::GetMouseButtonDown(0)) isValidClick = false;
    if (!Input::GetMouseButtonUp(0)) return;
    if (isValidClick) {
        Debug2::Log("correct object clicked.....");
        return;
    }
    TutorialController::instance->isLastObjectWrong = true;
    if (auto station = StepStation()) HighlightForObject(station);
}

void TutorialCustom::OnStationInteracted(StationFoodData, Process phase) {
    if (!running) return;
    if (phase == Process::START)
        ProcessStarted();
    else if (phase == Process::END)
        ProcessEnded();
}

void TutorialCustom::ProcessStarted() {
    ++_currentSubStep;
}

void TutorialCustom::ProcessEnded() {
    // The step stays on the last one when more processes end there: with three steps it goes 0, 1,
    // 2, 2. A station can so show several texts in a row.
    if (_currentStep < currentCustomTut.stepsInfo.Count() - 1) ++_currentStep;
    ShowTut();
}

void TutorialCustom::FoodItemPickedUp(Ref<StationControl>, Ref<Food>) {
    if (!running) return;
    int last = currentCustomTut.stepsInfo.Count() - 1;
    // Done means the last step and its last text: with one step of two texts, that is step 0 and
    // text counter 1. With no steps `last` is -1, the first comparison fails and the list isn't
    // indexed.
    isCurrentTutCompleted =
        _currentStep == last && currentCustomTut.stepsInfo[last].stepTextAndPositions.Count() == _currentSubStep + 1;
    if (!isCurrentTutCompleted) return;
    // The reset clears the stored callback, so it is moved out first. It runs after the reset,
    // when the lesson's state is already clean for whatever the callback starts.
    auto done = std::move(_customTutOverAction);
    ResetCustomTutorial();
    if (done) done();
}

// Won or lost makes no difference. The end callback is dropped here without being run, unlike on
// finishing or failing.
void TutorialCustom::LevelResult(bool) {
    // The lesson belongs to its level: nothing of it may show, or cook faster, in the next one.
    ResetCustomTutorial();
}

void TutorialCustom::Fail(const std::string& why) {
    QelDebug::LogWarning(why);
    auto done = std::move(_customTutOverAction);
    ResetCustomTutorial();
    if (done) done();
}

void TutorialCustom::ResetCustomTutorial() {
    auto controller = TutorialController::instance;
    // Remembered before the flag is cleared, so the controller's tutorial state is switched off
    // only when a running lesson had switched it on.
    bool wasRunning = running;
    running = false;
    StopAllRoutines();
    RegisterCallbacks(false);
    controller->HideTutorialHand();
    controller->handTarget = {};
    TutorialController::HideHighlightCircles(highligtedCircleObjList);
    SetProcessMultiplier(1);
    _customTutOverAction = nullptr;
    isCurrentTutCompleted = false;
    controller->ShowClickBlockers(false);
    controller->isLastObjectWrong = false;
    if (wasRunning) controller->SetTutorialOn(false);
    if (controller->_characterParent) controller->_characterParent->SetActive(false);
    controller->CloseAllTooltips();
    RemoveHighlights();
    checkForWrongClick = false;
    _currentStep = 0;
    _currentSubStep = 0;
}
