#pragma once
#include "base/Lifetime.h"
#include "game/meta/spinwheel/SpinWheelRules.h"

#include <cstdint>
#include <string>

namespace SaveSpace {
class UiSaveData;
}

namespace SpinWheel {

class SpinWheelView;

enum class SpinWheelState : std::int32_t { None = 0, Idle = 1, Spinning = 2, Stopped = 3 };

/// The popup wheel's settings, its state and the price of the wheel now offered.
class SpinWheelDataManager {
public:
    static constexpr const char* TimerName = SpinWheel::TimerName;
    static constexpr const char* FreeSpinDataName = FreeWheelName;
    static constexpr const char* AdSpinDataName = AdWheelName;
    static constexpr const char* CoinSpinDataName = BaseCoinWheelName;
    static constexpr const char* Location = SpinWheel::Location;
    static constexpr const char* SourceType = SpinWheel::SourceType;
    static constexpr const char* IDType = SpinWheel::IDType;

    RewardFramework::SpinWheelSettings SpinWheelSettings;
    SpinWheel::SpinWheelState SpinWheelState = SpinWheel::SpinWheelState::Idle;
    bool IsSpinWheelFree = false;
    int CostOfSpinWheel = 0;

    /// The counters' part of the save; null before the game is loaded.
    SaveSpace::UiSaveData* UiSaveData() const;
    /// Parses the reward storage's wheel settings.
    void InitData();
    /// The price of the day counter now, capped at maxCost; kept as CostOfSpinWheel.
    int CalculateSpinWheelCost();
};

/// The popup wheel's rules: which wheel is offered and at what price, the result (chosen as the wheel is filled),
/// the payment, the counters (advanced as the spin starts), the refill timer, the videos and the analytics. The
/// reward is noted pending as the spin starts and granted when the player collects it; a game closed in between
/// pays it the next time a wheel or the hub opens.
class SpinWheelManager : public Lifetime {
public:
    SpinWheelManager();

    SpinWheel::SpinWheelDataManager SpinWheelDataManager;
    SpinWheel::SpinWheelView* SpinWheelView = nullptr;
    RewardFramework::SpinWheelData SpinWheelData;
    RewardFramework::RewardCollection FoundReward;
    int FoundRewardIndex = 0;

    void InitializeManager(SpinWheel::SpinWheelView* view);
    void SetupTimerForSpinWheel();
    void TimerCompleteCallback(const std::string& timerName, const std::string& groupName, float delta);
    void TimerUpdateCallback(const std::string& timerName, float seconds);
    void CreateNewSpinWheelTimer();
    void StopSpinWheelTimer();
    void SpinWheelOnEnable();
    void SpinWheelOnDisable();

    RewardFramework::SpinWheelData GetDataForSpinWheel();
    void DefineCostOfSpinWheel();
    RewardFramework::SpinWheelData GetRewardDataForSpinWheel() const;
    RewardFramework::RewardCollection FindReward();
    RewardFramework::RewardCollection GetSpinPowerupBoosterReward() const;
    int CalculateCostOfSpinWheel() { return SpinWheelDataManager.CalculateSpinWheelCost(); }
    /// Pays CostOfSpinWheel from the coins of `latestWorld`; too few opens the low-coins popup and returns false.
    bool CanSpin(int latestWorld);
    /// Starts the spin: the state, the timer, the counters and the found reward's pending note, in one save.
    void SpinTheWheel(bool paidByVideo);
    /// Grants a copy of the found reward times `multiplier` and clears its pending note, in one save.
    void CollectReward(float multiplier);
    void AdvanceCounter();
    void StopTheWheel() { SpinWheelDataManager.SpinWheelState = SpinWheel::SpinWheelState::Stopped; }
    void ResetSpin() { SpinWheelDataManager.SpinWheelState = SpinWheel::SpinWheelState::Idle; }
    void HandleNotificationsForSpinWheel();
    void SpinWheelRotateEventAnalytics(bool paidByVideo) const;
    void HandleSpinWheelRewardAnalytics() const;
    void SetUpAnalyticsForJackpot() const;
    void SetUpAnalyticsData(const RewardFramework::RewardItem& item) const;

    void ShowAdForFreeSpin();
    void FreeSpinRewardVideoClosed();
    void FreeSpinRewardVideoCompleted();
    void FreeSpinRewardVideoFailed();
    void UpdateRewardAfterAds();
    void ShowAdForRewardMultiplier();
    void MultiplierRewardVideoClosed();
    void MultiplierRewardCompleted();
    void MultiplierRewardVideoFailed();
    void ShowAdFailedPopup();

    bool IsSpinWheelFree() const { return SpinWheelDataManager.IsSpinWheelFree; }
    int GetCostOfSpinWheel() const { return SpinWheelDataManager.CostOfSpinWheel; }
    SpinWheel::SpinWheelState GetSpinWheelState() const { return SpinWheelDataManager.SpinWheelState; }
    int GetFoundRewardIndex() const { return FoundRewardIndex; }

private:
    bool subscribed = false;
};

} // namespace SpinWheel
