#pragma once
#include "base/Containers.h"
#include "game/kitchen/customers/CustomerHandler.h"
#include "game/kitchen/level/GameManager.h"
#include "game/kitchen/level/LevelDataHandler.h"
#include "game/kitchen/stations/StationControl.h"
#include "game/kitchen/stations/food/ContainerControl.h"

namespace DynamicHintRule {

/// The level's stations and storage containers, and both together as the objects a tap reaches; all empty
/// without a level.
struct KitchenStations {
    List<Ref<StationControl>> stations;
    List<Ref<ContainerControl>> containers;
    List<Ref<ABaseStation>> inputAcceptors;
};

KitchenStations Stations();

/// Adds (`on`) or removes a hint's handlers of what happens to an item on the stations and containers: placed on
/// or picked up from a station, trashed, burnt, and picked from or put on a container.
template <class Hint>
void WatchItems(Hint* hint, const List<Ref<StationControl>>& stations, const List<Ref<ContainerControl>>& containers,
                bool on) {
    using StationItem = Delegate<Ref<StationControl>, Ref<Food>>;
    const StationItem placed(hint, &Hint::FoodItemPlaced);
    const StationItem pickedUp(hint, &Hint::FoodItemPickedUp);
    const StationItem trashed(hint, &Hint::ItemTrashed);
    const Delegate<Ref<StationControl>> burned(hint, &Hint::FoodItemBurned);
    const Delegate<Ref<Food>> fromStorage(hint, &Hint::FoodItemPickedFromStorage);
    const Delegate<Ref<Food>> onStorage(hint, &Hint::FoodItemPlacedOnStorage);
    for (const auto& station : stations) {
        if (!station) continue;
        if (on) {
            station->RegisterItemPlacedCallbackNew(placed);
            station->RegisterItemPickedUpCallbackNew(pickedUp);
            station->RegisterTrashCompleteCallback(trashed);
            station->RegisterBurnCompleteCallback(burned);
        } else {
            station->UnRegisterItemPlacedCallbackNew(placed);
            station->UnRegisterItemPickedUpCallbackNew(pickedUp);
            station->UnRegisterTrashCompleteCallback(trashed);
            station->UnRegisterBurnCompleteCallback(burned);
        }
    }
    for (const auto& container : containers) {
        if (!container) continue;
        if (on) {
            container->RegisterFoodItemPicked(fromStorage);
            container->RegisterFoodItemPlaced(onStorage);
        } else {
            container->UnRegisterFoodItemPicked(fromStorage);
            container->UnRegisterFoodItemPlaced(onStorage);
        }
    }
}

/// Adds (`on`) or removes a hint's handlers of the level's course: the game paused and resumed, the level's result
/// as the tutorials hear it and as it is final, and an order served.
template <class Hint>
void WatchLevel(Hint* hint, GameManager& game, bool on) {
    const Delegate<> paused(hint, &Hint::OnGamePaused);
    const Delegate<> resumed(hint, &Hint::OnGameResumed);
    const Delegate<bool, bool> result(hint, &Hint::Normal_LevelResultNew);
    const Delegate<bool> finalResult(hint, &Hint::FinalLevelResult);
    const CustomerHandler::ServedListener served(hint, &Hint::OnOrderServed);
    if (on) {
        game.RegisterGamePausedCallback(paused);
        game.RegisterGameResumedCallback(resumed);
    } else {
        game.UnRegisterGamePausedCallback(paused);
        game.UnRegisterGameResumedCallback(resumed);
    }
    if (auto rules = game.levelDataHandler) {
        if (on) {
            rules->RegisterLevelResultCallbackForTutorial(result);
            rules->RegisterLevelResultCallback(finalResult);
        } else {
            rules->UnRegisterLevelResultCallbackForTutorial(result);
            rules->UnRegisterLevelResultCallback(finalResult);
        }
    }
    if (auto customers = game.customerHandler) {
        if (on)
            customers->RegisterOrderServedCallback(served);
        else
            customers->UnRegisterOrderServedCallback(served);
    }
}

} // namespace DynamicHintRule
