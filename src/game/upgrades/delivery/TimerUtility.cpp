/*
 * Cuts a time in seconds into days, hours, minutes and seconds, then prints it from the largest
 * unit that is not zero.
 */
#include "game/upgrades/delivery/TimerUtility.h"

#include <cmath>
#include <cstdint>
#include <fmt/format.h>

namespace TimerFramework {

namespace {

struct Split {
    std::int64_t days, hours, minutes, seconds;
};

// Drops the fraction and raises a negative time to 0, so no unit is ever negative. 93784.9 becomes
// 93784 and gives 1 day, 2 hours, 3 minutes and 4 seconds; only the days are not wrapped.
Split SplitSeconds(float seconds) {
    auto total = static_cast<std::int64_t>(std::floor(std::max(0.0f, seconds)));
    return {total / 86400, total / 3600 % 24, total / 60 % 60, total % 60};
}

} // namespace

std::string TimerUtility::GetHighestSplittedTime(float seconds) {
    auto t = SplitSeconds(seconds);
    if (t.days > 0) return fmt::format("{:02}d", t.days);
    if (t.hours > 0) return fmt::format("{:02}h", t.hours);
    if (t.minutes > 0) return fmt::format("{:02}m", t.minutes);
    if (t.seconds > 0) return fmt::format("{:02}s", t.seconds);
    return {};
}

std::string TimerUtility::GetFormattedTime(float seconds) {
    auto t = SplitSeconds(seconds);
    if (t.days > 0) return fmt::format("{:02}d : {:02}h", t.days, t.hours);
    if (t.hours > 0) return fmt::format("{:02}h : {:02}m", t.hours, t.minutes);
    if (t.minutes > 0) return fmt::format("{:02}m : {:02}s", t.minutes, t.seconds);
    return fmt::format("{:02}s", t.seconds);
}

} // namespace TimerFramework
