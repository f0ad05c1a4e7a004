/*
 * Walks the recommendation path of a small market. The path is a list of entries in the upgrade
 * data, and the saved recommIndex points at the current one. RecommendationLogic compares that
 * entry with the items to decide whether one is recommended, advances the index, and repairs it
 * when the entry is already passed. RecommendIconShow uses the same index and also asks whether
 * the item is unlocked at the given level. Tests build a fresh market and change its levels by
 * hand, so no player save is involved.
 */
#include "game/upgrades/screen/RecommendIconShow.h"
#include "game/upgrades/screen/UpgradeRecommendation.h"

#include <gtest/gtest.h>

using namespace UI;

namespace {

// The level holds the steps bought and the total, and the list of upgrades is sized to the same
// total so the two agree.
UpgradeItem Item(std::string id, int station, int food, int steps, int level, bool delivering = false) {
    UpgradeItem item;
    item.itemID = std::move(id);
    item.stationLevelIncrement = station;
    item.foodLevelIncIncrement = food;
    item.upgrades.resize(steps);
    item.upgradeLevel = {level, steps};
    item.ifDelivering = delivering;
    return item;
}

// Here the level is the number of steps already bought when the entry is due: 0 recommends the
// first step, 1 the second.
UpgradeRecommendation Entry(std::string id, UpgradeTab tab, int level, int station = 0, int food = 0) {
    return {std::move(id), tab, level, station, food};
}

// Grill station (1/0) at level 0, grill food (0/1) at level 1, a table not owned.
UpgradeData Market() {
    UpgradeData data;
    // Both kitchen items share the id "Grill", so only their station and food increments tell them
    // apart.
    data.kitchenUpgradeItems = {Item("Grill", 1, 0, 2, 0), Item("Grill", 0, 1, 2, 1)};
    data.interiorUpgradeItems = {Item("Table", 0, 0, 1, 0)};
    // By index, the path is: 0 the station's first step, 1 the table, 2 the food's second step, 3
    // a poster, 4 the station's second step.
    data.recommendations = {Entry("Grill", UpgradeTab::Kitchen, 0, 1, 0), Entry("Table", UpgradeTab::Interior, 0),
                            Entry("Grill", UpgradeTab::Kitchen, 1, 0, 1), Entry("Poster", UpgradeTab::Decor, 0),
                            Entry("Grill", UpgradeTab::Kitchen, 1, 1, 0)};
    return data;
}

} // namespace

TEST(RecommendationTest, OnlyTheEntrysOwnItemAndStepIsRecommended) {
    UpgradeData data = Market();
    SaveSpace::RecommendationData saved("W01_C01");
    const auto& station = data.kitchenUpgradeItems[0];
    const auto& food = data.kitchenUpgradeItems[1];
    EXPECT_TRUE(RecommendationLogic::CheckIfRecommended(data, saved, UpgradeTab::Kitchen, station));
    // The food has the same id as the current entry but other increments, so it must not match.
    EXPECT_FALSE(RecommendationLogic::CheckIfRecommended(data, saved, UpgradeTab::Kitchen, food));
    EXPECT_FALSE(RecommendationLogic::CheckIfRecommended(data, saved, UpgradeTab::Interior, station));
    saved.recommIndex = 2;
    EXPECT_TRUE(RecommendationLogic::CheckIfRecommended(data, saved, UpgradeTab::Kitchen, food));
    // The result is the item's position in the tab's list, where the food is second. It is not the
    // index on the path.
    EXPECT_EQ(RecommendationLogic::RecoIndex(data, saved, UpgradeTab::Kitchen), 1);
    saved.recommIndex = 3; // a decor entry: nothing in the lists
    EXPECT_FALSE(RecommendationLogic::CheckIfRecommended(data, saved, UpgradeTab::Kitchen, food));
    // With no match the position falls back to 0, so 0 alone does not prove that the first item is
    // recommended.
    EXPECT_EQ(RecommendationLogic::RecoIndex(data, saved, UpgradeTab::Kitchen), 0);
    // An index past the five entries yields null instead of reading outside the list.
    saved.recommIndex = 99;
    EXPECT_EQ(RecommendationLogic::Current(data, saved), nullptr);
}

