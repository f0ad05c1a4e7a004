/*
 * Runs a two-step lesson driven by station, player and input callbacks. Init arms the burn
 * listeners when Due holds; FoodItemBurned then starts the lesson or waits for a free hand.
 * StartBurnTutorial builds the steps and shows an introduction, whose closing leads to the first
 * step; FoodItemPickedUp moves on to the trash step and ItemTrashed finishes. Update, enabled for
 * the run, calls PullBack when a step becomes impossible. The target list and the copied
 * tutorial's steps share one index, _currentTutObjectCounter, and the listening flags mirror what
 * is registered, so repeated calls do not register twice.
 */
#include "game/tutorials/hints/TutorialBurn.h"

#include "engine/input/Input.h"
#include "game/analytics/QelTechEvents.h"
#include "game/core/foundation/diagnostics/DevSettings.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/persistence/ProgressionHandler.h"
#include "game/core/remote/RemoteDataHandler.h"
#include "game/events/EventManager.h"
#include "game/kitchen/customers/PlayerMovementController.h"
#include "game/kitchen/level/GameManager.h"
#include "game/kitchen/stations/StationControl.h"
#include "game/kitchen/stations/StationsHandler.h"
#include "game/kitchen/stations/food/ContainerControl.h"
#include "game/kitchen/stations/food/Food.h"
#include "game/tutorials/controller/TutorialController.h"
#include "game/tutorials/data/TutorialData.h"

#include <algorithm>

REGISTER(TutorialBurn)

namespace {

Ref<TutorialController> Controller() {
    return TutorialController::instance;
}

// Falls back to a default-constructed record when the remote data is absent, so callers can read
// the result without a null check.
Shared<GameRemoteData::RFTUEGlobalData> FtueSettings() {
    auto provider = DataProvider::instance;
    auto remote = provider ? provider->remoteDataHandler : nullptr;
    auto data = remote && remote->GetRemoteData() ? remote->GetFTUEGlobalData() : nullptr;
    return data ? data : MakeShared<GameRemoteData::RFTUEGlobalData>();
}

BurnTutorialInfo Info() {
    auto controller = Controller();
    return controller && controller->tutorialData ? controller->tutorialData->_burnFoodInfo : BurnTutorialInfo{};
}

// Does nothing without a controller and skips empty entries. The action runs before this returns,
// so callers may capture locals by reference.
void ForEachStation(const std::function<void(StationControl&)>& action) {
    if (auto controller = Controller())
        for (auto& station : controller->stationControls)
            if (station) action(*station);
}

// Whether the chef can take the burnt food off the station when it gets there: with a free hand, or, with both
// hands full, by the swap the station makes for a held food it accepts (a burnt held food is never put down, and
// a station that does not swap gives nothing to full hands).
bool ChefCanTakeBurntFood(const StationControl& station, const PlayerMovementController& player) {
    if (player.IsAnyOneHandEmpty()) return true;
    bool swaps = station.stationType == StationType::ProcessStation ||
                 station.stationType == StationType::MixingStation ||
                 station.stationType == StationType::ToppingStation;
    return swaps && !station.disableSwap && station.stationStatus == StationStatus::Full &&
           static_cast<bool>(station.GetValidContainer());
}

bool HoldsBurntFood(const StationControl& station) {
    return station.food && station.food->foodStatus == FoodState::Burn;
}

} // namespace

// Keeps Update from running until StartBurnTutorial enables the component. The registered
// callbacks do not depend on Update, so a burn can still start the lesson.
void TutorialBurn::Awake() {
    SetEnabled(false);
}

