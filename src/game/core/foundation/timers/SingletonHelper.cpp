/*
 * Stores the local clock's ticks when the application is paused and, on resume, turns the
 * difference into whole seconds for the timer service and the lives manager. Both halves run only
 * once remote configuration has been reported. The stored value is deleted as soon as it is read,
 * so one pause is counted at most once.
 */
#include "game/core/foundation/timers/SingletonHelper.h"

#include "base/Text.h"
#include "base/time/TimeSpan.h"
#include "base/time/WallClock.h"
#include "game/core/foundation/GameServices.h"
#include "game/core/foundation/singletons/SingleInstance.h"
#include "game/core/foundation/timers/TimerManager.h"
#include "game/core/persistence/lives/LifeManager.h"
#include "game/core/remote/config/RemoteConfigController.h"
#include "platform/prefs/Preferences.h"

REGISTER(SingletonHelper)

void SingletonHelper::Awake() {
    if (!ClaimSingleInstance(_instance, *this)) return;
    RemoteConfigController::RegisterRemoteDataFetchedCallback({*this, [this](bool) { OnRemoteConfigFetched(); }});
}

void SingletonHelper::OnDestroy() {
    ReleaseSingleInstance(_instance, *this);
}

void SingletonHelper::OnRemoteConfigFetched() {
    isRemoteConfigFetched = true;
}

void SingletonHelper::RefreshAllTimers(float seconds) {
    if (auto timers = TimerFramework::TimerManager::instance) timers->ModifyAllTimers(seconds);
    if (auto timers = TimerFramework::TimerManager::instance)
        if (auto lives = timers->GetComponent<LifeManager>()) lives->ModifyTimer(seconds);
}

void SingletonHelper::OnApplicationPause(bool paused) {
    if (!isRemoteConfigFetched) return;
    auto& preferences = GameServices::Preferences();
    auto now = GameServices::Clock().Now().Ticks();
    isAppPaused = paused;
    if (paused) {
        preferences.SetString(APP_MINIMISE_TIME, ToText(now));
        return;
    }
    if (!preferences.HasKey(APP_MINIMISE_TIME)) return;
    std::int64_t stored = 0;
    bool readable = TryParseInt64(preferences.GetString(APP_MINIMISE_TIME), stored);
    preferences.DeleteKey(APP_MINIMISE_TIME);
    if (!readable) return;
    // Integer division drops the fraction: 90.7 seconds away count as 90. If the clock now stands
    // before the stored instant, the result is zero or negative and nothing is refreshed.
    auto away = (now - stored) / TimeSpan::ticksPerSecond;
    if (away > 0) RefreshAllTimers(static_cast<float>(away));
}
