/*
 * Teaches tutorial customers' orders station by station. Enabling it hooks the customer seats; a
 * new customer's order is turned into a guide, and once the order is given the guide opens with an
 * intro text. Closing the intro leads to the first station, then finished timers and pick-ups move
 * two counters, one for the station and one for its text. `_tutorialObjectList` and the guide's
 * `stepsList` share the station index and must grow together. After the last pick-up a serving
 * step is added, and reaching the customer leads to the coin tutorial, a custom lesson or a reset
 * for the next customer.
 */
#include "game/tutorials/scripted/TutorialFoodItem.h"

#include "engine/input/Input.h"

#include "game/analytics/AnalyticsMediator.h"
#include "game/core/foundation/diagnostics/DevSettings.h"
#include "game/core/persistence/DataProvider.h"
#include "game/kitchen/customers/ChefController.h"
#include "game/kitchen/customers/CustomerControl.h"
#include "game/kitchen/level/GameManager.h"
#include "game/kitchen/level/LevelData.h"
#include "game/kitchen/stations/StationControl.h"
#include "game/kitchen/stations/StationsHandler.h"
#include "game/kitchen/stations/food/ContainerControl.h"
#include "game/kitchen/stations/food/FoodData.h"
#include "game/kitchen/stations/food/Order.h"
#include "game/tutorials/controller/TutorialController.h"
#include "game/tutorials/data/TutorialData.h"
#include <algorithm>

REGISTER(TutorialFoodItem)

namespace {

void SetProcessMultiplier(float value) {
    if (auto manager = GameManager::instance) manager->processTimeMultiplierForTutorial = value;
}

void CallAnalytics(const char* name) {
    AnalyticsMediator::CallByName(name);
}

// An empty target or a customer seat gives false, so callers can pass whatever the current step
// points at.
bool IsStation(const Ref<ABaseStation>& target, Stations bit) {
    auto station = target ? target->GetAsStation() : Ref<StationControl>();
    return station && station->station == bit;
}

} // namespace

Ref<TutorialController> TutorialFoodItem::Controller() const {
    return TutorialController::instance;
}

// `isTutorialShown` is left behind by OnLevelResult. The first enable after a level result uses it
// up and switches the component off; the enable after that starts normally.
void TutorialFoodItem::OnEnable() {
    auto controller = Controller();
    if (!controller) return;
    if (controller->isTutorialShown) {
        controller->isTutorialShown = false;
        SetEnabled(false);
        return;
    }
    Initialise();
}

void TutorialFoodItem::Initialise() {
    auto controller = Controller();
    controller->_currentTutorialType = CURRENTTUTORIALTYPE::FOOD_TUTORIAL;
    // EndTutorial disables the component but leaves this listener in place until a level result,
    // so the flag keeps a later enable from adding it twice.
    if (!resultListener) {
        controller->levelResultForTutorials.Add(this, &TutorialFoodItem::OnLevelResult);
        resultListener = true;
    }
    tutorialData = controller->tutorialData;
    levelRow = controller->_currentLevelData;
    totalTutorialCustomers = levelRow ? levelRow->GetTotalTutorialCustomers() : 0;
    RegisterSeatListeners(true);
}

// Seat listeners stay on across customers, from Initialise to EndTutorial, while guide listeners
// last for one guide. The flag makes a repeated call with the same value do nothing.
void TutorialFoodItem::RegisterSeatListeners(bool on) {
    auto controller = Controller();
    if (!controller || seatListeners == on) return;
    seatListeners = on;
    using SeatDelegate = Delegate<Ref<CustomerControl>>;
    for (auto& seat : controller->customerControls) {
        if (!seat) continue;
        SeatDelegate created(this, &TutorialFoodItem::OnCustomerCreated);
        SeatDelegate given(this, &TutorialFoodItem::OnOrderGiven);
        SeatDelegate served(this, &TutorialFoodItem::OnCustomerServed);
        SeatDelegate coins(this, &TutorialFoodItem::OnCoinsCollectedAnalytics);
        if (on) {
            seat->RegisterCustomerCreatedCallback(created);
            seat->RegisterCustomerOrderGivenCallback(given);
            seat->RegisterCustomerServedCallback(served);
            seat->RegisterCoinCollectedCallback(coins);
        } else {
            seat->UnRegisterCustomerCreatedCallback(created);
            seat->UnRegisterCustomerOrderGivenCallback(given);
            seat->UnRegisterCustomerServedCallback(served);
            seat->UnRegisterCoinCollectedCallback(coins);
        }
    }
}

