/*
 * Connects a tutorial to the events of a running level. Init collects the level's stations,
 * containers and customers and subscribes through Register; LevelResult unsubscribes through the
 * same method and drops the lists. Register walks the stored lists in both directions, so they
 * must not change between the two calls. The event handlers here only write a log line.
 */
#include "game/tutorials/controller/TutorialBase.h"

#include "game/core/foundation/diagnostics/Debug2.h"
#include "game/kitchen/customers/CustomerHandler.h"
#include "game/kitchen/level/GameManager.h"
#include "game/kitchen/stations/StationsHandler.h"
#include "game/kitchen/stations/food/ContainerControl.h"
#include "game/tutorials/controller/TutorialController.h"

// The guard keeps a second call from subscribing twice; Init works again only after
// Register(false) has run. A missing manager or handler gives empty lists, for which Register has
// nothing to walk. Register comes last because it reads the lists filled here.
void TutorialBase::Init() {
    if (registered) return;
    auto manager = GameManager::instance;
    stationControls =
        manager && manager->stationsHandler ? manager->stationsHandler->stationControls : List<Ref<StationControl>>{};
    containerControls = manager && manager->stationsHandler ? manager->stationsHandler->containerControls
                                                            : List<Ref<ContainerControl>>{};
    customerControls =
        manager && manager->customerHandler ? manager->customerHandler->customersList : List<Ref<CustomerControl>>{};
    Register(true);
}

// Adds or removes every subscription in one place, so the two directions cannot drift apart. A new
// event belongs here for both cases.
void TutorialBase::Register(bool on) {
    registered = on;
    auto manager = GameManager::instance;
    // Takes the matching add and remove methods and calls one of them on the source. Removal
    // passes a newly built delegate, so it relies on delegates matching by object and method.
    auto both = [on](auto& source, auto add, auto remove, auto handler) {
        if (on)
            (source.*add)(handler);
        else
            (source.*remove)(handler);
    };
    if (manager) {
        both(*manager, &GameManager::RegisterGamePausedCallback, &GameManager::UnRegisterGamePausedCallback,
             Delegate<>(this, &TutorialBase::OnGamePaused));
        both(*manager, &GameManager::RegisterGameResumedCallback, &GameManager::UnRegisterGameResumedCallback,
             Delegate<>(this, &TutorialBase::OnGameResumed));
    }
    // This event has its own Add and Remove and so bypasses the helper. Its handler, LevelResult,
    // calls Register(false), so the removal can happen while the event is being raised.
    if (auto controller = TutorialController::instance) {
        if (on)
            controller->levelResultForTutorials.Add(this, &TutorialBase::LevelResult);
        else
            controller->levelResultForTutorials.Remove(this, &TutorialBase::LevelResult);
    }
    using Seat = Delegate<Ref<CustomerControl>>;
    // Null entries are skipped here and in the station loop, since the lists may hold empty
    // references.
    for (auto& seat : customerControls) {
        if (!seat) continue;
        both(*seat, &CustomerControl::RegisterCustomerOrderGivenCallback,
             &CustomerControl::UnRegisterCustomerOrderGivenCallback, Seat(this, &TutorialBase::OnOrderGivenCallbak));
        both(*seat, &CustomerControl::RegisterCustomerServedCallback,
             &CustomerControl::UnRegisterCustomerServedCallback, Seat(this, &TutorialBase::OnCustomerServedCallback));
        both(*seat, &CustomerControl::RegisterCustomerOutOfPatienceCallback,
             &CustomerControl::UnRegisterCustomerOutOfPatienceCallback,
             Seat(this, &TutorialBase::OnCustomerExitedOutOfPatienceCallback));
        both(*seat, &CustomerControl::RegisterCustomerExitedCallback,
             &CustomerControl::UnRegisterCustomerExitedCallback, Seat(this, &TutorialBase::OnCustomerExitedCallback));
        both(*seat, &CustomerControl::RegisterOrderServedCallback, &CustomerControl::UnRegisterOrderServedCallback,
             Delegate<CustomerControl::CustomerFoodData, Shared<Order>>(this, &TutorialBase::OnOrderServedCallback));
    }
    using StationFood = Delegate<Ref<StationControl>, Ref<Food>>;
    for (auto& station : stationControls) {
        if (!station) continue;
        both(*station, &StationControl::RegisterOnStationInteracted, &StationControl::UnRegisterOnStationInteracted,
             Delegate<StationFoodData, Process>(this, &TutorialBase::OnStationInteracted));
        both(*station, &StationControl::RegisterOnFoodCreated, &StationControl::UnRegisterOnFoodCreated,
             Delegate<StationFoodData>(this, &TutorialBase::OnFoodCreated));
        // Built once and used for both directions. The handler receives the station as its base
        // type, ABaseStation.
        Delegate<Ref<ABaseStation>> clicked(this, &TutorialBase::OnStationClicked);
        if (on)
            station->RegisterInputAcceptedCallback(clicked);
        else
            station->UnRegisterInputAcceptedCallback(clicked);
        both(*station, &StationControl::RegisterItemPickedUpCallbackNew,
             &StationControl::UnRegisterItemPickedUpCallbackNew, StationFood(this, &TutorialBase::FoodItemPickedUp));
        both(*station, &StationControl::RegisterTrashCompleteCallback, &StationControl::UnRegisterTrashCompleteCallback,
             StationFood(this, &TutorialBase::ItemTrashed));
        both(*station, &StationControl::RegisterBurnCompleteCallback, &StationControl::UnRegisterBurnCompleteCallback,
             Delegate<Ref<StationControl>>(this, &TutorialBase::FoodItemBurned));
    }
}

