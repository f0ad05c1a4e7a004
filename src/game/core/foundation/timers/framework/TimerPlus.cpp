/*
 * Counts one countdown down in seconds, with the remaining time as the leading value and the
 * elapsed time derived from it. StartTimer sets it from a clock and UpdateTimer lowers it by one;
 * both report to the time listeners, but only a step can complete the countdown.
 */
#include "game/core/foundation/timers/framework/TimerPlus.h"

namespace Kelvane::Timer {

void TimerPlus::StartTimer(DateTime clock) {
    auto end = DateTime(_timerItem._startTime).AddSeconds(_timerItem._duration);
    mRemainingTime = (end - clock).TotalSeconds();
    mTimerStatus = ETimerStatus::RUNNING;
    CallListeners();
}

void TimerPlus::CallListeners() {
    mElapsedTime = _timerItem._duration - mRemainingTime;
    // Both values are taken before the first call, so all four listeners get the same moment even
    // if one modifies the countdown.
    auto remaining = GetRemainingTime();
    auto elapsed = GetElapsedTime();
    mOnRemainingTimeUpdate(remaining);
    mOnElapsedTimeUpdate(elapsed);
    mOnRemainingTimeUpdateWithDetails(remaining, Tag(), Name());
    mOnElapsedTimeUpdateWithDetails(elapsed, Tag(), Name());
}

void TimerPlus::UpdateTimer() {
    mRemainingTime -= 1;
    CallListeners();
    // The time listeners have already heard the last value, zero or below, when completion
    // follows.
    if (mRemainingTime <= 0) TimerCompleted();
}

void TimerPlus::TimerCompleted() {
    // Set before the listeners run, so one that restarts the same tag and name finds this
    // countdown completed and replaceable.
    mTimerStatus = ETimerStatus::COMPLETED;
    mOnTimerComplete();
    mOnTimerCompleteWithDetails(Tag(), Name());
}

void TimerPlus::StopTimer() {
    mOnRemainingTimeUpdate = {};
    mOnElapsedTimeUpdate = {};
    mOnTimerComplete = {};
    mTimerStatus = ETimerStatus::STOPPED;
}

void TimerPlus::UnassignCallbacks() {
    StopTimer();
    mOnRemainingTimeUpdateWithDetails = {};
    mOnElapsedTimeUpdateWithDetails = {};
    mOnTimerCompleteWithDetails = {};
}

// Raising both values keeps the elapsed time: 60 with 20 left, plus 30, becomes 90 with 50 left,
// still 40 elapsed. Listeners hear of it at the next step.
void TimerPlus::ModifyTimer(int seconds) {
    _timerItem._duration += seconds;
    mRemainingTime += seconds;
}

TimeSpan TimerPlus::GetRemainingTime() const {
    return TimeSpan::FromSeconds(mRemainingTime);
}
TimeSpan TimerPlus::GetElapsedTime() const {
    return TimeSpan::FromSeconds(mElapsedTime);
}

void TimerPlus::SetCallbackForRemainingTime(TimeListener plain, DetailedTimeListener detailed) {
    // An empty argument keeps the listener already set.
    if (plain) mOnRemainingTimeUpdate = std::move(plain);
    if (detailed) mOnRemainingTimeUpdateWithDetails = std::move(detailed);
    CallListeners();
}
void TimerPlus::SetCallbackForElapsedTime(TimeListener plain, DetailedTimeListener detailed) {
    if (plain) mOnElapsedTimeUpdate = std::move(plain);
    if (detailed) mOnElapsedTimeUpdateWithDetails = std::move(detailed);
    CallListeners();
}
void TimerPlus::SetCallbackForTimerComplete(CompleteListener plain, DetailedCompleteListener detailed) {
    if (plain) mOnTimerComplete = std::move(plain);
    if (detailed) mOnTimerCompleteWithDetails = std::move(detailed);
    // Reports the times only; a listener added after completion is not called for it.
    CallListeners();
}

} // namespace Kelvane::Timer