// Taps, arrivals and timers come from the input acceptors, which include customers as well as
// stations; placing and picking up come from the station controls alone. StartGuideAfter switches
// this on and ResetTutorial switches it off.
void TutorialFoodItem::RegisterGuideListeners(bool on) {
    auto controller = Controller();
    if (!controller || guideListeners == on) return;
    guideListeners = on;
    Delegate<Ref<ABaseStation>> tapped(this, &TutorialFoodItem::OnInputAccepted);
    Delegate<Ref<ABaseStation>> reached(this, &TutorialFoodItem::OnPlayerReached);
    Delegate<Ref<ABaseStation>, std::string> timer(this, &TutorialFoodItem::OnTimerCompleted);
    for (auto& target : controller->inputAcceptorList) {
        if (!target) continue;
        if (on) {
            target->RegisterInputAcceptedCallback(tapped);
            target->RegisterPlayerReachedCallback(reached);
            target->RegisterTimerCompletedCallback(timer);
        } else {
            target->UnRegisterInputAcceptedCallback(tapped);
            target->UnregisterPlayerReachedCallback(reached);
            target->UnregisterTimerCallback(timer);
        }
    }
    Delegate<Ref<StationControl>> placed(this, &TutorialFoodItem::OnItemPlaced);
    Delegate<Ref<StationControl>> picked(this, &TutorialFoodItem::OnItemPickedUp);
    for (auto& station : controller->stationControls) {
        if (!station) continue;
        if (on) {
            station->RegisterItemPlacedCallback(placed);
            station->RegisterItemPickedUpCallback(picked);
        } else {
            station->UnRegisterItemPlacedCallback(placed);
            station->UnRegisterItemPickedUpCallback(picked);
        }
    }
}

// Prepares the guide as soon as the customer appears, before the order is given. Customers who
// aren't marked for the tutorial leave early, and cooking speed and input stay as they are.
void TutorialFoodItem::OnCustomerCreated(Ref<CustomerControl> seat) {
    auto controller = Controller();
    stepCounter = 0;
    _currentCustomer = seat;
    controller->_currentCustomer = seat;
    if (!levelRow || !seat) return;
    int index = seat->CurrentCustomerIndex();
    if (index < 0 || index >= levelRow->customerGroup.Count() || !levelRow->customerGroup[index]->isTutorialCustomer)
        return;
    // OnOrderGiven reads this flag, so it stays false until a guide has really been built.
    doShowTutorial = false;
    auto manager = GameManager::instance;
    auto foods = manager ? manager->foodData1 : Shared<FoodData>();
    for (auto& name : levelRow->customerGroup[index]->orderList) {
        if (name == "NULL" || !foods || !tutorialData) continue;
        auto order = foods->GetOrderByName(name);
        auto* info = order ? tutorialData->FindTutorialInfo(order->orderName) : nullptr;
        if (!info) continue;
        customToolTipOffset = info->tooltipOffset;
        aspectRatioSpecific = info->aspectRatioSpecificOffset;
        chefAnim = info->chefAnims;
        isLastStep = false;
        // An order taught before is passed over and the loop tries the next one. With a known
        // first order and a new second one, the first only restores speed and input, and the
        // second gets the guide.
        if (info->isTutorialShown) {
            controller->ShowClickBlockers(false);
            SetProcessMultiplier(1);
            continue;
        }
        // A guide needs a station to show; a customer with nothing to teach is done without one.
        if (!BuildGuide(order, *info)) continue;
        controller->ShowClickBlockers(true);
        _currentOrder = order;
        SetProcessMultiplier(0.1f);
        // The call is made by name after a delay. OnLevelResult cancels it with the same string,
        // so the two must match.
        controller->Invoke("PauseGameOnTutorial", 0.1f);
        doShowTutorial = true;
        // One guide per customer: the first order that yields one wins and the rest of the list
        // isn't looked at.
        return;
    }
    FinishCustomerWithoutGuide();
}

