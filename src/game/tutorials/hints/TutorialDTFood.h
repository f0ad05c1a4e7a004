#pragma once
#include "base/Containers.h"
#include "base/Event.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Object.h"
#include "game/core/remote/records/RDynamicTutData.h"
#include "game/kitchen/customers/CustomerControl.h"
#include "game/kitchen/stations/StationControl.h"
#include "game/kitchen/stations/food/Food.h"
#include "game/kitchen/stations/food/FoodData.h"
#include "game/tutorials/hints/OnGoingFoods.h"

class ABaseStation;
class ContainerControl;
class PlayerMovementController;
class TutorialData;
struct Order;

/// One waiting order the food hint tracks, with the food in progress matched to it.
struct OrderData {
    std::string _orderID;
    /// Position among the customer's orders; also its slot in the order bubble.
    int _orderLocalIndex = 0;
    std::string _orderRecipe;
    std::string _orderRemainingRecipe;
    std::string _recipeProgressStart;
    std::string _recipeProgressEnd;
    bool _isAssigned = false;
    bool _isOrderTaken = false;
    bool _isItemReadyToServe = false;
    bool _priorityItem = false;
    int _foodBaseCost = 0;
    /// Index in `_goList` of the station of the next step.
    int _stepCounter = 0;
    int _subStepCounter = 0;
    Ref<Food> _food;
    Ref<CustomerControl> _customer;
    /// The stations of the order's steps, in order.
    List<Ref<Object>> _goList;
};

/// Helps a player who has stopped making progress: after the remote idle time with orders waiting, it picks an
/// order of the first waiting customer and points a hand at the station of its next step, with ripples on the
/// stations still to visit; it follows the player step by step and goes as soon as the player does something
/// else. Lives on the tutorial controller's object.
class TutorialDTFood : public Component {
public:
    static inline const std::string burnedFoodID = OnGoingFoods::burnedFoodID;

    Shared<TutorialData> tutorialData;
    FoodData _foodData;
    Ref<Object> tutHandAnimated;
    Ref<PlayerMovementController> _player;
    GameRemoteData::DynamicFoodTutData _currentCuisinefoodTutData;
    int worldNumber = -1, cuisineNumber = -1, levelNumber = -1;
    bool isInGameFTUE_Running = false;
    bool dtFoodOn = false;
    int dtFoodStartLevelNum = 0, dtFoodEndLevelNum = 0;
    bool isPlayerIdle = false;
    float dtFoodPlayerIdleTime = 5;
    /// The idle time and the idle threshold.
    using OnTimerValueChangeDelegate = Event<float, float>;
    /// Raised whenever the idle time changes.
    OnTimerValueChangeDelegate OnTimerChanged;
    bool isFirstOrderGiven = false;
    bool isBurnedItemAvailable = false;
    bool isDTActive = true;
    List<Ref<StationControl>> stationControls;
    List<Ref<ContainerControl>> containerControls;
    List<Ref<ABaseStation>> inputAcceptorList;
    List<Ref<Object>> highligtedCircleObjList;
    bool isPriorityItemTaken = false;
    OrderData _priorityOrderData;
    /// The tracked order chosen as priority; `_priorityOrderData` is the hint's own copy of it.
    Shared<OrderData> _pfTemp;
    List<OnGoingFoodList> onGoingFoodList;
    /// Tracked orders of waiting customers, in the order they were shown.
    List<Shared<OrderData>> _orderDataList;
    Ref<Object> _patch;
    bool isHandOn = false;

    float _timer() const { return m_timer1; }
    void _timer(float value);

    void Init();
    void InGameFTUEStatus(bool isTutorialOn);
    bool IsDTFoodAvailable() const;
    void ResetVariables(bool resetCallbacks);
    void CancelPlayerIdle(bool doResetPF);
    void PlayerGotIdle();

    // Orders and the priority order.
    void AddNewOrder(const List<Shared<Order>>& orders, const Ref<CustomerControl>& customer);
    void RefreshODList();
    bool CanShowDT() const { return !_orderDataList.empty(); }
    void SetPriorityFood();
    void RefreshPFItem();
    List<Ref<Object>> GOStack(const OrderData& order) const;
    void CheckForPFStepsExceeds();
    bool IsPFIndexValid() const;
    bool IsPFReadyToServe() const;
    bool IsCurrentPFStationProcessing() const;
    bool IsCorrectObject(const Ref<Object>& station) const;
    bool CheckForFoodOnTray() const;
    Ref<ABaseStation> GetTrayIfPFFoodOnTray() const;
    bool CheckForPriorityOrderTrashed(const Ref<Food>& food) const;
    bool CheckForPriorityCustomerExitStarted(const Ref<CustomerControl>& customer) const;
    bool IsCurrentStationContainsPF(const Ref<Object>& object) const;

    // The hand and the highlights.
    void ShowTutorialHand();
    void HideTutorialHand();
    void HideTutorialHandTemp();
    Ref<Object> UpdatedGO(const std::string& stationName) const;
    void HighlightObjects();
    /// The ripple of the priority order's slot in its customer's bubble.
    void HighlightOrderHolder(bool on = true);
    void HighlightStations();
    void CancelHighlightObjects();
    void HighlightedCircle(const Ref<Object>& target);
    void HideHiglightedCircle();

    // Kitchen events.
    void OnGamePaused();
    void OnGameResumed();
    void Normal_LevelResultNew(bool completelyExited, bool result);
    void FinalLevelResult(bool result);
    void OnGraceLevelTaken() {}
    void OnOrderGiven(Ref<CustomerControl> customer);
    void OnOrderServed(CustomerControl::CustomerFoodData served, Shared<Order> order);
    void OnCustomerExitStarted(Ref<CustomerControl> customer);
    void OnStationInteracted(StationFoodData data, Process process);
    void OnFoodCreated(StationFoodData data);
    void OnStationClicked(Ref<ABaseStation> station);
    void FoodItemPickedUp(Ref<StationControl> station, Ref<Food> food);
    void FoodItemPlaced(Ref<StationControl> station, Ref<Food> food);
    void ItemTrashed(Ref<StationControl> station, Ref<Food> food);
    void FoodItemBurned(Ref<StationControl> station);
    void FoodItemPickedFromStorage(Ref<Food> food);
    void FoodItemPlacedOnStorage(Ref<Food> food);

    AUTHORED(TutorialDTFood)

protected:
    void Start() override;
    void Update() override;

private:
    void InitVariables();
    void RegisterCallbacks();
    void UnRegisterCallbacks();
    void ResetAllODList();
    void SetODList();
    static void SetODNStepIndex(OrderData& order);
    /// The order of the first waiting customer worth the most, or none.
    Shared<OrderData> GetPriorityFood();
    void SetPriorityFood(const OrderData& order);
    void ResetPriority();
    Ref<Object> CurrentStep() const;
    bool CheckForPriorityOrderServed(const CustomerControl::CustomerFoodData& served, const Order& order) const;
    void SetRipple(const Ref<Object>& object, bool on) const;
    Routine ShowTutorialHandTemp();

    float m_timer1 = 0;
    bool subscribed = false;
};