// Tells whether this level should carry the lesson. Two remote sources can name the place, and
// both end up as a cuisine ID and a number of completed levels; the player must be in that cuisine
// with exactly that number completed.
bool TutorialBurn::Due() const {
    auto provider = DataProvider::instance;
    if (!provider) return false;
    auto ftue = FtueSettings();
    if (!ftue->noBurnItemParams.isBurnTutRepeatable &&
        TutorialController::IsTutorialCompleted(TUTORIALID::TRASH_TUTORIAL))
        return false;
    std::string cuisineId;
    int count = -1;
    // The explicit cuisine and number win over the default level ID. An empty cuisine or a
    // negative number falls through to the default, and with neither set the lesson is not due.
    if (!ftue->noBurnItemParams.cuisineData.empty() && ftue->noBurnItemParams.levelID >= 0) {
        cuisineId = ftue->noBurnItemParams.cuisineData;
        count = ftue->noBurnItemParams.levelID;
    } else if (!ftue->defaultBurnTutorialLevel.empty()) {
        int world = 0, cuisine = 0;
        provider->ConvertLevelIDToNumber(ftue->defaultBurnTutorialLevel, world, cuisine, count);
        cuisineId = provider->ConvertCuisineNumberToCuisineID(world, cuisine);
    } else {
        return false;
    }
    if (provider->GetCurrentCuisineID() != cuisineId) return false;
    int world = 0, cuisine = 0, level = 0;
    provider->ConvertLevelIDToNumber(provider->GetCurrentLevelID(), world, cuisine, level);
    auto progression = provider->GetProgressionHandler();
    // The match is exact: with a count of 4, the lesson is due while 4 levels of the current
    // cuisine are completed, and not at 3 or 5.
    if (!progression || progression->GetCompletedLevels(world, cuisine) != count) return false;
    auto settings = DevSettings::instance;
    // Absent developer settings count as allowing the lesson. The last test stops a second Init
    // from arming a lesson that is already armed.
    return !EventManager::IsInsideEvent() && (!settings || settings->data.showBurnTutorial) && !isBurnTutorialInited;
}

void TutorialBurn::Init() {
    auto controller = Controller();
    if (!controller || !Due()) return;
    // LevelResult removes this listener and clears the flag, so each armed level adds it once.
    if (!resultListening) {
        controller->levelResultForTutorials.Add(this, &TutorialBurn::LevelResult);
        resultListening = true;
    }
    isBurnTutorialInited = true;
    highLightIndex = controller->_patchCanvas ? controller->_patchCanvas->sortingOrder + 1 : 1;
    RegisterFoodBurnCallback();
}

void TutorialBurn::RegisterFoodBurnCallback() {
    QelDebug::Log("-=-=-=-=-=-=-=-Registering Food Burn Callback.....");
    if (burnListening) return;
    burnListening = true;
    Delegate<Ref<StationControl>> burnt(this, &TutorialBurn::FoodItemBurned);
    ForEachStation([&](StationControl& station) { station.RegisterBurnCompleteCallback(burnt); });
}

// Takes off just what the flags say is on. The delegates are built anew from the same object and
// method, which is how the stations are told what to remove.
void TutorialBurn::UnRegisterFoodBurnCallback() {
    Delegate<Ref<StationControl>> burnt(this, &TutorialBurn::FoodItemBurned);
    Delegate<Ref<StationControl>, Ref<Food>> trashed(this, &TutorialBurn::ItemTrashed);
    ForEachStation([&](StationControl& station) {
        if (burnListening) station.UnRegisterBurnCompleteCallback(burnt);
        if (trashListening) station.UnRegisterTrashCompleteCallback(trashed);
    });
    burnListening = false;
    trashListening = false;
}

// Called from FoodItemPickedUp and not at the start, so food thrown away before the burnt item is
// taken does not end the lesson.
void TutorialBurn::RegisterTrashCallback() {
    if (trashListening) return;
    trashListening = true;
    Delegate<Ref<StationControl>, Ref<Food>> trashed(this, &TutorialBurn::ItemTrashed);
    ForEachStation([&](StationControl& station) { station.RegisterTrashCompleteCallback(trashed); });
}

void TutorialBurn::WaitForFreeHand(bool on) {
    auto controller = Controller();
    // Without a player the flag stays as it was, so it keeps telling whether the callback is
    // really registered.
    if (handListening == on || !controller || !controller->_player) return;
    handListening = on;
    Delegate<> freed(this, &TutorialBurn::PlayerAnyHandGotEmpty);
    if (on)
        controller->_player->RegisterPlayerAnyHandGotEmpty(freed);
    else
        controller->_player->UnRegisterPlayerAnyHandGotEmpty(freed);
}

