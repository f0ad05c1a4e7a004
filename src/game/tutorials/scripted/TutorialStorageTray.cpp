/*
 * Teaches the player to put food on the storage tray. Init starts a routine that waits for full
 * hands, then Initialize registers on the tray, pauses the level and shows an introduction
 * tooltip; closing it puts the hand on the tray, lifts tray and chef and starts the watch for
 * wrong taps. A tap on the tray clears the highlight, and the tray's storage callback,
 * ItemTrashed, ends the lesson. ResetStorageTutorial takes the lesson down for both ItemTrashed
 * and LevelResult, so whatever a step registers, copies or lifts has to be undone there.
 */
#include "game/tutorials/scripted/TutorialStorageTray.h"

#include "engine/input/Input.h"
#include "game/analytics/AnalyticsMediator.h"
#include "game/core/foundation/diagnostics/DevSettings.h"
#include "game/core/persistence/DataProvider.h"
#include "game/events/EventManager.h"
#include "game/kitchen/customers/PlayerMovementController.h"
#include "game/kitchen/level/GameManager.h"
#include "game/kitchen/stations/StationControl.h"
#include "game/kitchen/stations/StationsHandler.h"
#include "game/kitchen/stations/food/ContainerControl.h"
#include "game/tutorials/controller/TutorialController.h"
#include "game/tutorials/data/TutorialData.h"
#include "game/tutorials/ui/UITutorialManager.h"

REGISTER(TutorialStorageTray)

namespace {

// Serves both as the key of the saved preference and as the name of the analytics event.
constexpr const char* TapPref = "FTUE_tap_on_storage_tray";

Ref<StationsHandler> Registry() {
    auto manager = GameManager::instance;
    return manager ? manager->stationsHandler : Ref<StationsHandler>();
}

} // namespace

// Disabled until StartStorageTrayTutorial, so Update does not run before there is a lesson.
// Without a StorageObject _storageControl stays empty, and IsStorageStationUnlocked then keeps the
// lesson from starting.
void TutorialStorageTray::Awake() {
    SetEnabled(false);
    if (StorageObject) _storageControl = StorageObject->GetComponent<ContainerControl>();
}

void TutorialStorageTray::Init() {
    if (EventManager::IsInsideEvent()) return;
    // A wait left over from an earlier Init is stopped first; otherwise two routines could wait
    // for the same hands.
    if (waitRoutine) waitRoutine.Stop();
    waitingForFullHands = false;
    taughtThisLevel = false;
    waitRoutine = StartRoutine(InitWithDelay());
}

Routine TutorialStorageTray::InitWithDelay() {
    co_await WaitSeconds(0);
    if (!IsStorageStationUnlocked()) co_return;
    auto controller = TutorialController::instance;
    if (!resultListening) {
        controller->levelResultForTutorials.Add(this, &TutorialStorageTray::LevelResult);
        resultListening = true;
    }
    // The introduction asks "Hands full?": it waits for the chef to hold food in both hands.
    waitingForFullHands = true;
    // Two things end this wait: the hands are full and nothing else is in the way, or LevelResult
    // has cleared the flag. The test after it tells the two apart and gives up in the second case.
    co_await WaitUntil([this] { return !waitingForFullHands || HandsFullAndFree(); });
    if (!waitingForFullHands) co_return;
    waitingForFullHands = false;
    // Asked again because the wait can be long, and the lesson may have been started or completed
    // in the meantime.
    if (IsStorageStationUnlocked()) Initialize();
}

// The condition polled by InitWithDelay. Full hands do not count while the game is not running,
// while another tutorial is on or has paused it, or during a tour, so this lesson does not open on
// top of another one.
bool TutorialStorageTray::HandsFullAndFree() const {
    auto controller = TutorialController::instance;
    auto manager = GameManager::instance;
    if (!controller || !controller->_player || !manager || !manager->isGameRunning) return false;
    if (controller->isTutorialOn || controller->isGamePausedOnTut() || UITutorialManager::TourActive()) return false;
    return controller->_player->IsAllHandFull();
}