// The result is ignored: a won and a lost level both end the tutorial's subscriptions. The lists
// are cleared only after Register(false), which needs them to find the customers and stations to
// unsubscribe from. Clearing them also lets go of the level's objects, and Init can then connect
// to another level.
void TutorialBase::LevelResult(bool) {
    if (registered) Register(false);
    stationControls = {};
    customerControls = {};
    containerControls = {};
}

void TutorialBase::OnGamePaused() {
    Debug2::Log("Tutorial: game paused");
}

void TutorialBase::OnGameResumed() {
    Debug2::Log("Tutorial: game resumed");
}

// Like the other handlers below, it ignores its arguments, so the log does not tell which customer
// or station raised the event.
void TutorialBase::OnOrderGivenCallbak(Ref<CustomerControl>) {
    Debug2::Log("Tutorial: order given");
}

void TutorialBase::OnCustomerServedCallback(Ref<CustomerControl>) {
    Debug2::Log("Tutorial: customer served");
}

void TutorialBase::OnCustomerExitedOutOfPatienceCallback(Ref<CustomerControl>) {
    Debug2::Log("Tutorial: customer out of patience");
}

void TutorialBase::OnCustomerExitedCallback(Ref<CustomerControl>) {
    Debug2::Log("Tutorial: customer exited");
}

void TutorialBase::OnOrderServedCallback(CustomerControl::CustomerFoodData, Shared<Order>) {
    Debug2::Log("Tutorial: order served");
}

void TutorialBase::OnStationInteracted(StationFoodData, Process) {
    Debug2::Log("Tutorial: station interacted");
}

void TutorialBase::OnFoodCreated(StationFoodData) {
    Debug2::Log("Tutorial: food created");
}

void TutorialBase::OnStationClicked(Ref<ABaseStation>) {
    Debug2::Log("Tutorial: station clicked");
}

void TutorialBase::FoodItemPickedUp(Ref<StationControl>, Ref<Food>) {
    Debug2::Log("Tutorial: food picked up");
}

void TutorialBase::ItemTrashed(Ref<StationControl>, Ref<Food>) {
    Debug2::Log("Tutorial: item trashed");
}

void TutorialBase::FoodItemBurned(Ref<StationControl>) {
    Debug2::Log("Tutorial: food burned");
}
