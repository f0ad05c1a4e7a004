#pragma once
#include "base/Containers.h"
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

} // namespace DynamicHintRule