bool TutorialStorageTray::IsStorageStationUnlocked() const {
    auto controller = TutorialController::instance;
    auto* settings = DevSettings::instance.TryGet();
    auto storage = _storageControl;
    // A _currentLevelNum of 2 gives 3 and passes, 1 gives 2 and does not. Missing settings count
    // as allowing the lesson, and isStorageTutorialInited refuses a second start while one is
    // running.
    return controller && controller->_currentLevelNum + 1 >= 3 &&
           !TutorialController::IsTutorialCompleted(TUTORIALID::STORAGE_TRAY_TUTORIAL) &&
           (!settings || settings->data.showStorageTrayTutorial) && !isStorageTutorialInited && storage &&
           !storage->IsStationLocked();
}

void TutorialStorageTray::Initialize() {
    auto controller = TutorialController::instance;
    if (!resultListening) {
        controller->levelResultForTutorials.Add(this, &TutorialStorageTray::LevelResult);
        resultListening = true;
    }
    isStorageTutorialInited = true;
    // Unlike isStorageTutorialInited this survives ResetStorageTutorial, so LevelResult still
    // knows at the end of the level that the lesson was given.
    taughtThisLevel = true;
    // One above the patch canvas: a sorting order of 10 gives 11.
    highLightIndex = controller->_patchCanvas ? controller->_patchCanvas->sortingOrder + 1 : 1;
    auto registry = Registry();
    foodToBeStored = registry ? registry->GetStationWithName(FoodStationId) : Ref<StationControl>();
    RegisterStorageReachedCallback();
    StartStorageTrayTutorial();
}

// The flag keeps the callback single; UnRegisterStorageReachedCallback has to name the same slot
// and method to take it off.
void TutorialStorageTray::RegisterStorageReachedCallback() {
    auto slot = StorageObject ? StorageObject->GetComponent<ContainerControl>() : Ref<ContainerControl>();
    if (!slot || storageListening) return;
    slot->RegisterForOnStorageReached(Delegate<>(this, &TutorialStorageTray::ItemTrashed));
    storageListening = true;
}

void TutorialStorageTray::UnRegisterStorageReachedCallback() {
    auto slot = StorageObject ? StorageObject->GetComponent<ContainerControl>() : Ref<ContainerControl>();
    if (slot && storageListening) slot->UnRegisterStorageReached(Delegate<>(this, &TutorialStorageTray::ItemTrashed));
    storageListening = false;
}

void TutorialStorageTray::StorageTrayTutorialCallback(Ref<StationControl> station) {
    auto controller = TutorialController::instance;
    auto player = controller ? controller->_player : Ref<PlayerMovementController>();
    if (!station || !player) return;
    foodToBeStored = station;
    // With a free hand, or when the station's container test passes, the lesson starts at once.
    // Otherwise it is put off until PlayerAnyHandGotEmpty, with isStorageTriggerred marking the
    // start that is owed.
    if (player->IsAnyOneHandEmpty() || station->GetValidContainerTest()) {
        StartStorageTrayTutorial();
        return;
    }
    isStorageTriggerred = true;
    if (!handListening)
        player->RegisterPlayerAnyHandGotEmpty(Delegate<>(this, &TutorialStorageTray::PlayerAnyHandGotEmpty));
    handListening = true;
}

// Takes itself off the player before anything else, so one registration leads to one start at
// most. A reset in between clears isStorageTriggerred, and the call then ends without starting.
void TutorialStorageTray::PlayerAnyHandGotEmpty() {
    auto controller = TutorialController::instance;
    if (controller && controller->_player && handListening)
        controller->_player->UnRegisterPlayerAnyHandGotEmpty(
            Delegate<>(this, &TutorialStorageTray::PlayerAnyHandGotEmpty));
    handListening = false;
    if (!isStorageTriggerred) return;
    isStorageTriggerred = false;
    StartStorageTrayTutorial();
}

void TutorialStorageTray::PlayerMask(bool show) {
    auto controller = TutorialController::instance;
    if (!controller || !controller->_player) return;
    auto& chef = controller->_player->object();
    // The child toggled is whichever stands last under the chef, so a child added after it changes
    // what is shown or hidden.
    if (chef.ChildCount() > 0) chef.Child(chef.ChildCount() - 1)->SetActive(show);
}

// Enabling the component lets Update run. The back flag set here is cleared by ItemTrashed or,
// when the level ends during the lesson, by LevelResult.
void TutorialStorageTray::StartStorageTrayTutorial() {
    auto controller = TutorialController::instance;
    SetEnabled(true);
    if (auto manager = GameManager::instance) manager->ignoreBackForTutorial = true;
    controller->_currentTutorialType = CURRENTTUTORIALTYPE::STORAGE_TRAY;
    isStorageTrayTutorialStarted = true;
    SetStorageTutorialData();
    AnalyticsMediator::FireEvent("FTUE_Storage_tray_tutorial_Start");
}

