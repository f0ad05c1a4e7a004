// Every cuisine that has a kitchen scene, built as the game builds it, against its description: the stations open
// and pay as described, each step of each dish is taken by its station, and every food picture is drawn.
#include "base/Json.h"
#include "base/Text.h"
#include "engine/animation/data/AnimationAssets.h"
#include "engine/assets/SceneLoader.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "game/kitchen/level/CuisineTables.h"
#include "game/kitchen/stations/KitchenFixture.h"
#include "game/kitchen/stations/food/FoodData.h"
#include "game/ui/framework/presentation/camera/CameraController.h"
#include "game/upgrades/market/UpgradeMarket.h"
#include "support/SceneSources.h"
#include "support/SourceFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>

namespace {

using testing_support::ReadSourceFile;

std::string Lower(std::string text) {
    for (auto& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

/// The cuisine ids (W02_C01 form) whose scene Game_W02C01_Scene exists, in order.
std::vector<std::string> CuisinesWithScenes() {
    std::string content = std::string(PANTROVA_SOURCE_DIR) + "/content";
    std::vector<std::string> ids;
    for (const auto& entry : std::filesystem::directory_iterator(content + "/cuisines")) {
        std::string folder = entry.path().filename().string();
        std::string id = folder;
        for (auto& c : id)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        std::string scene = "Game_" + id.substr(0, 3) + id.substr(4) + "_Scene";
        if (std::filesystem::exists(std::string(PANTROVA_SOURCE_DIR) + "/" + testing_support::SceneSourcePath(scene)))
            ids.push_back(id);
    }
    std::sort(ids.begin(), ids.end());
    return ids;
}

class KitchenScene : public KitchenTest, public testing::WithParamInterface<std::string> {
protected:
    KitchenScene() {
        std::string content = std::string(PANTROVA_SOURCE_DIR) + "/content";
        SceneLoader::SetContentFolder(content);
        testing_support::AddServedSceneSource();
        AnimationAssets::SetContentFolder(content);
        CuisineTables::SetContentFolder(content);
        id = GetParam();
        scene = "Game_" + id.substr(0, 3) + id.substr(4) + "_Scene";
        manager->foodData1 = FoodData::ReadCatalogue(id);
        Unload(); // a copy another test left behind
        SceneManager::LoadScene(scene, LoadSceneMode::Additive);
        for (int i = 0; i < 3; ++i)
            Engine::RunFrame(0.01f);
        registry->SetStationHandler();
        // Only this kitchen's stations, whose names start with its id: a kitchen another test loaded may linger.
        registry->stationControls.RemoveAll(
            [&](const Ref<StationControl>& s) { return !s || !s->stationData.stationName.starts_with(id + "_"); });
        description = ParseJson(ReadSourceFile("content/cuisines/" + Lower(id) + "/cuisine.json"));
    }
    // The next cuisine's kitchen is built on its own.
    ~KitchenScene() override { Unload(); }
    void Unload() {
        for (int copies = 0; copies < 4 && SceneManager::SceneByName(scene).IsValid(); ++copies) {
            auto unload = SceneManager::UnloadSceneAsync(scene);
            for (int i = 0; i < 10 && unload && !unload->IsDone(); ++i)
                Engine::RunFrame(0.01f);
        }
    }
    std::string id;
    std::string scene;
    JsonValue description;
};

TEST_P(KitchenScene, ItsStationsOpenAndPayAsTheDescriptionSays) {
    ASSERT_GT(registry->stationControls.Count(), 0);
    std::multiset<std::string> described, built;
    for (const auto& s : description["stations"].Items())
        if (s["type"].AsString() != "StorageStation")
            described.insert(Format("{0} {1} {2} opens at {3} pays {4} burns {5}", s["id"].AsString(),
                                    s["station"].AsString(), s["type"].AsString(), s["level"].AsInt(),
                                    s.Contains("coins") ? s["coins"].AsInt() : 0,
                                    s.Contains("burns") && s["burns"].AsBool()));
    for (const auto& station : registry->stationControls) {
        const auto& data = station->stationData;
        built.insert(Format("{0} {1} {2} opens at {3} pays {4} burns {5}", data.stationName, EnumName(data.station),
                            EnumName(data.stationType), data.GetUnlockAtLevel() + 1, data.foodLevels[0].earnCoin,
                            data.stationLevels[0].burnTime > 0));
    }
    EXPECT_EQ(built, described);
}

TEST_P(KitchenScene, EachStepOfEachDishIsTakenByItsStation) {
    for (const auto& dish : description["menu"].Items()) {
        Stations made{};
        StationType last = StationType::None;
        for (const auto& step : dish["steps"].Items()) {
            auto bit = ParseEnum<Stations>(step.AsString());
            bool any = false;
            for (const auto& station : registry->stationControls) {
                if (station->stationData.station != bit) continue;
                any = true;
                if (made != Stations{}) {
                    bool takes = false;
                    for (const auto& valid : station->stationData.validFoods)
                        takes = takes || valid.stations == made || valid.requireStationType == last;
                    EXPECT_TRUE(takes) << dish["food"].AsString() << ": " << station->stationData.stationName
                                       << " does not take " << FlagsText(made);
                }
                last = station->stationData.stationType;
            }
            EXPECT_TRUE(any) << dish["food"].AsString() << " needs " << step.AsString();
            made = made | bit;
        }
    }
}

// Every picture the catalogue names is drawn, and no two finished dishes share one, so each can be told apart in
// an order bubble.
TEST_P(KitchenScene, EveryFoodHasAPictureOfItsOwn) {
    std::set<std::string> drawn;
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(std::string(PANTROVA_SOURCE_DIR) + "/content/art"))
        if (entry.path().extension() == ".svg") drawn.insert(entry.path().stem().string());
    auto catalogue = FoodData::ReadCatalogue(id);
    ASSERT_TRUE(catalogue);
    EXPECT_TRUE(drawn.count(catalogue->burnSprite)) << catalogue->burnSprite;
    std::map<std::string, std::string> dishOf;
    for (const auto& food : catalogue->foodInfos)
        for (const auto& layer : food.foodSpriteLayers)
            for (const auto& sprite : layer.foodUpgradeData.offStationSprites) {
                EXPECT_TRUE(drawn.count(sprite)) << food.foodName << " is drawn as " << sprite << ", which is missing";
                auto [at, added] = dishOf.emplace(sprite, food.foodName);
                EXPECT_TRUE(added || at->second == food.foodName)
                    << food.foodName << " and " << at->second << " look the same (" << sprite << ")";
            }
}

// The market reads with the game's reader (one value of the wrong kind empties it) and sells only stations of this
// kitchen, each item opening no earlier than the first of its stations.
TEST_P(KitchenScene, ItsMarketReadsAndSellsItsOwnStations) {
    std::map<std::string, int> opens;
    for (const auto& s : description["stations"].Items())
        if (!opens.count(s["id"].AsString())) opens[s["id"].AsString()] = static_cast<int>(s["level"].AsInt()) - 1;
    auto market = FromJson<UI::UpgradeMarket>(ReadSourceFile("content/upgrades/" + id + "_UpgradeMarketData.json"));
    EXPECT_EQ(market.cuisineID, id);
    ASSERT_TRUE(market.upgradeJson);
    EXPECT_FALSE(market.upgradeJson->kitchenUpgradeItems.empty());
    for (const auto& item : market.upgradeJson->kitchenUpgradeItems) {
        int first = 1 << 20;
        std::stringstream names(item.itemID);
        for (std::string name; std::getline(names, name, ',');) {
            ASSERT_TRUE(opens.count(name)) << item.nameKey << " sells " << name << ", which this kitchen lacks";
            first = std::min(first, opens[name]);
        }
        EXPECT_GE(item.unlockAtLevel, first) << item.nameKey << " opens before its stations";
    }
}

// A station takes nothing the catalogue cannot show: what it makes of each food it accepts has an entry.
TEST_P(KitchenScene, WhatEachStationMakesHasACatalogueEntry) {
    auto catalogue = FoodData::ReadCatalogue(id);
    ASSERT_TRUE(catalogue);
    for (const auto& station : registry->stationControls)
        for (const auto& valid : station->stationData.validFoods) {
            if (valid.stations == Stations{}) continue;
            Stations made = valid.stations | station->stationData.station;
            EXPECT_GE(catalogue->FirstIndexByProcess(made), 0)
                << station->stationData.stationName << " makes " << FlagsText(made) << ", which the catalogue lacks";
        }
}

// On the widest screen the kitchen view and the restaurant view are as wide as the room and the front. A camera
// glide ends up to 0.1 short of its preset, so each view also holds from that far off: the kitchen, seen from 0.1
// towards the restaurant, shows its own room to the edge and nothing of the front; the hub, seen from 0.1 towards
// the kitchen, shows the front to the edge. Widths are read from the scene (tiled parts) and from the front's
// picture (100 authored px a unit, drawn about its centre).
TEST_P(KitchenScene, NeitherViewShowsAnEdgeOfTheOtherOnTheWidestScreen) {
    constexpr float shortOfPreset = 0.1f, halfWidth = 5.4f * 20 / 9;
    Ref<Object> camera, front, floor, counter;
    for (const auto& root : SceneManager::SceneByName(scene).RootObjects()) {
        if (root->Name() == "Main Camera") camera = root;
        if (root->Name() == "Restaurant") front = root->FindChild("Front");
        if (root->Name() == "Room") {
            floor = root->FindChild("Floor");
            counter = root->FindChild("CounterFront");
        }
    }
    ASSERT_TRUE(camera && front && floor && counter);
    auto controller = camera->GetComponent<CameraController>();
    ASSERT_TRUE(controller);
    auto wide = controller->settings.GetSettingFor(false, RatioSetting::S20_9, id);
    auto tiledRight = [](const Ref<Object>& o) {
        return o->transform().Position().x +
               o->GetComponent<SpriteRenderer>()->size.x / 2 * o->transform().LossyScale().x;
    };
    float pictureWidth = 0;
    std::string picture = front->GetComponent<SpriteRenderer>()->sprite + ".svg";
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(std::string(PANTROVA_SOURCE_DIR) + "/content/art"))
        if (entry.path().filename() == picture) {
            std::string svg = ReadSourceFile(std::filesystem::relative(entry.path(), PANTROVA_SOURCE_DIR).string());
            auto at = svg.find("width=\"");
            ASSERT_NE(at, std::string::npos) << picture;
            pictureWidth = std::stof(svg.substr(at + 7)) / 100;
        }
    ASSERT_GT(pictureWidth, 0) << picture;
    float frontLeft = front->transform().Position().x - pictureWidth / 2 * front->transform().LossyScale().x;
    float kitchenEdge = wide.GetClampedPosition(wide.kitchenInitial).x + shortOfPreset + halfWidth;
    float hubEdge = wide.GetClampedPosition(wide.restrauntInitial).x - shortOfPreset - halfWidth;
    EXPECT_LT(kitchenEdge, frontLeft);
    EXPECT_GE(tiledRight(floor), kitchenEdge);
    EXPECT_GE(tiledRight(counter), kitchenEdge);
    EXPECT_LE(tiledRight(counter), hubEdge); // the counter is drawn over the front
    EXPECT_LE(frontLeft, hubEdge);
}

INSTANTIATE_TEST_SUITE_P(Cuisines, KitchenScene, testing::ValuesIn(CuisinesWithScenes()),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

} // namespace
