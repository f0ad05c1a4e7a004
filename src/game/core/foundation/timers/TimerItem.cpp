/*
 * Keeps one countdown in two forms: the remaining seconds, lowered by each advance, and the start
 * instants, from which the remaining time can be recomputed against the wall clock. A paused or
 * finished timer ignores advances until it is resumed or re-initialised.
 */
#include "game/core/foundation/timers/TimerItem.h"

#include "base/Text.h"
#include "base/time/TimeSpan.h"

#include <cmath>
#include <limits>

namespace TimerFramework {

namespace {
struct Clock {
    int hours, minutes, seconds;
};
Clock Split(float t) {
    // 3725 seconds split into 1, 2 and 5: 3725 / 60 is 62.08, which leaves 2 after taking out 60.
    return {static_cast<int>(std::trunc(std::fmod(t / 3600, 24.0f))),
            static_cast<int>(std::trunc(std::fmod(t / 60, 60.0f))), static_cast<int>(std::trunc(std::fmod(t, 60.0f)))};
}
} // namespace

std::int64_t WholeSecondsBetween(std::int64_t ticks, std::int64_t nowTicks) {
    return (nowTicks - ticks) / TimeSpan::ticksPerSecond;
}

TimerItem::TimerItem(const TimerItemData& data, std::int64_t nowTicks, TimerItemCompleteCallback onComplete)
    : name(data.name), groupName(data.groupName), startingTicks(data.startingTicks), duration(data.duration),
      timerCompleteCallback(std::move(onComplete)), savedTicks(data.startingTicks) {
    _currentTimer = duration - static_cast<float>(WholeSecondsBetween(startingTicks, nowTicks));
}

void TimerItem::UpdateTimer(float seconds) {
    if (_doPause || _ifFinished) return;
    _currentTimer -= seconds;
    timerUpdateCallback(GetTimer(), _currentTimer);
    if (_currentTimer < 0) {
        // The manager's callback erases this timer from its list, yet _ifFinished is written
        // afterwards, so whoever calls UpdateTimer must hold a shared_ptr across the call.
        timerCompleteCallback(name, groupName);
        _ifFinished = true;
    }
}

void TimerItem::ReInit(std::int64_t nowTicks) {
    _currentTimer = duration - static_cast<float>(WholeSecondsBetween(savedTicks, nowTicks));
    _ifFinished = false;
}

std::string TimerItem::GetTimer() const {
    if (_currentTimer < 0) return "00:00:00";
    auto c = Split(_currentTimer);
    auto number = [this](int n) { return tag1 + Format("{0:D2}", n) + tag3; };
    std::string colon = tag2 + ":" + tag3;
    return number(c.hours) + colon + number(c.minutes) + colon + number(c.seconds);
}

std::string TimerItem::GetTimerTemp() const {
    if (_currentTimer < 0) return "00:00:00";
    auto c = Split(_currentTimer);
    return Format("{0:D2}:{1:D2}:{2:D2}", c.hours, c.minutes, c.seconds);
}

void TimerItem::ModifyTimer(float seconds) {
    _currentTimer += seconds;
    // Adding 2.7 seconds moves the start by 2, so a later rebuild from the clock loses the
    // fraction.
    auto shift = static_cast<std::int64_t>(std::trunc(seconds)) * TimeSpan::ticksPerSecond;
    startingTicks += shift;
    savedTicks = startingTicks;
}

void TimerItem::SetTimer(float seconds, std::int64_t nowTicks) {
    duration = _currentTimer = seconds;
    startingTicks = savedTicks = nowTicks;
}

void TimerItem::FinishTimer() {
    // Infinity brings whatever finite time remains below 0, so the normal completion path runs;
    // subscribers then receive minus infinity as the remaining seconds.
    UpdateTimer(std::numeric_limits<float>::infinity());
}

} // namespace TimerFramework
