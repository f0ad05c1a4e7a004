#pragma once
#include <string>

/// The entry point for technical events: data that failed to parse or download, missing content, exceptions
/// caught at the edge of a feature. The free text is cut to 90 characters.
class QelTechEvents {
public:
    static constexpr int InfoLength = 90;

    /// Each of the two food reports is made once per run; the reporting code tests and sets its flag.
    static inline bool isEnableFoodNullErrorReported = false;
    static inline bool isFoodErrorAnalyticsReported = false;

    /// eventName with "event_info" = the first 90 characters of info.
    static void FireEvent(const std::string& eventName, const std::string& info);
    /// eventName with "Level_Number" and the text "Cuisine_ID".
    static void FireEvent(const std::string& eventName, int level, const std::string& cuisineID);
    /// The text unchanged when it has at most length characters (UTF-16 units), else its first length.
    static std::string Truncate(const std::string& variable, int length);
};
