/*
 * Pins the static rules that decide whether a cuisine or a world is open and what a map button
 * displays for it. The functions take plain integers, so no fixture or launch is needed, and -1
 * marks a value there is no data for.
 */
#include "game/ui/worldmap/CuisineUnlockRules.h"

#include <gtest/gtest.h>

namespace {

using Display = CuisineUnlockRules::Display;

// The arguments are the cuisine's index, the levels completed in the cuisine before it and that
// cuisine's level count.
TEST(CuisineUnlockRules, TheNextCuisineOpensWhenThePreviousIsComplete) {
    EXPECT_TRUE(CuisineUnlockRules::IsCuisineUnlocked(0, -1, 10)) << "the first cuisine is open on a fresh save";
    EXPECT_FALSE(CuisineUnlockRules::IsCuisineUnlocked(1, 9, 10));
    EXPECT_TRUE(CuisineUnlockRules::IsCuisineUnlocked(1, 10, 10));
    EXPECT_FALSE(CuisineUnlockRules::IsCuisineUnlocked(1, -1, 10)) << "an unplayed predecessor keeps it locked";
    EXPECT_TRUE(CuisineUnlockRules::IsCuisineUnlocked(1, -1, -1)) << "the two -1 values compare as they are";
}

TEST(CuisineUnlockRules, DisplayStateByListingUnlockAndProgress) {
    // The total must be checked before progress: 50 completed is more than -1, so comparing first
    // would give Completed.
    EXPECT_EQ(CuisineUnlockRules::DisplayOf(true, -1, 50), Display::ComingSoon);
    EXPECT_EQ(CuisineUnlockRules::DisplayOf(false, 10, -1), Display::Locked);
    EXPECT_EQ(CuisineUnlockRules::DisplayOf(true, 10, 3), Display::Open);
    EXPECT_EQ(CuisineUnlockRules::DisplayOf(true, 10, 10), Display::Completed);
    // Completed comes first here, while DisplayOf takes the total first. Missing progress of -1 is
    // printed as 0.
    EXPECT_EQ(CuisineUnlockRules::CompletionText(-1, 10), "0/10");
    EXPECT_EQ(CuisineUnlockRules::CompletionText(4, 10), "4/10");
}

TEST(CuisineUnlockRules, TheSecondWorldOpensAfterItsGateCuisine) {
    std::string why;
    // The gate's total comes first and its completed count second, so each -1 yields a different
    // reason. The reason pointer may be left out.
    EXPECT_FALSE(CuisineUnlockRules::IsWorldUnlocked(-1, 10, 0, 1, &why));
    EXPECT_EQ(why, "cuisine unlock data for cuisine number 0/1 not available");
    EXPECT_FALSE(CuisineUnlockRules::IsWorldUnlocked(10, -1, 0, 1, &why));
    EXPECT_EQ(why, "cuisine number 1 was never unlocked so completion data not found");
    EXPECT_FALSE(CuisineUnlockRules::IsWorldUnlocked(10, 9, 0, 1));
    EXPECT_TRUE(CuisineUnlockRules::IsWorldUnlocked(10, 10, 0, 1, &why));
    EXPECT_EQ(why, "condition met completed/max = 10/10");
}

} // namespace
