/*
 * Watches for a player who has stalled and brings up the food hint. Kitchen events keep two lists
 * current, the waiting orders and the foods in progress, while Update counts the idle time. Once
 * the count reaches the threshold, PlayerGotIdle picks or refreshes the priority order and shows
 * the hand. After that, events on the hinted station move the hint along, and most others go
 * through CancelPlayerIdle, which hides it and restarts the count. Init has to fill the station
 * lists before RegisterCallbacks walks them, and ResetVariables unregisters before it empties
 * them.
 */
#include "game/tutorials/hints/TutorialDTFood.h"

#include "engine/core/Time.h"
#include "game/analytics/AnalyticsMediator.h"
#include "game/analytics/QelTechEvents.h"
#include "game/core/foundation/diagnostics/DevSettings.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/persistence/DataProvider.h"
#include "game/kitchen/customers/CustomerHandler.h"
#include "game/kitchen/customers/PlayerMovementController.h"
#include "game/kitchen/level/GameManager.h"
#include "game/kitchen/level/LevelDataHandler.h"
#include "game/kitchen/stations/StationsHandler.h"
#include "game/kitchen/stations/food/ContainerControl.h"
#include "game/tutorials/controller/TutorialController.h"
#include "game/tutorials/data/TutorialData.h"
#include "game/tutorials/hints/DynamicHintRule.h"
#include "game/tutorials/hints/HintEvents.h"
#include "game/tutorials/hints/OnGoingFoodsManager.h"
#include "game/tutorials/hints/TutorialDTCoin.h"
#include "game/ui/framework/screenflow/VxScreenFlow.h"

REGISTER(TutorialDTFood)

using DynamicHintRule::LevelRunning;

namespace {

// Gives an empty reference while there is no GameManager, so callers test the result before using
// it.
Ref<CustomerHandler> Customers() {
    auto game = GameManager::instance;
    return game ? game->customerHandler : Ref<CustomerHandler>{};
}

} // namespace

// Takes only the hand and the tutorial state listener; everything that depends on the level waits
// for Init.
void TutorialDTFood::Start() {
    auto controller = TutorialController::instance;
    if (!controller) return;
    tutHandAnimated = controller->tutHandAnimatedDTFood;
    controller->OnTutorialStateChanged.Add(this, &TutorialDTFood::InGameFTUEStatus);
}

// Setting the same value again raises nothing. The field is written before the event, so a
// listener that reads `_timer()` already sees the new time.
void TutorialDTFood::_timer(float value) {
    if (value == m_timer1) return;
    m_timer1 = value;
    OnTimerChanged(value, dtFoodPlayerIdleTime);
}

// InitVariables comes first because the checks after it read the level window and the tutorial
// flag that it fills in. When a check fails, nothing is registered and the lists of orders and
// foods stay empty.
void TutorialDTFood::Init() {
    InitVariables();
    if (!DynamicHintRule::Switched(&DevSettingsData::showDTFood) || !IsDTFoodAvailable() || isInGameFTUE_Running)
        return;
    // Customers who ordered before the callbacks were registered are passed through the same
    // handler as later ones, so their orders are tracked too.
    if (auto customers = Customers())
        for (const auto& customer : customers->GetOrderAlreadySetCustomers())
            OnOrderGiven(customer);
    // The hint keeps its own copies: shared entries would advance twice for every finished process.
    if (auto manager = OnGoingFoodsManager::Instance())
        for (const auto& entry : manager->onGoingFoodList)
            onGoingFoodList.Add(entry);
    RegisterCallbacks();
    if (auto controller = TutorialController::instance)
        _patch = controller->_patch ? controller->_patch->ObjectRef() : Ref<Object>{};
}

