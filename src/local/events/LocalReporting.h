#pragma once
#include "local/events/EventLog.h"
#include "local/services/Deferred.h"
#include "platform/services/Analytics.h"

#include <memory>

class WallClock;

namespace platform {
class ServiceControl;
}

namespace local {

/// Analytics, crash reports, attribution and social app events of the desktop: each call is one JSON line in a
/// size-bounded file of its own under folder ("analytics.jsonl", "crashes.jsonl", "attribution.jsonl",
/// "social.jsonl"). Nothing leaves the machine.
///
/// The dependency check consults the ServiceControl under "analytics": normal answers available, fail and cancel
/// answer unavailable, late answers available after the delay. It always answers.
class LocalReporting : public platform::AnalyticsService,
                       public platform::CrashReporter,
                       public platform::AttributionService,
                       public platform::SocialAppEvents {
public:
    static constexpr size_t DefaultMaxBytes = 1u << 20;

    /// folder must exist. clock and control must outlive this object.
    LocalReporting(const std::string& folder, const WallClock& clock, const platform::ServiceControl& control,
                   size_t maxBytesPerFile = DefaultMaxBytes);

    void CheckDependencies(std::function<void(bool available, const std::string& status)> onDone) override;
    void LogEvent(std::string_view name, const platform::EventParameters& parameters) override;
    void SetUserProperty(std::string_view name, std::string_view value) override;
    void Poll() override;

    void SetUserId(std::string_view id) override;
    void SetCustomKey(std::string_view key, std::string_view value) override;
    void Log(std::string_view message) override;
    void RecordException(std::string_view description) override;

    void TrackEvent(std::string_view name, const platform::TextPairs& pairs) override;
    void LogAppEvent(std::string_view name, const platform::EventParameters& parameters) override;
    void LogPurchase(double amount, std::string_view currency, const platform::EventParameters& parameters) override;

    /// The file of analytics events, one JSON record per line.
    const std::string& AnalyticsLogPath() const { return analytics.Path(); }
    const std::string& AttributionLogPath() const { return attribution.Path(); }

private:
    std::string Stamp() const;

    const WallClock& clock;
    const platform::ServiceControl& control;
    EventLog analytics;
    EventLog crashes;
    EventLog attribution;
    EventLog social;
    Deferred answers;
};

} // namespace local
