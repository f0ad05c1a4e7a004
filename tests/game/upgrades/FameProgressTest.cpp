/*
 * Drives FameProgress as the fame bar would: gains set a target, Arrive completes a run, and
 * Collect takes a reached level's reward so that the next run can start. No engine or save is
 * needed, since the state is passed in as fame, level and required fame, or read from a text
 * entry.
 */
#include "game/upgrades/fame/FameProgress.h"

#include <gtest/gtest.h>

using namespace UI;

namespace {

const List<int> Thresholds{100, 300, 600};

} // namespace

TEST(FameProgressTest, EachLandingAddsItsOwnEntryAndNothingOnceTheListIsUsedUp) {
    FameProgress bar(Thresholds, 0, 1, 100);
    List<int> gains{10, 5};
    EXPECT_EQ(bar.Land(gains), 10);
    EXPECT_EQ(bar.Land(gains), 5);
    // Both entries are used up, so this landing adds nothing and the target stays at 10 + 5.
    EXPECT_EQ(bar.Land(gains), 0);
    EXPECT_EQ(bar.Target(), 15);
    bar.Arrive();
    EXPECT_EQ(bar.Fame(), 15);
    EXPECT_FALSE(bar.LevelUpPending());
    EXPECT_FALSE(bar.PendingEntry());
}

TEST(FameProgressTest, TheBarStopsAtEachThresholdUntilItsRewardIsCollected) {
    FameProgress bar(Thresholds, 90, 1, 100);
    bar.RunTo(340);
    EXPECT_EQ(bar.RunEnd(), 100);
    bar.Arrive();
    ASSERT_TRUE(bar.LevelUpPending());
    // The entry reads fame, level, required fame and target, so a waiting level-up can be resumed
    // with the rest of its run up to 340.
    EXPECT_EQ(bar.PendingEntry(), "100/1/100/340");

    // Collecting opens the stretch to 300, where the bar waits again. After level 3 the next
    // threshold, 600, lies beyond the target, so the last run ends at 340.
    bar.Collect();
    EXPECT_EQ(bar.Level(), 2);
    EXPECT_EQ(bar.Required(), 300);
    EXPECT_EQ(bar.RunEnd(), 300);
    bar.Arrive();
    ASSERT_TRUE(bar.LevelUpPending());

    bar.Collect();
    bar.Collect(); // a second collect of the same level pays nothing more
    EXPECT_EQ(bar.Level(), 3);
    bar.Arrive();
    EXPECT_EQ(bar.Fame(), 340);
    EXPECT_FALSE(bar.PendingEntry());
}

TEST(FameProgressTest, TheLastLevelIsFullAndNeverWaits) {
    // Level 4 is past the three thresholds, so no stop is left.
    FameProgress bar(Thresholds, 700, 4, 0);
    bar.RunTo(760);
    EXPECT_TRUE(bar.Full());
    bar.Arrive();
    EXPECT_EQ(bar.Fame(), 760);
    EXPECT_FALSE(bar.LevelUpPending());
}

TEST(FameProgressTest, ReadsAPendingEntryOfFourNumbersOnly) {
    auto bar = FameProgress::FromEntry(Thresholds, "120/2/300/385");
    ASSERT_TRUE(bar);
    // NOLINTBEGIN(bugprone-unchecked-optional-access): asserted above
    EXPECT_EQ(bar->Fame(), 120);
    EXPECT_EQ(bar->Level(), 2);
    EXPECT_EQ(bar->Required(), 300);
    EXPECT_EQ(bar->Target(), 385);
    // NOLINTEND(bugprone-unchecked-optional-access)
    for (const char* bad : {"", "120/2/300", "120/2/300/385/1", "a/2/300/385"})
        EXPECT_FALSE(FameProgress::FromEntry(Thresholds, bad)) << bad;
}