void TutorialDTFood::InitVariables() {
    auto controller = TutorialController::instance;
    tutorialData = controller ? controller->tutorialData : nullptr;
    _foodData = DynamicHintRule::Catalogue(tutorialData);
    _player = controller ? controller->_player : Ref<PlayerMovementController>{};
    onGoingFoodList = {};
    _orderDataList = {};
    auto kitchen = DynamicHintRule::Stations();
    stationControls = std::move(kitchen.stations);
    containerControls = std::move(kitchen.containers);
    inputAcceptorList = std::move(kitchen.inputAcceptors);
    auto level = DynamicHintRule::CurrentLevel();
    worldNumber = level.world;
    cuisineNumber = level.cuisine;
    levelNumber = level.level;
    auto data = DynamicHintRule::Data();
    auto entry =
        data ? DynamicHintRule::ForCuisine(data->dynamicFoodTuts, DynamicHintRule::CurrentCuisineId()) : std::nullopt;
    // A cuisine without an entry gets a default record, so no switch or level range is carried
    // over from the cuisine before.
    _currentCuisinefoodTutData = entry.value_or(GameRemoteData::DynamicFoodTutData{});
    dtFoodOn = _currentCuisinefoodTutData.isOn;
    dtFoodStartLevelNum = _currentCuisinefoodTutData.dynamicTutorialStartLevel;
    dtFoodEndLevelNum = _currentCuisinefoodTutData.dynamicTutorialEndLevel;
    // Without an entry the threshold keeps its last value, which is 5 if none was ever loaded.
    if (entry) dtFoodPlayerIdleTime = static_cast<float>(_currentCuisinefoodTutData._playerIdleTimeThreshold);
    isPlayerIdle = false;
    isBurnedItemAvailable = false;
    // Comes after the threshold is set, because the change event sends both numbers.
    _timer(0);
    isInGameFTUE_Running = controller && controller->isTutorialOn;
    HideTutorialHand();
}

bool TutorialDTFood::IsDTFoodAvailable() const {
    return DynamicHintRule::InWindow(dtFoodOn, dtFoodStartLevelNum, dtFoodEndLevelNum, levelNumber);
}

// A repeated state is ignored. On the way back, Init reads the flag again from the controller, so
// `isTutorialOn` must already be false there when the event arrives; otherwise the hint stays off.
void TutorialDTFood::InGameFTUEStatus(bool isTutorialOn) {
    if (isTutorialOn == isInGameFTUE_Running) return;
    if (isTutorialOn) {
        isInGameFTUE_Running = true;
        ResetVariables(true);
    } else {
        Init();
    }
}

// A failed condition freezes the count rather than clearing it. Once `isPlayerIdle` is set the
// count stands still until CancelPlayerIdle clears the flag, so one idle spell triggers the hint
// once.
void TutorialDTFood::Update() {
    if (!dtFoodOn || !IsDTFoodAvailable() || isInGameFTUE_Running || !isFirstOrderGiven || isBurnedItemAvailable ||
        !isDTActive || isPlayerIdle || !LevelRunning())
        return;
    _timer(_timer() + Time::DeltaTime());
    if (_timer() >= dtFoodPlayerIdleTime) PlayerGotIdle();
}

void TutorialDTFood::PlayerGotIdle() {
    auto customers = Customers();
    if (!customers || customers->GetOrderAlreadySetCustomers().empty()) {
        // With nobody to serve, the count steps back by one and tries again about a second later:
        // with a threshold of 5, a count of 5.02 becomes 4.02.
        _timer(_timer() - 1);
        return;
    }
    AnalyticsMediator::Fire_DT_FoodTriggered_Event();
    // Must be set before ShowTutorialHand, since HighlightObjects does nothing while the player is
    // not idle.
    isPlayerIdle = true;
    // An order kept by CancelPlayerIdle(false) is taken up again with fresh data; a new one is
    // chosen only when none is held.
    if (isPriorityItemTaken)
        RefreshPFItem();
    else
        SetPriorityFood();
    ShowTutorialHand();
}

// HighlightOrderHolder finds the customer and slot through `_priorityOrderData`, so the ripple has
// to go out before that copy is cleared.
void TutorialDTFood::ResetPriority() {
    // The bubble's ripple belongs to the order being dropped.
    if (isPriorityItemTaken) HighlightOrderHolder(false);
    isPriorityItemTaken = false;
    _priorityOrderData = {};
    _pfTemp = nullptr;
}

