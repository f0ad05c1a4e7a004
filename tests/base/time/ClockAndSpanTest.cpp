/*
 * Fixes the arithmetic of TimeSpan to the exact tick, covering signs, rounding and overflow, and
 * then checks the two clocks that hand out DateTime values. Readings that depend on the real time
 * are compared within two seconds, while a frozen AdjustableClock gives exact results.
 */
#include "base/time/TimeSpan.h"
#include "base/time/WallClock.h"

#include <cmath>
#include <ctime>
#include <limits>
#include <stdexcept>

#include <gtest/gtest.h>

namespace {

TEST(TimeSpan, ComponentsCarryTheSign) {
    const TimeSpan span(1, 2, 30, 15, 250);
    EXPECT_EQ(span.Days(), 1);
    EXPECT_EQ(span.Hours(), 2);
    EXPECT_EQ(span.Minutes(), 30);
    EXPECT_EQ(span.Seconds(), 15);
    EXPECT_EQ(span.Milliseconds(), 250);
    const TimeSpan back = TimeSpan::FromSeconds(-90);
    // Division truncates toward zero, so -90 s splits into -1 minute and -30 seconds, not -2
    // minutes and +30 seconds.
    EXPECT_EQ(back.Minutes(), -1);
    EXPECT_EQ(back.Seconds(), -30);
    EXPECT_EQ(back.TotalMinutes(), -1.5);
    EXPECT_EQ(back.Duration(), TimeSpan::FromSeconds(90));
}

TEST(TimeSpan, FromUnitsRoundsToTheNearestMillisecond) {
    EXPECT_EQ(TimeSpan::FromSeconds(59.9996).Ticks(), 60 * TimeSpan::ticksPerSecond);
    EXPECT_EQ(TimeSpan::FromSeconds(static_cast<float>(59.9996)).Ticks(), 60 * TimeSpan::ticksPerSecond);
    // This is -1.5 ms, and the expected -2 shows that halves round away from zero.
    EXPECT_EQ(TimeSpan::FromSeconds(-0.0015).Ticks(), -2 * TimeSpan::ticksPerMillisecond);
    EXPECT_EQ(TimeSpan::FromMilliseconds(0.4).Ticks(), 0);
    EXPECT_EQ(TimeSpan::FromDays(0.5), TimeSpan(0, 12, 0, 0));
    EXPECT_THROW(TimeSpan::FromSeconds(std::nan("")), std::invalid_argument);
    EXPECT_THROW(TimeSpan::FromDays(1e300), std::out_of_range);
    EXPECT_THROW(TimeSpan::FromSeconds(-std::numeric_limits<double>::infinity()), std::out_of_range);
}

TEST(TimeSpan, OverflowThrows) {
    const TimeSpan largest(std::numeric_limits<int64_t>::max());
    EXPECT_THROW(largest + TimeSpan(1), std::out_of_range);
    // The smallest int64_t has no positive counterpart, so its absolute value cannot be
    // represented.
    EXPECT_THROW(TimeSpan(std::numeric_limits<int64_t>::min()).Duration(), std::out_of_range);
    EXPECT_THROW(TimeSpan(std::numeric_limits<int64_t>::min()) - TimeSpan(1), std::out_of_range);
    // Twenty million days of 864,000,000,000 ticks come to about 1.7e19, beyond the int64_t limit
    // of about 9.2e18.
    EXPECT_THROW(TimeSpan(20'000'000, 0, 0, 0), std::out_of_range);
}

TEST(WallClock, SystemClockIsUniversalNow) {
    const DateTime now = SystemClock().UtcNow();
    EXPECT_EQ(now.Kind(), DateTimeKind::Utc);
    EXPECT_LE(std::llabs(now.ToUnixSeconds() - static_cast<int64_t>(std::time(nullptr))), 2);
}

TEST(WallClock, AdjustableClockShiftsFreezesAndAdvances) {
    AdjustableClock clock;
    const TimeSpan hour = TimeSpan::FromHours(1);
    clock.SetOffset(hour);
    const TimeSpan ahead = clock.UtcNow() - SystemClock().UtcNow();
    EXPECT_NEAR(ahead.TotalSeconds(), 3600, 2);

    const DateTime noon(2024, 2, 29, 12, 0, 0);
    clock.Freeze(noon);
    EXPECT_EQ(clock.UtcNow(), noon);
    EXPECT_EQ(clock.UtcNow().Kind(), DateTimeKind::Utc);
    clock.Advance(TimeSpan::FromSeconds(90));
    EXPECT_EQ(clock.UtcNow(), DateTime(2024, 2, 29, 12, 1, 30));

    clock.Resume();
    // The one-hour offset survived the freeze, and the 90 seconds advanced while frozen did not
    // enter it, so the sum is exactly two hours.
    clock.Advance(hour);
    EXPECT_EQ(clock.Offset(), TimeSpan::FromHours(2));
    EXPECT_FALSE(clock.IsFrozen());
}

} // namespace
