/*
 * Keeps the running level's list of foods in progress by listening to its stations, customers and
 * result. Init collects the stations, starts an empty list and registers the handlers; each
 * handler then passes its event to the matching OnGoingFoods function, which holds the update
 * rule. The final level result unregisters the handlers and empties the lists, so Init has to run
 * again before another level is tracked.
 */
#include "game/tutorials/hints/OnGoingFoodsManager.h"

#include "game/kitchen/customers/CustomerHandler.h"
#include "game/kitchen/level/GameManager.h"
#include "game/kitchen/level/LevelDataHandler.h"
#include "game/kitchen/stations/StationControl.h"
#include "game/kitchen/stations/StationsHandler.h"
#include "game/kitchen/stations/food/ContainerControl.h"
#include "game/tutorials/controller/TutorialController.h"
#include "game/tutorials/data/TutorialData.h"
#include "game/tutorials/hints/DynamicHintRule.h"
#include "game/tutorials/hints/HintEvents.h"

REGISTER(OnGoingFoodsManager)

void OnGoingFoodsManager::Awake() {
    // Publishes this object as the shared instance; tracking itself does not start before Init.
    _instance = Ref(this);
}

void OnGoingFoodsManager::Init() {
    auto controller = TutorialController::instance;
    tutorialData = controller ? controller->tutorialData : nullptr;
    // Without a controller tutorialData is null, and the catalogue then comes from the kitchen. It
    // is read once here and used for the whole level.
    _foodData = DynamicHintRule::Catalogue(tutorialData);
    // Entries left from an earlier level are dropped before new events can arrive.
    onGoingFoodList = {};
    auto kitchen = DynamicHintRule::Stations();
    stationControls = std::move(kitchen.stations);
    containerControls = std::move(kitchen.containers);
    inputAcceptorList = std::move(kitchen.inputAcceptors);
    // Registration comes last because it walks stationControls, and because a handler may need the
    // catalogue and the empty list as soon as it is registered.
    RegisterCallbacks();
}

// Every handler added here has its counterpart in UnRegisterCallbacks. A handler added to one of
// the two must be added to the other with the same method and delegate type, or it stays
// registered after the level.
void OnGoingFoodsManager::RegisterCallbacks() {
    auto game = GameManager::instance;
    if (!game) return;
    if (auto rules = game->levelDataHandler)
        rules->RegisterLevelResultCallback(Delegate<bool>(this, &OnGoingFoodsManager::FinalLevelResult));
    // The level rules and the customers are each optional: if one is absent, its handler is
    // skipped and the stations are still registered.
    if (auto customers = game->customerHandler)
        customers->RegisterOrderServedCallback(
            CustomerHandler::ServedListener(this, &OnGoingFoodsManager::OnOrderServed));
    for (const auto& station : stationControls) {
        if (!station) continue;
        station->RegisterOnStationInteracted(
            Delegate<StationFoodData, Process>(this, &OnGoingFoodsManager::OnStationInteracted));
        station->RegisterOnFoodCreated(Delegate<StationFoodData>(this, &OnGoingFoodsManager::OnFoodCreated));
        station->RegisterItemPickedUpCallbackNew(
            Delegate<Ref<StationControl>, Ref<Food>>(this, &OnGoingFoodsManager::FoodItemPickedUp));
        station->RegisterTrashCompleteCallback(
            Delegate<Ref<StationControl>, Ref<Food>>(this, &OnGoingFoodsManager::ItemTrashed));
        station->RegisterBurnCompleteCallback(
            Delegate<Ref<StationControl>>(this, &OnGoingFoodsManager::FoodItemBurned));
    }
}

// Works from the stationControls stored by Init rather than asking the level again, so the
// handlers are removed from the very stations they were added to.
void OnGoingFoodsManager::UnRegisterCallbacks() {
    auto game = GameManager::instance;
    if (!game) return;
    if (auto rules = game->levelDataHandler)
        rules->UnRegisterLevelResultCallback(Delegate<bool>(this, &OnGoingFoodsManager::FinalLevelResult));
    if (auto customers = game->customerHandler)
        customers->UnRegisterOrderServedCallback(
            CustomerHandler::ServedListener(this, &OnGoingFoodsManager::OnOrderServed));
    for (const auto& station : stationControls) {
        if (!station) continue;
        station->UnRegisterOnStationInteracted(
            Delegate<StationFoodData, Process>(this, &OnGoingFoodsManager::OnStationInteracted));
        station->UnRegisterOnFoodCreated(Delegate<StationFoodData>(this, &OnGoingFoodsManager::OnFoodCreated));
        station->UnRegisterItemPickedUpCallbackNew(
            Delegate<Ref<StationControl>, Ref<Food>>(this, &OnGoingFoodsManager::FoodItemPickedUp));
        station->UnRegisterTrashCompleteCallback(
            Delegate<Ref<StationControl>, Ref<Food>>(this, &OnGoingFoodsManager::ItemTrashed));
        station->UnRegisterBurnCompleteCallback(
            Delegate<Ref<StationControl>>(this, &OnGoingFoodsManager::FoodItemBurned));
    }
}

void OnGoingFoodsManager::FinalLevelResult(bool) {
    // This must come before the lists are cleared: it walks stationControls, and with an empty
    // list no station would be unregistered.
    UnRegisterCallbacks();
    stationControls = {};
    containerControls = {};
    inputAcceptorList = {};
    // Entries hold references to foods, so emptying the list lets go of them along with the level.
    // The outcome, won or lost, makes no difference here.
    onGoingFoodList = {};
}

void OnGoingFoodsManager::OnOrderServed(CustomerControl::CustomerFoodData served, Shared<Order>) {
    // Just the food matters for the list; the order it was served for is not used.
    OnGoingFoods::Served(onGoingFoodList, served._food);
}

void OnGoingFoodsManager::OnStationInteracted(StationFoodData data, Process process) {
    // Interacted reads the food's recipe progress directly, so a null food has to be stopped here.
    if (!data._food) return;
    // Without a station the time counts as 0, so an ending process is recorded as an instant one,
    // with sub-step 3 instead of 2.
    OnGoingFoods::Interacted(onGoingFoodList, _foodData, data._food, process,
                             data._station ? data._station->processTime : 0);
}

void OnGoingFoodsManager::OnFoodCreated(StationFoodData data) {
    // The new entry starts with both counters at 0 and no dish ID; these are filled in by later
    // station events.
    OnGoingFoods::Created(onGoingFoodList, data._food);
}

void OnGoingFoodsManager::FoodItemPickedUp(Ref<StationControl>, Ref<Food> food) {
    OnGoingFoods::PickedUp(onGoingFoodList, food);
}

void OnGoingFoodsManager::ItemTrashed(Ref<StationControl>, Ref<Food> food) {
    // The answer whether an entry was removed is not needed here: trashing a food that is not
    // listed leaves the list as it is.
    OnGoingFoods::Trashed(onGoingFoodList, food);
}

void OnGoingFoodsManager::FoodItemBurned(Ref<StationControl> station) {
    // The event names only the station, so Burned finds the entry through the food that the
    // station holds at that moment.
    OnGoingFoods::Burned(onGoingFoodList, station);
}
