/*
 * Pins the lookups of the event upgrade table, including the answers for levels and items that it
 * does not hold.
 */
#include "game/kitchen/stations/EventItemUpgradeData.h"

#include <gtest/gtest.h>

namespace {

// Two rows share the item name on purpose, which shows whether a lookup stops at the first row or
// goes on to the second.
EventItemUpgradeData Table() {
    EventItemUpgradeData data;
    data.eventLevelUpgradeData.Add(EventLevelUpgradeData{"Grill", 3, {{1, 0}, {2, 1}, {5, 2}}});
    data.eventLevelUpgradeData.Add(EventLevelUpgradeData{"Grill", 9, {{4, 7}}});
    return data;
}

TEST(EventItemUpgrade, LookupsReadTheRowsOfTheItem) {
    auto data = Table();
    EXPECT_EQ(data.GetEventItemUnlockLevel("Grill"), 3);
    // The first number of a pair is searched and the second returned: 5 finds {5, 2} and gives 2,
    // while 6 stands in neither row and gives 0.
    EXPECT_EQ(data.GetEventItemUpgradeLevel("Grill", 5), 2);
    EXPECT_EQ(data.GetEventItemUpgradeLevel("Grill", 4), 7); // found in the second row
    EXPECT_EQ(data.GetEventItemUpgradeLevel("Grill", 6), 0);
    EXPECT_EQ(data.GetCurrentLevelOfUpgrade("Grill", 2), 1);
    EXPECT_EQ(data.GetCurrentLevelOfUpgrade("Grill", 0), 0); // by position
    EXPECT_EQ(data.GetCurrentLevelOfUpgrade("Grill", 4), 0); // the second row is not consulted
    for (int level : {0, 5})
        EXPECT_EQ(data.GetEventItemUpgradeLevel("Oven", level) + data.GetCurrentLevelOfUpgrade("Oven", level) +
                      data.GetEventItemUnlockLevel("Oven"),
                  0);
}

// The first row holds three pairs, so 3 is the smallest level past its end. A negative level gets
// the same answer, 0.
TEST(EventItemUpgrade, AGameLevelPastTheListGivesNoUpgrade) {
    auto data = Table();
    EXPECT_EQ(data.GetCurrentLevelOfUpgrade("Grill", 3), 0);
    EXPECT_EQ(data.GetCurrentLevelOfUpgrade("Grill", 40), 0);
    EXPECT_EQ(data.GetCurrentLevelOfUpgrade("Grill", -1), 0);
}

} // namespace