// Copies the guide template and fills it with one step for each station found in the recipe text.
// Returns false when the recipe already has a guide since the last reset, when there is no
// template, or when no station is found; the caller then tries the next order.
bool TutorialFoodItem::BuildGuide(const Shared<Order>& order, const TutorialInfo& info) {
    auto controller = Controller();
    _currentTutorialName = order->orderName;
    _currentTutorialRecipe = order->recipe;
    _tutorialObjectList = {};
    if (tutorialNames.Contains(order->recipe)) return false;
    controller->PlayTutorialSound(info.tutorialInfoSFXType);
    auto stations = SplitRecipe(info.tutorialID);
    if (!foodTutorialObject) return false;
    auto copy = Instantiate(foodTutorialObject, ObjectRef());
    copy->object().SetName(order->orderName);
    copy->tutorialName = order->orderName;
    copy->tutorialID = order->recipe;
    copy->tapToContinueText = info.tapToContinueText;
    copy->tapToContinue = info.tapToContinue;
    copy->toolTipOffset = info.tooltipOffset;
    copy->_characterPosition = info._characterPosition;
    copy->analyticsEventNameOnStart = info.analyticsEventNameOnStart;
    auto manager = GameManager::instance;
    for (int k = 0; k < stations.Count(); ++k) {
        auto station = manager && manager->stationsHandler ? manager->stationsHandler->GetStationWithName(stations[k])
                                                           : Ref<StationControl>();
        // Missing stations are left out of both lists, while `k` keeps counting. With A, B and C
        // in the recipe and B absent, the lists hold A and C, and C still takes the texts at index
        // 2.
        if (!station) continue;
        _tutorialObjectList.Add(Ref<ABaseStation>(station));
        TutorialSteps step;
        step.stepName = stations[k];
        step.stepObject = Ref<ABaseStation>(station);
        // A recipe may name more stations than there are step records. The extra steps get no
        // texts, and CurrentSubStep then returns null for them.
        if (k < info.stepsInfo.Count()) {
            step.analyticsOnMainStepStart = info.stepsInfo[k].analyticsOnMainStepStart;
            step.stepTextAndPositions = info.stepsInfo[k].stepTextAndPositions;
            step.analyticsOnMainStepEnd = info.stepsInfo[k].analyticsOnMainStepEnd;
        }
        copy->stepsList.Add(std::move(step));
    }
    copy->analyticsEventNameOnEnd = info.analyticsEventNameOnEnd;
    _recipeTutorialAssetsList.Add(copy);
    tutorialNames.Add(order->recipe);
    _currentTutorialObject = copy;
    // A guide without stations has nothing to point at, so the copy is destroyed and taken off the
    // list. The recipe stays in `tutorialNames` until the next reset, so it isn't tried again
    // before then.
    if (_tutorialObjectList.Count() == 0) {
        Destroy(copy->ObjectRef());
        _recipeTutorialAssetsList.Remove(copy);
        _currentTutorialObject = {};
        return false;
    }
    return true;
}

// Counts the customer as done although nothing was taught. If more are due, only the tutorial
// state and the back button are released, and the seat listeners stay on for the next customer;
// otherwise the tutorial ends.
void TutorialFoodItem::FinishCustomerWithoutGuide() {
    auto controller = Controller();
    ++currentTutorialCustomer;
    SetProcessMultiplier(1);
    controller->ShowClickBlockers(false);
    if (!AllCustomersDone()) {
        controller->SetTutorialOn(false);
        if (auto manager = GameManager::instance) manager->ignoreBackForTutorial = false;
        return;
    }
    totalTutorialCustomers = 0;
    currentTutorialCustomer = 0;
    if (auto manager = GameManager::instance) manager->ResumeAllTapInput();
    EndTutorial();
}

void TutorialFoodItem::OnOrderGiven(Ref<CustomerControl> seat) {
    // Other seats give orders too; only the customer the guide was built for may start it.
    if (!doShowTutorial || !seat || !seat.SameAs(_currentCustomer)) return;
    auto controller = Controller();
    // Marks the next tooltip as the intro, the only one whose closing moves the guide on.
    isTutorialIntroTooltip = true;
    controller->SetTutorialOn(true);
    controller->ShowClickBlockers(true);
    _currentTutObjectCounter = 0;
    StartRoutine(StartGuideAfter(0.75f));
}

Routine TutorialFoodItem::StartGuideAfter(float seconds) {
    co_await WaitSeconds(seconds);
    auto controller = Controller();
    // A reset during the wait drops the guide object, and there is nothing left to start.
    if (!_currentTutorialObject || !controller) co_return;
    currentTutorialId = _currentTutorialObject->tutorialID;
    if (!controller->IsHighlightCircleMode()) controller->ShowClickBlockers(true);
    _currentTutObjectCounter = 0;
    RegisterGuideListeners(true);
    GuideTooltip intro;
    intro.position = _currentTutorialObject->_characterPosition;
    intro.textKey = _currentTutorialObject->tapToContinueText;
    intro.closeOnTap = true;
    intro.tapToContinue = _currentTutorialObject->tapToContinue;
    ShowTooltip(intro);
}

