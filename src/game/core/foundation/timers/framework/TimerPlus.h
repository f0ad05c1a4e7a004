#pragma once
#include "base/Event.h"
#include "base/Reflect.h"
#include "base/time/DateTime.h"
#include "base/time/TimeSpan.h"

#include <cstdint>
#include <string>

namespace Kelvane {

/// The stored part of a framework countdown.
struct TimerItem {
    std::string _tag;
    std::string _name;
    int _duration = 0;
    /// Ticks on the controller's clock.
    std::int64_t _startTime = 0;
    RECORD(TimerItem, _tag, _name, _duration, _startTime)
};

enum class ETimerStatus { RUNNING = 0, STOPPED = 1, PAUSED = 2, COMPLETED = 3 };
ENUM_NAMES(ETimerStatus, RUNNING, STOPPED, PAUSED, COMPLETED)

} // namespace Kelvane

namespace Kelvane::Timer {

using TimeListener = Delegate<TimeSpan>;
using CompleteListener = Delegate<>;
using DetailedTimeListener = Delegate<TimeSpan, const std::string&, const std::string&>;
using DetailedCompleteListener = Delegate<const std::string&, const std::string&>;

/// One framework countdown, identified by tag and name, stepping once per second. Only its item is stored; the
/// times and the status are recomputed when a saved countdown starts again.
class TimerPlus {
public:
    Kelvane::TimerItem _timerItem;
    double mElapsedTime = 0;
    double mRemainingTime = 0;
    TimeListener mOnRemainingTimeUpdate;
    TimeListener mOnElapsedTimeUpdate;
    CompleteListener mOnTimerComplete;
    DetailedTimeListener mOnRemainingTimeUpdateWithDetails;
    DetailedTimeListener mOnElapsedTimeUpdateWithDetails;
    DetailedCompleteListener mOnTimerCompleteWithDetails;
    ETimerStatus mTimerStatus = ETimerStatus::STOPPED;

    const std::string& Tag() const { return _timerItem._tag; }
    const std::string& Name() const { return _timerItem._name; }
    bool Is(const std::string& tag, const std::string& name) const { return Tag() == tag && Name() == name; }

    /// The remaining time from `clock` to the start plus the duration; running.
    void StartTimer(DateTime clock);
    /// One step of a second.
    void UpdateTimer();
    void TimerCompleted();
    /// Clears the three plain listeners and stops.
    void StopTimer();
    void UnassignCallbacks();
    void ModifyTimer(int seconds);
    void ResumeTimer(DateTime clock) { StartTimer(clock); }
    TimeSpan GetRemainingTime() const;
    TimeSpan GetElapsedTime() const;
    void SetCallbackForRemainingTime(TimeListener plain, DetailedTimeListener detailed = {});
    void SetCallbackForElapsedTime(TimeListener plain, DetailedTimeListener detailed = {});
    void SetCallbackForTimerComplete(CompleteListener plain, DetailedCompleteListener detailed = {});
    ETimerStatus timerStatus() const { return mTimerStatus; }
    /// Calls the time listeners with the current times.
    void CallListeners();

    RECORD(TimerPlus, _timerItem)
};

} // namespace Kelvane::Timer
