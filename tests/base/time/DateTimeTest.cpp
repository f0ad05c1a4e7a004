/*
 * Checks the calendar arithmetic of DateTime against fixed tick counts and at the edges of its
 * range. Construction from fields and the reading of fields from ticks are tested against each
 * other's reference data. Later tests cover what happens when a result leaves the years 1 to 9999,
 * when a month is too short for the day, and when values convert to and from Unix time.
 */
#include "base/time/DateTime.h"

#include <stdexcept>

#include <gtest/gtest.h>

namespace {

// Ticks are 100 ns units counted from the start of year 1. The 1970 row, for example, is 719,162
// days of 864,000,000,000 ticks.
struct TickCase {
    int year, month, day, hour, minute, second;
    int64_t ticks;
};

// Produced by an independent implementation.
const TickCase referenceTicks[] = {
    {1, 1, 1, 0, 0, 0, 0},
    {1970, 1, 1, 0, 0, 0, 621355968000000000},
    {2024, 2, 29, 23, 59, 59, 638448479990000000},
    {2100, 3, 1, 0, 0, 0, 662431392000000000},
};

TEST(DateTime, TicksMatchReferenceBothWays) {
    for (const auto& c : referenceTicks) {
        EXPECT_EQ(DateTime(c.year, c.month, c.day, c.hour, c.minute, c.second).Ticks(), c.ticks);
        const DateTime back(c.ticks);
        EXPECT_EQ(back.Year(), c.year);
        EXPECT_EQ(back.Month(), c.month);
        EXPECT_EQ(back.Day(), c.day);
        EXPECT_EQ(back.Hour(), c.hour);
        EXPECT_EQ(back.Minute(), c.minute);
        EXPECT_EQ(back.Second(), c.second);
    }
}

TEST(DateTime, CalendarFieldsAtCycleEdges) {
    // Last days of a leap year, of a 100-year and of a 400-year cycle, and the very last tick.
    const DateTime lastOf2000(2000, 12, 31, 23, 59, 59, 999);
    EXPECT_EQ(lastOf2000.DayOfYear(), 366);
    // 1900 is divisible by 100 but not by 400, so it has no leap day, unlike 2000 above.
    EXPECT_EQ(DateTime(1900, 12, 31).DayOfYear(), 365);
    // Date() drops the time of day, so the two midnights lie exactly one day apart.
    EXPECT_EQ(DateTime(2001, 1, 1).Ticks() - lastOf2000.Date().Ticks(), TimeSpan::ticksPerDay);
    const DateTime last = DateTime::MaxValue();
    EXPECT_EQ(last.Year(), 9999);
    EXPECT_EQ(last.Month(), 12);
    EXPECT_EQ(last.Day(), 31);
    EXPECT_EQ(last.TimeOfDay().Ticks(), TimeSpan::ticksPerDay - 1);
    EXPECT_EQ(DateTime(2024, 2, 29).DayOfWeek(), DayOfWeek::Thursday);
    EXPECT_EQ(DateTime::MinValue().DayOfWeek(), DayOfWeek::Monday);
    EXPECT_TRUE(DateTime::IsLeapYear(2000));
    EXPECT_FALSE(DateTime::IsLeapYear(1900));
    EXPECT_EQ(DateTime::DaysInMonth(2023, 2), 28);
}

TEST(DateTime, InvalidValuesThrow) {
    EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
    EXPECT_THROW(DateTime(2024, 13, 1), std::out_of_range);
    EXPECT_THROW(DateTime(0, 1, 1), std::out_of_range);
    EXPECT_THROW(DateTime(2024, 1, 1, 24, 0, 0), std::out_of_range);
    EXPECT_THROW(DateTime(-1), std::out_of_range);
    EXPECT_THROW(DateTime(DateTime::maxTicks + 1), std::out_of_range);
    EXPECT_THROW(DateTime::MaxValue().AddTicks(1), std::out_of_range);
    EXPECT_THROW(DateTime::MinValue().AddSeconds(-1), std::out_of_range);
    // One month after December 9999 would be in year 10000.
    EXPECT_THROW(DateTime(9999, 12, 1).AddMonths(1), std::out_of_range);
}

TEST(DateTime, ArithmeticKeepsKindAndRoundsFractionsToMilliseconds) {
    const DateTime start(2024, 1, 31, 12, 0, 0, DateTimeKind::Utc);
    // February has no 31st, so the day is clamped to the last one of the target month, the 29th in
    // a leap year.
    EXPECT_EQ(start.AddMonths(1), DateTime(2024, 2, 29, 12, 0, 0));
    EXPECT_EQ(start.AddMonths(-2), DateTime(2023, 11, 30, 12, 0, 0));
    EXPECT_EQ(DateTime(2024, 2, 29).AddYears(1), DateTime(2025, 2, 28));
    EXPECT_EQ(start.AddDays(1.5), DateTime(2024, 2, 2));
    // 0.49 ms rounds down to no change at all, while the 0.5 ms on the next line rounds up to a
    // full millisecond.
    EXPECT_EQ(start.AddSeconds(0.00049).Ticks(), start.Ticks());
    EXPECT_EQ(start.AddSeconds(0.0005).Ticks(), start.Ticks() + TimeSpan::ticksPerMillisecond);
    EXPECT_EQ(start.AddDays(1).Kind(), DateTimeKind::Utc);
    EXPECT_EQ((DateTime(2024, 3, 1) - DateTime(2024, 2, 28)).TotalDays(), 2.0);
    // Comparison ignores the kind.
    EXPECT_EQ(start, start.WithKind(DateTimeKind::Local));
}

TEST(DateTime, UnixTimeIsUniversalAndRoundsTowardThePast) {
    EXPECT_EQ(DateTime::FromUnixSeconds(0), DateTime(1970, 1, 1));
    EXPECT_EQ(DateTime::FromUnixSeconds(0).Kind(), DateTimeKind::Utc);
    EXPECT_EQ(DateTime::FromUnixMilliseconds(1709251199000), DateTime(2024, 2, 29, 23, 59, 59));
    // Half a second before the epoch is -500 ms. In whole seconds it must go down to -1, since
    // truncation would give 0 and place it at the epoch itself.
    const DateTime beforeEpoch(1969, 12, 31, 23, 59, 59, 500, DateTimeKind::Utc);
    EXPECT_EQ(beforeEpoch.ToUnixSeconds(), -1);
    EXPECT_EQ(beforeEpoch.ToUnixMilliseconds(), -500);
    EXPECT_EQ(DateTime(2024, 2, 29, 23, 59, 59, DateTimeKind::Utc).ToUnixSeconds(), 1709251199);
    // Year 1 starts at -62,135,596,800 Unix seconds (719,162 days of 86,400), so this is one
    // second too early.
    EXPECT_THROW(DateTime::FromUnixSeconds(-62135596801), std::out_of_range);
}

} // namespace
