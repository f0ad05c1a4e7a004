#pragma once
#include "base/Containers.h"
#include "base/Handle.h"
#include "engine/routines/Routine.h"
#include "game/core/foundation/singletons/SingletonComponent.h"
#include "game/core/foundation/timers/framework/TimerPlus.h"
#include "game/core/savegroups/ObjectConverter.h"

#include <functional>
#include <memory>
#include <optional>

namespace Kelvane::SaveMechanismFramework {
class SaveMechanism;
}

namespace Kelvane::Timer {

/// The countdowns that are stored at a pause; only their items are written.
struct TimerData {
    List<Shared<TimerPlus>> savedTimers;
    RECORD(TimerData, savedTimers)
};

/// Where the controller's clock starts from.
class IFetchTime {
public:
    virtual ~IFetchTime() = default;
    virtual Routine GetCurrentUTCTime(std::function<void(DateTime)> listener) = 0;
};

/// The device's universal time, answered in the first step.
class DeviceTime : public IFetchTime {
public:
    Routine GetCurrentUTCTime(std::function<void(DateTime)> listener) override;
};

class ISaveTimer {
public:
    virtual ~ISaveTimer() = default;
    virtual void SaveTimerData(const TimerData& data) = 0;
    virtual std::optional<TimerData> FetchSavedTimerData() = 0;
};

/// Saved countdowns in the platform preference "TIMER_DATA_KEY"; fetching takes them out.
class SaveTimerPrefs : public ISaveTimer {
public:
    static constexpr std::string_view KEY = "TIMER_DATA_KEY";
    void SaveTimerData(const TimerData& data) override;
    std::optional<TimerData> FetchSavedTimerData() override;
};

/// The listeners a countdown may be started with; any of them may be empty.
struct TimerListeners {
    TimeListener remaining;
    TimeListener elapsed;
    CompleteListener complete;
    DetailedTimeListener remainingWithDetails;
    DetailedTimeListener elapsedWithDetails;
    DetailedCompleteListener completeWithDetails;
};

/// The reusable framework's countdowns by tag and name, stepping once per real second on a clock that starts from
/// the time source, stored in the framework's save group "Framework" at every pause. The game's own countdowns run
/// on TimerManager instead.
class TimerController : public SingletonComponent<TimerController> {
public:
    static constexpr std::string_view mFeatureName = "TimerData";

    List<Shared<TimerPlus>> mTimersRunning;
    /// Nothing adds to it.
    List<Shared<TimerPlus>> mTimersFinished;
    bool IsInitialized = false;
    TimerData SavedTimerData;
    std::shared_ptr<IFetchTime> FetchTime;
    std::shared_ptr<ISaveTimer> SaveTimer;
    bool mJustResumed = false;
    DateTime mCurrentDateTime;
    float tickTrigger = 0;

    ~TimerController() override;

    /// Once: sets up the save group, then starts the clock and fetches the saved countdowns.
    void InitializeTimer();
    void InitializeTimer(std::shared_ptr<IFetchTime> source);
    void GetCurrentTime(std::function<void(DateTime)> listener);
    DateTime CurrentDateTime() const;

    void StartNewTimer(const std::string& tag, const std::string& name, int duration, TimerListeners listeners = {});
    void StartNewTimer(Shared<TimerPlus> timer, TimerListeners listeners);
    /// Restarts the first saved countdown of that tag and name; InvalidOperationError when none is saved.
    /// `keepCompleted` leaves a completed running match in place, as the form with detailed listeners does.
    void StartSavedTimer(const std::string& tag, const std::string& name, TimerListeners listeners = {},
                         bool keepCompleted = false);
    void RegisterCallbackForRemainingTime(const std::string& tag, const std::string& name, TimeListener plain,
                                          DetailedTimeListener detailed = {});
    void RegisterCallbackForElapsedTime(const std::string& tag, const std::string& name, TimeListener plain,
                                        DetailedTimeListener detailed = {});
    void RegisterCallbackForTimerComplete(const std::string& tag, const std::string& name, CompleteListener plain,
                                          DetailedCompleteListener detailed = {});
    void ModifyTimer(const std::string& tag, const std::string& name, int seconds);
    bool ModifyRunningTimer(const std::string& tag, const std::string& name, int seconds);
    DateTime GetEndTime(const std::string& tag, const std::string& name) const;
    void StopTimer(const std::string& tag, const std::string& name);
    void SaveAndRemoveFromRunningList(const std::string& tag, const std::string& name);
    void PauseTimer() {}
    void ResumeTimer();
    List<Shared<TimerPlus>> GetTimersWithTag(const std::string& tag) const;
    List<Shared<TimerPlus>> GetFinishedTimersWithTag(const std::string& tag) const;
    Shared<TimerPlus> GetFinishedTimerWithTag(const std::string& tag) const;
    Shared<TimerPlus> GetRunningTimer(const std::string& tag, const std::string& name) const;
    Shared<TimerPlus> GetAndRemoveSavedTimer(const std::string& tag, const std::string& name);
    ETimerStatus GetTimerStatus(const std::string& tag, const std::string& name) const;
    bool CheckIsTimerRunning(const std::string& tag, const std::string& name) const;
    bool CheckIsTimerFinished(const std::string& tag, const std::string& name) const;
    bool CheckIsTimerSaved(const std::string& tag, const std::string& name) const;
    int GetIndexOfTimerInRunningTimerList(const std::string& tag, const std::string& name) const;
    int GetIndexOfTimerInSavedTimerList(const std::string& tag, const std::string& name) const;
    void SaveRunningTimers();
    void SaveTimerData();

protected:
    void Update() override;
    void OnApplicationPause(bool paused) override;

private:
    void FetchSavedTimerData();
    bool Guard() const;
    void RemoveCompletedRunning(const std::string& tag, const std::string& name);
    void Attach(const Shared<TimerPlus>& timer, const TimerListeners& listeners);

    Kelvane::Utility::ObjectConverter converter{{}};
    Ref<Kelvane::SaveMechanismFramework::SaveMechanism> saveMechanism;
    bool saveGroupReady = false;

    AUTHORED(TimerController)
};

} // namespace Kelvane::Timer
