#pragma once
#include "base/time/TimerUtility.h"
#include "base/time/WallClock.h"

/// Label texts for the distance between a date-time and the clock's universal "now", in the two-unit form of
/// TimerUtility::GetFormattedTime(TimeSpan). The kind of `time` is not looked at.
class DateTimeExtension {
public:
    /// `time` − now: "05h 07m" before it, a negative text after it.
    static std::string GetRemainingTime(DateTime time, const WallClock& clock, const DurationUnits& units = {});
    /// now − `time`.
    static std::string GetElapseTime(DateTime time, const WallClock& clock, const DurationUnits& units = {});
    static std::string GetFormattedTime(TimeSpan span, const DurationUnits& units = {});
};
