/*
 * Gives the current universal time in 100-nanosecond ticks, from the system clock or from a frozen
 * value that outranks the offset.
 */
#include "base/time/WallClock.h"

#include <chrono>

DateTime SystemClock::UtcNow() const {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    const auto ticks =
        std::chrono::duration_cast<std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>>(sinceEpoch);
    return DateTime(DateTime::unixEpochTicks + ticks.count(), DateTimeKind::Utc);
}

DateTime AdjustableClock::UtcNow() const {
    return frozenAt ? *frozenAt : system.UtcNow() + offset;
}

// Steps taken while frozen leave the offset alone, so Resume drops them.
void AdjustableClock::Advance(TimeSpan step) {
    if (frozenAt)
        frozenAt = *frozenAt + step;
    else
        offset += step;
}
