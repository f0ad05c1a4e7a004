#pragma once
#include "base/Containers.h"
#include "base/Event.h"
#include "base/Handle.h"
#include "base/Reflect.h"
#include "base/time/DateTime.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Object.h"
#include "game/meta/streak/ChefStreakLayersData.h"

#include <string>

class ChefStreakSaveData;
struct RChefStreakData;

namespace TimerFramework {
class TimerManager;
}

enum class ChefStreakState : int { INACTIVE = 0, PRESTART = 1, START = 2, END = 3, POSTEND = 4 };
ENUM_NAMES(ChefStreakState, INACTIVE, PRESTART, START, END, POSTEND)

/// The streak's reward flag kept as one text; nothing reads or writes it.
struct ChefSystemWrapper {
    bool isRewardGiven = false;
    RECORD(ChefSystemWrapper, isRewardGiven)
};

/// The chef streak: a daily, time-boxed run of won levels in the latest cuisine that builds a cake tower layer by
/// layer. The remote record cuts each local day at four times into a teaser window, the event window, an
/// after-window and the rest; every evaluation outside the event window clears the day's streak. One per run, on the
/// game manager's object.
class ChefStreakManager : public Component {
public:
    static inline Ref<ChefStreakManager> _instance;

    bool isChefStreakPopupShownFirstTime = false;
    bool isUserStartGameplay = true;
    bool _shouldLog = false;
    ChefStreakState mCurrentState = ChefStreakState::INACTIVE;
    ChefStreakState _currentState() const { return mCurrentState; }
    void _currentState(ChefStreakState state) { mCurrentState = state; }
    std::string _timerName = "ChefStreakTimer";
    Shared<ChefStreakSaveData> mChefStreakSaveData;
    List<ChefStreakLayersData> chefStreakLayers;
    float mTimeDifference = 0;
    Ref<TimerFramework::TimerManager> mTimer;
    std::string _timerResult;
    /// Countdown ticks: timer name and remaining seconds.
    Event<const std::string&, float> _timerUpdateCallback;
    /// Countdown ends: timer name, group and the (negative) remaining seconds.
    Event<const std::string&, const std::string&, float> _timerCompleteCallback;
    List<std::string> _powerAbilityIcon;
    bool isEventUnlockedAndLatest = false;
    bool _chefStreakPopupAnimationPlayed = false;
    bool isGiveup = false;
    bool isPrevRewardsScreen = false;
    bool isMilestonesCreated = false;
    bool isSwichedFromWorld = false;
    /// The open streak popup and its milestone track, registered by themselves.
    Ref<Component> chefStreakPopup;
    Ref<Component> chefStreakMilestones;

    // Device preference keys.
    static constexpr const char* EventCompletionKey = "chefEventCompletion";
    static constexpr const char* EventRewardKey = "chefEventReward";
    static constexpr const char* CachedStreakKey = "cachedChefStreakCount";
    static constexpr const char* CachedStreakNewKey = "cachedChefStreakCount_New";
    static constexpr const char* PendingMilestoneKey = "chefStreakPendingMileStone";
    static constexpr const char* TeaserDateKey = "chefStreakTeaserPopupDate";
    static constexpr const char* TeaserStatusKey = "chefStreakTeaserPopupStatus";
    static constexpr const char* StartDateKey = "chefStreakStartPopupDate";
    static constexpr const char* StartStatusKey = "chefStreakStartPopupStatus";
    static constexpr const char* FillKey = "fill";
    /// The day of the last evaluation inside the event or after-window: a later day there starts from nothing.
    static constexpr const char* WindowDateKey = "chefStreakWindowDate";

    Shared<RChefStreakData> mChefStreakRemoteData() const { return GetRemoteVariables(); }
    Shared<RChefStreakData> GetRemoteVariables() const;

    /// Recomputes the unlock and the state for the local clock and runs the countdown to the window's end.
    void InitChefStreak();
    void ResetPopupState();
    void SetEventUnlockStatus();
    void ChangeState();
    void StartTimer(float duration);
    void ResetEventData();
    void ResetRewards();
    void OnLevelfinish(bool levelResult);
    void ChefStreakTimerUpdateCallback(const std::string& name, float time);
    void ChefStreakTimerCompleteCallback(const std::string& name, const std::string& groupName, float deltaTime);

    /// The current cake layer, 1-based; an unset or 0 value is stored as 1.
    int ChefLayerCount();
    /// The milestones of the current layer.
    List<ChefMilestoneData>& CurrentLayerMilestones();
    int IncrementalStreakCount() const;
    int StreakCount() const { return IncrementalStreakCount(); }
    std::string CurrentAbility() const;
    std::string IncrementalCurrentAbility() const;
    bool IsEventUnlockedByAllConditions() const;
    /// After the streak popup's play: into the hub's kitchen once the tutorial and the screen switch are done.
    Routine SameCuisineComplete();
    void SaveChefSystemData();
    Shared<ChefSystemWrapper> GetChefWrapper() const;
    void ResetTotalMilestoneAchieved() {}
    void ChefStreakDebug(const std::string&) {}

    /// Today at midnight in the stored date form.
    static std::string TodayText();
    static DateTime LocalNow();

    /// Whether the level just won counts for the streak: in the latest cuisine, or an endless level past the first
    /// cuisine and world, unlocked and in the window, outside a live event.
    bool WinCounts() const;
    /// Counts a win: the streak + 1 and the milestones of the current layer it reaches.
    void CountWin();
    /// Whether leaving the current level breaks the streak: the latest cuisine (an endless level too when asked),
    /// unlocked, outside a live event.
    bool LossCounts(bool endlessToo) const;
    /// The streak is lost: the event for a running streak, the count and its copies cleared; on the application's
    /// way out the save goes to the cloud.
    void LoseStreak(bool clearCached, bool sendToCloud);
    /// Whether a running streak would be broken by leaving the level: the give-up popup shows instead.
    bool ShouldOfferGiveup() const;
    /// Opens the give-up popup when leaving the level would break a running streak; whether it opened.
    static bool OfferGiveup();

    AUTHORED(ChefStreakManager, _shouldLog, _timerName)

protected:
    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    ListenerId completeHook = 0;
};
