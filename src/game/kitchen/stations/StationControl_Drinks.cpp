/*
 * Starts new food on drink and side-dish stations, unless the tap is spent on handing over a
 * finished one. A start creates the food, lists it in currentBrew, marks a free stack slot as
 * busy, announces the food and finally enables the process component that takes over.
 */
#include "engine/animation/particles/ParticleSystem.h"
#include "engine/draw/SpriteRenderer.h"
#include "game/events/EventManager.h"
#include "game/kitchen/level/GameManager.h"
#include "game/kitchen/stations/StationControl.h"
#include "game/kitchen/stations/StationsHandler.h"
#include "game/kitchen/stations/food/ContainerControl.h"
#include "game/kitchen/stations/food/DrinkProcess.h"
#include "game/kitchen/stations/food/Food.h"

namespace {
Ref<ContainerControl> LastEmptySlot(const List<Ref<ContainerControl>>& slots) {
    Ref<ContainerControl> found;
    // There is no early exit, so the last empty slot wins: with Empty, Busy, Empty it is the
    // third. The result is null when no slot is empty.
    for (const auto& slot : slots)
        if (slot && slot->containerStatus == ContainerStatus::Empty) found = slot;
    return found;
}

// A station authored without pre-process pictures (or with fewer than its food levels) shows the food as it is.
void ShowPreProcess(StationControl& s, const Ref<Food>& item) {
    if (s.foodLevel < 0 || s.foodLevel >= s.preProcessSprite.Count()) return;
    item->EnableFood(0, s.preProcessSprite[s.foodLevel], "", "", 1);
}
} // namespace

void StationControl::DrinkStation() {
    if (stationStatus == StationStatus::Busy) return;
    bool combined = IsDrinkStationCombined();
    if (combined) {
        Ref<StationControl> full;
        // The first full drink station in the handler's order serves the tap, and it may be a
        // different station from this one.
        if (GameManager::instance && GameManager::instance->stationsHandler)
            for (const auto& s : GameManager::instance->stationsHandler->stationControls)
                if (s && s->stationType == StationType::DrinkStation && s->stationStatus == StationStatus::Full) {
                    full = s;
                    break;
                }
        auto empty = GetEmptyContainer();
        if (full && empty) {
            full->GetFoodFromStation(empty);
            return;
        }
        if (!IsBothDrinkEmpty()) return;
    } else {
        if (!ReadyForNewFood()) return;
    }
    auto slot = LastEmptySlot(stackContainers);
    // The count check guards the reads of containers[0] and containers[1] below; at food level 2
    // with a single entry, one drink is made in the station's own container.
    bool twoDrinks = EventManager::IsInsideEvent() && foodLevel >= 2 && containers.Count() >= 2;
    int count = twoDrinks ? 2 : 1;
    if (twoDrinks) drinksCounter = 2;
    // Only currentBrew starts afresh; foodDataObj and stationFoodDataList keep their earlier
    // entries.
    currentBrew.clear();
    for (int i = 0; i < count; ++i) {
        Ref<Object> place = twoDrinks ? containers[i].Container : container;
        // A free stack slot comes first as parent, then the external container of a combined
        // station, then the drink's own place.
        Ref<Object> parent = slot ? slot->ObjectRef() : (combined && externalContainer ? externalContainer : place);
        food = MakeFood(parent);
        // Without a loaded catalogue the food keeps the data it was made with.
        food->foodData = rawFoodData1 ? rawFoodData1 : food->foodData;
        foodDataObj.Add(food);
        currentBrew.Add(food);
        if (!preProcessSprite.empty()) {
            ShowPreProcess(*this, food);
        } else {
            // The OR adds this station's flag and keeps the process flags the food already has.
            food->processes = food->processes | station;
            food->SetScale(FoodLocation::Station, 1);
            food->SetYOffset(FoodLocation::Station);
            food->InitialiseFood();
        }
        stationFoodDataList.Add(StationFoodData{Ref(this), food});
    }
    if (slot) {
        slot->food = food;
        slot->containerStatus = ContainerStatus::Busy;
    }
    onFoodCreated(StationFoodData{Ref(this), food});
    if (auto brew = GetComponent<DrinkProcess>()) {
        // The slot is handed over before enabling, so the component has it from the moment it
        // runs; it is null when no slot was free.
        brew->container = slot;
        brew->SetEnabled(true);
    }
}

bool StationControl::ReadyForNewFood() {
    auto empty = GetEmptyContainer();
    // A handover returns false even though it may free the station, so one tap never both serves
    // and starts. A full station with no free hand also gives false, and its food stays.
    if (empty && stationStatus == StationStatus::Full) {
        GetFoodFromStation(empty);
        StopBurnProcess();
        return false;
    }
    return stationStatus == StationStatus::Empty;
}

void StationControl::SideDishStation() {
    if (!ReadyForNewFood()) return;
    auto slot = LastEmptySlot(stackContainers);
    food = MakeFood(slot ? slot->ObjectRef() : container);
    food->foodData = rawFoodData1 ? rawFoodData1 : food->foodData;
    // Assigning a one-element list replaces the foods of the previous run.
    currentBrew = {food};
    ShowPreProcess(*this, food);
    if (slot) {
        slot->food = food;
        slot->containerStatus = ContainerStatus::Busy;
    }
    onFoodCreated(StationFoodData{Ref(this), food});
    if (auto clock = GetComponent<SideDishProcess>()) {
        clock->container = slot;
        clock->SetEnabled(true);
    }
}