void TutorialBurn::FoodItemBurned(Ref<StationControl> station) {
    // One start per lesson: later burns while it waits for a free hand or runs change nothing.
    if (isBurnTriggerred || isBurnTutorialStarted || !station) return;
    // Stored even when the start has to wait: PlayerAnyHandGotEmpty needs it to resume, and EndRun
    // to lower the raised station.
    foodBurnedAtStation = station;
    auto controller = Controller();
    auto player = controller ? controller->_player : Ref<PlayerMovementController>{};
    // The lesson points at the burnt station only when the chef can take the item there; otherwise the step could
    // never be done and the paused level would never end, so it waits for a free hand.
    if (!player || ChefCanTakeBurntFood(*station, *player)) {
        StartBurnTutorial(station);
        return;
    }
    isBurnTriggerred = true;
    WaitForFreeHand(true);
}

void TutorialBurn::PlayerAnyHandGotEmpty() {
    // The wait is for one event only: the callback comes off first, and FoodItemBurned or PullBack
    // puts it on again if another wait is needed.
    WaitForFreeHand(false);
    if (!isBurnTriggerred) return;
    isBurnTriggerred = false;
    // The burnt food may have left its station meanwhile; then the next burn brings the lesson.
    if (!foodBurnedAtStation || !HoldsBurntFood(*foodBurnedAtStation)) {
        foodBurnedAtStation = {};
        return;
    }
    StartBurnTutorial(foodBurnedAtStation);
}

// Update asks this every frame of a run. Without a player there is nothing to judge by, so the
// answer is yes and the lesson is not withdrawn.
bool TutorialBurn::StepCanBeDone() const {
    auto controller = Controller();
    auto player = controller ? controller->_player : Ref<PlayerMovementController>{};
    if (!player) return true;
    // Index 0 is the burnt station and index 1 the trash station. The first step needs the burnt
    // food still in place and a way to take it; the second needs only a full container in the
    // chef's hands.
    if (_currentTutObjectCounter == 0)
        return foodBurnedAtStation && HoldsBurntFood(*foodBurnedAtStation) &&
               ChefCanTakeBurntFood(*foodBurnedAtStation, *player);
    return static_cast<bool>(player->GetFullContainer());
}

// Undoes a started lesson without saving it as done. The burn listeners stay registered, so the
// lesson can start again in the same level.
void TutorialBurn::PullBack() {
    QelDebug::Log("Burn tutorial: its step can no longer be done, the level goes on until it can");
    auto controller = Controller();
    // The introduction closed by force must not lead on to a step.
    isTutorialIntroTooltip = false;
    EndRun();
    // FoodItemBurned ignores burns while this is set, so it must be cleared for a later burn to
    // start the lesson.
    isBurnTutorialStarted = false;
    controller->SetBlackPatch(false);
    if (controller->IsChefDriven()) controller->ResetChefStaging();
    controller->CloseAllTooltips();
    controller->HideGuideCharacters();
    controller->ResumeGameAfterTutorial();
    controller->_currentTutorialType = CURRENTTUTORIALTYPE::NONE;
    if (auto manager = GameManager::instance) manager->ignoreBackForTutorial = false;
    // EndRun leaves foodBurnedAtStation alone, which makes this check possible. If both hands
    // filled up during the first step, the food is still there and the wait begins again; if it
    // was taken and then lost from the hands, the station is forgotten.
    if (foodBurnedAtStation && HoldsBurntFood(*foodBurnedAtStation)) {
        isBurnTriggerred = true;
        WaitForFreeHand(true);
    } else {
        foodBurnedAtStation = {};
    }
}

Ref<StationControl> TutorialBurn::TrashStation() const {
    Ref<StationControl> trash;
    // Goes through all stations without stopping, so with several trash stations the last one in
    // the list is returned.
    ForEachStation([&](StationControl& station) {
        if (station.stationType == StationType::TrashStation) trash = Ref<StationControl>(&station);
    });
    return trash;
}

void TutorialBurn::StartBurnTutorial(const Ref<StationControl>& station) {
    auto controller = Controller();
    if (!controller || !station) return;
    // Without a trash station the lesson has no second step: it does not start rather than block the kitchen.
    auto trash = TrashStation();
    if (!trash) {
        QelDebug::LogError("Unable to find TRASH STATION... Please set trash station in Station Data.....");
        return;
    }
    SetEnabled(true);
    if (auto manager = GameManager::instance) manager->ignoreBackForTutorial = true;
    controller->_currentTutorialType = CURRENTTUTORIALTYPE::TRASH_TUTORIAL;
    isBurnTutorialStarted = true;
    // Must come before the event below, which reads the step copy and the step index prepared
    // here.
    SetTrashTutorialData(station, trash);
    FireBurnTutorialEvent(currentStationStepsCounter);
    // Holds the other food while the player reads and walks; EndRun lets the stations go on.
    ForEachStation([](StationControl& each) { each.PauseAllProcess(); });
}

