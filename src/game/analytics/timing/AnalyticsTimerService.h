#pragma once
#include "base/Event.h"
#include "engine/scene/Object.h"

#include <cstdint>
#include <string>
#include <utility>

/// A named value held in memory for as long as its owner; nothing stores it anywhere.
template <class T>
class StoredValue {
public:
    explicit StoredValue(std::string name) : eventName(std::move(name)) {}

    const T& Value() const { return eventValue; }
    void Value(const T& value) { eventValue = value; }
    void Clear() { eventValue = T{}; }
    const std::string& Name() const { return eventName; }

private:
    std::string eventName;
    T eventValue{};
};

/// The player's foreground play time in whole minutes across launches: each new minute up to the 60th goes to the
/// attribution service as "timer". A session is a launch, or a return after a pause of five minutes or more. The
/// figures are saved at quit and at minute 60, after which the tracker removes itself for good.
class AnalyticsTimerService : public Component {
public:
    static constexpr int SecondsPerMinute = 60;
    static constexpr int MinSessionPauseMin = 5;
    static constexpr int MinutesInDay = 1440;
    static constexpr int MaxTrackingMinutes = 60;
    static constexpr const char* sessionPrefKey = "AnalyticsTimerService.sessions";
    static constexpr const char* lastMinutePrefKey = "AnalyticsTimerService.lastReportedMinute";

    /// (current minute, session number).
    using MinutePassedHandler = Event<int, int>;
    /// (days, minutes played, session number).
    using DayPassedHandler = Event<int, int, int>;

    static Ref<AnalyticsTimerService> Instance();

    MinutePassedHandler OnMinutePassed;
    DayPassedHandler OnDayPassed;

    void Begin();
    void Shutdown();
    void SetDayInterval(int interval);

    int SessionNumber() const { return _sessionsNum.Value(); }
    int LastReportedMinute() const { return _lastReportedMinutes.Value(); }

protected:
    void Awake() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    void InitTime();
    void SessionStart();
    void SessionEnd();
    void ReportMinutes();
    void ReportDays();
    void SaveTime();
    void SendAttributionTimerEvent(int currentMinute, int sessionNum);
    std::int64_t NowTicks() const;

    StoredValue<std::int64_t> _firstRunDate{"AnalyticsTimerService.firstRunDate"};
    StoredValue<double> _totalTimeStorage{"AnalyticsTimerService.totalTime"};
    StoredValue<int> _lastReportedMinutes{"AnalyticsTimerService.lastReportedMinutes"};
    StoredValue<int> _sessionsNum{"AnalyticsTimerService.numSessions"};
    StoredValue<int> _lastReportedDay{"AnalyticsTimerService.lastReportedDay"};
    StoredValue<std::int64_t> _lastSessionTimeStorage{"AnalyticsTimerService.lastSessionTimeStorage"};
    double _totalTime = 0;
    float _prevTime = 0;
    std::int64_t _lastSessionTime = 0;
    bool _isSessionActive = false;
    bool _isInitialized = false;
    bool minuteListenerAdded = false;
    bool shutDown = false;
    int _interval = MinutesInDay;

public:
    AUTHORED(AnalyticsTimerService)
};
