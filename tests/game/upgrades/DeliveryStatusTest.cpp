/*
 * Checks two static helpers of the delivery button through tables of cases: which countdown of a
 * sorted list it shows, and how seconds turn into text.
 */
#include "game/upgrades/delivery/DeliveryStatusController.h"
#include "game/upgrades/delivery/TimerUtility.h"

#include <gtest/gtest.h>

using DeliverySystem::DeliveryStatusController;
using DeliverySystem::TimerToShow;
using TimerFramework::SortOrder;
using TimerFramework::TimerUtility;

TEST(DeliveryStatusTest, TheButtonShowsTheCountdownThatTheSortingAndTheChoiceName) {
    struct Case {
        SortOrder order;
        TimerToShow show;
        int expected;
    };
    // With four timers, the longest is last (index 3) when ascending and first when descending.
    // The default order yields 0 for both choices.
    for (auto [order, show, expected] :
         {Case{SortOrder::DEFAULT, TimerToShow::LONGEST, 0}, Case{SortOrder::DEFAULT, TimerToShow::SHORTEST, 0},
          Case{SortOrder::ASCENDING, TimerToShow::LONGEST, 3}, Case{SortOrder::ASCENDING, TimerToShow::SHORTEST, 0},
          Case{SortOrder::DESCENDING, TimerToShow::LONGEST, 0}, Case{SortOrder::DESCENDING, TimerToShow::SHORTEST, 3}})
        EXPECT_EQ(DeliveryStatusController::ButtonTimerIndex(order, show, 4), expected);
    // An empty list has no valid index, hence -1.
    EXPECT_EQ(DeliveryStatusController::ButtonTimerIndex(SortOrder::ASCENDING, TimerToShow::LONGEST, 0), -1);
}

TEST(DeliveryStatusTest, CountdownTexts) {
    struct Case {
        float seconds;
        const char* highest;
        const char* formatted;
    };
    // 187 seconds are 3 minutes and 7 seconds, and 100800 are one day and 4 hours. Half a second
    // and negative times count as zero: the short text is empty, the long one "00s".
    for (auto [seconds, highest, formatted] :
         {Case{0.5f, "", "00s"}, Case{9, "09s", "09s"}, Case{187, "03m", "03m : 07s"}, Case{8100, "02h", "02h : 15m"},
          Case{100800, "01d", "01d : 04h"}, Case{-3, "", "00s"}}) {
        EXPECT_EQ(TimerUtility::GetHighestSplittedTime(seconds), highest) << seconds;
        EXPECT_EQ(TimerUtility::GetFormattedTime(seconds), formatted) << seconds;
    }
}