// Builds the run's own tutorial from the burn texts and two stations, then opens the introduction.
// Steps and targets are filled in the same order, burnt station first, because one index is used
// for both.
void TutorialBurn::SetTrashTutorialData(const Ref<StationControl>& station, const Ref<StationControl>& trash) {
    auto controller = Controller();
    isTutorialIntroTooltip = true;
    // The click blocker stays up until OnMouseClicked sees a tap on the right station.
    if (controller->clickDisablePatchNew) controller->clickDisablePatchNew->SetActive(true);
    std::string burntName(EnumName(station->station));
    std::string trashName(EnumName(trash->station));
    auto info = Info();
    tutorialName = info.tutorialName;
    PlayTutSFX(info.burnTutSFX);
    tutorialID = burntName + "," + trashName;
    _currentTutorialName = tutorialName;
    if (controller->tutorialObject) {
        // The lesson fills in a copy, so the controller's template keeps its own steps. The copy
        // is also put in _recipeTutorialAssetsList, from which EndRun destroys it.
        auto copy = Instantiate(controller->tutorialObject, ObjectRef());
        copy->object().SetName(tutorialName);
        copy->tutorialName = tutorialName;
        copy->tutorialID = tutorialID;
        copy->tapToContinueText = info.tapToContinueText;
        copy->tapToContinue = info.tapToContinue;
        copy->toolTipOffset = info.toolTipOffset;
        const std::pair<std::string, Ref<StationControl>> steps[] = {{burntName, station}, {trashName, trash}};
        for (std::size_t i = 0; i < 2; ++i) {
            TutorialSteps step;
            step.stepName = steps[i].first;
            step.stepObject = steps[i].second;
            // Fewer than two text entries is allowed: the step is still added, without text, so
            // the step count stays at two and ShowTutorialHand falls back to an empty message.
            if (i < info.burnTutorialInfo.size()) {
                const auto& entry = info.burnTutorialInfo[i];
                step._stepsText = {entry.messageText};
                step.stepTextAndPositions = entry.stepTextAndPositions;
                PlayTutSFX(entry.burnTutInfoSFX);
            }
            copy->stepsList.Add(std::move(step));
        }
        _currentTutorialObject = copy;
        _recipeTutorialAssetsList.Add(copy);
    }
    auto game = GameManager::instance;
    auto trashByName = game && game->stationsHandler ? game->stationsHandler->GetStationWithName(trashName) : trash;
    // The station found by type stands in when the handler is absent or knows no station of that
    // name, so the second target is not null.
    _tutorialObjectList = {station, trashByName ? trashByName : trash};
    controller->PauseGameOnTutorial();
    RegisterTutorialActivityListener();
    // Set before the introduction is shown, because ShowTooltipMSG reads it for a chef-driven
    // guide.
    customTooltipOffset = _currentTutorialObject ? _currentTutorialObject->toolTipOffset : Vec3{};
    ShowTooltipMSG(TOOLTIPCHARPOSITION::LEFT_BOTTOM, info.tapToContinueText, true, info.tapToContinue);
    controller->SetTutorialOn(true);
}

// Reports the current step under its sub-step's own event name, or a general name if that is
// empty. Errors are logged and reported, so a failed event does not stop the lesson.
void TutorialBurn::FireBurnTutorialEvent(int subStep) {
    try {
        const auto& subs = _currentTutorialObject->stepsList[_currentTutObjectCounter].stepTextAndPositions;
        int last = static_cast<int>(subs.size()) - 1;
        // Sub-steps count from 1 and the list from 0. With three sub-steps, 1 gives index 0 and 5
        // is held at index 2. The inner max keeps the upper bound from falling below the lower
        // one, which std::clamp requires.
        int index = std::clamp(subStep - 1, 0, std::max(last, 0));
        const auto& name = subs[index].analyticsEventName;
        TutorialController::FireTutorialAnalytics(name.empty() ? "Food Burn FTUE" : name);
    } catch (const std::exception& error) {
        QelDebug::LogError(Format("Burn Tutorial Exception - {0}", error.what()));
        QelTechEvents::FireEvent("Burn Analytics Error", Format("FTUE Index - {0}", currentStationStepsCounter));
    }
}