// `currentStationStepsCounter` counts from 1, so text 0 belongs to counter 1. With two texts,
// counter 2 gives the second and counter 3 gives null. The pointer leads into the guide's own list
// and must not be kept once the guide changes or is dropped.
const StepTextAndPosition* TutorialFoodItem::CurrentSubStep() const {
    if (!_currentTutorialObject || _currentTutObjectCounter >= _currentTutorialObject->stepsList.Count())
        return nullptr;
    auto& subs = _currentTutorialObject->stepsList[_currentTutObjectCounter].stepTextAndPositions;
    int index = currentStationStepsCounter - 1;
    return index >= 0 && index < subs.Count() ? &subs[index] : nullptr;
}

// Fills in the offset, sends the analytics event, stages the chef and opens the tooltip. The
// offset is used only when the chef leads the tutorial; otherwise it is zero.
void TutorialFoodItem::ShowTooltip(const GuideTooltip& tooltip) {
    auto controller = Controller();
    GuideTooltip shown = tooltip;
    shown.offset = controller->IsChefDriven() ? customToolTipOffset : Vec3{};
    // Here an empty text isn't opened at all, and the two close handlers run directly. For an
    // empty intro this leads straight into GoToNextStep; for a later text OnTooltipClosed returns
    // at once, so the guide just waits for the station.
    if (GameManager::IsW01C01L01Running() && tooltip.textKey.empty() && !tooltip.skip) {
        OnTooltipCloseStart();
        OnTooltipClosed();
        return;
    }
    if (!tooltip.skip) {
        if (isTutorialIntroTooltip)
            TutorialController::FireTutorialAnalytics(_currentTutorialObject->analyticsEventNameOnStart);
        else if (auto* sub = CurrentSubStep())
            TutorialController::FireTutorialAnalytics(sub->analyticsEventName);
    }
    if (controller->IsChefDriven() && controller->TutorialChef()) {
        controller->StageChef(chefAnim, tooltip.tapToContinue);
        // `stepCounter` counts staged texts, not stations. The first text lifts the customer above
        // the overlay and the following ones put the customer back.
        if (stepCounter == 0 && _currentCustomer)
            controller->LiftObject(_currentCustomer->ObjectRef());
        else if (_currentCustomer)
            controller->DropObject(_currentCustomer->ObjectRef());
        ++stepCounter;
    }
    controller->ShowGuideTooltip(
        shown,
        [self = Ref(this)] {
            if (self) self->OnTooltipCloseStart();
        },
        [self = Ref(this)] {
            if (self) self->OnTooltipClosed();
        });
}

void TutorialFoodItem::OnTooltipCloseStart() {
    auto controller = Controller();
    controller->SetBlackPatch(false);
    controller->HideGuideCharacters();
    if (auto chef = controller->TutorialChef(); chef && chef->animatedHand) chef->animatedHand->SetActive(false);
}

void TutorialFoodItem::OnTooltipClosed() {
    // Ordinary texts don't advance the guide when they close; a timer or pick-up does that.
    if (!isTutorialIntroTooltip) return;
    // Cleared before going on, because GoToNextStep can come back into this method through
    // ShowTooltip when the next text is empty. A flag still set would run the step again.
    isTutorialIntroTooltip = false;
    if (_currentTutorialObject && _currentTutObjectCounter < _currentTutorialObject->stepsList.Count())
        TutorialController::FireTutorialAnalytics(
            _currentTutorialObject->stepsList[_currentTutObjectCounter].analyticsOnMainStepStart);
    GoToNextStep();
}

