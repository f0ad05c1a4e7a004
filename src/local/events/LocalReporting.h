#pragma once
#include "local/events/EventLog.h"
#include "local/services/Deferred.h"
#include "platform/services/Analytics.h"

#include "base/time/DateTime.h"

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

class WallClock;

namespace platform {
class ServiceControl;
}

namespace local {

/// Analytics, crash reports, attribution and social app events of the desktop: each call is one JSON line in a
/// size-bounded file of its own under folder ("analytics.jsonl", "crashes.jsonl", "attribution.jsonl",
/// "social.jsonl"). Nothing leaves the machine.
///
/// The analytics file's lines are made and appended by a worker thread of its own, in the order they were reported
/// and stamped with the moment they were: a report costs its caller only the copy of its parameters. `Settle` waits
/// for the lines reported so far to be in the file; the destructor writes every one still queued.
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
    ~LocalReporting() override;
    LocalReporting(const LocalReporting&) = delete;
    LocalReporting& operator=(const LocalReporting&) = delete;

    void CheckDependencies(std::function<void(bool available, const std::string& status)> onDone) override;
    void LogEvent(std::string_view name, platform::EventParameters parameters) override;
    void SetUserProperty(std::string_view name, std::string_view value) override;
    void Poll() override;

    void SetUserId(std::string_view id) override;
    void SetCustomKey(std::string_view key, std::string_view value) override;
    void Log(std::string_view message) override;
    void RecordException(std::string_view description) override;

    void TrackEvent(std::string_view name, const platform::TextPairs& pairs) override;
    void LogAppEvent(std::string_view name, const platform::EventParameters& parameters) override;
    void LogPurchase(double amount, std::string_view currency, const platform::EventParameters& parameters) override;

    /// The file of analytics events, one JSON record per line. Read it after `Settle`.
    const std::string& AnalyticsLogPath() const { return analytics.Path(); }
    /// Waits until every analytics line reported so far is in its file.
    void Settle();
    const std::string& AttributionLogPath() const { return attribution.Path(); }

private:
    std::string Stamp() const;

    /// An analytics line still to be made: an event, or a user property (`property`, its value in `value`).
    struct Report {
        DateTime at;
        std::string name;
        platform::EventParameters parameters;
        bool property = false;
        std::string value;
    };
    void Queue(Report report);
    /// The worker's loop: it makes and appends the queued lines in order, and waits for more.
    void Work();

    const WallClock& clock;
    const platform::ServiceControl& control;
    EventLog analytics;
    EventLog crashes;
    EventLog attribution;
    EventLog social;
    Deferred answers;

    /// Guards the queue and the two flags; `wake` wakes the worker, `idle` tells `Settle` the queue is written.
    std::mutex shared;
    std::condition_variable wake, idle;
    std::deque<Report> queued;
    bool writing = false;
    bool stopping = false;
    std::thread worker;
};

} // namespace local
