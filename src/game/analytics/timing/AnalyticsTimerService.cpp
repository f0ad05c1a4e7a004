/*
 * Accumulates foreground play time and turns it into minute, day and session figures. Awake
 * publishes the instance and either shuts it down or starts the count; Update then adds the real
 * time between frames and raises OnMinutePassed when the whole minute changes. A pause ends the
 * session and a resume starts one, with in-memory values carrying the total across the gap. Only
 * the session number and the last minute go to preferences, so a new launch continues from a whole
 * minute.
 */
#include "game/analytics/timing/AnalyticsTimerService.h"

#include "base/Errors.h"
#include "base/Text.h"
#include "base/time/WallClock.h"
#include "engine/core/Time.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/core/foundation/GameServices.h"
#include "game/core/foundation/logging/QelDebug.h"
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

// A tick is 100 nanoseconds: 10,000,000 a second, times 60.
constexpr std::int64_t TicksPerMinute = 600'000'000;

/// Every line of the tracker but the one at creation reads "TS - <message>".
template <class... A>
void Note(const char* pattern, const A&... args) {
    QelDebug::Log("TS - " + Format(pattern, args...));
}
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
    _interval = MinutesInDay;
    QelDebug::Log(Format("[AnalyticsTimerService] SetDayInterval {0}", MinutesInDay));
    InitTime();
}

void AnalyticsTimerService::InitTime() {
    // A saved 60 is above 59 and ends tracking at launch; a saved 59 still begins.
    if (Prefs().GetInt(lastMinutePrefKey, 0) > MaxTrackingMinutes - 1)
        Shutdown();
    else
        Begin();
}

void AnalyticsTimerService::Begin() {
    Note("[AnalyticsTimerService] Begin");
    if (_firstRunDate.Value() == 0) _firstRunDate.Value(NowTicks());
    _isInitialized = true;
    // The last session time is still zero on a fresh start, so SessionStart sees a long gap and
    // counts a session itself. The number and total time set below must come after it, so that a
    // launch adds exactly one.
    SessionStart();
    _sessionsNum.Value(Prefs().GetInt(sessionPrefKey, 0) + 1);
    _lastReportedMinutes.Value(Prefs().GetInt(lastMinutePrefKey, 0));
    // A saved minute 12 gives 720 seconds, which ReportMinutes turns back into 12 and so raises
    // nothing.
    _totalTime = _lastReportedMinutes.Value() * static_cast<double>(SecondsPerMinute);
    ReportMinutes();
}

void AnalyticsTimerService::SessionStart() {
    if (_isSessionActive) return;
    Note("[AnalyticsTimerService] Start");
    // Restarting from the present keeps the paused time out of the next difference in Update.
    _prevTime = Time::RealtimeSinceStartup();
    _totalTime = _totalTimeStorage.Value();
    _lastSessionTime = _lastSessionTimeStorage.Value();
    // Integer division drops the part minute: 4 min 59 s away gives 4 and continues the same
    // session.
    std::int64_t gap = (NowTicks() - _lastSessionTime) / TicksPerMinute;
    if (gap >= MinSessionPauseMin) {
        _sessionsNum.Value(_sessionsNum.Value() + 1);
        ReportDays();
    }
    _isSessionActive = true;
    // SessionStart runs again after each pause; a second subscription would send every timer event
    // twice.
    if (!minuteListenerAdded) {
        OnMinutePassed.Add(this, &AnalyticsTimerService::SendAttributionTimerEvent);
        minuteListenerAdded = true;
    }
}

void AnalyticsTimerService::Update() {
    if (!_isSessionActive || !_isInitialized) return;
    float now = Time::RealtimeSinceStartup();
    _totalTime += now - _prevTime;
    _prevTime = now;
    ReportMinutes();
}

void AnalyticsTimerService::ReportMinutes() {
    int currentMinute = static_cast<int>(_totalTime / SecondsPerMinute);
    if (currentMinute > MaxTrackingMinutes || currentMinute == _lastReportedMinutes.Value()) return;
    // Must be set before the event is raised: at minute 60 the handler saves this value, and a
    // saved 59 would let the next launch track again.
    _lastReportedMinutes.Value(currentMinute);
    OnMinutePassed(currentMinute, _sessionsNum.Value());
    Note("<color=yellow>ReportMinutes</color> OnMinutePassed minutes = {0} sessionsNum = {1}", currentMinute,
         _sessionsNum.Value());
}

void AnalyticsTimerService::ReportDays() {
    if (_firstRunDate.Value() == 0) return;
    // 3060 minutes since the first run date at an interval of 1440 give day 2. If day 1 was not
    // reported before, it is passed over.
    int days = static_cast<int>((NowTicks() - _firstRunDate.Value()) / TicksPerMinute / _interval);
    if (_lastReportedDay.Value() < days) {
        _lastReportedDay.Value(days);
        int minutes = static_cast<int>(_totalTime / SecondsPerMinute);
        OnDayPassed(days, minutes, _sessionsNum.Value());
        QelDebug::Log("TS - " +
                      Format("<color=yellow>ReportDays</color> OnDayPassed daysSpent = {0} totalTimeStorage = {1}",
                             days, minutes) +
                      Format(" sessionsNum = {0}", _sessionsNum.Value()));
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
    if (!_isSessionActive) return;
    Note("[AnalyticsTimerService] End");
    // Holds the seconds within the minute too, so a resume loses nothing.
    _totalTimeStorage.Value(_totalTime);
    _lastSessionTimeStorage.Value(NowTicks());
    _isSessionActive = false;
}

void AnalyticsTimerService::OnApplicationPause(bool paused) {
    if (!_isInitialized) return;
    if (paused)
        SessionEnd();
    else
        SessionStart();
}

void AnalyticsTimerService::OnApplicationQuit() {
    if (_lastReportedMinutes.Value() <= MaxTrackingMinutes) SaveTime();
}

void AnalyticsTimerService::SaveTime() {
    Prefs().SetInt(sessionPrefKey, _sessionsNum.Value());
    Prefs().SetInt(lastMinutePrefKey, _lastReportedMinutes.Value());
}

void AnalyticsTimerService::Shutdown() {
    if (shutDown) return;
    shutDown = true;
    Note("[AnalyticsTimerService] Shutdown");
    // Cleared before Destroy, so that OnDestroy no longer matches this instance and returns early.
    if (Current().TryGet() == this) Current().Reset();
    SessionEnd();
    Destroy(ObjectRef());
}

void AnalyticsTimerService::OnDestroy() {
    // Also keeps an outgoing instance from clearing a newer one that Awake has put in its place.
    if (Current().TryGet() != this) return;
    Current().Reset();
    Try("AnalyticsTimerService.SessionEnd", [this] { SessionEnd(); });
}

void AnalyticsTimerService::SetDayInterval(int value) {
    Note("[AnalyticsTimerService] Day Interval was set to {0}", value);
    // ReportDays divides by this, so it must stay at 1 or more. A value of 5 makes five minutes
    // count as a day.
    _interval = value < 1 ? MinutesInDay : value;
}