// Shows the step the counters already point at and doesn't move them, so callers raise the
// counters first. Counters past the last target make it return without showing anything.
void TutorialFoodItem::GoToNextStep() {
    auto controller = Controller();
    if (_tutorialObjectList.Count() == 0 || _currentTutObjectCounter >= _tutorialObjectList.Count()) return;
    controller->ShowClickBlockers(false);
    auto* sub = CurrentSubStep();
    // Aspect ratio offsets go before the plain one. A text without its own list keeps the list set
    // earlier, from the tutorial record or a previous text, and its `tooltipOffset` counts only
    // when that list is empty.
    if (sub && sub->aspectRatioSpecificOffset.Count() > 0) aspectRatioSpecific = sub->aspectRatioSpecificOffset;
    if (aspectRatioSpecific.Count() > 0)
        ApplyAspectRatioOffset(aspectRatioSpecific, customToolTipOffset);
    else if (sub)
        customToolTipOffset = sub->tooltipOffset;
    auto target = _tutorialObjectList[_currentTutObjectCounter];
    controller->ShowTutorialHand(target ? target->ObjectRef() : Ref<Object>());
    if (controller->IsHighlightCircleMode()) {
        controller->ShowClickBlockers(false);
        controller->ShowHighlightCircle(target ? target->ObjectRef() : Ref<Object>(), highligtedCircleObjList);
    }
    checkForWrongClick = true;
    // AddServeStep has already set the chef animation and played the sound for serving. Its text
    // carries no animation, so taking it from there would overwrite the right one.
    if (!isLastStep && sub) {
        chefAnim = sub->chefAnim;
        controller->PlayTutorialSound(sub->tutorialSubStepSFXType);
    }
    GuideTooltip tooltip;
    if (sub) {
        tooltip.position = sub->_position;
        tooltip.textKey = sub->_stepsText;
        tooltip.skip = sub->skipSteps;
        tooltip.tapToContinue = sub->_tapToContinue;
    }
    ShowTooltip(tooltip);
}

// Adds the customer as the last target, to both lists. With two stations the index is 2 after the
// second pick-up, past the end; after this call it points at the customer. Without tutorial
// record, customer or guide nothing is added, and GoToNextStep then shows nothing.
void TutorialFoodItem::AddServeStep() {
    auto* info = tutorialData ? tutorialData->FindTutorialInfo(_currentTutorialName) : nullptr;
    if (!info || !_currentCustomer || !_currentTutorialObject) return;
    TutorialSteps step;
    step.stepName = _currentCustomer->ObjectRef()->Name();
    step.stepObject = Ref<ABaseStation>(_currentCustomer);
    step._stepsText = {info->customerServeMessage};
    step.analyticsOnMainStepStart = info->analyticsEventNameOnEnd;
    step.analyticsOnMainStepEnd = info->orderServedAnalytics;
    StepTextAndPosition sub;
    sub._index = "subStep1";
    sub._position = info->_characterPosition;
    sub._stepsText = info->customerServeMessage;
    sub.tooltipOffset = info->customerServeTooltipOffset;
    step.stepTextAndPositions.Add(sub);
    customToolTipOffset = info->customerServeTooltipOffset;
    aspectRatioSpecific = info->aspectRatioSpecificOffset;
    chefAnim = info->chefAnim;
    Controller()->PlayTutorialSound(info->lastStepSFXType);
    isLastStep = true;
    _currentTutorialObject->stepsList.Add(std::move(step));
    _tutorialObjectList.Add(Ref<ABaseStation>(_currentCustomer));
}

// Compares references, so only the very object the guide points at is accepted. A wrong tap leaves
// the texts and the hand where they are and sets a flag. The right one clears the screen, and the
// guide waits for the station or the customer.
void TutorialFoodItem::OnInputAccepted(Ref<ABaseStation> tapped) {
    auto controller = Controller();
    if (_currentTutObjectCounter >= _tutorialObjectList.Count()) return;
    auto target = _tutorialObjectList[_currentTutObjectCounter];
    if (!tapped || !tapped.SameAs(target)) {
        controller->isLastObjectWrong = true;
        return;
    }
    if (controller->clickDisablePatch) controller->clickDisablePatch->SetActive(true);
    DropLifted();
    controller->SetBlackPatch(false);
    checkForWrongClick = false;
    isValidClick = true;
    controller->isLastObjectWrong = false;
    controller->CloseAllTooltips();
    controller->HideTutorialHand();
    TutorialController::HideHighlightCircles(highligtedCircleObjList);
    controller->ResetChefStaging();
    if (IsStation(target, Stations::Station09) || IsStation(target, Stations::Station10))
        CallAnalytics("FTUE_Drink_Station_Tap");
    else if (IsStation(target, Stations::Station03))
        CallAnalytics("FTUE_Fish_Put_Grill");
    // A customer as target means the serving step, so the guide's end event is sent here and not
    // at the last pick-up.
    if (auto seat = target->GetAsCustomer()) {
        if (_currentTutorialObject)
            TutorialController::FireTutorialAnalytics(_currentTutorialObject->analyticsEventNameOnEnd);
        if (seat->GetOrderList().Contains("Layer Cake")) CallAnalytics("FTUE_Cake_Served");
    }
}

