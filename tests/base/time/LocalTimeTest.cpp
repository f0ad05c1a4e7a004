#include "base/time/DateTime.h"
#include "base/time/WallClock.h"

#include <cstdlib>
#include <ctime>
#include <string>

#include <gtest/gtest.h>

namespace {

/// Runs a test in a given device time zone (a POSIX zone rule, so no zone database is needed).
class LocalTime : public ::testing::Test {
protected:
    void UseZone(const char* rule) {
        setenv("TZ", rule, 1);
        tzset();
    }
    void SetUp() override {
        const char* old = std::getenv("TZ");
        hadZone = old != nullptr;
        if (hadZone) oldZone = old;
    }
    void TearDown() override {
        if (hadZone)
            setenv("TZ", oldZone.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    bool hadZone = false;
    std::string oldZone;
};

TEST_F(LocalTime, ConvertsByKind) {
    UseZone("<+03>-3");
    const DateTime utc(2024, 2, 29, 22, 0, 0, DateTimeKind::Utc);
    const DateTime local = utc.ToLocalTime();
    EXPECT_EQ(local.Kind(), DateTimeKind::Local);
    EXPECT_EQ(local, DateTime(2024, 3, 1, 1, 0, 0));
    EXPECT_EQ(local.ToUniversalTime(), utc);
    EXPECT_EQ(local.ToLocalTime(), local);
    // Unspecified counts as universal on the way to local time and as local on the way back.
    EXPECT_EQ(utc.WithKind(DateTimeKind::Unspecified).ToLocalTime(), local);
    EXPECT_EQ(local.WithKind(DateTimeKind::Unspecified).ToUniversalTime(), utc);
    EXPECT_EQ(local.ToString("o"), "2024-03-01T01:00:00.0000000+03:00");
    EXPECT_EQ(utc.ToString("zzz"), "+00:00");
    EXPECT_EQ(DateTime::ParseExact(local.ToString("o"), "o"), utc);
    EXPECT_EQ(DateTime::MinValue().ToUniversalTime(), DateTime::MinValue()); // clamped
}

TEST_F(LocalTime, FollowsDaylightSavingChanges) {
    UseZone("CET-1CEST,M3.5.0,M10.5.0/3");
    EXPECT_EQ(DateTime(2024, 1, 15, 12, 0, 0, DateTimeKind::Local).ToUniversalTime(), DateTime(2024, 1, 15, 11, 0, 0));
    EXPECT_EQ(DateTime(2024, 7, 15, 12, 0, 0, DateTimeKind::Local).ToUniversalTime(), DateTime(2024, 7, 15, 10, 0, 0));
    // The first instant of summer time: 01:00 UTC on the last Sunday of March.
    EXPECT_EQ(DateTime(2024, 3, 31, 1, 0, 0, DateTimeKind::Utc).ToLocalTime(), DateTime(2024, 3, 31, 3, 0, 0));
    EXPECT_EQ(DateTime(2024, 3, 31, 3, 0, 0, DateTimeKind::Local).ToUniversalTime(), DateTime(2024, 3, 31, 1, 0, 0));
    EXPECT_EQ(DateTime(2024, 7, 15, 12, 0, 0, DateTimeKind::Local).ToString("zz"), "+02");
}

TEST_F(LocalTime, ClockNowIsLocalUtcNow) {
    UseZone("<-0530>5:30");
    AdjustableClock clock;
    clock.Freeze(DateTime(2024, 2, 29, 3, 0, 0));
    EXPECT_EQ(clock.Now(), DateTime(2024, 2, 28, 21, 30, 0));
    EXPECT_EQ(clock.Now().Kind(), DateTimeKind::Local);
}

} // namespace