// Taps come from the input acceptors and pick-ups from the stations, two separate lists. A tap
// only clears the pointers on screen; the pick-up is what moves the lesson on.
void TutorialBurn::RegisterTutorialActivityListener() {
    auto controller = Controller();
    if (!controller || activityListening) return;
    activityListening = true;
    Delegate<Ref<ABaseStation>> tapped(this, &TutorialBurn::InputAcceptedCallback);
    Delegate<Ref<ABaseStation>> reached(this, &TutorialBurn::PlayerReachedToPointCallback);
    for (auto& target : controller->inputAcceptorList) {
        if (!target) continue;
        target->RegisterInputAcceptedCallback(tapped);
        target->RegisterPlayerReachedCallback(reached);
    }
    Delegate<Ref<StationControl>, Ref<Food>> picked(this, &TutorialBurn::FoodItemPickedUp);
    ForEachStation([&](StationControl& station) { station.RegisterItemPickedUpCallbackNew(picked); });
}

void TutorialBurn::UnRegisterTutorialActivityListener() {
    auto controller = Controller();
    if (!controller || !activityListening) return;
    activityListening = false;
    Delegate<Ref<ABaseStation>> tapped(this, &TutorialBurn::InputAcceptedCallback);
    Delegate<Ref<ABaseStation>> reached(this, &TutorialBurn::PlayerReachedToPointCallback);
    for (auto& target : controller->inputAcceptorList) {
        if (!target) continue;
        target->UnRegisterInputAcceptedCallback(tapped);
        target->UnregisterPlayerReachedCallback(reached);
    }
    Delegate<Ref<StationControl>, Ref<Food>> picked(this, &TutorialBurn::FoodItemPickedUp);
    ForEachStation([&](StationControl& station) { station.UnRegisterItemPickedUpCallbackNew(picked); });
}

void TutorialBurn::GetSpecificObjectUp(const Ref<Object>& target, int order) {
    if (auto controller = Controller()) controller->GetSpecificObjectUp(target, order);
}

void TutorialBurn::ResetSpecificUpObject(const Ref<Object>& target) {
    if (auto controller = Controller(); controller && target) controller->DropObject(target);
}

void TutorialBurn::ShowTutorialHandNew(const Ref<ABaseStation>& target) {
    if (auto controller = Controller()) controller->ShowTutorialHand(target->ObjectRef());
}

void TutorialBurn::HideTutorialHand() {
    if (auto controller = Controller()) controller->HideTutorialHand();
}

void TutorialBurn::PlayTutSFX(SFXName sound) {
    if (auto controller = Controller()) controller->PlayTutorialSound(sound);
}

// Replaces whatever bubble is open. The offset applies only to a chef-driven guide; otherwise a
// bubble in the bottom row is placed by StandByLowerRight.
void TutorialBurn::ShowTooltipMSG(TOOLTIPCHARPOSITION position, const std::string& text, bool closeOnTap,
                                  bool tapToContinue) {
    auto controller = Controller();
    controller->CloseAllTooltips();
    GuideTooltip tooltip;
    tooltip.position = position;
    tooltip.textKey = text;
    tooltip.closeOnTap = closeOnTap;
    tooltip.tapToContinue = tapToContinue;
    tooltip.offset = controller->IsChefDriven() ? customTooltipOffset : Vec3{};
    tooltip.chefHeightOverride = tooltipYOffset;
    if (!controller->IsChefDriven() && TutorialController::IsBottomRow(position))
        TutorialController::StandByLowerRight(tooltip, TutorialController::FloorBubbleOffset);
    controller->ShowGuideTooltip(
        tooltip,
        [] {
            if (auto c = Controller()) {
                c->SetBlackPatch(false);
                if (c->_characterParent) c->_characterParent->SetActive(false);
            }
        },
        [self = Ref(this)] {
            // The callback keeps a handle and tests it, so closing the bubble after this component
            // has gone does nothing.
            if (self) self->TooltipClosedCallback();
        });
    // The flag is still set only for the introduction, so the step messages do not stage the chef
    // again.
    if (controller->IsChefDriven() && isTutorialIntroTooltip) controller->StageChef(Info().chefAnim, false);
}