// A press starts out as wrong, and OnInputAccepted makes it valid if the right target took it. On
// release a press that is still invalid lifts the target to show where to tap.
void TutorialFoodItem::Update() {
    if (!checkForWrongClick) return;
    if (Input::GetMouseButtonDown(0)) isValidClick = false;
    if (Input::GetMouseButtonUp(0) && !isValidClick) {
        Controller()->isLastObjectWrong = true;
        LiftTarget();
    }
}

// Drops what was lifted before, so repeated wrong taps don't pile up entries. In circle mode the
// black patch stays off, since the circle already marks the target.
void TutorialFoodItem::LiftTarget() {
    auto controller = Controller();
    if (_currentTutObjectCounter >= _tutorialObjectList.Count()) return;
    auto target = _tutorialObjectList[_currentTutObjectCounter];
    if (!target) return;
    DropLifted();
    if (auto station = target->GetAsStation(); station && station->externalContainer)
        highlightedObject.Add(station->externalContainer);
    highlightedObject.Add(target->ObjectRef());
    if (!controller->IsHighlightCircleMode()) controller->SetBlackPatch(true);
    for (auto& lifted : highlightedObject)
        controller->LiftObject(lifted);
}

void TutorialFoodItem::DropLifted() {
    auto controller = Controller();
    for (auto& lifted : highlightedObject)
        controller->DropObject(lifted);
    highlightedObject = {};
}

// Moves to the station's next text when one of its processes finishes. Timers of stations other
// than the current target are ignored.
void TutorialFoodItem::OnTimerCompleted(Ref<ABaseStation> station, std::string) {
    if (_currentTutObjectCounter >= _tutorialObjectList.Count()) return;
    auto target = _tutorialObjectList[_currentTutObjectCounter];
    if (!station || !station.SameAs(target)) return;
    // A station whose step has more texts than its processes also waits for the pick-up after its last process.
    int steps = station->ProcessStepCounts;
    if (_currentTutorialObject && _currentTutObjectCounter < _currentTutorialObject->stepsList.Count())
        steps =
            std::max(steps, _currentTutorialObject->stepsList[_currentTutObjectCounter].stepTextAndPositions.Count());
    // With one process and two texts the limit is 2: the first timer raises the counter from 1 to
    // 2 and shows the second text, and a further timer stops here. Only the pick-up then leads on
    // to the next station.
    if (currentStationStepsCounter >= steps) return;
    ++currentStationStepsCounter;
    // Holds the station while the player reads the new text. EndTutorial resumes the processes of
    // the stations.
    if (auto control = target->GetAsStation()) control->PauseAllProcess();
    GoToNextStep();
}

// For this one order, placing the item finishes the station's step; the other guides move on at
// the pick-up.
void TutorialFoodItem::OnItemPlaced(Ref<StationControl>) {
    if (_currentTutorialName != "Orange_Juice") return;
    currentStationStepsCounter = 1;
    ++_currentTutObjectCounter;
    GoToNextStep();
}

void TutorialFoodItem::OnItemPickedUp(Ref<StationControl> station) {
    // Once the serving step has been added, further pick-ups are ignored; otherwise they would
    // push the index past the customer.
    if (!station || _currentTutObjectCounter >= _tutorialObjectList.Count() || isFoodTutorialCompleted) return;
    auto bit = station->station;
    if (bit == Stations::Station02)
        CallAnalytics("FTUE_Fish_Picked");
    else if (bit == Stations::Station09 || bit == Stations::Station10)
        CallAnalytics("FTUE_Drink_Picked");
    else if (bit == Stations::Station03)
        CallAnalytics("FTUE_Grilled_Fish_Picked");
    else if (bit == Stations::Station11)
        CallAnalytics("FTUE_Cake_Picked");
    // Sent before the index moves, because the event belongs to the station being left.
    if (_currentTutorialObject && _currentTutObjectCounter < _currentTutorialObject->stepsList.Count())
        TutorialController::FireTutorialAnalytics(
            _currentTutorialObject->stepsList[_currentTutObjectCounter].analyticsOnMainStepEnd);
    currentStationStepsCounter = 1;
    ++_currentTutObjectCounter;
    // Checked after the increment: with three stations the third pick-up makes the index 3, equal
    // to the count, and the serving step is added.
    if (_currentTutObjectCounter == _tutorialObjectList.Count()) {
        AddServeStep();
        isFoodTutorialCompleted = true;
    }
    GoToNextStep();
}

