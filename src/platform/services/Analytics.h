#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace platform {

/// One parameter value of a reported event: none, a whole number, a floating-point number, a truth value or a text.
using EventValue = std::variant<std::monostate, int64_t, double, bool, std::string>;
/// Parameters in the order they were added.
using EventParameters = std::vector<std::pair<std::string, EventValue>>;
using TextPairs = std::vector<std::pair<std::string, std::string>>;

/// The app analytics service. It must be checked before use; the check answers in a later frame, always.
class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;

    /// onDone(available, status name) runs once, inside a later Poll.
    virtual void CheckDependencies(std::function<void(bool available, const std::string& status)> onDone) = 0;
    /// The service keeps the parameters it is handed: a caller gives up its own.
    virtual void LogEvent(std::string_view name, EventParameters parameters) = 0;
    virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
    virtual void Poll() = 0;
};

/// The crash reporter that comes with the analytics service.
class CrashReporter {
public:
    virtual ~CrashReporter() = default;
    virtual void SetUserId(std::string_view id) = 0;
    virtual void SetCustomKey(std::string_view key, std::string_view value) = 0;
    virtual void Log(std::string_view message) = 0;
    virtual void RecordException(std::string_view description) = 0;
};

/// The attribution service: events with text pairs.
class AttributionService {
public:
    virtual ~AttributionService() = default;
    virtual void TrackEvent(std::string_view name, const TextPairs& pairs) = 0;
};

/// App events of the social network.
class SocialAppEvents {
public:
    virtual ~SocialAppEvents() = default;
    virtual void LogAppEvent(std::string_view name, const EventParameters& parameters) = 0;
    /// A purchase: its amount in the currency (an ISO code) and further parameters.
    virtual void LogPurchase(double amount, std::string_view currency, const EventParameters& parameters) = 0;
};

} // namespace platform
