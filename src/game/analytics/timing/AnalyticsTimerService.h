#pragma once
#include "base/Event.h"
#include "engine/scene/Object.h"

#include <cstdint>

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

    static Ref<AnalyticsTimerService> Instance();

    /// (current minute, session number).
    Event<int, int> OnMinutePassed;
    /// (days, minutes played, session number).
    Event<int, int, int> OnDayPassed;

    void Begin();
    void Shutdown();
    void SetDayInterval(int interval);

    int SessionNumber() const { return sessionsNum; }
    int LastReportedMinute() const { return lastReportedMinutes; }

protected:
    void Awake() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    void SessionStart();
    void SessionEnd();
    void ReportMinutes();
    void ReportDays();
    void SaveTime();
    void SendAttributionTimerEvent(int currentMinute, int sessionNum);
    std::int64_t NowTicks() const;

    std::int64_t firstRunDate = 0;
    double totalTimeStorage = 0;
    int lastReportedMinutes = 0;
    int sessionsNum = 0;
    int lastReportedDay = 0;
    std::int64_t lastSessionTimeStorage = 0;
    double totalTime = 0;
    float prevTime = 0;
    std::int64_t lastSessionTime = 0;
    bool isSessionActive = false;
    bool isInitialized = false;
    bool minuteListenerAdded = false;
    bool shutDown = false;
    int interval = MinutesInDay;

public:
    AUTHORED(AnalyticsTimerService)
};