void TutorialBurn::TooltipClosedCallback() {
    if (!isTutorialIntroTooltip) return;
    // Cleared before going on, because the next step closes all tooltips itself; a further close
    // call then returns at the test above instead of starting the step twice.
    isTutorialIntroTooltip = false;
    GoForTutorialNextStep();
}

// Shows the step at the current index and does not advance it; FoodItemPickedUp does that. A
// missing target or an index past the end shows nothing.
void TutorialBurn::GoForTutorialNextStep() {
    if (_currentTutObjectCounter >= static_cast<int>(_tutorialObjectList.size())) return;
    auto target = _tutorialObjectList[_currentTutObjectCounter];
    if (!target) return;
    highlightedObject = target->ObjectRef();
    GetSpecificObjectUp(highlightedObject, 3);
    ShowTutorialHand(target);
}

void TutorialBurn::ShowTutorialHand(const Ref<ABaseStation>& target) {
    auto controller = Controller();
    const StepTextAndPosition* sub = nullptr;
    if (_currentTutorialObject &&
        _currentTutObjectCounter < static_cast<int>(_currentTutorialObject->stepsList.size())) {
        const auto& subs = _currentTutorialObject->stepsList[_currentTutObjectCounter].stepTextAndPositions;
        // Only the first sub-step supplies the message. Without one, an empty text at the lower
        // left is used and the hand still points at the target.
        if (!subs.empty()) sub = &subs[0];
    }
    // A tap does not close this bubble; it stays until OnMouseClicked accepts the right station or
    // the run ends.
    ShowTooltipMSG(sub ? sub->_position : TOOLTIPCHARPOSITION::LEFT_BOTTOM, sub ? sub->_stepsText : "", false,
                   sub && sub->_tapToContinue);
    ShowTutorialHandNew(target);
    // Arms the wrong-click check in Update, which has no highlighted target to restore before this
    // point.
    checkForWrongClick = true;
}

// Handles a tap accepted by some station. A tap elsewhere is only marked as wrong and leaves the
// pointers up; the right one clears the highlight, blocker, bubble and hand so the chef can walk
// there.
void TutorialBurn::OnMouseClicked(Ref<ABaseStation> tapped) {
    auto controller = Controller();
    auto target = _currentTutObjectCounter < static_cast<int>(_tutorialObjectList.size())
                      ? _tutorialObjectList[_currentTutObjectCounter]
                      : Ref<ABaseStation>{};
    if (!tapped || !tapped.SameAs(target)) {
        controller->isLastObjectWrong = true;
        return;
    }
    ResetSpecificUpObject(highlightedObject);
    if (controller->_player) ResetSpecificUpObject(controller->_player->ObjectRef());
    controller->SetBlackPatch(false);
    if (controller->IsChefDriven()) controller->ResetChefStaging();
    checkForWrongClick = false;
    isValidClick = true;
    if (controller->clickDisablePatchNew) controller->clickDisablePatchNew->SetActive(false);
    controller->isLastObjectWrong = false;
    controller->CloseAllTooltips();
    HideTutorialHand();
}

void TutorialBurn::Update() {
    // A walk the chef queued before the lesson can fill the hand meant for the burnt food, or take that food
    // elsewhere: the step could then never be done and the paused level would never end.
    if (isBurnTutorialStarted && !StepCanBeDone()) {
        PullBack();
        return;
    }
    if (!checkForWrongClick) return;
    // A press counts as wrong until OnMouseClicked says otherwise. If the press hits the target,
    // that method sets isValidClick and disarms the check; if not, the release finds it false,
    // brings the dark patch back and raises the target again.
    if (Input::GetMouseButtonDown(0)) isValidClick = false;
    if (Input::GetMouseButtonUp(0) && !isValidClick) {
        auto controller = Controller();
        controller->isLastObjectWrong = true;
        controller->SetBlackPatch(true);
        GetSpecificObjectUp(highlightedObject, 3);
    }
}

