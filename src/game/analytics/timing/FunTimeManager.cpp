/*
 * Stamps the startup screens as they appear, sends an event for each, and sums the stamps up in
 * one report. TrackEvent records the first time of a key and sends it, or queues it while there is
 * no mediator. Once all five screens are stamped, SubmitReport sends the totals and discards the
 * stamps, which stops further tracking until Reset. The stamps and the queue are file-level state
 * shared by all calls, and failures are logged rather than passed on to the caller.
 */
#include "game/analytics/timing/FunTimeManager.h"

#include "game/devtools/cheats/CheatOverlayHooks.h"

#include "game/core/foundation/logging/QelDebug.h"

#include "base/Containers.h"
#include "base/Errors.h"
#include "base/Text.h"
#include "base/time/WallClock.h"
#include "engine/core/Time.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/analytics/AnalyticsMediator.h"
#include "game/core/foundation/GameServices.h"
#include "game/online/services/device/AnalyticsServiceManager.h"

#include <deque>
#include <optional>

namespace {
struct Stamp {
    DateTime wall;
    float game = 0;
};

// Empty optional means the report went out; an empty dictionary means nothing is tracked yet.
// IsReported and TrackEvent depend on the difference.
std::optional<Dict<std::string, Stamp>> _timeStampList = Dict<std::string, Stamp>();
std::deque<std::string> PendingTrackEvents;

DateTime Now() {
    return GameServices::Clock().Now();
}

std::string StampText(const Stamp& stamp) {
    return "(" + stamp.wall.ToString("yyyy-MM-dd HH:mm:ss.fff") + ", " + ToText(stamp.game) + ")";
}

/// Sends key with parameters, or with its recorded "TimeStamp" when none are given; false without a mediator.
bool Send(const std::string& key, SharedAnalyticsParams parameters) {
    try {
        if (!parameters) {
            parameters = std::make_shared<AnalyticsParams>();
            // The stamps are gone once the report went out; a later event goes without one.
            if (_timeStampList) parameters->Add("TimeStamp", StampText(_timeStampList->At(key)));
        }
        // SubmitReport keeps its stamps on this false, so a later call can try again.
        if (!AnalyticsMediator::Instance()) return false;
        auto& manager = AnalyticsManager::Instance();
        // LogEvent is given only the key, so the parameters have to be on the manager first.
        manager.SetParams(parameters);
        manager.LogEvent(key);
        return true;
    } catch (const std::exception& error) {
        LogError(Format("FunTime Manager Fails To Send Analytics : {0}", error.what()));
        return false;
    }
}

int WholeSeconds(TimeSpan span) {
    return static_cast<int>(span.TotalSeconds());
}
} // namespace

// Needs all five screens, as the report reads every one of these stamps. Once the report went out
// this is false again.
bool FunTimeManager::IsAllEventTrack() {
    if (!_timeStampList) return false;
    for (const char* key : {SplashScreen, IntroMenuScreen, LoadingScreen, RestaurantScreen, UserInteractiveScreen})
        if (!_timeStampList->Contains(key)) return false;
    return true;
}

bool FunTimeManager::IsReported() {
    return !_timeStampList.has_value();
}

void FunTimeManager::Reset() {
    _timeStampList = Dict<std::string, Stamp>();
    // Queued keys lose their stamps with the old list, so they must not outlive it.
    PendingTrackEvents.clear();
}

void FunTimeManager::TrackEvent(const std::string& key) {
    try {
        // The first stamp of a key wins; a screen shown again neither moves its time nor sends a
        // second event.
        if (!_timeStampList || _timeStampList->Contains(key)) return;
        // Stamped before sending, because Send looks the time up by key. A queued event therefore
        // carries the time it was tracked, not the time it was sent.
        _timeStampList->Add(key, Stamp{Now(), Time::GameTime()});
        SendAnalyticEvent(key);
    } catch (const std::exception& error) {
        LogError(Format("Fun Time Manager Fails To Track Event : {0} : {1}", key, error.what()));
    }
}