void TutorialStorageTray::SetStorageTutorialData() {
    auto controller = TutorialController::instance;
    // Has to be set before the tooltip is shown: it selects the introduction's chef animation and
    // analytics, and makes the close lead on to the hand step.
    isTutorialIntroTooltip = true;
    controller->ShowClickBlockers(true);
    auto registry = Registry();
    std::string stationName = registry && foodToBeStored ? registry->GetStationNameByStation(foodToBeStored) : "";
    auto* provider = DataProvider::instance.TryGet();
    // In this cuisine the chef is first sent to the cold coffee station, ahead of the pause
    // further down.
    if (provider && provider->GetCurrentCuisineID() == "W01_C01" && registry && controller->_player)
        if (auto coffee = registry->GetStationByStationID("W01_C01_Station_Drink_Cold_Coffee"))
            controller->_player->MoveToPosition(coffee->wayPoints);
    auto info =
        controller->tutorialData ? controller->tutorialData->_storageTrayTutorialInfo : StorageTrayTutorialInfo{};
    tutorialName = info.tutorialName;
    // For a station named Grill the id is "C1_Tray_Station,Grill".
    tutorialID = "C1_Tray_Station," + stationName;
    _currentTutorialName = tutorialName;
    if (controller->tutorialObject) {
        // The lesson fills in a copy, so the controller's template keeps its own values. The copy
        // is also put in _recipeTutorialAssetsList, from which ResetStorageTutorial destroys it.
        auto copy = Instantiate(controller->tutorialObject, ObjectRef());
        copy->object().SetName(tutorialName);
        copy->tutorialName = tutorialName;
        copy->tutorialID = tutorialID;
        copy->tapToContinueText = info.tapToContinueText;
        copy->tapToContinue = info.tapToContinue;
        copy->toolTipOffset = info.toolTipOffset;
        TutorialSteps step;
        // The first entry alone is used and becomes the copy's single step; its sub-steps hold the
        // words shown beside the hand. With no entry the step has no words but still points at the
        // tray.
        if (info.storageTutorialInfo.Count() > 0) {
            auto& first = info.storageTutorialInfo[0];
            step.stepName = first.stationName;
            step._stepsText = {first.messageText};
            step.stepTextAndPositions = first.stepTextAndPositions;
            PlayTutSFX(first.storageTrayTutSFX);
        }
        step.stepObject = _storageControl;
        copy->stepsList.Add(std::move(step));
        _currentTutorialObject = copy;
        _recipeTutorialAssetsList.Add(copy);
    }
    _tutorialObjectList = {_storageControl};
    controller->PauseGameOnTutorial();
    RegisterTutorialActivityListener();
    // ShowTooltipMSG reads this offset, so it is set before the call; ShowTutorialHand replaces it
    // later if the sub-step exists.
    customToolTipOffset = _currentTutorialObject ? _currentTutorialObject->toolTipOffset : Vec3{};
    ShowTooltipMSG(TOOLTIPCHARPOSITION::LEFT_BOTTOM, info.tapToContinueText, true, info.tapToContinue);
    controller->SetTutorialOn(true);
}

// Taps and arrivals are heard from the controller's input acceptors, pick-ups from its stations.
// The flag keeps a second call from doubling them.
void TutorialStorageTray::RegisterTutorialActivityListener() {
    auto controller = TutorialController::instance;
    if (!controller || activityListening) return;
    activityListening = true;
    for (auto& target : controller->inputAcceptorList) {
        if (!target) continue;
        target->RegisterInputAcceptedCallback(
            Delegate<Ref<ABaseStation>>(this, &TutorialStorageTray::InputAcceptedCallback));
        target->RegisterPlayerReachedCallback(
            Delegate<Ref<ABaseStation>>(this, &TutorialStorageTray::PlayerReachedToPointCallback));
    }
    for (auto& station : controller->stationControls)
        if (station)
            station->RegisterItemPickedUpCallbackNew(
                Delegate<Ref<StationControl>, Ref<Food>>(this, &TutorialStorageTray::ItemPickedUp));
}

