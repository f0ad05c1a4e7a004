/*
 * Keeps one flag, the unlimited-life state, in step with timers held by the timer service. Grants
 * and edits first set the flag and a number of seconds, then UnlimitedLifeChanged turns those into
 * a created, changed or removed timer and announces the state. Ticks and completions come back
 * from the service through callbacks and are passed on to this manager's own listeners.
 * StartUnlimitedTimer has to run for completions to arrive here.
 */
#include "game/core/persistence/lives/UnlimitedLifeManager.h"

#include "base/Text.h"
#include "base/time/TimeSpan.h"
#include "game/core/foundation/timers/TimerManager.h"
#include "game/core/persistence/PlayerStateLog.h"
#include "game/events/EventManager.h"

REGISTER(UnlimitedLifeManager)

using TimerFramework::TimerManager;

namespace {

TimerManager& Timers() {
    return *TimerManager::instance;
}

} // namespace

void UnlimitedLifeManager::Init() {
    if (!EventManager::IsInsideEvent()) StartUnlimitedTimer();
}

// Safe to call again for the callbacks and the flag, as both are simply set anew. The toggle event
// fires on each call, also when no timer is found and the state is off.
void UnlimitedLifeManager::StartUnlimitedTimer() {
    // One subscription for the manager's whole life: a second start must not run the completion twice.
    if (!completionHooked) {
        Timers().onTimerComplete.Add(this, &UnlimitedLifeManager::TimerCompleteCallback);
        completionHooked = true;
    }
    // Runs before the timers are started, so their ticks already have a callback and the flag is
    // right when it is announced below.
    RegisterRunningTimers();
    Timers().StartUnlimitedLifeTimers();
    OnUnlimitedLifeToggled(_isUnlimitedLifeOn);
}

// The flag is derived from the service: it is on exactly when the group holds at least one timer.
// Each callback captures its name by value, because the loop variable is gone by the time a tick
// arrives.
void UnlimitedLifeManager::RegisterRunningTimers() {
    auto names = Timers().GetAllTimerNamesInGroup(unlimitedLifeTimerGroup);
    _isUnlimitedLifeOn = !names.empty();
    for (const auto& name : names)
        Timers().SetTimerUpdateCallback(
            name, unlimitedLifeTimerGroup,
            TimerFramework::TimerUpdateCallback(
                *this, [this, name](const std::string& s, float f) { TimerUpdate(name, s, f); }));
}

// With no period running, 600 becomes the duration of a new timer; a further 300 during that
// period is passed to ModifyTimer as a change of 300, not as a new total.
void UnlimitedLifeManager::StartUnlimitedLife(int time_) {
    player_state_log::Log(ToText(time_) + " From reward");
    if (_isUnlimitedLifeOn) {
        _timerModifyValue = static_cast<float>(time_);
    } else {
        _isUnlimitedLifeOn = true;
        _timerDuration = static_cast<float>(time_);
    }
    UnlimitedLifeChanged();
}

// Expects the flag and the matching seconds field to be set beforehand. It asks the service
// whether the timer exists instead of relying on the flag, which callers may have switched on just
// before.
void UnlimitedLifeManager::UnlimitedLifeChanged() {
    player_state_log::Log("_isUnlimitedLifeOn = " + std::string(_isUnlimitedLifeOn ? "True" : "False"));
    if (_isUnlimitedLifeOn) {
        bool exists = Timers().CheckTimerExists(UNLIMITED_LIFE_TIMER, unlimitedLifeTimerGroup);
        player_state_log::Log("isUnlimitedLifeTimerExist = " + std::string(exists ? "True" : "False"));
        if (exists) {
            player_state_log::Log("_timerModifyValue = " + ToText(_timerModifyValue));
            if (_timerModifyValue != 0)
                Timers().ModifyTimer(UNLIMITED_LIFE_TIMER, unlimitedLifeTimerGroup, _timerModifyValue);
        } else {
            Timers().CreateNewTimer(UNLIMITED_LIFE_TIMER, unlimitedLifeTimerGroup, _timerDuration,
                                    TimerFramework::TimerUpdateCallback(*this, [this](const std::string& s, float f) {
                                        TimerUpdate(UNLIMITED_LIFE_TIMER, s, f);
                                    }));
            // Creating the timer is followed by an explicit start, the same call that
            // StartUnlimitedTimer uses.
            Timers().StartUnlimitedLifeTimers();
        }
    } else {
        Timers().RemoveTimer(UNLIMITED_LIFE_TIMER, unlimitedLifeTimerGroup);
    }
    OnUnlimitedLifeToggled(_isUnlimitedLifeOn);
}

// Removal wins over an edit in the same call, since the cleared flag leads to RemoveTimer. With no
// period running, doEdit and doRemove are ignored and isOn starts one of changedValue seconds.
void UnlimitedLifeManager::UnlimitedLifeEdited(bool isOn, bool doEdit, bool doRemove, int changedValue) {
    if (_isUnlimitedLifeOn) {
        if (doRemove) _isUnlimitedLifeOn = false;
        if (doEdit && changedValue != 0) _timerModifyValue = static_cast<float>(changedValue);
    } else if (isOn) {
        _isUnlimitedLifeOn = true;
        _timerDuration = static_cast<float>(changedValue);
    }
    UnlimitedLifeChanged();
}

void UnlimitedLifeManager::TimerUpdate(const std::string& name_, const std::string& s_, float f_) {
    timerUpdated(name_, s_, TimeInStrings(f_), f_);
}

void UnlimitedLifeManager::TimerCompleteCallback(const std::string& name_, const std::string& groupName_, float) {
    // The subscription is not tied to a group, so completions of other groups are dropped here.
    if (groupName_ != unlimitedLifeTimerGroup) return;
    // Cleared before the listeners run, so one that reads the flag already sees the period as
    // ended.
    _isUnlimitedLifeOn = false;
    player_state_log::Log("Timer Completed for = " + name_);
    timerCompleted(name_);
    RemoveUnlimitedLifeTimer(name_);
    OnUnlimitedLifeToggled(false);
}

void UnlimitedLifeManager::RemoveUnlimitedLifeTimer(const std::string& _timerName) {
    player_state_log::Log("Removing Timer - " + _timerName);
    Timers().RemoveTimer(_timerName, unlimitedLifeTimerGroup);
}

// Shows the two largest useful units and drops the rest: 183845 seconds is 2 days, 3 hours, 4
// minutes and 5 seconds, so the digits read 02:03, while 125 seconds read 02:05. NaN and infinity
// count as 0, and the cap of 1e9 seconds bounds what TimeSpan receives.
std::string UnlimitedLifeManager::TimeInStrings(float _timeInFloat) const {
    // A finished timer reports no time left, or less than none.
    double seconds = std::isfinite(_timeInFloat) && _timeInFloat > 0 ? std::min<double>(_timeInFloat, 1e9) : 0;
    TimeSpan span = TimeSpan::FromSeconds(seconds);
    int first = span.Minutes();
    int second = span.Seconds();
    if (span.Days() >= 1) {
        first = span.Days();
        second = span.Hours();
    } else if (span.Hours() >= 1) {
        first = span.Hours();
        second = span.Minutes();
    }
    return tag1 + Format("{0:D2}", first) + tag3 + tag2 + ":" + tag3 + tag1 + Format("{0:D2}", second) + tag3;
}
