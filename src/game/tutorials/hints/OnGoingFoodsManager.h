#pragma once
#include "base/Containers.h"
#include "engine/scene/Object.h"
#include "game/kitchen/customers/CustomerControl.h"
#include "game/kitchen/stations/food/Food.h"
#include "game/kitchen/stations/food/FoodData.h"
#include "game/tutorials/hints/OnGoingFoods.h"

class ABaseStation;
class ContainerControl;
class StationControl;
class TutorialData;
struct Order;
struct StationFoodData;

/// Keeps one entry per food item made on a station while a level runs, from its creation until it is served or
/// trashed; the dynamic hints read the list and never change it. It shows nothing itself. Lives on the tutorial
/// controller's object; `Instance` is the last one created.
class OnGoingFoodsManager : public Component {
public:
    static inline Ref<OnGoingFoodsManager> _instance;
    static Ref<OnGoingFoodsManager> Instance() { return _instance; }

    Shared<TutorialData> tutorialData;
    FoodData _foodData;
    List<Ref<StationControl>> stationControls;
    List<Ref<ContainerControl>> containerControls;
    List<Ref<ABaseStation>> inputAcceptorList;
    List<OnGoingFoodList> onGoingFoodList;

    /// At every level start, before the dynamic hints: an empty list and the handlers on the level's stations.
    void Init();
    const List<OnGoingFoodList>& GetAllOnGoingFood() const { return onGoingFoodList; }

    void FinalLevelResult(bool result);
    void OnOrderServed(CustomerControl::CustomerFoodData served, Shared<Order> order);
    void OnStationInteracted(StationFoodData data, Process process);
    void OnFoodCreated(StationFoodData data);
    void FoodItemPickedUp(Ref<StationControl> station, Ref<Food> food);
    void ItemTrashed(Ref<StationControl> station, Ref<Food> food);
    void FoodItemBurned(Ref<StationControl> station);

    AUTHORED(OnGoingFoodsManager)

protected:
    void Awake() override;

private:
    void RegisterCallbacks();
    void UnRegisterCallbacks();
};
