#pragma once
#include "base/Containers.h"
#include "base/Event.h"
#include "base/time/DateTime.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Object.h"
#include "game/core/foundation/timers/TimerItem.h"

#include <memory>
#include <string>

namespace TimerFramework {

class TimeProvider;
class TimerPrefStore;

/// A completion: name, group and the (negative) remaining seconds.
using TimerCompleteDelegate = Delegate<const std::string&, const std::string&, float>;

enum class SortOrder { DEFAULT = 0, ASCENDING = 1, DESCENDING = 2 };
ENUM_NAMES(SortOrder, DEFAULT, ASCENDING, DESCENDING)

/// The game's real-time countdowns, each named within a group. A running timer counts down by frame time while its
/// group is switched on; switching the group on, and loading, recompute it from the local wall clock. Every change
/// stores all timers in the in-save preference "TimerPlayerPref" and saves the game. Completions go to every
/// subscriber of onTimerComplete, which filters by group. One live instance; a later one destroys itself.
class TimerManager : public Component {
public:
    static inline Ref<TimerManager> instance;

    static constexpr std::string_view UPGRADE_GROUP = "UpgGrp_";
    static constexpr std::string_view IDLE_EARNING_GROUP = "IdleGrp";
    static constexpr std::string_view AD_CAP_GROUP = "AdCapGrp";
    static constexpr std::string_view AD_TIME_DIFF_GROUP = "AdCapDiffGrp";
    static constexpr std::string_view OFFER_SYSTEM_GROUP = "OfferGrp";
    static constexpr std::string_view SPIN_WHEEL_GROUP = "SpnWhlGrp";
    static constexpr std::string_view DC_GROUP = "DCGrp";
    static constexpr std::string_view CHEF_STREAK_GROUP = "ChefStreakGrp";
    static constexpr std::string_view UNLIMITED_LIFE_GROUP = "UnlimitedLifeGrp";
    static constexpr std::string_view FESTIVE_STORE = "FestiveStore";
    static constexpr std::string_view TIMER_SAVE_KEY = "TimerPlayerPref";

    /// Completions of every group: name, group and the (negative) remaining seconds.
    Event<const std::string&, const std::string&, float> onTimerComplete;
    ListenerId Subscribe(TimerCompleteDelegate listener) { return onTimerComplete.Add(std::move(listener)); }
    void Unsubscribe(const TimerCompleteDelegate& listener) { onTimerComplete.Remove(listener); }
    Event<> onTimerValuesSet;
    Event<> onTimerManagerInitDone;

    /// Where timers are stored; until one is set they live only in memory and the service does not initialise.
    void SetPrefStore(std::shared_ptr<TimerPrefStore> store);

    void CreateNewTimer(const std::string& name, const std::string& groupName, float duration,
                        TimerUpdateCallback updateCallback = {});
    void RemoveTimer(const std::string& name, const std::string& groupName);
    bool CheckTimerExists(const std::string& name, const std::string& groupName) const;
    /// The remaining seconds of the in-memory countdown; 0 when absent.
    float GetTimer(const std::string& name, const std::string& groupName) const;
    void SetTimerUpdateCallback(const std::string& name, const std::string& groupName, TimerUpdateCallback callback);
    List<std::string> GetAllTimerNamesInGroup(const std::string& groupName) const;
    List<std::string> GetAllSortedTimerNamesInGroup(const std::string& groupName, SortOrder order) const;
    /// A feature's own change: the remaining time and the stored start move by `value` (the start by its whole
    /// seconds).
    void ModifyTimer(const std::string& name, const std::string& groupName, float value);
    void SetTimer(const std::string& name, const std::string& groupName, float value);
    void FinishTimer(const std::string& name, const std::string& groupName);
    /// The catch-up after the game was away: every in-memory countdown loses `value` seconds while the stored starts
    /// stay, since they already lie before the time away. Only once initialised.
    void ModifyAllTimers(float value);
    bool CheckTimerExistsAndOver(const std::string& name, const std::string& groupName) const;
    bool CheckTimerDoesntExistOrOver(const std::string& name, const std::string& groupName) const;

