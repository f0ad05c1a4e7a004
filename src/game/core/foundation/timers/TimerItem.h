#pragma once
#include "base/Containers.h"
#include "base/Event.h"
#include "base/Reflect.h"

#include <cstdint>
#include <string>

namespace TimerFramework {

/// The stored form of one countdown.
struct TimerItemData {
    std::string name;
    std::string groupName;
    std::int64_t startingTicks = 0;
    float duration = 0;
    RECORD(TimerItemData, name, groupName, startingTicks, duration)
};

/// Every countdown, in the manager's order: the JSON text of the in-save preference "TimerPlayerPref".
struct TimerItemDataSave {
    List<TimerItemData> timerItemDataList;
    RECORD(TimerItemDataSave, timerItemDataList)
};

/// Called on every advance with the display text and the remaining seconds.
using TimerUpdateCallback = Delegate<const std::string&, float>;
using TimerItemCompleteCallback = Delegate<const std::string&, const std::string&>;

/// Whole seconds from `ticks` (100 ns since 0001-01-01, local time) to `nowTicks`, truncated toward zero.
std::int64_t WholeSecondsBetween(std::int64_t ticks, std::int64_t nowTicks);

/// One running countdown of the timer service. Its remaining time counts down in memory; its start instants fix
/// how it is rebuilt from the wall clock.
class TimerItem {
public:
    std::string name;
    std::string groupName;
    std::int64_t startingTicks = 0;
    float duration = 0;
    TimerUpdateCallback timerUpdateCallback;
    TimerItemCompleteCallback timerCompleteCallback;
    bool _doPause = false;
    float _currentTimer = 0;
    bool _ifFinished = false;
    /// Moves with startingTicks; the instant a re-synchronisation counts from.
    std::int64_t savedTicks = 0;
    std::string tag1 = "<mspace=0.6em>";
    std::string tag2 = "<mspace=0.3em>";
    std::string tag3 = "</mspace>";

    /// Built from a record: the remaining time counts what has passed since its start, and may be negative.
    TimerItem(const TimerItemData& data, std::int64_t nowTicks, TimerItemCompleteCallback onComplete);

    /// Counts down by `seconds`; completes once the remaining time is below 0 (exactly 0 does not).
    void UpdateTimer(float seconds);
    /// Recomputes the remaining time from savedTicks and clears the finished flag.
    void ReInit(std::int64_t nowTicks);
    /// hh:mm:ss in fixed-width spans; hours wrap at 24; "00:00:00" once due.
    std::string GetTimer() const;
    /// The same numbers without mark-up.
    std::string GetTimerTemp() const;
    float GetTimerInFloat() const { return _currentTimer; }
    void PauseTimer() { _doPause = true; }
    void ResumeTimer() { _doPause = false; }
    /// Adds to the remaining time and moves both start instants by its whole seconds.
    void ModifyTimer(float seconds);
    /// Adds to the remaining time only; the start instants stay.
    void ModifyRemaining(float seconds) { _currentTimer += seconds; }
    void SetTimer(float seconds, std::int64_t nowTicks);
    void FinishTimer();
    TimerItemData GetSaveData() const { return {name, groupName, startingTicks, duration}; }
};

} // namespace TimerFramework
