// The pictures of every cuisine that has a kitchen scene: every sprite its catalogue names is drawn, and no two
// finished dishes share one, so each can be told apart in an order bubble.
#include "game/kitchen/level/CuisineTables.h"
#include "game/kitchen/stations/food/FoodData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

namespace {

/// The cuisine ids (W02_C01 form) whose scene Game_W02C01_Scene exists, in order.
std::vector<std::string> CuisinesWithScenes() {
    std::string content = std::string(PANTROVA_SOURCE_DIR) + "/content";
    std::vector<std::string> ids;
    for (const auto& entry : std::filesystem::directory_iterator(content + "/cuisines")) {
        std::string id = entry.path().filename().string();
        for (auto& c : id)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        if (std::filesystem::exists(content + "/scenes/Game_" + id.substr(0, 3) + id.substr(4) + "_Scene.yaml"))
            ids.push_back(id);
    }
    std::sort(ids.begin(), ids.end());
    return ids;
}

class KitchenArt : public testing::TestWithParam<std::string> {};

TEST_P(KitchenArt, EveryFoodHasAPictureOfItsOwn) {
    std::set<std::string> drawn;
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(std::string(PANTROVA_SOURCE_DIR) + "/content/art"))
        if (entry.path().extension() == ".svg") drawn.insert(entry.path().stem().string());
    CuisineTables::SetContentFolder(std::string(PANTROVA_SOURCE_DIR) + "/content");
    auto catalogue = FoodData::ReadCatalogue(GetParam());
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

INSTANTIATE_TEST_SUITE_P(Cuisines, KitchenArt, testing::ValuesIn(CuisinesWithScenes()),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

} // namespace