// Ends the current hint and restarts the count. With `doResetPF` false the chosen order survives,
// and the next idle spell continues with it. The highlights go first because they are found
// through the priority order's step list.
void TutorialDTFood::CancelPlayerIdle(bool doResetPF) {
    CancelHighlightObjects();
    if (doResetPF) ResetPriority();
    isPlayerIdle = false;
    _timer(0);
    HideTutorialHand();
}

// The order matters: highlights are cancelled while the priority order still exists, and callbacks
// are removed while the station lists still hold the stations they were added to. The idle
// threshold is left as it is.
void TutorialDTFood::ResetVariables(bool resetCallbacks) {
    CancelPlayerIdle(true);
    if (resetCallbacks) UnRegisterCallbacks();
    isFirstOrderGiven = false;
    isBurnedItemAvailable = false;
    dtFoodOn = false;
    isPlayerIdle = false;
    dtFoodStartLevelNum = dtFoodEndLevelNum = 0;
    _timer(0);
    stationControls = {};
    containerControls = {};
    inputAcceptorList = {};
    onGoingFoodList = {};
    _orderDataList = {};
    ResetPriority();
    // Back to true, so that a level starts with the clock allowed to run; serving and leaving
    // customers set it again from the tracked orders.
    isDTActive = true;
    HideTutorialHand();
}

// `subscribed` keeps a second call from adding every listener twice, which would make each kitchen
// event count double.
void TutorialDTFood::RegisterCallbacks() {
    auto game = GameManager::instance;
    if (!game || subscribed) return;
    subscribed = true;
    DynamicHintRule::WatchLevel(this, *game, true);
    if (auto rules = game->levelDataHandler)
        rules->RegisterGraceLevelTaken(Delegate<>(this, &TutorialDTFood::OnGraceLevelTaken));
    if (auto customers = game->customerHandler) {
        customers->RegisterCustomerOrderGivenCallback(
            CustomerHandler::SeatListener(this, &TutorialDTFood::OnOrderGiven));
        customers->RegisterCustomerExitStartedCallback(
            CustomerHandler::SeatListener(this, &TutorialDTFood::OnCustomerExitStarted));
    }
    for (const auto& station : stationControls) {
        if (!station) continue;
        station->RegisterOnStationInteracted(
            Delegate<StationFoodData, Process>(this, &TutorialDTFood::OnStationInteracted));
        station->RegisterOnFoodCreated(Delegate<StationFoodData>(this, &TutorialDTFood::OnFoodCreated));
        station->RegisterInputAcceptedCallback(Delegate<Ref<ABaseStation>>(this, &TutorialDTFood::OnStationClicked));
    }
    DynamicHintRule::WatchItems(this, stationControls, containerControls, true);
}

// Each delegate is built again from the same object and method as in RegisterCallbacks, so a
// listener added there needs its counterpart here.
void TutorialDTFood::UnRegisterCallbacks() {
    auto game = GameManager::instance;
    if (!game || !subscribed) return;
    subscribed = false;
    DynamicHintRule::WatchLevel(this, *game, false);
    if (auto rules = game->levelDataHandler)
        rules->UnRegisterGraceLevelTaken(Delegate<>(this, &TutorialDTFood::OnGraceLevelTaken));
    if (auto customers = game->customerHandler) {
        customers->UnRegisterCustomerOrderGivenCallback(
            CustomerHandler::SeatListener(this, &TutorialDTFood::OnOrderGiven));
        customers->UnRegisterCustomerExitStartedCallback(
            CustomerHandler::SeatListener(this, &TutorialDTFood::OnCustomerExitStarted));
    }
    for (const auto& station : stationControls) {
        if (!station) continue;
        station->UnRegisterOnStationInteracted(
            Delegate<StationFoodData, Process>(this, &TutorialDTFood::OnStationInteracted));
        station->UnRegisterOnFoodCreated(Delegate<StationFoodData>(this, &TutorialDTFood::OnFoodCreated));
        station->UnRegisterInputAcceptedCallback(Delegate<Ref<ABaseStation>>(this, &TutorialDTFood::OnStationClicked));
    }
    DynamicHintRule::WatchItems(this, stationControls, containerControls, false);
}