// Mirrors RegisterTutorialActivityListener: a callback added there needs its counterpart here, or
// it outlives the lesson.
void TutorialStorageTray::UnRegisterTutorialActivityListener() {
    auto controller = TutorialController::instance;
    if (!controller || !activityListening) return;
    activityListening = false;
    for (auto& target : controller->inputAcceptorList) {
        if (!target) continue;
        target->UnRegisterInputAcceptedCallback(
            Delegate<Ref<ABaseStation>>(this, &TutorialStorageTray::InputAcceptedCallback));
        target->UnregisterPlayerReachedCallback(
            Delegate<Ref<ABaseStation>>(this, &TutorialStorageTray::PlayerReachedToPointCallback));
    }
    for (auto& station : controller->stationControls)
        if (station)
            station->UnRegisterItemPickedUpCallbackNew(
                Delegate<Ref<StationControl>, Ref<Food>>(this, &TutorialStorageTray::ItemPickedUp));
}

// Shows both the introduction and the hand step; isTutorialIntroTooltip tells them apart for the
// chef's animation and the analytics event.
void TutorialStorageTray::ShowTooltipMSG(TOOLTIPCHARPOSITION position, const std::string& text, bool closeOnTap,
                                         bool tapToContinue) {
    auto controller = TutorialController::instance;
    GuideTooltip tooltip;
    tooltip.position = position;
    tooltip.textKey = text;
    tooltip.closeOnTap = closeOnTap;
    tooltip.tapToContinue = tapToContinue;
    // Both layouts take the lesson's offset: beside the guide the bubble is moved off the chef and the tray. A
    // guide of the bottom row stands clear of the stations, with its bubble above it.
    tooltip.offset = customToolTipOffset;
    if (!controller->IsChefDriven() && TutorialController::IsBottomRow(position))
        TutorialController::StandByLowerRight(tooltip, TutorialController::FloorBubbleOffset);
    controller->ShowGuideTooltip(
        tooltip,
        [self = Ref(this)] {
            if (self) self->TooltipCloseStartCallback();
        },
        [self = Ref(this)] {
            if (self) self->TooltipClosedCallback();
        });
    if (controller->IsChefDriven() && controller->tutorialData) {
        ChefAnimations anim = controller->tutorialData->_storageTrayTutorialInfo.chefAnim;
        // The hand step takes the animation of its sub-step; an indexVal outside the list keeps
        // the lesson's general one.
        if (!isTutorialIntroTooltip && _currentTutorialObject && _currentTutorialObject->stepsList.Count() > 0) {
            auto& subs = _currentTutorialObject->stepsList[0].stepTextAndPositions;
            if (indexVal >= 0 && indexVal < subs.Count()) anim = subs[indexVal].chefAnim;
        }
        controller->StageChef(anim, false);
    }
    if (isTutorialIntroTooltip)
        FoodIntroAnalyticsEvents();
    else
        FoodGuideAnalyticsEvents();
}

void TutorialStorageTray::FoodIntroAnalyticsEvents() {
    if (_currentTutorialObject) FireTutorialDataAnalyticsEvent(_currentTutorialObject->analyticsEventNameOnStart);
}

void TutorialStorageTray::FoodGuideAnalyticsEvents() {
    if (!_currentTutorialObject || _currentTutorialObject->stepsList.Count() == 0) return;
    auto& subs = _currentTutorialObject->stepsList[0].stepTextAndPositions;
    // The counter starts at 1 and the list at 0, so the first step reports subs[0]. An index
    // outside the list sends nothing.
    int index = currentStationStepsCounter - 1;
    if (index >= 0 && index < subs.Count()) FireTutorialDataAnalyticsEvent(subs[index].analyticsEventName);
}

void TutorialStorageTray::FireTutorialDataAnalyticsEvent(const std::string& name) {
    TutorialController::FireTutorialAnalytics(name);
}

void TutorialStorageTray::PlayTutSFX(SFXName sound) {
    if (auto controller = TutorialController::instance) controller->PlayTutorialSound(sound);
}

void TutorialStorageTray::TooltipCloseStartCallback() {
    auto controller = TutorialController::instance;
    controller->SetBlackPatch(false);
    if (controller->_characterParent) controller->_characterParent->SetActive(false);
}

