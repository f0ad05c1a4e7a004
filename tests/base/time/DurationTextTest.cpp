/*
 * Checks how durations are turned into short display texts, from plain seconds, from a TimeSpan
 * and from the distance between a date and a clock. Most forms show the largest unit in use and
 * the one below it, and differ in separators, padding and the treatment of zero or negative input.
 */
#include "base/time/DateTimeExtension.h"
#include "base/time/TimerUtility.h"

#include <gtest/gtest.h>

namespace {

TEST(TimerUtility, FormattedTimeByLargestUnit) {
    // 93784 s is 1 d 2 h 3 m 4 s, and just the first two units appear. Rounding comes before the
    // choice of unit, so 59.9996 s reads as a minute and 0.4 s as nothing. The flag drops a second
    // unit that is zero.
    const std::tuple<float, bool, const char*> cases[] = {
        {3725, false, "01h : 02m"},
        {3600, true, "01h"},
        {3600, false, "01h : 00m"},
        {59.9996f, false, "01m : 00s"},
        {0.4f, false, ""},
        {-5, false, ""},
        {9, true, "09s"},
        {120, true, "02m"},
        {93784, false, "01d : 02h"},
        {86400 * 100, true, "100d"},
    };
    for (const auto& [seconds, trim, text] : cases)
        EXPECT_EQ(TimerUtility::GetFormattedTime(seconds, trim), text) << seconds << (trim ? " trimmed" : "");
}

TEST(TimerUtility, OtherDurationForms) {
    EXPECT_EQ(TimerUtility::GetDoubleStringFormattedTime(45), "00m : 45s");
    EXPECT_EQ(TimerUtility::GetDoubleStringFormattedTime(90000), "01d : 01h");
    EXPECT_EQ(TimerUtility::GetDoubleStringFormattedTime(0.2f), "");
    // 90000 s is 25 hours, so this "01:01" means one day and one hour.
    EXPECT_EQ(TimerUtility::GetTimeWithoutSuffix(90000), "01:01");
    EXPECT_EQ(TimerUtility::GetTimeWithoutSuffix(45), "00:45");
    EXPECT_EQ(TimerUtility::GetTimeWithoutSuffix(-45), "");
    EXPECT_EQ(TimerUtility::GetHighestSplittedTime(7260), "02h");
    EXPECT_EQ(TimerUtility::GetHighestSplittedTime(59), "59s");
    EXPECT_EQ(TimerUtility::GetHighestSplittedTime(0), "");
}

TEST(TimerUtility, TwoUnitSpanTexts) {
    // Larger units are chosen only when positive. A span of -90 s therefore shows just its seconds
    // component, -30, and minus two days shows 00s.
    const std::pair<TimeSpan, const char*> cases[] = {
        {TimeSpan(1, 2, 30, 0), "01d 02h"}, {TimeSpan(0, 5, 7, 9), "05h 07m"}, {TimeSpan(0, 0, 3, 4), "03m 04s"},
        {TimeSpan(0, 0, 0, 9), "09s"},      {TimeSpan(0, 0, 0, -5), "-05s"},   {TimeSpan(0, 0, 0, -90), "-30s"},
        {TimeSpan(-2, 0, 0, 0), "00s"},
    };
    for (const auto& [span, text] : cases) {
        EXPECT_EQ(DateTimeExtension::GetFormattedTime(span), text);
        EXPECT_EQ(TimerUtility::GetFormattedTime(span), text);
    }
}

TEST(TimerUtility, UnitsCanBeTranslated) {
    // The suffixes bring their own leading space, as none is put between number and unit.
    const DurationUnits units{" Tg.", " Std.", " Min.", " Sek."};
    EXPECT_EQ(TimerUtility::GetFormattedTime(3725, false, units), "01 Std. : 02 Min.");
    EXPECT_EQ(DateTimeExtension::GetFormattedTime(TimeSpan(1, 2, 0, 0), units), "01 Tg. 02 Std.");
}

TEST(DateTimeExtension, MeasuresFromTheClock) {
    AdjustableClock clock;
    clock.Freeze(DateTime(2024, 2, 29, 12, 0, 0, DateTimeKind::Utc));
    EXPECT_EQ(DateTimeExtension::GetRemainingTime(DateTime(2024, 2, 29, 17, 7, 9), clock), "05h 07m");
    EXPECT_EQ(DateTimeExtension::GetElapseTime(DateTime(2024, 2, 29, 11, 56, 56), clock), "03m 04s");
    EXPECT_EQ(DateTimeExtension::GetRemainingTime(DateTime(2024, 2, 29, 11, 59, 55), clock), "-05s");
}

} // namespace
