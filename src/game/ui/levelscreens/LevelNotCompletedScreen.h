#pragma once
#include "base/Event.h"
#include "engine/scene/Object.h"
#include "game/kitchen/level/RunTimeLevelData.h"
#include "game/ui/framework/popups/WarningPopupController.h"
#include "game/ui/levelscreens/GoalNotMetOffer.h"

class Image;
class Label;
class RectTransform;

/// The full-screen form of the continue offer for a level whose time or customers ran out: the main goal's bar,
/// one or two goal rows and a grace of customers and seconds for gems or a video. Continuing always plays a
/// grace level; giving up leads to the level-failed screen. Only the UI link's operation opens it.
class LevelNotCompletedScreen : public Component {
public:
    void Continue();
    void ShowAd();
    void Close();
    void OnGemUpdated();
    void OnInAppPopupComplete();
    void RewardedVideoClosed();
    void RewardedVideoCompleted();
    void RewardedVideoFailed();

    int RetryCost() const { return retryCost; }

    Ref<Label> HeadingText, gemText;
    Ref<Image> CoinHUDImage;
    Ref<Object> TimerGoalBar, CoinMainGoalBar;
    Ref<Image> targetGoalImg;
    Ref<Label> goalFinalText, goalRequiredText;
    Ref<RectTransform> goalFillRectTrans;
    int _minGoalFillWidth = 50;
    int _maxGoalFillWidth = 312;
    int _fillWidth = 40;
    Ref<Object> oneGO, twoGO;
    Ref<Image> oneGoalImg, oneGoalStatusImg;
    Ref<Label> oneGoalText;
    Ref<Image> twoGoalImg, twoGoalStatusImg;
    Ref<Label> twoGoalText;
    Ref<Image> twoSubgoalImg, twoSubgoalStatusImg;
    Ref<Label> twoSubgoalText;
    Ref<Label> addedCustomers, addedTime;
    Ref<Object> customerTextObj, withoutAdGO, withAdGO;
    Ref<Label> retryCostWithoutAd, retryCostWithAd;
    Ref<com::tarvo::qel::ui::WarningPopupController> warningPopup;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationPause(bool pause) override;
    void OnApplicationQuit() override;
    /// Leaving the app with the screen open breaks an unlocked chef streak and sends the save to the cloud.
    void ChefStreakLostOnLeaving();

private:
    void HideWarning();
    void InitFillData();
    void OnGraceLevelPurchaseCompleted(bool usedAds, bool free);

    LevelNotCompletedData _data;
    GoalNotMetDecision decision;
    int retryCost = 0;
    ListenerId gemListener = 0;

public:
    bool _chefStreakPopupAnimationPlayed = false;

    AUTHORED(LevelNotCompletedScreen, HeadingText, gemText, CoinHUDImage, TimerGoalBar, CoinMainGoalBar, targetGoalImg,
             goalFinalText, goalRequiredText, goalFillRectTrans, _minGoalFillWidth, _maxGoalFillWidth, _fillWidth,
             oneGO, twoGO, oneGoalImg, oneGoalStatusImg, oneGoalText, twoGoalImg, twoGoalStatusImg, twoGoalText,
             twoSubgoalImg, twoSubgoalStatusImg, twoSubgoalText, addedCustomers, addedTime, customerTextObj,
             withoutAdGO, withAdGO, retryCostWithoutAd, retryCostWithAd, warningPopup)
    OPERATIONS(LevelNotCompletedScreen, Continue, ShowAd, Close, RewardedVideoClosed, RewardedVideoCompleted,
               RewardedVideoFailed)
};