// The hand step's tooltip ends here too, but the introduction's close alone leads on. The flag is
// cleared before the next step because ShowTooltipMSG reads it there.
void TutorialStorageTray::TooltipClosedCallback() {
    if (!isTutorialIntroTooltip) return;
    isTutorialIntroTooltip = false;
    GoForTutorialNextStep();
}

void TutorialStorageTray::GoForTutorialNextStep() {
    if (_tutorialObjectList.Count() == 0 || !_tutorialObjectList[0]) return;
    ShowTutorialHand(_tutorialObjectList[_currentTutObjectCounter]);
    GetSpecificObjectUp();
}

// Lifts the tray and the chef together, the chef with the higher number. Update calls this again
// after a wrong tap, so it has to bear repeating.
void TutorialStorageTray::GetSpecificObjectUp() {
    auto controller = TutorialController::instance;
    auto target = _tutorialObjectList[_currentTutObjectCounter];
    highlightedObject = target ? target->ObjectRef() : Ref<Object>();
    controller->GetSpecificObjectUp(highlightedObject, 3);
    if (controller->_player) controller->GetSpecificObjectUp(controller->_player->ObjectRef(), 4);
}

// highlightedObject is kept after the drop, so the reset that follows a correct tap drops the same
// object once more; ResetStorageTutorial empties it at its end.
void TutorialStorageTray::ResetSpecificUpObject() {
    auto controller = TutorialController::instance;
    if (highlightedObject) controller->DropObject(highlightedObject);
    if (controller->_player) controller->DropObject(controller->_player->ObjectRef());
}

void TutorialStorageTray::ShowTutorialHand(const Ref<ABaseStation>& target) {
    auto controller = TutorialController::instance;
    // The patch goes off ahead of the early return, so that it does not stay up when there is no
    // target or the hand is already there.
    if (controller->clickDisablePatch) controller->clickDisablePatch->SetActive(false);
    if (!target || target->object().FindChild("tutorialHand")) return;
    indexVal = currentStationStepsCounter - 1;
    // Points into the copy's own list and is used within this call only. When it stays null the
    // hand is still shown, with a default place for the tooltip.
    const StepTextAndPosition* sub = nullptr;
    if (_currentTutorialObject && _currentTutorialObject->stepsList.Count() > 0) {
        auto& subs = _currentTutorialObject->stepsList[0].stepTextAndPositions;
        if (indexVal >= 0 && indexVal < subs.Count()) sub = &subs[indexVal];
    }
    if (sub) {
        aspectRatioSpecific = sub->aspectRatioSpecificOffset;
        PlayTutSFX(sub->tutorialSubStepSFXType);
        if (aspectRatioSpecific.Count() > 0)
            ApplyAspectRatioOffset(aspectRatioSpecific, customToolTipOffset);
        else
            customToolTipOffset = sub->tooltipOffset;
    }
    ShowTutorialHandNew(target);
    // From here on Update judges taps, until OnMouseClicked accepts one or the lesson is reset.
    checkForWrongClick = true;
    // This tooltip does not close on a tap; OnMouseClicked closes it once the tray itself has been
    // tapped.
    ShowTooltipMSG(sub ? sub->_position : TOOLTIPCHARPOSITION::LEFT_BOTTOM, sub ? sub->_stepsText : "", false,
                   sub && sub->_tapToContinue);
}

void TutorialStorageTray::ShowTutorialHandNew(const Ref<ABaseStation>& target) {
    if (auto controller = TutorialController::instance) controller->ShowTutorialHand(target->ObjectRef());
}

// A tap on anything but the tray is just noted as wrong and leaves the step open. The right one
// marks the click as valid and ends the watch in Update, then removes dimming, blockers, tooltip
// and hand.
void TutorialStorageTray::OnMouseClicked(Ref<ABaseStation> tapped) {
    auto controller = TutorialController::instance;
    auto target = _tutorialObjectList.Count() > 0 ? _tutorialObjectList[0] : Ref<ABaseStation>();
    if (!tapped || !tapped.SameAs(target)) {
        controller->isLastObjectWrong = true;
        return;
    }
    ResetSpecificUpObject();
    controller->SetBlackPatch(false);
    checkForWrongClick = false;
    isValidClick = true;
    controller->ShowClickBlockers(false);
    controller->isLastObjectWrong = false;
    controller->CloseAllTooltips();
    HideTutorialHand();
    if (controller->IsChefDriven()) controller->ResetChefStaging();
}