    void ToggleUpgradeTimers(bool on);
    void StartUpgradeTimers(const std::string& cuisineID);
    void StopUpgradeTimers(const std::string& cuisineID);
    void StartIdleEarningTimers() { ToggleGroup(_ifRunIdleEarningTimers, IDLE_EARNING_GROUP, true); }
    void StopIdleEarningTimers() { ToggleGroup(_ifRunIdleEarningTimers, IDLE_EARNING_GROUP, false); }
    void StartAdCapTimers() { ToggleGroup(_ifAdCapTimers, AD_CAP_GROUP, true); }
    void StopAdCapTimers() { ToggleGroup(_ifAdCapTimers, AD_CAP_GROUP, false); }
    void StartAdDiffCapTimers() { ToggleGroup(_ifAdCapDiffTimers, AD_TIME_DIFF_GROUP, true); }
    void StopAdDiffCapTimers() { ToggleGroup(_ifAdCapDiffTimers, AD_TIME_DIFF_GROUP, false); }
    void ToggleOfferTimers(bool on) { ToggleGroup(_ifOfferTimers, OFFER_SYSTEM_GROUP, on); }
    void StartOfferTimers() { ToggleOfferTimers(true); }
    void StopOfferTimers() { ToggleOfferTimers(false); }
    void StartSpinWheelTimers() { ToggleGroup(_ifRunSpinWheelTimers, SPIN_WHEEL_GROUP, true); }
    void StopSpinWheelTimers() { ToggleGroup(_ifRunSpinWheelTimers, SPIN_WHEEL_GROUP, false); }
    void StartDCTimers();
    void StopDCTimers() { ToggleGroup(_ifRunDCTimers, DC_GROUP, false); }
    void StartChefStreakTimers() { ToggleGroup(_ifRunChefStreakTimers, CHEF_STREAK_GROUP, true); }
    void StopChefStreakTimers() { ToggleGroup(_ifRunChefStreakTimers, CHEF_STREAK_GROUP, false); }
    void StartUnlimitedLifeTimers() { ToggleGroup(_ifRunUnlimitedLifeTimers, UNLIMITED_LIFE_GROUP, true); }
    void StopUnlimitedLifeTimers() { ToggleGroup(_ifRunUnlimitedLifeTimers, UNLIMITED_LIFE_GROUP, false); }
    void StartFestiveTimers() { ToggleGroup(_ifRunFestiveStoreTimer, FESTIVE_STORE, true); }
    void StopFestiveTimers() { ToggleGroup(_ifRunFestiveStoreTimer, FESTIVE_STORE, false); }

    ListenerId RegisterTimerInitialisedCallback(Delegate<> listener) { return onTimerManagerInitDone.Add(listener); }
    void UnRegisterTimerInitialisedCallback(const Delegate<>& listener) { onTimerManagerInitDone.Remove(listener); }
    ListenerId RegisterTimersValueSetCallback(Delegate<> listener) { return onTimerValuesSet.Add(listener); }
    void UnRegisterTimersValueSetCallback(const Delegate<>& listener) { onTimerValuesSet.Remove(listener); }

    /// The game clock; valid once initialised.
    DateTime Now(bool& isOnlineTime) const;
    DateTime UTCNow(bool& isOnlineTime) const;

    /// The remote configuration reported fetched values; fresh ones re-initialise the whole service.
    void OnRemoteDataFetch(bool isLatestRCFetched);
    /// Start-up reached its all-done state.
    void ProjectInitDone();
    /// The cloud save changed the local data: 0 reset it, 1 replaced it with the cloud copy, 2 sent it to the cloud.
    void OnCloudOverrideLocal(int dataState);
    void ResetOnLogout();
    void LoadSavedTimers();
    void SaveTimers();

    bool IsInitialized() const { return _ifInitialized; }
    const List<std::shared_ptr<TimerItem>>& Timers() const { return timers; }
    std::shared_ptr<TimeProvider> GetTimeProvider() const { return timeProvider; }
    void TimerCompleteCallback(const std::string& name, const std::string& groupName);

    int _updateFrames = 4;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool focused) override;

private:
    void Init();
    /// Waits for the start-up sequence, then hears when all initialisation is done.
    Routine JoinStartUp();
    /// The fame, life and unlimited-life managers on this object, each started inside its own error handling.
    void InitPlayerStateManagers();
    void ResetPlayerStateManagers();
    void ToggleGroup(bool& flag, std::string_view group, bool on);
    void ReSyncGroup(const std::string& group);
    bool IsGroupRunning(const std::string& group) const;
    void AdvanceAll(float delta);
    /// Visits every timer once in list order, also those appended meanwhile, whatever a visit removes.
    template <class F>
    void ForEachTimer(F&& visit);
    std::shared_ptr<TimerItem> Find(const std::string& name, const std::string& groupName) const;
    /// Loads the stored timers before the first change, so that a change made before initialisation cannot save a
    /// shorter list over them.
    void EnsureLoaded();
    std::int64_t NowTicks() const;

    bool _ifRunUpgradeTimers = false;
    std::string _cuisineID;
    bool _ifRunIdleEarningTimers = false;
    bool _ifAdCapTimers = false;
    bool _ifAdCapDiffTimers = false;
    bool _ifOfferTimers = false;
    bool _ifRunSpinWheelTimers = false;
    bool _ifRunDCTimers = false;
    bool _ifRunChefStreakTimers = false;
    bool _ifRunUnlimitedLifeTimers = false;
    bool _ifRunFestiveStoreTimer = false;
    float _accumulatedTime = 0;
    int _currentFrames = 0;
    bool _ifUpdateTimers = false;
    bool _ifInitialized = false;
    bool isRemoteFectched = false;
    bool isProjectInitDone = false;
    bool timersLoaded = false;
    std::shared_ptr<TimeProvider> timeProvider;
    std::shared_ptr<TimerPrefStore> prefStore;
    List<std::shared_ptr<TimerItem>> timers;

    AUTHORED(TimerManager, _updateFrames)
};

} // namespace TimerFramework
