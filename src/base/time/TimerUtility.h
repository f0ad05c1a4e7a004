#pragma once
#include "base/time/TimeSpan.h"

#include <string>

/// The unit suffixes of duration texts. The defaults are the game's own; a caller may pass translated ones.
struct DurationUnits {
    std::string day = "d";
    std::string hour = "h";
    std::string minute = "m";
    std::string second = "s";
};

/// Duration texts for timer labels. Seconds become a span rounded to the nearest millisecond; the two largest
/// units that matter are shown with at least two digits each, e.g. "01h : 02m". Spans under one second,
/// and negative ones, give an empty text. NaN seconds throw std::invalid_argument.
class TimerUtility {
public:
    /// "01d : 02h", "01h : 02m", "01m : 02s" or "09s"; with shouldTrim a zero second unit is left out ("01h").
    static std::string GetFormattedTime(float seconds, bool shouldTrim, const DurationUnits& units = {});
    /// The two-unit span text: "01d 02h", "05h 07m", "03m 04s" or "09s"; negative spans keep their sign.
    static std::string GetFormattedTime(TimeSpan span, const DurationUnits& units = {});
    /// Like GetFormattedTime without trimming, but seconds alone read "00m : 45s".
    static std::string GetDoubleStringFormattedTime(float seconds, const DurationUnits& units = {});
    /// The largest unit only: "02h".
    static std::string GetHighestSplittedTime(float seconds, const DurationUnits& units = {});
    /// The two units without suffixes: "01:01" (days and hours), down to minutes and seconds.
    static std::string GetTimeWithoutSuffix(float seconds);
};
