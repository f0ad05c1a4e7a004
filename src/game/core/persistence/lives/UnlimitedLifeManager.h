#pragma once
#include "base/Event.h"
#include "engine/scene/Object.h"

#include <string>

/// Unlimited lives for a while: the period is one timer of the timer service ("UnlimitedLifeTimer" in
/// "UnlimitedLifeGrp"), so it survives restarts with the other saved timers. A grant starts the period or extends
/// the running one; the timer's completion ends it. While it runs, a level started outside a live event takes no
/// life. Needs the timer service (`TimerManager::instance`).
class UnlimitedLifeManager : public Component {
public:
    static constexpr const char* UNLIMITED_LIFE_TIMER = "UnlimitedLifeTimer";
    static constexpr const char* unlimitedLifeTimerGroup = "UnlimitedLifeGrp";

    /// (timer name, time text, formatted time text, seconds left).
    using TimerUpdateListener = Delegate<const std::string&, const std::string&, const std::string&, float>;
    using TimerCompleteListener = Delegate<const std::string&>;

    /// Outside a live event starts the manager; inside one does nothing.
    void Init();
    void StartUnlimitedTimer();
    /// Starts a period of `time_` seconds, or extends the running one by `time_`.
    void StartUnlimitedLife(int time_);
    void UnlimitedLifeEdited(bool isOn, bool doEdit, bool doRemove, int changedValue);
    void UnlimitedLifeChanged();
    void RegisterRunningTimers();
    void TimerCompleteCallback(const std::string& name_, const std::string& groupName_, float deltaTime);
    void RemoveUnlimitedLifeTimer(const std::string& _timerName);
    void TimerUpdate(const std::string& name_, const std::string& s_, float f_);
    /// Two two-digit fields in the countdown's tags: days and hours, hours and minutes, or minutes and seconds.
    std::string TimeInStrings(float _timeInFloat) const;

    ListenerId RegisterTimerUpdateCallback(TimerUpdateListener listener) { return timerUpdated.Add(listener); }
    void UnRegisterTimerUpdateCallback(const TimerUpdateListener& listener) { timerUpdated.Remove(listener); }
    ListenerId RegisterTimerCompleteCallback(TimerCompleteListener listener) { return timerCompleted.Add(listener); }
    void UnRegisterTimerCompleteCallback(const TimerCompleteListener& listener) { timerCompleted.Remove(listener); }

    Event<bool> OnUnlimitedLifeToggled;
    bool _isUnlimitedLifeOn = false;
    bool _isLevelStartedWithUnlimitedLife = false;
    std::string tag1 = "<mspace=0.6em>";
    std::string tag2 = "<mspace=0.3em>";
    std::string tag3 = "</mspace>";

    AUTHORED(UnlimitedLifeManager, tag1, tag2, tag3)

private:
    Event<const std::string&, const std::string&, const std::string&, float> timerUpdated;
    Event<const std::string&> timerCompleted;
    float _timerDuration = 120;
    float _timerModifyValue = 0;
    bool completionHooked = false;
};
