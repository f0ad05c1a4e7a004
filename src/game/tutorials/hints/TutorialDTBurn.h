#pragma once
#include "base/Containers.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Object.h"
#include "game/core/remote/records/RDynamicTutData.h"
#include "game/kitchen/customers/CustomerControl.h"
#include "game/kitchen/stations/food/Food.h"

class ContainerControl;
class StationControl;
class TutorialData;
struct Order;

/// One burnt item the burn hint follows: where it lies now ([0]) and the trash station ([1]).
struct BurnedFood {
    std::string burnedFoodName;
    int _stepCounter = 0;
    Ref<Food> _burnedFood;
    List<Ref<Object>> _stationList;
};

/// Points a hand at burnt food the player leaves lying: at the station that holds it, then at the trash station
/// once it is picked up; it goes when the item is thrown away or the player does something else. Lives on the
/// tutorial controller's object and reads the ongoing-foods list to know which foods burnt.
class TutorialDTBurn : public Component {
public:
    int totalBurnedFoods = 0;
    Shared<TutorialData> tutorialData;
    Ref<Object> tutHandAnimated;
    GameRemoteData::DynamicBurnTutData _currentCuisinefoodTutData;
    int worldNumber = -1, cuisineNumber = -1, levelNumber = -1;
    bool isInGameFTUE_Running = false;
    bool dtBurnOn = false;
    int dtBurnStartLevelNum = 0, dtBurnEndLevelNum = 0;
    bool isPlayerIdle = false;
    float dtBurnPlayerIdleTime = 5;
    float _timer = 0;
    bool isBurnedItemAvailable = false;
    List<Ref<StationControl>> stationControls;
    List<Ref<ContainerControl>> containerControls;
    bool isPriorityItemTaken = false;
    std::optional<BurnedFood> _priorityBurnedFood;
    List<BurnedFood> burnedFoodList;
    Ref<StationControl> trashBin;
    bool isDTBurnAvailable = false;
    bool isHandOn = false;

    void Init();
    void InGameFTUEStatus(bool isTutorialOn);
    bool IsDTBurnAvailable();
    void ResetVariables(bool resetCallbacks);

    void OnGamePaused();
    void OnGameResumed();
    void Normal_LevelResultNew(bool completelyExited, bool result);
    void FinalLevelResult(bool result);
    void OnOrderServed(CustomerControl::CustomerFoodData served, Shared<Order> order);
    void FoodItemPlaced(Ref<StationControl> station, Ref<Food> food);
    void FoodItemPickedUp(Ref<StationControl> station, Ref<Food> food);
    void ItemTrashed(Ref<StationControl> station, Ref<Food> food);
    void FoodItemBurned(Ref<StationControl> station);
    void FoodItemPickedFromStorage(Ref<Food> food);
    void FoodItemPlacedOnStorage(Ref<Food> food);

    AUTHORED(TutorialDTBurn, dtBurnPlayerIdleTime)

protected:
    void Start() override;
    void Update() override;

private:
    void InitVariables();
    void RegisterCallbacks();
    void UnRegisterCallbacks();
    void CountBurned();
    bool IsBurnt(const Ref<Food>& food) const;
    BurnedFood* Tracked(const Ref<Food>& food);
    void PlayerGotIdle();
    void GetPriorityBurnedFood();
    void Cancel();
    void ShowTutorialHand();
    void HideTutorialHand();
    Routine ShowTutorialHandTemp();

    bool subscribed = false;
};
