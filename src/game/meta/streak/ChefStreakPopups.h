#pragma once
#include "base/Containers.h"
#include "base/Reflect.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Object.h"
#include "game/meta/streak/ChefStreakLayersData.h"

#include <string>

class Image;
class Label;
class Slider;
class SkeletonGraphic;
class ChefStreakManager;
class Localize;
class CuisineSpriteData;
struct LevelNotCompletedData;

/// The cake animations of one layer: the idle first, then one for each milestone the streak stands on.
struct CakeAnim {
    List<std::string> CakeanimList;
    RECORD(CakeAnim, CakeanimList)
};

/// The cake tower of the day: the layer's cake, the streak bar towards the layer's top, the milestone track, the
/// gift of a reached milestone, the countdown, and Play into the latest cuisine's kitchen.
class ChefStreakPopup : public Component {
public:
    Ref<Label> layerNoText, timerText, infoText;
    Ref<Slider> loadingBar;
    Ref<Object> fillObject;
    Ref<SkeletonGraphic> spineCakeTower;
    int currentStreak = 0;
    float animationTime = 1.f;
    Ref<ChefStreakManager> mChefStreak;
    float multiplierMilestone = 0;
    int milestonecount = 0;
    bool isEventCompleted = false;
    int chefStreakLayerCount = 0, layerCount = 0;
    Ref<Object> okButton, playButton, closeButtonRef;
    List<CakeAnim> spineAnimationList;
    Ref<Object> rewardPanel;
    bool isSwitchedFromWorld = false;

    void OnAnimationComplete();
    void OnEventComplete();
    void ResetChefUI();
    Routine SetCakeSpineAnim();
    void SetScreenUI();
    void ShowRewardScreen();
    void CheckFirstLaunchPopupShown();
    void OnClickInfoButton();
    void OnClickPlayButton();
    void SwitchToHighestCuisine();
    void HideCallback(int hideActionNum);
    void PlaySfx();

    AUTHORED(ChefStreakPopup, layerNoText, timerText, infoText, loadingBar, fillObject, spineCakeTower, animationTime,
             okButton, playButton, closeButtonRef, spineAnimationList, rewardPanel)
    OPERATIONS(ChefStreakPopup, OnClickInfoButton, OnClickPlayButton, PlaySfx)

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    Routine HideCloseButton();
    Routine TweenBar(float to);
    Routine RewardCheckLater();
    void ShowButtons(bool on);
};

/// Before the event window: the countdown to its start.
class ChefStreakTeaserPopup : public Component {
public:
    Ref<Localize> timerText;
    Ref<ChefStreakManager> mChefStreak;

    void OnAnimationComplete();
    void UpdateChefStreakTimer(const std::string& name, float time);
    void OnClickInfoButton();
    void PlaySfx();

    AUTHORED(ChefStreakTeaserPopup, timerText)
    OPERATIONS(ChefStreakTeaserPopup, OnClickInfoButton, PlaySfx)

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// The rules, with the current cuisine's picture.
class ChefStreakInfoPopup : public Component {
public:
    Ref<Image> _cuisineIcon;
    Ref<CuisineSpriteData> cuisineInfoData;

    void PlayTapSFX();

    AUTHORED(ChefStreakInfoPopup, _cuisineIcon, cuisineInfoData)
    OPERATIONS(ChefStreakInfoPopup, PlayTapSFX)

protected:
    void OnEnable() override;
};

/// Shown instead of the fail and quit screens' own way out while leaving the level would break a running streak:
/// the cake of the layer losing its toppings, the streak draining from the bar, and the choice to give up (the
/// streak is lost and the level quit) or to go on playing.
class ChefStreakGiveupPopup : public Component {
public:
    Ref<Label> layerNoText, infoText, timerText;
    Ref<Slider> loadingBar;
    Ref<Object> fillObject;
    Ref<SkeletonGraphic> spineCakeTower;
    int currentStreak = 0;
    /// The bar's drain speed for a streak of 1, 2 and 3, and the one in use.
    float animationTime1 = 0.08f, animationTime2 = 0.05f, animationTime3 = 0.04f, animationTime = 0.04f;
    float multiplierMilestone = 0;
    Ref<ChefStreakManager> mChefStreak;
    std::string streakBreakingAudio, closeButtonClickSadAudio;
    /// Set by the first Give up since the popup opened: a second tap while it hides gives nothing up again.
    bool givenUp = false;

    void UpdateChefStreakTimer(const std::string& name, float time);
    Routine SetCakeSpineAnim();
    /// Drains the streak from the bar once the screen switch has ended.
    Routine ChefStreakAnim();
    void PlaySfx();
    void PlayStreakBreakingSFX();
    void OnClickInfoButton();
    void OnClickGiveupButton();
    /// After the popup hid for a give-up: the streak is lost and the level quit.
    void AfterGiveUpPopupHide(int hideActionNum);
    void LoseStreakData();
    void FireAnalytics();
    void OnContinueButtonClicked();
    /// The name of the goal the level was lost by.
    static std::string GetLooseBy(const LevelNotCompletedData& data);
    /// The give-up cake's animation for a layer and the streak on its milestones; empty for a layer without one.
    static std::string GiveupCakeAnimation(int layer, int streak, const List<ChefMilestoneData>& milestones);

    AUTHORED(ChefStreakGiveupPopup, layerNoText, infoText, timerText, loadingBar, fillObject, spineCakeTower,
             animationTime1, animationTime2, animationTime3, animationTime, streakBreakingAudio,
             closeButtonClickSadAudio)
    FIELD_MARKS(ChefStreakGiveupPopup, Sound(streakBreakingAudio), Sound(closeButtonClickSadAudio))
    OPERATIONS(ChefStreakGiveupPopup, PlaySfx, PlayStreakBreakingSFX, OnClickInfoButton, OnClickGiveupButton,
               OnContinueButtonClicked)

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationQuit() override;
};