void TutorialDTFood::OnOrderGiven(Ref<CustomerControl> customer) {
    if (!customer) return;
    auto kind = customer->GetCustomer().customerTypeName;
    // These two kinds are not tracked, and they do not set `isFirstOrderGiven` either, so they
    // alone never start the idle clock.
    if (kind == CustomerType::ORDERFORGETTING || kind == CustomerType::PICKYCUSTOMER) return;
    isFirstOrderGiven = true;
    List<Shared<Order>> orders;
    for (const auto& name : customer->GetPendingOrderList())
        if (name != "NULL") orders.Add(_foodData.GetOrderByName(name));
    AddNewOrder(orders, customer);
    RefreshODList();
}

void TutorialDTFood::OnOrderServed(CustomerControl::CustomerFoodData served, Shared<Order> order) {
    // Compared before CancelPlayerIdle, which may clear the priority order that the check needs.
    bool priorityServed = order && CheckForPriorityOrderServed(served, *order);
    CancelPlayerIdle(priorityServed);
    if (order) {
        // Removes one entry only. If a customer ordered the same recipe twice and one is served,
        // the other stays tracked.
        for (std::size_t i = 0; i < _orderDataList.size(); ++i) {
            auto& tracked = _orderDataList[i];
            if (tracked->_customer.SameAs(served._customer) && tracked->_orderRecipe == order->recipe) {
                _orderDataList.erase(_orderDataList.begin() + static_cast<std::ptrdiff_t>(i));
                break;
            }
        }
    }
    OnGoingFoods::Served(onGoingFoodList, served._food);
    RefreshODList();
    isDTActive = CanShowDT();
}

void TutorialDTFood::OnCustomerExitStarted(Ref<CustomerControl> customer) {
    if (CheckForPriorityCustomerExitStarted(customer)) CancelPlayerIdle(true);
    // All orders of the leaving customer go before a new priority is chosen, so the hint cannot
    // settle on one of them. If the priority customer is the one leaving, the order was already
    // dropped above and SetPriorityFood runs; otherwise the held order is refreshed.
    std::erase_if(_orderDataList,
                  [&](const Shared<OrderData>& tracked) { return tracked->_customer.SameAs(customer); });
    RefreshODList();
    if (isPriorityItemTaken)
        RefreshPFItem();
    else
        SetPriorityFood();
    isDTActive = CanShowDT();
}

void TutorialDTFood::OnStationInteracted(StationFoodData data, Process process) {
    if (data._food)
        OnGoingFoods::Interacted(onGoingFoodList, _foodData, data._food, process,
                                 data._station ? data._station->processTime : 0);
    // Judged before the refreshes below, which can change the current step.
    bool correct = data._station && IsCorrectObject(data._station->ObjectRef());
    // A timed station has finished the hinted step, so the hand may return for what follows.
    if (process == Process::END && data._station && data._station->processTime > 0 && correct && isPlayerIdle)
        ShowTutorialHand();
    RefreshODList();
    // The step data is refreshed before the highlights are drawn from it; HighlightObjects itself
    // checks that the player is idle.
    if (process == Process::START && isPriorityItemTaken) {
        RefreshPFItem();
        CheckForPFStepsExceeds();
        HighlightObjects();
    }
}

void TutorialDTFood::OnFoodCreated(StationFoodData data) {
    OnGoingFoods::Created(onGoingFoodList, data._food);
}

// A click on the hinted station only hides the hand and leaves the idle state, so the hint can go
// on with the next step. Full hands end the idle spell but keep the chosen order.
void TutorialDTFood::OnStationClicked(Ref<ABaseStation> station) {
    if (station && IsCorrectObject(station->ObjectRef())) HideTutorialHand();
    if (_player && _player->IsAllHandFull()) CancelPlayerIdle(false);
}

