#pragma once
#include "base/Containers.h"
#include "base/Reflect.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Object.h"

#include <string>

class Image;
class Label;
class Slider;
class SkeletonGraphic;
class ChefStreakManager;
class Localize;
class CuisineSpriteData;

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
