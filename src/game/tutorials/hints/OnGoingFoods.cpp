/*
 * Carries the entries of a caller's list from a food's creation to its end. Created appends an
 * entry, Interacted and PickedUp advance it, Burned resets it but leaves it listed, and Trashed
 * and Served take it out. Apart from Created, an event for a food without an entry changes
 * nothing.
 */
#include "game/tutorials/hints/OnGoingFoods.h"

#include "game/kitchen/stations/StationControl.h"
#include "game/kitchen/stations/food/Food.h"
#include "game/kitchen/stations/food/FoodData.h"

namespace OnGoingFoods {
namespace {

// Food items are told apart by their object names, which the stations make unique within a level.
bool SameFood(const Ref<Food>& a, const Ref<Food>& b) {
    // Two null foods do not count as the same food.
    return a && b && a->ObjectRef()->Name() == b->ObjectRef()->Name();
}

} // namespace

void Created(List<OnGoingFoodList>& list, const Ref<Food>& food) {
    OnGoingFoodList entry;
    entry._ogfFood = food;
    list.Add(entry);
}

void Interacted(List<OnGoingFoodList>& list, const FoodData& catalogue, const Ref<Food>& food, Process process,
                float processTime) {
    for (auto& entry : list) {
        if (!SameFood(entry._ogfFood, food)) continue;
        // The loop runs to the end, so the last matching dish wins. When no recipe equals the
        // finished stations, the entry keeps the ID it had.
        for (const auto& info : catalogue.foodInfos)
            if (info.foodRecipeSequence == food->foodProcessStateEnd) entry._ogfOrderID = info.foodID;
        entry._ogfRecipeProgressStart = food->foodProcessStateStart;
        entry._ogfRecipeProgressEnd = food->foodProcessStateEnd;
        // An end with a process time of 5 sets sub-step 2, and one with time 0 sets 3; both add
        // one step. Other process values leave the counters alone.
        if (process == Process::END) {
            ++entry._ogfStepCounter;
            entry._ogfSubStepCounter = processTime > 0 ? 2 : 3;
        } else if (process == Process::START) {
            entry._ogfSubStepCounter = 1;
        }
        // This only ever sets the flag; Burned is what clears it.
        if (food->foodStatus == FoodState::ReadyToServe) entry._ogfIsReadyToServe = true;
    }
}

void PickedUp(List<OnGoingFoodList>& list, const Ref<Food>& food) {
    for (auto& entry : list)
        if (SameFood(entry._ogfFood, food)) entry._ogfSubStepCounter = 3;
}

bool Trashed(List<OnGoingFoodList>& list, const Ref<Food>& food) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (!SameFood(list[i]._ogfFood, food)) continue;
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        // Returning right after the erase matters, since the later entries have moved down by one
        // index.
        return true;
    }
    return false;
}

void Burned(List<OnGoingFoodList>& list, const Ref<StationControl>& station) {
    if (!station || !station->food) return;
    for (auto& entry : list) {
        // Here the handle itself is compared, not the object name as in the other updates.
        if (!entry._ogfFood.SameAs(station->food)) continue;
        entry._ogfStepCounter = 0;
        entry._ogfSubStepCounter = 0;
        // This ID is the mark AnyBurned looks for. The entry stays in the list until the food is
        // trashed or served.
        entry._ogfOrderID = burnedFoodID;
        entry._ogfIsReadyToServe = false;
        entry._ogfRecipeProgressStart.clear();
        entry._ogfRecipeProgressEnd.clear();
        return;
    }
}

void Served(List<OnGoingFoodList>& list, const Ref<Food>& food) {
    // Unlike Trashed, this removes every entry of the food.
    std::erase_if(list, [&](const OnGoingFoodList& entry) { return SameFood(entry._ogfFood, food); });
}

bool AnyBurned(const List<OnGoingFoodList>& list) {
    for (const auto& entry : list)
        if (entry._ogfOrderID == burnedFoodID) return true;
    return false;
}

} // namespace OnGoingFoods
