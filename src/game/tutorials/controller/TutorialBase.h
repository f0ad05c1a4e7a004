#pragma once
#include "base/Containers.h"
#include "engine/scene/Object.h"
#include "game/kitchen/customers/CustomerControl.h"
#include "game/kitchen/stations/StationControl.h"

struct Order;
class ABaseStation;
class ContainerControl;
enum class Process : std::int32_t;

/// A listener base for a tutorial that follows the whole kitchen: when it starts (or `Init` runs) it copies the
/// kitchen's stations, seats and containers and registers its operations with the game manager's pause events, the
/// level result for tutorials, every seat's customer events and every station's events. The base operations only
/// write debug lines, except `LevelResult`, which unregisters everything and forgets the lists.
class TutorialBase : public Component {
public:
    List<Ref<StationControl>> stationControls;
    List<Ref<CustomerControl>> customerControls;
    List<Ref<ContainerControl>> containerControls;

    virtual void Init();
    bool IsRegistered() const { return registered; }

    virtual void OnGamePaused();
    virtual void OnGameResumed();
    virtual void LevelResult(bool levelResult);
    virtual void OnOrderGivenCallbak(Ref<CustomerControl> seat);
    virtual void OnCustomerServedCallback(Ref<CustomerControl> seat);
    virtual void OnCustomerExitedOutOfPatienceCallback(Ref<CustomerControl> seat);
    virtual void OnCustomerExitedCallback(Ref<CustomerControl> seat);
    virtual void OnOrderServedCallback(CustomerControl::CustomerFoodData served, Shared<Order> order);
    virtual void OnStationInteracted(StationFoodData data, Process phase);
    virtual void OnFoodCreated(StationFoodData data);
    virtual void OnStationClicked(Ref<ABaseStation> tapped);
    virtual void FoodItemPickedUp(Ref<StationControl> station, Ref<Food> food);
    virtual void ItemTrashed(Ref<StationControl> station, Ref<Food> food);
    virtual void FoodItemBurned(Ref<StationControl> station);

protected:
    void Start() override { Init(); }
    void Register(bool on);

private:
    bool registered = false;
};