void FunTimeManager::SendAnalyticEvent(const std::string& key) {
    try {
        if (!AnalyticsMediator::Instance()) {
            // The queue has no timer of its own: it waits until a later call finds the mediator.
            PendingTrackEvents.push_back(key);
            return;
        }
        while (!PendingTrackEvents.empty()) {
            // Copied, since pop_front destroys the element. Removing it before the send means a
            // failed event is dropped and cannot hold up the ones behind it.
            auto oldest = PendingTrackEvents.front();
            PendingTrackEvents.pop_front();
            Send(oldest, nullptr);
        }
        Send(key, nullptr);
    } catch (const std::exception& error) {
        LogError(Format("Fun Time Manager Fails To Send Analytics : {0}", error.what()));
    }
}

void FunTimeManager::SubmitReport() {
    try {
        if (!_timeStampList) return;
        if (!IsAllEventTrack()) return;
        const auto& s = *_timeStampList;
        // Splash to intro menu is the first measured stretch, and the second starts at the loading
        // screen; the time spent in the menu between them is left out. With splash at 0 s, menu at
        // 4, loading at 30, restaurant at 37 and interaction at 39, the real time is 4 + 7 = 11
        // and the user interaction time 4 + 9 = 13.
        auto intro = s.At(IntroMenuScreen).wall - s.At(SplashScreen).wall;
        auto parameters = std::make_shared<AnalyticsParams>();
        // The spans are added before the fraction is cut: 4.6 s and 7.6 s give 12, not 11.
        parameters->Add("FunTimeRealTime", static_cast<std::int64_t>(WholeSeconds(
                                               intro + (s.At(RestaurantScreen).wall - s.At(LoadingScreen).wall))));
        parameters->Add("FunTimeGameTime",
                        static_cast<double>((s.At(IntroMenuScreen).game - s.At(SplashScreen).game) +
                                            (s.At(RestaurantScreen).game - s.At(LoadingScreen).game)));
        parameters->Add("FunTimeUserInteraction",
                        static_cast<std::int64_t>(
                            WholeSeconds(intro + (s.At(UserInteractiveScreen).wall - s.At(LoadingScreen).wall))));
        parameters->Add("RealTimeSinceStartup", static_cast<double>(Time::RealtimeSinceStartup()));
        parameters->Add("TimeStamp", Now().ToString("yyyy-MM-dd HH:mm:ss.fff"));
        // Cleared only after a successful send, and last, because s refers into this list.
        if (Send("FunTimeReport", parameters)) _timeStampList.reset();
        PerformanceMonitorHooks::EndAppStartup();
    } catch (const std::exception& error) {
        LogError(Format("Fun Time Manager Fails To Submit Report : {0}", error.what()));
    }
}

// The two screen keys compute their time from the stamps and ignore value; only "FunTime" shows
// it. Other keys show nothing.
void FunTimeManager::DisplayLoadingTime(const std::string& key, float value) {
    try {
        if (key.empty()) return;
        if (key == IntroMenuScreen) {
            // Throws once the report went out; the catch below logs it.
            const auto& s = _timeStampList.value(); // NOLINT(bugprone-unchecked-optional-access)
            ShowTime(Format("#Funtime Intro :{0}", WholeSeconds(s.At(IntroMenuScreen).wall - s.At(SplashScreen).wall)),
                     false);
        } else if (key == UserInteractiveScreen) {
            // Throws once the report went out; the catch below logs it.
            const auto& s = _timeStampList.value(); // NOLINT(bugprone-unchecked-optional-access)
            ShowTime(
                Format("#Funtime Game :{0}", WholeSeconds(s.At(UserInteractiveScreen).wall - s.At(LoadingScreen).wall)),
                false);
        } else if (key == "FunTime") {
            ShowTime(Format("#FunTime :{0}", value), true);
        }
    } catch (const std::exception& error) {
        QelDebug::Log(Format("Error in Funtime Cheat - {0}", error.what()));
        ShowTime("Error", true);
    }
}

void FunTimeManager::ShowTime(const std::string& text, bool autoClose) {
    QelDebug::Log(text);
    CheatOverlayHooks::PrintTime(text, autoClose);
}