// Reaching a customer counts only after the cooking part is complete, so walking to one earlier
// doesn't end the guide.
void TutorialFoodItem::OnPlayerReached(Ref<ABaseStation> reached) {
    if (!isFoodTutorialCompleted || !reached || !reached->GetAsCustomer()) return;
    ContinueAfterCustomer();
}

// Chooses what follows a served customer. The coin tutorial goes first and only after customer 1,
// then a custom lesson, and otherwise the reset and the return to the game.
void TutorialFoodItem::ContinueAfterCustomer() {
    auto controller = Controller();
    ++currentTutorialCustomer;
    auto* settings = DevSettings::instance.TryGet();
    // Missing developer settings count as allowing the coin tutorial.
    bool coinDue = currentTutorialCustomer == 1 && (!settings || settings->data.showCoinTutorial) &&
                   !TutorialController::IsTutorialCompleted(TUTORIALID::COIN_TUTORIAL);
    if (coinDue) {
        controller->ShowCoinTutorial();
        for (auto& seat : controller->customerControls)
            if (seat)
                seat->RegisterCoinCollectedCallback(
                    Delegate<Ref<CustomerControl>>(this, &TutorialFoodItem::OnCoinsCollectedAfterCoinTutorial));
        // The guide isn't reset yet on this path; the next collected coin continues in
        // OnCoinsCollectedAfterCoinTutorial.
        return;
    }
    // Has to come before the counters are zeroed below, because the custom lesson is looked up by
    // the number of customers served.
    if (StartCustomTutorial()) return;
    if (AllCustomersDone()) {
        totalTutorialCustomers = 0;
        currentTutorialCustomer = 0;
        SetProcessMultiplier(1);
        if (auto manager = GameManager::instance) manager->ResumeAllTapInput();
        controller->SetTutorialOn(false);
    }
    ResetTutorial();
    controller->Invoke("ResumeGameAfterTutorial", 0.1f);
}

void TutorialFoodItem::OnCoinsCollectedAfterCoinTutorial(Ref<CustomerControl>) {
    auto controller = Controller();
    // The coin may come from any seat, so the handler is taken off all of them and the rest of the
    // method runs once.
    for (auto& seat : controller->customerControls)
        if (seat)
            seat->UnRegisterCoinCollectedCallback(
                Delegate<Ref<CustomerControl>>(this, &TutorialFoodItem::OnCoinsCollectedAfterCoinTutorial));
    if (StartCustomTutorial()) return;
    ResetTutorial();
    controller->Invoke("ResumeGameAfterTutorial", 0.1f);
}

// Returns the lesson's index in the tutorial data, or -1 when none is due. For the second customer
// the row at index 1 must name a lesson and hold 2 as its trigger count, and the level's entry
// must hold 2 as well; any mismatch gives -1.
int TutorialFoodItem::CustomTutorialIndex() const {
    auto* provider = DataProvider::instance.TryGet();
    if (!tutorialData || !levelRow || !provider || currentTutorialCustomer < 1) return -1;
    auto levelId = provider->GetCurrentLevelID();
    auto& list = tutorialData->customTutorialInfo;
    int first = list.FindIndex([&](const CustomTutorialInfo& info) { return info.levelID == levelId; });
    if (first < 0 || currentTutorialCustomer > levelRow->customerGroup.Count()) return -1;
    auto& customer = *levelRow->customerGroup[currentTutorialCustomer - 1];
    if (customer.triggerName.empty() || customer.triggerAfterServed != currentTutorialCustomer) return -1;
    bool named =
        list.FindIndex([&](const CustomTutorialInfo& info) { return info.tutorialName == customer.triggerName; }) >= 0;
    if (!named || list[first].triggerAfterCustomerServed != currentTutorialCustomer) return -1;
    return first;
}

bool TutorialFoodItem::StartCustomTutorial() {
    // Looked up before the reset, which may end the tutorial and set the customer count to 0.
    int index = CustomTutorialIndex();
    if (index < 0) return false;
    ResetTutorial();
    // The callback captures nothing and fetches the controller anew, so it doesn't depend on this
    // component, which may be disabled by the time the lesson ends.
    Controller()->ShowCustomTutorial(index, [] {
        if (auto controller = TutorialController::instance) controller->ResumeGameAfterTutorial();
    });
    return true;
}

