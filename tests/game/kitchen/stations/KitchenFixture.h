/*
 * Builds a small kitchen in memory, so that station tests need no scene or content files. The
 * constructor fills a catalogue, makes a food template and hands both to the level manager, then
 * creates the station registry and two hands. Tests add stations and foods through the helpers,
 * which connect them to these shared objects. Catalogue entries should be added before a food or
 * station has to look them up.
 */
#pragma once
#include "engine/draw/SpriteRenderer.h"
#include "game/kitchen/level/LevelRulesFixture.h"
#include "game/kitchen/stations/BurnProcess.h"
#include "game/kitchen/stations/ProcessControl.h"
#include "game/kitchen/stations/StationControl.h"
#include "game/kitchen/stations/StationsHandler.h"
#include "game/kitchen/stations/food/ContainerControl.h"
#include "game/kitchen/stations/food/Food.h"

/// A kitchen with a food template, a small catalogue, a station registry and the chef's two hands. Stations are
/// made by `AddStation`; every station sees the two hands.
class KitchenTest : public LevelRulesTest {
protected:
    KitchenTest() {
        catalogue = MakeShared<FoodData>();
        catalogue->burnSprite = "food_burnt";
        // The order matters to tests that address entries by index: Fish is 0, GrilledFish 1 and
        // LemonFish 2.
        AddEntry("Fish", "Station01", Stations::Station01, "fish_raw");
        AddEntry("GrilledFish", "Station01,Station02", Stations::Station01 | Stations::Station02, "fish_grilled");
        AddEntry("LemonFish", "Station01, Station02, Station03",
                 Stations::Station01 | Stations::Station02 | Stations::Station03, "fish_lemon");
        manager->foodData1 = catalogue;

        // Every food is instantiated from this template. Its `Food` refers to a child object and
        // that child's renderer, the one sprite layer the tests read as `spriteRenderers[0]`.
        foodTemplate = Object::CreateTemplate("FoodTemplate");
        auto picture = Object::Create("Sprite", foodTemplate);
        auto layer = picture->AddComponent<SpriteRenderer>();
        auto food = foodTemplate->AddComponent<Food>();
        food->spriteFood = picture;
        food->spriteRenderers.Add(layer);
        manager->foodPref = foodTemplate;

        registry = kitchen->AddComponent<StationsHandler>();
        manager->stationsHandler = registry;
        for (int i = 0; i < 2; ++i) {
            auto hand = Object::Create("Hand" + std::to_string(i), kitchen);
            hands.Add(hand->AddComponent<ContainerControl>());
            hands.back()->type = StationType::None;
        }
        manager->isGameStart = true;
    }
    // The template is not created under `kitchen`, so it is destroyed explicitly.
    ~KitchenTest() override { DestroyImmediate(foodTemplate); }

    // The recipe text and the process bits are passed separately and not compared, so the caller
    // has to keep them in agreement. Lookups by process use the bits.
    void AddEntry(const std::string& name, const std::string& recipe, Stations process, const std::string& sprite) {
        FoodInfo info;
        info.foodName = name;
        info.foodID = name + "_id";
        info.foodRecipeSequence = recipe;
        info.orderType = OrderType::MainDish;
        info.foodProcess = process;
        FoodSpriteLayer layer;
        layer.foodUpgradeData.stations = Stations::Station01;
        layer.foodUpgradeData.offStationSprites = {sprite};
        // The same picture serves on and off the station, so a test can expect one sprite name
        // wherever the food is.
        layer.foodUpgradeData.onStationSprites = {sprite};
        info.foodSpriteLayers.Add(layer);
        catalogue->foodInfos.Add(info);
    }

    /// A station of the given kind with one level and its clocks; `valid` foods are accepted.
    Ref<StationControl> AddStation(StationType type, Stations bit, float processTime, float burnTime,
                                   List<ValidFood> valid = {}, int earnCoin = 0) {
        auto object = Object::Create(EnumName(bit), kitchen);
        // The object stays inactive while its components and data are put together. Activating it
        // earlier could let the station start up without its levels, hands or container.
        object->SetActive(false);
        auto station = object->AddComponent<StationControl>();
        station->stationData.stationName = "W01_C01_" + EnumName(bit);
        station->stationData.station = bit;
        station->stationData.stationType = type;
        station->stationData.validFoods = valid;
        // The first level holds the given times. Tests that need upgrades append further levels
        // after the call.
        station->stationData.stationLevels.Add(StationLevel{processTime, burnTime, "", 0});
        station->stationData.foodLevels.Add(FoodLevel{earnCoin});
        station->chefHands = hands;
        station->container = Object::Create("Container", object);
        // Each station gets both a processing and a burn clock, disabled at first, whatever its
        // type. Drink and side dish processes are added by the tests that need them.
        auto clock = object->AddComponent<ProcessControl>();
        clock->SetEnabled(false);
        auto burn = object->AddComponent<BurnProcess>();
        burn->SetEnabled(false);
        object->SetActive(true);
        registry->stationControls.Add(station);
        // One frame passes before the station is returned, so the caller does not tap it in the
        // frame in which it was activated.
        Engine::RunFrame(0.01f);
        return station;
    }

    /// Puts a new food with this process set into a hand.
    Ref<Food> GiveHand(int index, Stations process, int coins = 0) {
        auto made = Instantiate(foodTemplate, kitchen);
        made->SetActive(true);
        auto food = made->GetComponent<Food>();
        food->foodData = catalogue;
        // The catalogue and the process set must be in place before `Hold`, because the size of a
        // food in the hand is looked up by its process set.
        food->processes = process;
        food->earnCoin = coins;
        hands[index]->Hold(food, FoodLocation::Hand);
        return food;
    }

    // Accepts exactly this combination of processes as the entry's food, with no particular
    // station type attached.
    static ValidFood Accepts(Stations process) { return ValidFood{process, StationType::None}; }

    Shared<FoodData> catalogue;
    Ref<Object> foodTemplate;
    Ref<StationsHandler> registry;
    List<Ref<ContainerControl>> hands;
};
