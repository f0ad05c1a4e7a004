#pragma once
#include "game/ui/framework/popups/WarningPopupController.h"
#include "game/ui/levelscreens/GoalNotMetOffer.h"
#include "game/ui/levelscreens/GoalResultRows.h"

class Button;

/// The continue offer of a lost level, shown as a popup: how each goal ended, a grace (extra time and customers,
/// or a second chance) for gems or a video, and giving up. Continuing resumes the level in the kitchen; giving up
/// leads to the level-failed screen. A showing is decided once: after an accepted continue or the final give-up
/// press, its buttons do nothing, though they stay live while the popup shrinks away.
class GoalNotReachedScreenController : public GoalResultRows {
public:
    enum class LevelFailHighlightHUD : std::int32_t { None = 0, TimerIcon = 1, CustomerCountIcon = 2 };

    void Continue();
    void ShowAd();
    void Close();
    void OnInAppPopupComplete();
    void RewardedVideoClosed();
    void RewardedVideoCompleted();
    void RewardedVideoFailed();
    void GoalNotMetHidePopupCallback();

    const GoalNotMetOffer& Offer() const { return offer; }
    /// Queues for rasterising ahead the glyphs of the texts a showing fills in that the level already tells: either
    /// heading, and the grace's words of either kind with the offer of the level's first loss. Called on the popup
    /// built ahead at a level's start, so that its first drawing finds them ready.
    void PrimeFilledTexts() const;
    LevelFailHighlightHUD Highlighted() const { return HighlightedHUD; }

    float PatienceToIncrease = 80;
    Ref<Label> HeadingText;
    Ref<Label> GemCountText;
    Ref<Object> LevelFailGraceOffer_TimeAndCustomers;
    Ref<Label> GraceTimeText;
    Ref<Label> GraceCustomerText;
    Ref<Object> secondOffer;
    Ref<Object> plusIcon;
    Ref<Label> GraceTimeAndCustomerDialogueBoxText;
    Ref<Object> LevelFailGraceOffer_SecondChance;
    Ref<Label> GraceSecondChanceDialogueBoxText;
    Ref<Object> withoutAdGO;
    Ref<Object> withAdGO;
    Ref<Label> retryCostWithoutAd;
    Ref<Label> retryCostWithAd;
    Ref<Button> CloseButton;
    Ref<com::tarvo::qel::ui::WarningPopupController> warningPopup;

protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    /// What the lost level lifted above the dim goes back under it while another popup (the gem store, the
    /// no-internet notice) stands over this one, and comes up again when this one is on top.
    void Update() override;
    void OnApplicationPause(bool pause) override;
    void OnApplicationQuit() override;

private:
    void HideWarning();
    void InitfillData();
    void ButtonEnableContinue(bool free);
    void UpdateRewardAfterAds();
    void FireContinueAnalytics(int gemsSpent);
    void OnResetSubGoalAccepted(bool usedAds, bool free);
    void ResumeWithGraceWhenDue();
    void OnGraceLevelPurchaseCompleted();
    void IncreasePatience();
    void HighlightKitchenHUD(LevelFailHighlightHUD icon);
    void UnHighlightLevelFailHUD();
    void DisablePointerArrowsForKitchenScreenTopHUD();
    void HideThisPopup(std::function<void(int)> completion);
    void SetBackButtonCancel(bool cancel);
    void ChefStreakLostOnLeaving();

    LevelNotCompletedData _data;
    GoalNotMetOffer offer;
    GoalNotMetDecision decision;
    int retryCost = 0;
    int GraceExtraTime = 0;
    int GraceExtraCustomers = 0;
    bool isMainGoalFailed = false;
    bool isSubGoalFailed = false;
    LevelFailHighlightHUD HighlightedHUD = LevelFailHighlightHUD::None;

public:
    bool _chefStreakPopupAnimationPlayed = false;

    AUTHORED(GoalNotReachedScreenController, PatienceToIncrease, HeadingText, GemCountText,
             LevelFailGraceOffer_TimeAndCustomers, GraceTimeText, GraceCustomerText, secondOffer, plusIcon,
             GraceTimeAndCustomerDialogueBoxText, LevelFailGraceOffer_SecondChance, GraceSecondChanceDialogueBoxText,
             withoutAdGO, withAdGO, retryCostWithoutAd, retryCostWithAd, CloseButton, warningPopup)
    OPERATIONS(GoalNotReachedScreenController, Continue, ShowAd, Close, RewardedVideoClosed, RewardedVideoCompleted,
               RewardedVideoFailed)
};
ENUM_NAMES(GoalNotReachedScreenController::LevelFailHighlightHUD, None, TimerIcon, CustomerCountIcon)