void TutorialFoodItem::OnCustomerServed(Ref<CustomerControl> seat) {
    if (seat)
        for (auto& order : seat->GetOrderList()) {
            if (order == "Berry Cooler" || order == "Coconut Water") CallAnalytics("FTUE_Drink_Served");
            if (order == "Grilled Fish") CallAnalytics("FTUE_Fish_Served_To_Cust");
        }
    // Back to zero so that the next staged text lifts the customer again.
    stepCounter = 0;
}

void TutorialFoodItem::OnCoinsCollectedAnalytics(Ref<CustomerControl> seat) {
    if (!seat) return;
    for (auto& order : seat->GetOrderList()) {
        if (order == "NULL") continue;
        if (order == "Layer Cake") CallAnalytics("FTUE_Cake_Coin_Collected");
        if (order == "Berry Cooler" || order == "Coconut Water") CallAnalytics("FTUE_Drink_Coin_Collected");
    }
}

// Stops everything at the end of a level, won or lost, and leaves `isTutorialShown` set for the
// next OnEnable.
void TutorialFoodItem::OnLevelResult(bool) {
    auto controller = Controller();
    controller->isTutorialShown = true;
    controller->levelResultForTutorials.Remove(this, &TutorialFoodItem::OnLevelResult);
    resultListener = false;
    // A pause still waiting on its delay would otherwise reach the game after the level is over.
    controller->CancelInvoke("PauseGameOnTutorial");
    for (auto& seat : controller->customerControls)
        if (seat)
            seat->UnRegisterCoinCollectedCallback(
                Delegate<Ref<CustomerControl>>(this, &TutorialFoodItem::OnCoinsCollectedAfterCoinTutorial));
    // The two counts are made equal before ResetTutorial asks whether all customers are done, as
    // no more will come in this level.
    totalTutorialCustomers = currentTutorialCustomer;
    ResetTutorial();
}

// Clears everything that belongs to one guide, screen elements as well as lists and counters. It
// serves both between customers and at the end; the check near the bottom decides which.
void TutorialFoodItem::ResetTutorial() {
    auto controller = Controller();
    controller->HideTutorialHand();
    controller->handTarget = {};
    TutorialController::HideHighlightCircles(highligtedCircleObjList);
    SetProcessMultiplier(1);
    controller->ShowClickBlockers(false);
    controller->isLastObjectWrong = false;
    controller->HideGuideCharacters();
    controller->CloseAllTooltips();
    checkForWrongClick = false;
    _currentTutObjectCounter = 0;
    // Text counting starts at 1, as CurrentSubStep expects.
    currentStationStepsCounter = 1;
    _currentOrder = {};
    _currentTutorialName = {};
    _currentTutorialRecipe = {};
    doShowTutorial = false;
    isFoodTutorialCompleted = false;
    _tutorialObjectList = {};
    // Forgetting the recipes lets BuildGuide accept the same one again for a later customer.
    tutorialNames = {};
    for (auto& copy : _recipeTutorialAssetsList)
        if (copy) Destroy(copy->ObjectRef());
    _recipeTutorialAssetsList = {};
    _currentTutorialObject = {};
    RegisterGuideListeners(false);
    DropLifted();
    currentTutorialId = {};
    // With customers still to come, the blockers go back on and the seat listeners stay, so
    // OnCustomerCreated can prepare the next guide.
    if (!AllCustomersDone()) {
        controller->ShowClickBlockers(true);
        return;
    }
    EndTutorial();
}

// Ends the tutorial for the level. It also resumes the stations, because OnTimerCompleted may have
// left one paused. The type is set to NONE before the `isTutorial` callback runs, and disabling
// the component comes last.
void TutorialFoodItem::EndTutorial() {
    auto controller = Controller();
    controller->SetTutorialOn(false);
    if (auto manager = GameManager::instance) manager->ignoreBackForTutorial = false;
    RegisterSeatListeners(false);
    for (auto& station : controller->stationControls)
        if (station) station->ResumeAllProcess();
    currentTutorialCustomer = 0;
    controller->_currentTutorialType = CURRENTTUTORIALTYPE::NONE;
    if (controller->isTutorial) controller->isTutorial();
    SetEnabled(false);
}
