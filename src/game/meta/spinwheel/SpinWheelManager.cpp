/*
 * Runs one popup wheel from opening to prize, between the view that draws it and the saved
 * counters. Opening it pays any leftover prize, loads the settings and hooks up the refill timer;
 * GetDataForSpinWheel then picks the free or the coin wheel, and FindReward fixes the result
 * before anything turns. The wheel state gates the rest: a video for a spin needs Idle, a video
 * for a multiplier needs Stopped, and a refill arriving in another state than Idle is not shown at
 * once. FoundReward and IsSpinWheelFree carry the choices from one step to the next, so the steps
 * must run in that order.
 */
#include "game/meta/spinwheel/SpinWheelManager.h"
#include "game/online/notifications/NotificationHandler.h"

#include "base/Text.h"
#include "game/analytics/AnalyticsMediator.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/foundation/timers/TimerManager.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/persistence/SaveHandlers.h"
#include "game/core/persistence/records/UiSaveData.h"
#include "game/core/remote/RemoteDataHandler.h"
#include "game/meta/spinwheel/SpinWheelView.h"
#include "game/online/backend/CloudSaveController.h"
#include "game/store/ads/AdService.h"
#include "game/ui/framework/links/GameLink.h"
#include "game/ui/framework/links/UILink.h"
#include "game/ui/framework/popups/GlobalPopupController.h"
#include "game/ui/framework/popups/VxPopupFlow.h"
#include "game/ui/framework/presentation/audio/AudioController.h"
#include "game/ui/framework/screenflow/VxScreenFlow.h"
#include "game/upgrades/delivery/TimerUtility.h"

using namespace RewardFramework;

