#pragma once
#include "base/Lifetime.h"
#include "engine/routines/Routine.h"
#include "game/meta/dailylogin/DailyLoginData.h"

namespace DailyLoginReward {

/// Decides when the daily calendar opens: each time the hub shows, once the run has online time, fetched remote
/// values and a cloud-save result, a new day (24 hours after the last one began) or an uncollected today opens
/// the calendar popup half a second after the screen and its popups have settled. One per run, kept by the data
/// provider.
class DailyLoginController : public Lifetime {
public:
    static constexpr int MinutesPerDay = 1440;

    DailyLoginReward::DailyLoginData DailyLoginData;
    bool IsCloundSyncDone = false;
    bool IsRemoteConfigFetched = false;

    void OnRemoteFetchComplete();
    void OnCloudDataSync(int dataStat);
    /// The hub was shown.
    void OpenDailyLoginPopup();
    void PopupOpenChecker();
    void CheckAndSetData();
    bool IsFirstLogin() const;
    void Init();
    void CheckForNextDay();

    void PauseHUDUpdateInRestaurantScreen();
    void ResumeHUDUpdateInRestaurantScreen();
    void UpdateHUDAfterDailyRewardInRestaurantScreen();

    /// A developer's shortcut: ten days further in the saved index only.
    static void IncreaseDailyBonusDayByTen();
    /// Whole minutes from the start of the day to `now`, halves to the even neighbour.
    static long long RoundedMinutes(DateTime from, DateTime now);
    /// Whether a delayed start waits.
    bool IsCheckPending() const { return pendingCheck.IsRunning(); }

private:
    Routine DelayedInit();
    RoutineSubscription pendingCheck;
};

} // namespace DailyLoginReward