// The hand is hidden at once and returns only if the food came from the hinted station and is not
// yet ready to serve. A pickup anywhere else counts as activity and restarts the count.
void TutorialDTFood::FoodItemPickedUp(Ref<StationControl> station, Ref<Food> food) {
    OnGoingFoods::PickedUp(onGoingFoodList, food);
    HideTutorialHand();
    RefreshODList();
    if (isPriorityItemTaken && isPlayerIdle && station && IsCorrectObject(station->ObjectRef())) {
        RefreshPFItem();
        if (IsPFReadyToServe())
            HideTutorialHand();
        else
            ShowTutorialHand();
    } else {
        CancelPlayerIdle(false);
    }
}

void TutorialDTFood::FoodItemPlaced(Ref<StationControl> station, Ref<Food> food) {
    // Placing on the hinted station keeps the hint alive with its hand hidden; any other placement
    // restarts the count.
    if (!(isPriorityItemTaken && isPlayerIdle && station && IsCorrectObject(station->ObjectRef())))
        CancelPlayerIdle(false);
    HideTutorialHand();
    // In this one level, placing this food passes the lead to the coin hint's hand.
    if (food && food->foodName == "Vanilla_Batter" && GameManager::IsW01C01L01Running())
        if (auto controller = TutorialController::instance)
            if (auto coin = controller->dtCoinController) coin->SetAnimatedHand(true);
}

void TutorialDTFood::ItemTrashed(Ref<StationControl>, Ref<Food> food) {
    // The check is evaluated before the call, while the priority order it compares with still
    // exists.
    CancelPlayerIdle(CheckForPriorityOrderTrashed(food));
    // With two burned foods, trashing the first leaves the flag set; only when no burned entry
    // remains may the idle clock run again.
    if (OnGoingFoods::Trashed(onGoingFoodList, food) && !OnGoingFoods::AnyBurned(onGoingFoodList))
        isBurnedItemAvailable = false;
    RefreshODList();
}

// The flag stops Update from counting until ItemTrashed finds the last burned food gone, and the
// priority order is dropped as well.
void TutorialDTFood::FoodItemBurned(Ref<StationControl> station) {
    isBurnedItemAvailable = true;
    OnGoingFoods::Burned(onGoingFoodList, station);
    CancelPlayerIdle(true);
    RefreshODList();
}

void TutorialDTFood::FoodItemPickedFromStorage(Ref<Food> food) {
    if (!isPriorityItemTaken || !isPlayerIdle || !food || !_priorityOrderData._food.SameAs(food)) return;
    auto& steps = _priorityOrderData._goList;
    int at = _priorityOrderData._stepCounter;
    // The next step slides into the same index, so the counter stays put: with steps A, B, C and
    // counter 1, erasing B makes C current.
    if (at >= 0 && at < static_cast<int>(steps.size())) steps.erase(steps.begin() + at);
    // An erased step is no longer reached through `_goList`, so the ripple is switched off
    // directly.
    if (food->_currentBaseStation) SetRipple(food->_currentBaseStation->ObjectRef(), false);
    ShowTutorialHand();
}

void TutorialDTFood::FoodItemPlacedOnStorage(Ref<Food>) {
    CancelPlayerIdle(false);
}

// Hides only the object and leaves `isHandOn` alone, which is how the resume knows whether to
// bring the hand back.
void TutorialDTFood::OnGamePaused() {
    HideTutorialHandTemp();
}

void TutorialDTFood::OnGameResumed() {
    StartRoutine(ShowTutorialHandTemp());
}

void TutorialDTFood::Normal_LevelResultNew(bool, bool) {
    HideTutorialHandTemp();
}

void TutorialDTFood::FinalLevelResult(bool) {
    ResetVariables(true);
}

// `isHandOn` is read when the callback runs, not when the game resumes, so a change in between is
// respected. Showing goes through ShowTutorialHand, which works out the target afresh.
Routine TutorialDTFood::ShowTutorialHandTemp() {
    return DynamicHintRule::RestoreAfterResume("Food", [this] {
        if (isHandOn)
            ShowTutorialHand();
        else
            HideTutorialHand();
    });
}
