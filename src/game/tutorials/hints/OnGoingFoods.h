#pragma once
#include "base/Containers.h"
#include "engine/scene/Object.h"
#include "game/kitchen/stations/StationEnums.h"

#include <string>

class Food;
class FoodData;
class StationControl;

/// One food item made on a station while the level runs: how far it has come and whether it burnt.
struct OnGoingFoodList {
    /// The catalogue dish whose recipe equals the finished stations, or "burned_food".
    std::string _ogfOrderID;
    Ref<Food> _ogfFood;
    int _ogfStepCounter = 0;
    /// 0 nothing yet (or burnt), 1 a process started, 2 a timed process ended on its station, 3 an instant process
    /// ended or the chef picked the food up.
    int _ogfSubStepCounter = 0;
    bool _ogfIsReadyToServe = false;
    std::string _ogfRecipeProgressStart;
    std::string _ogfRecipeProgressEnd;
};

/// The update rules of a list of foods in progress; every tracker of the list applies the same rules.
namespace OnGoingFoods {

inline const std::string burnedFoodID = "burned_food";

void Created(List<OnGoingFoodList>& list, const Ref<Food>& food);
void Interacted(List<OnGoingFoodList>& list, const FoodData& catalogue, const Ref<Food>& food, Process process,
                float processTime);
void PickedUp(List<OnGoingFoodList>& list, const Ref<Food>& food);
/// Removes the first entry of the food; answers whether one was removed.
bool Trashed(List<OnGoingFoodList>& list, const Ref<Food>& food);
void Burned(List<OnGoingFoodList>& list, const Ref<StationControl>& station);
void Served(List<OnGoingFoodList>& list, const Ref<Food>& food);
bool AnyBurned(const List<OnGoingFoodList>& list);

} // namespace OnGoingFoods