// A press clears the valid mark and OnMouseClicked sets it for the tray. A release that finds it
// still clear was a wrong tap: the room is dimmed again and the tray and chef are lifted anew.
void TutorialStorageTray::Update() {
    if (!checkForWrongClick) return;
    if (Input::GetMouseButtonDown(0)) isValidClick = false;
    if (Input::GetMouseButtonUp(0) && !isValidClick) {
        auto controller = TutorialController::instance;
        controller->isLastObjectWrong = true;
        controller->SetBlackPatch(true);
        GetSpecificObjectUp();
    }
}

void TutorialStorageTray::HideTutorialHand() {
    FTUE_tap_on_storage_tray();
    if (auto controller = TutorialController::instance) controller->HideTutorialHand();
}

void TutorialStorageTray::FTUE_tap_on_storage_tray() {
    auto* provider = DataProvider::instance.TryGet();
    // The event goes out while the preference reads -1. Storing 1 before it is fired makes later
    // calls return here.
    if (!provider || provider->GetPlayerPref(TapPref) != -1) return;
    provider->SetPlayerPref(TapPref, 1);
    FireTutorialDataAnalyticsEvent(TapPref);
}

// Runs when the tray reports that storage was reached, and ends the lesson. foodToBeStored is
// emptied after the reset, which still needs it to drop the station.
void TutorialStorageTray::ItemTrashed() {
    auto controller = TutorialController::instance;
    ResetStorageTutorial();
    foodToBeStored = {};
    // Called by name after a tenth of a second, so renaming the controller's method has to be
    // followed here.
    controller->Invoke("ResumeGameAfterTutorial", 0.1f);
    controller->_currentTutorialType = CURRENTTUTORIALTYPE::NONE;
    if (auto manager = GameManager::instance) manager->ignoreBackForTutorial = false;
    for (auto& station : controller->stationControls)
        if (station) station->ResumeAllProcess();
}

void TutorialStorageTray::LevelResult(bool won) {
    auto controller = TutorialController::instance;
    // A level whose chef never filled both hands did not show the lesson: it comes again in a later level.
    waitingForFullHands = false;
    // Saved on a won level in which the lesson was started; after a lost one it stays unsaved and
    // can come again.
    if (won && taughtThisLevel) controller->SaveDataForTutorial(TUTORIALID::STORAGE_TRAY_TUTORIAL);
    taughtThisLevel = false;
    controller->levelResultForTutorials.Remove(this, &TutorialStorageTray::LevelResult);
    resultListening = false;
    // Read before the reset, which clears it.
    bool running = isStorageTutorialInited;
    ResetStorageTutorial();
    // A level that ends during the lesson does not keep the next one waiting.
    if (running) {
        controller->ResumeGameAfterTutorial();
        if (auto manager = GameManager::instance) manager->ignoreBackForTutorial = false;
    }
}

// Also runs from LevelResult when no lesson was on, so its steps have to cope with empty lists,
// references and listeners that were not added.
void TutorialStorageTray::ResetStorageTutorial() {
    auto controller = TutorialController::instance;
    if (foodToBeStored) controller->DropObject(foodToBeStored->ObjectRef());
    ResetSpecificUpObject();
    HideTutorialHand();
    controller->handTarget = {};
    isStorageTutorialInited = false;
    controller->EndLessonTaps();
    checkForWrongClick = false;
    _currentTutObjectCounter = 0;
    // Back to 1, not 0: readers subtract one to get the index of the sub-step.
    currentStationStepsCounter = 1;
    _currentTutorialName = {};
    _tutorialObjectList = {};
    // The copies are destroyed before the list is emptied, since it is what the loop goes by to
    // find them.
    for (auto& copy : _recipeTutorialAssetsList)
        if (copy) Destroy(copy->ObjectRef());
    _recipeTutorialAssetsList = {};
    _currentTutorialObject = {};
    UnRegisterTutorialActivityListener();
    UnRegisterStorageReachedCallback();
    isStorageTriggerred = false;
    if (handListening && controller->_player)
        controller->_player->UnRegisterPlayerAnyHandGotEmpty(
            Delegate<>(this, &TutorialStorageTray::PlayerAnyHandGotEmpty));
    handListening = false;
    SetEnabled(false);
    // Emptied after ResetSpecificUpObject has used it; the other way round the tray would stay
    // lifted.
    highlightedObject = {};
}
