/*
 * Checks through a table which texts the rating prompt's duration parser reads, and how many
 * seconds they give.
 */
#include "game/online/services/support/RateUs.h"

#include <gtest/gtest.h>

namespace {

TEST(RateUsWait, OnlyTheDayHoursMinutesSecondsFormReads) {
    struct Case {
        const char* text;
        double seconds; // -1: not a duration
    };
    // 1.02:03:04 is 86400 + 7200 + 180 + 4 = 93784 seconds. Hours of 24 and minutes of 60 are
    // refused and not carried over.
    const Case cases[] = {
        {"3.00:00:00", 3 * 86400.0},
        {"00:30:00", 1800.0},
        {"1.02:03:04", 93784.0},
        {"72:00:00", -1},
        {"1.24:00:00", -1},
        {"00:60:00", -1},
        {"3", -1},
        {"", -1},
        {"-1.00:00:00", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto span = support::RateUsViewer::ParseTimeSpan(c.text);
        if (c.seconds < 0) {
            EXPECT_FALSE(span);
            continue;
        }
        ASSERT_TRUE(span);
        EXPECT_DOUBLE_EQ(span->TotalSeconds(), c.seconds);
    }
}

} // namespace
