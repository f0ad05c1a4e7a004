#include "game/analytics/timing/AnalyticsTimerService.h"

#include "base/Errors.h"
#include "base/Text.h"
#include "base/time/WallClock.h"
#include "engine/core/Time.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/core/foundation/GameServices.h"
#include "platform/prefs/Preferences.h"

REGISTER(AnalyticsTimerService)

namespace {
Ref<AnalyticsTimerService>& Current() {
    static Ref<AnalyticsTimerService> instance;
    return instance;
}

platform::Preferences& Prefs() {
    return GameServices::Preferences();
}

constexpr std::int64_t TicksPerMinute = 600'000'000;
} // namespace

Ref<AnalyticsTimerService> AnalyticsTimerService::Instance() {
    return Current();
}

std::int64_t AnalyticsTimerService::NowTicks() const {
    return GameServices::Clock().UtcNow().Ticks();
}

void AnalyticsTimerService::Awake() {
    Current() = Ref<AnalyticsTimerService>(this);
    DontDestroyOnLoad(ObjectRef());
    interval = MinutesInDay;
    if (Prefs().GetInt(lastMinutePrefKey, 0) > MaxTrackingMinutes - 1)
        Shutdown();
    else
        Begin();
}

void AnalyticsTimerService::Begin() {
    if (firstRunDate == 0) firstRunDate = NowTicks();
    isInitialized = true;
    SessionStart();
    sessionsNum = Prefs().GetInt(sessionPrefKey, 0) + 1;
    lastReportedMinutes = Prefs().GetInt(lastMinutePrefKey, 0);
    totalTime = lastReportedMinutes * static_cast<double>(SecondsPerMinute);
    ReportMinutes();
}

void AnalyticsTimerService::SessionStart() {
    if (isSessionActive) return;
    prevTime = Time::RealtimeSinceStartup();
    totalTime = totalTimeStorage;
    lastSessionTime = lastSessionTimeStorage;
    std::int64_t gap = (NowTicks() - lastSessionTime) / TicksPerMinute;
    if (gap >= MinSessionPauseMin) {
        ++sessionsNum;
        ReportDays();
    }
    isSessionActive = true;
    if (!minuteListenerAdded) {
        OnMinutePassed.Add(this, &AnalyticsTimerService::SendAttributionTimerEvent);
        minuteListenerAdded = true;
    }
}

void AnalyticsTimerService::Update() {
    if (!isSessionActive || !isInitialized) return;
    float now = Time::RealtimeSinceStartup();
    totalTime += now - prevTime;
    prevTime = now;
    ReportMinutes();
}

void AnalyticsTimerService::ReportMinutes() {
    int currentMinute = static_cast<int>(totalTime / SecondsPerMinute);
    if (currentMinute > MaxTrackingMinutes || currentMinute == lastReportedMinutes) return;
    lastReportedMinutes = currentMinute;
    OnMinutePassed(currentMinute, sessionsNum);
}

void AnalyticsTimerService::ReportDays() {
    if (firstRunDate == 0) return;
    int days = static_cast<int>((NowTicks() - firstRunDate) / TicksPerMinute / interval);
    if (lastReportedDay < days) {
        lastReportedDay = days;
        OnDayPassed(days, static_cast<int>(totalTime / SecondsPerMinute), sessionsNum);
    }
}

void AnalyticsTimerService::SendAttributionTimerEvent(int currentMinute, int sessionNum) {
    Try("AnalyticsTimerService.SendAttributionTimerEvent", [&] {
        AnalyticsManager::SendAttributionEvent(
            "timer", {{"ReportMinutes", ToText(currentMinute)}, {"SessionNum", ToText(sessionNum)}});
    });
    if (currentMinute == MaxTrackingMinutes) {
        SaveTime();
        Shutdown();
    }
}

void AnalyticsTimerService::SessionEnd() {
    if (!isSessionActive) return;
    totalTimeStorage = totalTime;
    lastSessionTimeStorage = NowTicks();
    isSessionActive = false;
}

void AnalyticsTimerService::OnApplicationPause(bool paused) {
    if (!isInitialized) return;
    if (paused)
        SessionEnd();
    else
        SessionStart();
}

void AnalyticsTimerService::OnApplicationQuit() {
    if (lastReportedMinutes <= MaxTrackingMinutes) SaveTime();
}

void AnalyticsTimerService::SaveTime() {
    Prefs().SetInt(sessionPrefKey, sessionsNum);
    Prefs().SetInt(lastMinutePrefKey, lastReportedMinutes);
}

void AnalyticsTimerService::Shutdown() {
    if (shutDown) return;
    shutDown = true;
    if (Current().TryGet() == this) Current().Reset();
    SessionEnd();
    Destroy(ObjectRef());
}

void AnalyticsTimerService::OnDestroy() {
    if (Current().TryGet() != this) return;
    Current().Reset();
    Try("AnalyticsTimerService.SessionEnd", [this] { SessionEnd(); });
}

void AnalyticsTimerService::SetDayInterval(int value) {
    interval = value < 1 ? MinutesInDay : value;
}
