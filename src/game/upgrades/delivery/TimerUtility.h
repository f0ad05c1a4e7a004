#pragma once
#include <string>

namespace TimerFramework {

/// Short texts of a remaining time in seconds.
struct TimerUtility {
    /// The largest unit only: "03d", "05h", "12m", "09s"; empty below one second.
    static std::string GetHighestSplittedTime(float seconds);
    /// The two largest units: "01d : 04h", "02h : 15m", "03m : 07s", or "09s".
    static std::string GetFormattedTime(float seconds);
};

} // namespace TimerFramework