namespace SpinWheel {

namespace {

void Log(const std::string& text) {
    QelDebug::Log(text, "SpinWheel");
}

} // namespace

SaveSpace::UiSaveData* SpinWheelDataManager::UiSaveData() const {
    return CountersSave();
}

void SpinWheelDataManager::InitData() {
    SpinWheelSettings = CurrentSettings();
}

int SpinWheelDataManager::CalculateSpinWheelCost() {
    auto* save = UiSaveData();
    // A missing save or a negative counter is priced like counter 0. The settings must have been
    // loaded by InitData before this runs.
    CostOfSpinWheel = SpinWheelSettings.Price(save ? std::max(0, save->spinWheelCounterOfTheDay) : 0);
    return CostOfSpinWheel;
}

SpinWheelManager::SpinWheelManager() = default;

void SpinWheelManager::InitializeManager(SpinWheel::SpinWheelView* view) {
    Log("Initializing Spin Wheel");
    SpinWheelView = view;
    SpinWheel::PayLeftoverPrize();
    // The settings come before the timer setup and any spin, because the price, the refill time
    // and the rigged slots are all read from this copy.
    SpinWheelDataManager.InitData();
    SetupTimerForSpinWheel();
}

void SpinWheelManager::SetupTimerForSpinWheel() {
    if (auto link = UILink::instance; link && link->FreeSpinCallbackComplete) {
        // A completion flagged on the link is replayed here as if the timer had just ended.
        // Clearing the flag first makes sure it is handled once.
        link->FreeSpinCallbackComplete = false;
        TimerCompleteCallback(TimerName, TimerGroup, 0);
    }
    auto timers = TimerFramework::TimerManager::instance;
    if (!timers) return;
    // This method can run again while the wheel is open; the flag keeps the completion callback
    // from being registered twice.
    if (!subscribed) timers->Subscribe({this, &SpinWheelManager::TimerCompleteCallback});
    subscribed = true;
    timers->StartSpinWheelTimers();
    // With a free spin waiting there is no refill timer, hence nothing to attach the countdown
    // text to.
    if (timers->CheckTimerExists(TimerName, TimerGroup))
        timers->SetTimerUpdateCallback(TimerName, TimerGroup, {this, &SpinWheelManager::TimerUpdateCallback});
}

void SpinWheelManager::TimerCompleteCallback(const std::string&, const std::string& groupName, float) {
    // The group alone decides whether the call concerns the wheel; the timer's name is not looked
    // at.
    if (groupName != TimerGroup) return;
    Log("Timer Complete Callback fired");
    auto* save = SpinWheelDataManager.UiSaveData();
    if (!save) return;
    // The state is read once, so the save and the view are treated alike. While the wheel is
    // spinning or stopped the view is left alone, and GetDataForSpinWheel settles the refill when
    // the wheel is next filled.
    bool idle = SpinWheelDataManager.SpinWheelState == SpinWheelState::Idle;
    ApplyRefill(*save, idle);
    if (idle && SpinWheelView) SpinWheelView->SpinWheelTimerComplete();
}

void SpinWheelManager::TimerUpdateCallback(const std::string&, float seconds) {
    if (SpinWheelView) SpinWheelView->UpdateTimerText(TimerFramework::TimerUtility::GetFormattedTime(seconds));
}

void SpinWheelManager::CreateNewSpinWheelTimer() {
    Log("Creating new Spin Wheel Timer");
    if (auto timers = TimerFramework::TimerManager::instance)
        timers->CreateNewTimer(TimerName, TimerGroup,
                               static_cast<float>(SpinWheelDataManager.SpinWheelSettings.freeRefillTime),
                               {this, &SpinWheelManager::TimerUpdateCallback});
}

void SpinWheelManager::StopSpinWheelTimer() {
    Log("Stopping Spin Wheel Timer");
    if (auto timers = TimerFramework::TimerManager::instance) {
        if (subscribed) timers->Unsubscribe({this, &SpinWheelManager::TimerCompleteCallback});
        timers->StopSpinWheelTimers();
    }
    // Resetting the flag lets a later SetupTimerForSpinWheel subscribe again.
    subscribed = false;
}

void SpinWheelManager::SpinWheelOnEnable() {
    if (auto link = GameLink::instance) link->DisableCameraInput();
}

void SpinWheelManager::SpinWheelOnDisable() {
    StopSpinWheelTimer();
    if (auto link = GameLink::instance) link->EnableCameraInput(false);
    ReportClosed();
}

SpinWheelData SpinWheelManager::GetDataForSpinWheel() {
    // A refill that came while the wheel was busy is one free spin now, not two in a row.
    if (auto* save = SpinWheelDataManager.UiSaveData()) SettlePendingRefill(*save);
    // Must come before the wheel is fetched, since GetRewardDataForSpinWheel chooses by the
    // IsSpinWheelFree set here.
    DefineCostOfSpinWheel();
    SpinWheelData = GetRewardDataForSpinWheel();
    return SpinWheelData;
}

// Despite its name this sets only whether the spin is free; the amount comes from
// CalculateCostOfSpinWheel. Without a save the wheel counts as free.
void SpinWheelManager::DefineCostOfSpinWheel() {
    auto* save = SpinWheelDataManager.UiSaveData();
    int counter = save ? save->spinWheelCounterOfTheDay : FreeCounter;
    if (counter == FreeCounter) {
        SpinWheelDataManager.IsSpinWheelFree = true;
        Log("Spin Wheel is free");
    } else if (counter < 0) {
        // A negative counter is no regular state: the player still gets a free wheel, and an error
        // is logged.
        SpinWheelDataManager.IsSpinWheelFree = true;
        QelDebug::LogError("[SpinWheel] Code handling bad - spin wheel free or not not defined");
    } else {
        SpinWheelDataManager.IsSpinWheelFree = false;
        Log("Spin Wheel is not free");
    }
}

SpinWheelData SpinWheelManager::GetRewardDataForSpinWheel() const {
    auto rewards = RewardManager::instance;
    if (!rewards) return {};
    auto* wheel = rewards->GetSpinWheelData(IsSpinWheelFree() ? SpinWheelDataManager::FreeSpinDataName
                                                              : SpinWheelDataManager::CoinSpinDataName);
    // An unknown wheel gives an empty one, which FindReward turns into slot 0 with an empty
    // reward.
    return wheel ? *wheel : RewardFramework::SpinWheelData{};
}

// Picks the winning slot from the wheel that GetDataForSpinWheel stored, so it has to run after
// that and before SpinTheWheel, which reports and notes FoundReward.
RewardCollection SpinWheelManager::FindReward() {
    const auto& list = SpinWheelData.spinRewards.list;
    RewardCollection reward;
    int n = static_cast<int>(list.size());
    if (n == 1) {
        FoundRewardIndex = 0;
    } else if (n > 1) {
        auto* save = SpinWheelDataManager.UiSaveData();
        int rigged = RiggedSlot(SpinWheelDataManager.SpinWheelSettings, save ? save->totalSpinWheelCounter : 0, n);
        // A rigged slot wins over chance: a result of 3 takes slot 3 whatever the odds, while a
        // negative one, such as -1, falls through to the random draw. The lifetime spin count
        // selects the rigged slot, and a missing save counts as 0 spins.
        FoundRewardIndex = rigged >= 0 ? rigged : DrawSlot(SpinWheelData);
    } else {
        FoundRewardIndex = 0;
    }
    if (n > 0) reward = list[FoundRewardIndex];
    // The booster slot stays where it is; what it pays is drawn now.
    if (!reward.list.empty() && reward.list[0].type == RewardType::Spin_Powerup_Booster)
        reward = GetSpinPowerupBoosterReward();
    Log(Format("Found reward index: {0}", FoundRewardIndex));
    FoundReward = reward;
    return FoundReward;
}

RewardCollection SpinWheelManager::GetSpinPowerupBoosterReward() const {
    auto rewards = RewardManager::instance;
    return rewards ? DrawBooster(*rewards) : RewardCollection{};
}

// More than a test: a true result means the price has been taken, so call it once per spin. The
// price is the one last stored by CalculateCostOfSpinWheel.
bool SpinWheelManager::CanSpin(int latestWorld) {
    return PayForSpin(latestWorld, GetCostOfSpinWheel(), [this] {
        if (SpinWheelView) SpinWheelView->OnCoinsUsedCallback();
    });
}

void SpinWheelManager::SpinTheWheel(bool paidByVideo) {
    // Leaving Idle first means that a refill ending from now on is handled as one that came while
    // the wheel was busy.
    SpinWheelDataManager.SpinWheelState = SpinWheelState::Spinning;
    CreateNewSpinWheelTimer();
    HandleNotificationsForSpinWheel();
    SpinWheelRotateEventAnalytics(paidByVideo);
    HandleSpinWheelRewardAnalytics();
    // The prize is noted pending in the counters' save, which also holds the spin's price when the caller holds
    // the saves across the payment.
    NotePendingPrize(FoundReward);
    // Comes after the pending note because it also sends the game data to the cloud, and the prize
    // should already be in the save by then.
    AdvanceCounter();
}

void SpinWheelManager::CollectReward(float multiplier) {
    CollectPrize(FoundReward, multiplier);
}

void SpinWheelManager::AdvanceCounter() {
    // The qualified name reaches the free function that changes the save; the unqualified one
    // would find this method.
    if (auto* save = SpinWheelDataManager.UiSaveData()) SpinWheel::AdvanceCounter(*save);
    com::tarvo::qel::server::core::CloudSaveController::SendGameDataToCloud(false);
}

void SpinWheelManager::HandleNotificationsForSpinWheel() {
    Log("Spin Wheel notification log");
    if (auto handler = NotificationHandler::instance)
        handler->FreeSpinWheelTimerCallback(static_cast<int>(SpinWheelDataManager.SpinWheelSettings.freeRefillTime));
}

void SpinWheelManager::SpinWheelRotateEventAnalytics(bool paidByVideo) const {
    ReportRotate(IsSpinWheelFree(), paidByVideo, GetCostOfSpinWheel());
}

// More than one item in the reward is reported as a jackpot, exactly one as a single claim, and an
// empty reward is not reported.
void SpinWheelManager::HandleSpinWheelRewardAnalytics() const {
    const auto& list = FoundReward.list;
    if (list.size() > 1)
        SetUpAnalyticsForJackpot();
    else if (list.size() == 1)
        SetUpAnalyticsData(list[0]);
}

void SpinWheelManager::SetUpAnalyticsForJackpot() const {
    ReportJackpotClaim(FoundReward);
}

void SpinWheelManager::SetUpAnalyticsData(const RewardItem& item) const {
    ReportItemClaim(item);
}

void SpinWheelManager::ShowAdForFreeSpin() {
    if (GetSpinWheelState() != SpinWheelState::Idle || !SpinWheelView) return;
    if (auto audio = AudioController::instance) audio->PlayClickSound();
    // The callbacks hold a reference to the view instead of this manager, which lives inside the
    // view. Once the view is gone, closing and completion are dropped, but a failure still tells
    // the player through the free function.
    Ref<SpinWheel::SpinWheelView> view(SpinWheelView);
    // The video may end after the wheel was closed: its manager went with it then.
    AdService::ShowVideoAd(
        SpinWheel::VideoScreen(), PointName::SPINWHEEL,
        [view] {
            if (view) view->SpinWheelManager.FreeSpinRewardVideoClosed();
        },
        [view] {
            if (view) view->SpinWheelManager.FreeSpinRewardVideoCompleted();
        },
        [view] {
            if (view)
                view->SpinWheelManager.FreeSpinRewardVideoFailed();
            else
                SpinWheel::ShowAdFailedPopup();
        },
        "");
}

void SpinWheelManager::FreeSpinRewardVideoClosed() {
    ReportVideo("Video_Ad_Closed", "SPINWHEEL");
}

void SpinWheelManager::FreeSpinRewardVideoCompleted() {
    ReportVideo("Video_Ad_Completed", "SPINWHEEL");
    // Both reports go out even if the wheel can no longer spin; UpdateRewardAfterAds decides that
    // separately.
    ReportFreeSpinVideoReward();
    UpdateRewardAfterAds();
}

void SpinWheelManager::UpdateRewardAfterAds() {
    // The state was Idle when the video was requested, but it is checked again because the player
    // may have spun or left the screen meanwhile. Passing true marks the spin as paid by video.
    if (SpinWheelView && SpinWheelView->IsActiveAndEnabled() && GetSpinWheelState() == SpinWheelState::Idle)
        SpinWheelView->SpinTheWheel(true);
}

void SpinWheelManager::FreeSpinRewardVideoFailed() {
    ShowAdFailedPopup();
    ReportVideo("Video_Ad_Failed", "SPINWHEEL");
}

void SpinWheelManager::ShowAdForRewardMultiplier() {
    // A multiplier applies to a prize already won but not yet collected, so the wheel must have
    // stopped.
    if (GetSpinWheelState() != SpinWheelState::Stopped || !SpinWheelView) return;
    if (auto audio = AudioController::instance) audio->PlayClickSound();
    Ref<SpinWheel::SpinWheelView> view(SpinWheelView);
    AdService::ShowVideoAd(
        SpinWheel::VideoScreen(), PointName::SPINREWARDMULTIPLIER,
        [view] {
            if (view) view->SpinWheelManager.MultiplierRewardVideoClosed();
        },
        [view] {
            if (view) view->SpinWheelManager.MultiplierRewardCompleted();
        },
        [view] {
            if (view)
                view->SpinWheelManager.MultiplierRewardVideoFailed();
            else
                SpinWheel::ShowAdFailedPopup();
        },
        "");
}

void SpinWheelManager::MultiplierRewardVideoClosed() {
    ReportVideo("Video_Ad_Closed", "SPINREWARDMULTIPLIER");
}

void SpinWheelManager::MultiplierRewardCompleted() {
    ReportVideo("Video_Ad_Completed", "SPINREWARDMULTIPLIER");
    // The completion is reported in any case, while the view changes only if the wheel is still at
    // Stopped. Nothing is granted here; the multiplier reaches the prize through CollectReward.
    if (SpinWheelView && GetSpinWheelState() == SpinWheelState::Stopped) SpinWheelView->UpdateUIAdfterAd();
}

void SpinWheelManager::MultiplierRewardVideoFailed() {
    ShowAdFailedPopup();
    ReportVideo("Video_Ad_Failed", "SPINREWARDMULTIPLIER");
}

void SpinWheelManager::ShowAdFailedPopup() {
    SpinWheel::ShowAdFailedPopup();
}

} // namespace SpinWheel
