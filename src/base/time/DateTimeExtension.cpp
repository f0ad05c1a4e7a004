/*
 * Turns the gap between a date-time and the clock's UtcNow into label text; the two public entry
 * points differ only in which side is subtracted from the other.
 */
#include "base/time/DateTimeExtension.h"

std::string DateTimeExtension::GetRemainingTime(DateTime time, const WallClock& clock, const DurationUnits& units) {
    return GetFormattedTime(time - clock.UtcNow(), units);
}

std::string DateTimeExtension::GetElapseTime(DateTime time, const WallClock& clock, const DurationUnits& units) {
    return GetFormattedTime(clock.UtcNow() - time, units);
}

std::string DateTimeExtension::GetFormattedTime(TimeSpan span, const DurationUnits& units) {
    return TimerUtility::GetFormattedTime(span, units);
}
