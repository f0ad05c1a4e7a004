#pragma once
#include "game/analytics/AnalyticsValue.h"
#include "platform/services/Analytics.h"

#include <string>
#include <string_view>

/// The platform services analytics reports to. They must outlive every use; the application connects them once
/// at start (AnalyticsServiceWrapper::Connect). The preferences, the device and the clock are those of
/// GameServices.
struct AnalyticsSinks {
    platform::AnalyticsService* service = nullptr;
    platform::CrashReporter* crashes = nullptr;
    platform::AttributionService* attribution = nullptr;
    platform::SocialAppEvents* social = nullptr;
};

/// The last step before the analytics service: numbers each event over the life of the installation and converts
/// its parameters into the service's typed form. Holds no state besides the connected sinks and the counter
/// preference "Analytics_Event_Counter".
class AnalyticsServiceWrapper {
public:
    static constexpr const char* EventCounterKey = "Analytics_Event_Counter";

    static void Connect(const AnalyticsSinks& sinks);
    static const AnalyticsSinks& Sinks();

    static bool IsInitialized();
    /// Numbers the event and hands it to the service; parameters may be null.
    static void LogEvent(std::string_view eventName, AnalyticsParams* parameters);
    static void SetLifeTimeEventCount(AnalyticsParams* parameters);
    /// A text that reads as a number becomes a floating-point number, except a text of digits alone that a
    /// floating-point number cannot hold exactly (a long account id), which stays text; anything else is text.
    static platform::EventParameters GetServiceParameters(const AnalyticsParams& parameters);
    /// The start-up user properties, then the crash reporter's user id.
    static void SetInitUserProperties();
    /// Sets a user property when the service is ready; before that the value is dropped.
    static void SetUserProperty(std::string_view name, std::string_view value);
    static void SetCrashReporterProperty(std::string_view key, std::string_view value);

    /// Screen size and graphics device of the start-up properties; set by the application once it has a window.
    static void SetDisplayFacts(int width, int height, std::string graphicsDevice, std::string processor);
};