void TutorialBurn::FoodItemPickedUp(Ref<StationControl> station, Ref<Food>) {
    if (!isBurnTutorialStarted || _currentTutObjectCounter >= static_cast<int>(_tutorialObjectList.size())) return;
    auto target = _tutorialObjectList[_currentTutObjectCounter];
    // Only a pick-up at the current target counts; food taken elsewhere leaves the step as it is.
    if (!station || !target.SameAs(station)) return;
    RegisterTrashCallback();
    ForEachStation([](StationControl& each) { each.PauseAllProcess(); });
    int last = _currentTutorialObject ? static_cast<int>(_currentTutorialObject->stepsList.size()) - 1 : 1;
    // The index is held at the last step: with two steps, 0 becomes 1 and 1 stays 1, so it remains
    // valid for both lists.
    _currentTutObjectCounter = std::min(_currentTutObjectCounter + 1, std::max(last, 0));
    currentStationStepsCounter = 1;
    GoForTutorialNextStep();
}

void TutorialBurn::ItemTrashed(Ref<StationControl>, Ref<Food>) {
    auto controller = Controller();
    // Sent before the reset, which drops the copied tutorial and sets the step index back to 0.
    FireBurnTutorialEvent(currentStationStepsCounter);
    ResetBurnTutorial();
    // Cleared after the reset, because EndRun still uses the station to take it down from its
    // raised order.
    foodBurnedAtStation = {};
    controller->Invoke("ResumeGameAfterTutorial", 0.1f);
    controller->SaveDataForTutorial(TUTORIALID::TRASH_TUTORIAL);
    controller->_currentTutorialType = CURRENTTUTORIALTYPE::NONE;
    if (auto manager = GameManager::instance) manager->ignoreBackForTutorial = false;
}

void TutorialBurn::LevelResult(bool) {
    auto controller = Controller();
    controller->levelResultForTutorials.Remove(this, &TutorialBurn::LevelResult);
    resultListening = false;
    // Read before the reset, which clears isBurnTutorialInited.
    bool running = isBurnTutorialStarted && isBurnTutorialInited;
    ResetBurnTutorial();
    // A level that ends during the lesson does not leave the next one paused.
    if (running) {
        controller->ResumeGameAfterTutorial();
        controller->_currentTutorialType = CURRENTTUTORIALTYPE::NONE;
        if (auto manager = GameManager::instance) manager->ignoreBackForTutorial = false;
    }
}

// Ends the lesson for this level, unlike PullBack: the burn listeners come off too, and Init must
// arm it again.
void TutorialBurn::ResetBurnTutorial() {
    isBurnTutorialInited = false;
    // The wait for a free hand ends here, so the lesson cannot start after its level.
    isBurnTriggerred = false;
    WaitForFreeHand(false);
    EndRun();
    UnRegisterFoodBurnCallback();
}

// Shared by the reset and PullBack. It is also reached when no lesson ran, so the steps here
// accept empty targets, empty lists and listeners that are already off.
void TutorialBurn::EndRun() {
    auto controller = Controller();
    if (foodBurnedAtStation) ResetSpecificUpObject(foodBurnedAtStation->ObjectRef());
    ResetSpecificUpObject(highlightedObject);
    HideTutorialHand();
    controller->handTarget = {};
    controller->EndLessonTaps();
    checkForWrongClick = false;
    _currentTutObjectCounter = 0;
    currentStationStepsCounter = 1;
    _currentTutorialName = {};
    _tutorialObjectList = {};
    // The copies are scene objects made for this run, so they are destroyed before the list that
    // holds them is emptied.
    for (auto& copy : _recipeTutorialAssetsList)
        if (copy) Destroy(copy->ObjectRef());
    _recipeTutorialAssetsList = {};
    _currentTutorialObject = {};
    UnRegisterTutorialActivityListener();
    // Removes the trash listener alone. UnRegisterFoodBurnCallback would also take off the burn
    // listeners, and after PullBack no later burn could start the lesson.
    if (trashListening) {
        Delegate<Ref<StationControl>, Ref<Food>> trashed(this, &TutorialBurn::ItemTrashed);
        ForEachStation([&](StationControl& station) { station.UnRegisterTrashCompleteCallback(trashed); });
        trashListening = false;
    }
    SetEnabled(false);
    highlightedObject = {};
    ForEachStation([](StationControl& each) { each.ResumeAllProcess(); });
}