TEST(RecommendationTest, FullyUpgradedItemClampsToItsLastStep) {
    UpgradeData data = Market();
    // Two of two steps are bought, while entry 4 asks for level 1. The item's level is clamped to
    // its last step, 1, and therefore still matches.
    data.kitchenUpgradeItems[0].upgradeLevel.current = 2;
    SaveSpace::RecommendationData saved("W01_C01");
    saved.recommIndex = 4;
    EXPECT_TRUE(RecommendationLogic::CheckIfRecommended(data, saved, UpgradeTab::Kitchen, data.kitchenUpgradeItems[0]));
    RecommendationLogic::IncorrectRecommendationFix(data, saved);
    // The repair does not clamp: it treats the entry as passed and moves to 5, one past the end,
    // which means that no recommendation is left.
    EXPECT_EQ(saved.recommIndex, 5);
}

// An advance leaves the current entry and goes on over entries whose step is bought or under
// delivery. In the fourth row it starts at the table (1), passes the food entry (2) because the
// food is at level 2 and not 1, and stops at decor (3). A repair may stay where it is, and moves
// only when the current entry is passed.
TEST(RecommendationTest, AdvanceAndRepairSkipPassedEntriesAndStopAtDecor) {
    struct Case {
        const char* name;
        int start;
        int tableLevel;
        bool tableDelivering;
        int foodLevel;
        bool repair;
        int expected;
    };
    const Case cases[] = {
        {"advance to an open interior step", 0, 0, false, 1, false, 1},
        {"advance skips an owned table", 0, 1, false, 1, false, 2},
        {"advance skips a table under delivery", 0, 0, true, 1, false, 2},
        {"food entry passed too: stop at decor", 1, 1, false, 2, false, 3},
        {"decor stays current", 3, 0, false, 1, true, 3},
        {"repair leaves an open entry", 1, 0, false, 1, true, 1},
        {"repair passes a delivering entry", 1, 0, true, 1, true, 2},
    };
    for (const auto& c : cases) {
        UpgradeData data = Market();
        data.interiorUpgradeItems[0].upgradeLevel.current = c.tableLevel;
        data.interiorUpgradeItems[0].ifDelivering = c.tableDelivering;
        data.kitchenUpgradeItems[1].upgradeLevel.current = c.foodLevel;
        SaveSpace::RecommendationData saved("W01_C01");
        saved.recommIndex = c.start;
        if (c.repair)
            RecommendationLogic::IncorrectRecommendationFix(data, saved);
        else
            RecommendationLogic::GoToNextRecommendation(data, saved);
        EXPECT_EQ(saved.recommIndex, c.expected) << c.name;
    }
}

TEST(RecommendationTest, EntryNamingNoItemStopsTheAdvance) {
    UpgradeData data = Market();
    // The unknown item takes index 1, directly after the current entry. The advance stops on it
    // rather than skipping to the table behind it.
    data.recommendations.insert(data.recommendations.begin() + 1, Entry("Missing", UpgradeTab::Interior, 0));
    SaveSpace::RecommendationData saved("W01_C01");
    RecommendationLogic::GoToNextRecommendation(data, saved);
    EXPECT_EQ(saved.recommIndex, 1);
}

TEST(RecommendationTest, TheIconShowsWhileTheRecommendedItemIsUnlocked) {
    UpgradeData data = Market();
    data.interiorUpgradeItems[0].unlockAtLevel = 6;
    // Appended as entry 5, it shares the id "Grill" but has increments 2 and 2, which neither
    // kitchen item has.
    data.recommendations.Add(Entry("Grill", UpgradeTab::Kitchen, 0, 2, 2));
    struct Case {
        int index, level;
        bool shown;
    } cases[] = {
        {0, 0, true},  // the grill station, unlocked from the start
        {1, 5, false}, // the table unlocks at level index 6
        {1, 6, true},  //
        {3, 9, false}, // a decor entry shows nothing
        {5, 9, false}, // no kitchen item has these increments
        {6, 9, false}, // past the end of the path
    };
    for (const auto& c : cases) {
        SaveSpace::RecommendationData saved("W01_C01");
        // Item levels stay as Market sets them, so the path index and the player's level alone
        // decide these results.
        saved.recommIndex = c.index;
        EXPECT_EQ(RecommendIconShow::CheckIfRecommended(data, saved, c.level), c.shown) << c.index << " " << c.level;
    }
}
