/*
 * Builds the tick counts from the system's real-time clock and its current time zone, daylight
 * saving included.
 */
#include "platform/time/WallClock.h"

#include <ctime>

namespace platform {

int64_t SystemWallClock::UtcTicks() const {
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    // One tick is 100 ns: 1.5 s after the Unix epoch adds 10,000,000 + 5,000,000 ticks.
    return UnixEpochTicks + static_cast<int64_t>(now.tv_sec) * TicksPerSecond + now.tv_nsec / 100;
}

int64_t SystemWallClock::LocalOffsetTicks() const {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&now, &local);
    return static_cast<int64_t>(local.tm_gmtoff) * TicksPerSecond;
}

} // namespace platform
