/*
 * Checks shipped content rather than code: the food catalogue of W01_C01 is read once per test and
 * compared with the level table of the same name and with its own recipes. One test goes from
 * table to catalogue and back through the process set, the other walks each recipe station by
 * station. A wrong name or a gap in the content files therefore fails here, before a level needs
 * the food.
 */
#include "game/kitchen/level/CuisineTables.h"
#include "game/kitchen/stations/food/FoodData.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>

namespace {

/// The first cuisine's shipped catalogue against its level table.
class ShippedCatalogue : public testing::Test {
protected:
    ShippedCatalogue() {
        CuisineTables::SetContentFolder(std::string(PANTROVA_SOURCE_DIR) + "/content");
        catalogue = FoodData::ReadCatalogue("W01_C01");
    }
    Shared<FoodData> catalogue;
};

TEST_F(ShippedCatalogue, EveryOrderAndPreplacedFoodOfTheLevelTableIsInTheCatalogue) {
    ASSERT_TRUE(catalogue);
    auto table = CuisineTables::ReadTable("W01_C01", false);
    if (!table) GTEST_FAIL() << "the shipped level table is missing";
    std::istringstream lines(*table);
    std::string line;
    // The first line is read and dropped, so column titles never end up among the food names.
    std::getline(lines, line);
    std::set<std::string> names;
    while (std::getline(lines, line)) {
        List<std::string> cells;
        std::stringstream row(line);
        for (std::string cell; std::getline(row, cell, ',');)
            cells.Add(cell);
        // Columns count from 0, and a row may be shorter than the list: with 20 cells only 17, 18
        // and 19 are read. Empty cells and the text NULL name no food.
        for (int column : {17, 18, 19, 20, 21, 33, 34, 35, 37})
            if (column < cells.Count() && cells[column] != "NULL" && !cells[column].empty())
                names.insert(cells[column]);
    }
    ASSERT_FALSE(names.empty());
    for (const auto& name : names) {
        auto order = catalogue->GetOrderByName(name);
        ASSERT_TRUE(order) << name;
        // The way back goes through the process set, so two differently named dishes with the same
        // set would make one of them fail here.
        EXPECT_EQ(catalogue->GetOrderByProcess(ParseEnum<Stations>(order->recipe))->orderName, name);
    }
}

TEST_F(ShippedCatalogue, EverySetOfProcessesOnTheWayToADishHasAnEntryWithAPicture) {
    ASSERT_TRUE(catalogue);
    for (const auto& info : catalogue->foodInfos) {
        auto recipe = ParseEnum<Stations>(info.foodRecipeSequence);
        EXPECT_EQ(recipe, info.foodProcess) << info.foodName;
        // Every prefix of the recipe in its order of stations is a food the chef can hold.
        Stations prefix{};
        std::stringstream steps(info.foodRecipeSequence);
        for (std::string step; std::getline(steps, step, ',');) {
            std::erase(step, ' ');
            // For "Station01, Station03" the loop looks up Station01 first and then Station01 with
            // Station03.
            prefix = prefix | ParseEnum<Stations>(step);
            int at = catalogue->FirstIndexByProcess(prefix);
            ASSERT_GE(at, 0) << info.foodName << " needs " << FlagsText(prefix);
            for (const auto& layer : catalogue->foodInfos[at].foodSpriteLayers)
                EXPECT_FALSE(layer.foodUpgradeData.offStationSprites.empty()) << info.foodName;
        }
    }
}

} // namespace
