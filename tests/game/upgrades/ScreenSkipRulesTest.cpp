/*
 * Checks the rules that decide whether the power-up screen may be skipped and which upgrade tab is
 * forced open. Both take a zero-based level index, while the data lists levels counted from one.
 * The second rule also reads the cuisine's saved place in the recommendations, and adds a place to
 * the caller's list when a listed level has none.
 */
#include "game/upgrades/screenskip/ScreenSkipRules.h"
#include "base/Json.h"

#include <gtest/gtest.h>

using namespace ScreenSkip;

TEST(ScreenSkipRulesTest, PowerUpScreenIsSkippedBeforeListedLevels) {
    ScreenSkipData data;
    data.powerUpSkipList = {1, 2};
    EXPECT_TRUE(ScreenSkipRules::CanSkipPowerupScreen(data, 0));
    EXPECT_TRUE(ScreenSkipRules::CanSkipPowerupScreen(data, 1));
    EXPECT_FALSE(ScreenSkipRules::CanSkipPowerupScreen(data, 2));
}

TEST(ScreenSkipRulesTest, ForcedUpgradeTabFollowsTheRecommendation) {
    // The tab stored with a listed level, here 3 or 1, does not decide the result: level index 4
    // is level 5, and with saved index 1 the answer is Interior, the tab of recommendations[1].
    auto data = FromJson<ScreenSkipData>(R"({"upgradeAppearData": [
        {"cuisineID": "W01_C01", "upgradeAppearLevels": [{"level": 5, "upgradeTab": 3}]},
        {"cuisineID": "W01_C01", "upgradeAppearLevels": [{"level": 7, "upgradeTab": 1}]}]})");
    auto market = FromJson<UI::UpgradeData>(R"({"recommendations": [{"itemID": "Grill", "upgradeTab": 0},
        {"itemID": "Table", "upgradeTab": 1}, {"itemID": "Poster", "upgradeTab": 2}]})");
    struct Case {
        const char* name;
        std::string cuisine;
        int levelIndex;
        int savedIndex; // -1: no saved position yet
        UpgradeTab expected;
    };
    const Case cases[] = {
        {"listed level, kitchen entry", "W01_C01", 4, 0, UpgradeTab::Kitchen},
        {"listed level, interior entry", "W01_C01", 4, 1, UpgradeTab::Interior},
        {"decor entry opens the kitchen", "W01_C01", 4, 2, UpgradeTab::Kitchen},
        {"finished path", "W01_C01", 4, 3, UpgradeTab::Kitchen},
        {"no position yet", "W01_C01", 4, -1, UpgradeTab::Kitchen},
        {"level not listed", "W01_C01", 5, 1, UpgradeTab::None},
        {"only the first entry counts", "W01_C01", 6, 1, UpgradeTab::None},
        {"other cuisine", "W01_C02", 4, 1, UpgradeTab::None},
    };
    for (const auto& c : cases) {
        List<SaveSpace::RecommendationData> positions;
        if (c.savedIndex >= 0) {
            positions.Add(SaveSpace::RecommendationData(c.cuisine));
            positions[0].recommIndex = c.savedIndex;
        }
        bool added = false;
        EXPECT_EQ(ScreenSkipRules::CanForceShowUpgradeScreen(data, c.cuisine, c.levelIndex, market, positions, added),
                  c.expected)
            << c.name;
        bool listed = c.expected != UpgradeTab::None;
        EXPECT_EQ(added, listed && c.savedIndex < 0) << c.name;
        // The condition groups as (savedIndex >= 0 || added) ? 1 : 0. A saved position is reused
        // and never doubled, so the list holds one at most.
        EXPECT_EQ(positions.Count(), c.savedIndex >= 0 || added ? 1 : 0) << c.name;
    }
}
