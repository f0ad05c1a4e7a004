#pragma once
#include "base/Event.h"
#include "game/analytics/AnalyticsValue.h"

#include <string>
#include <string_view>
#include <vector>

/// One event waiting for the analytics service: its name and an own copy of its parameters.
struct EventData {
    std::string EventName;
    AnalyticsParams Parameters;
};

/// The one road of every analytics event: a shared parameter set, filled with ResetParams and AddParam and sent
/// with LogEvent. Events logged before the service is ready wait in memory and go out, newest first, before the
/// next event logged after it became ready.
class AnalyticsManager {
public:
    using Pairs = std::vector<std::pair<std::string, std::string>>;

    static AnalyticsManager& Instance();
    static bool IsInitialized();

    AnalyticsManager& ResetParams();
    /// A name already in the set throws KeyError.
    AnalyticsManager& AddParam(const std::string& key, AnalyticsValue value);
    template <class T>
    AnalyticsManager& AddParam(const std::string& key, const T& value) {
        return AddParam(key, ToAnalyticsValue(value));
    }
    /// Makes the given set the current one, itself and not a copy; null changes nothing.
    void SetParams(SharedAnalyticsParams parameters);
    /// "[key, value], [key, value]"; empty without a set.
    std::string GetParameterAsString() const;
    void LogEvent(std::string_view eventName);
    void AddPendingEvent(std::string_view eventName);
    void SendAllPendingEvent();
    int PendingCount() const { return static_cast<int>(_pendingEventList.size()); }
    /// Forgets the waiting events and the parameter set, as at launch: for a program that starts the game more than
    /// once, as the test programs do.
    static void Reset();

    /// Listeners see each logged event's name and parameter text before it is sent or kept.
    static Event<const std::string&, const std::string&>& OnLogEvent();
    using EventAction = std::function<void(const std::string& eventName, const std::string& parameters)>;
    static ListenerId SetEventAction(EventAction listener) { return OnLogEvent().Add(std::move(listener)); }
    static void RemoveEventAction(ListenerId listener) { OnLogEvent().Remove(listener); }

    static void SetUserProperty(std::string_view key, std::string_view value);
    static void SetInitUserProperties();
    static void SetCrashReporterProperty(std::string_view key, std::string_view value);

    /// Sends to the attribution service at once, whether or not the analytics service is ready. Errors reach
    /// the caller.
    static void SendAttributionEvent(const std::string& eventName, const Pairs& pairs);
    /// The same with "world" and "cuisine" (1-based) first; a caller key of either name throws KeyError.
    static void SendAttributionEventWithLevel(const std::string& eventName, const Pairs& pairs);

private:
    AnalyticsManager() = default;

    SharedAnalyticsParams _parameters;
    std::vector<EventData> _pendingEventList;
};
