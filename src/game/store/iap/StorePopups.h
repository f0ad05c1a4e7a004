#pragma once
#include "engine/routines/Routine.h"
#include "engine/scene/Object.h"
#include "game/store/ads/AdTypes.h"
#include "game/store/rewards/RewardCollection.h"
#include "game/ui/framework/presentation/vfx/FlyVFXSettings.h"
#include "game/ui/screens/Screens.h"

#include <functional>
#include <string>

class Label;
class Image;

/// Grants the pre-registration reward when it opens (whoever opens it checks `preRegisterRewardGiven` first),
/// then lets the login flow go on. The reward is the storage's "preRegisterRewardAndriod" chest, else the
/// collection kept in the device preference "preRegisterReward01", else the authored default.
class UIPreRegisterPopupController : public Component {
public:
    /// The chest table's collection of the pre-registration reward.
    static constexpr const char* PreRegisterChest = "preRegisterRewardAndriod";
    RewardFramework::RewardCollection _rewards;
    Ref<Image> rewardIcon;
    Ref<Label> header, preRegisterResponseText, value;
    RewardFramework::RewardCollection _reward1;
    Ref<Object> coinTarget, gemTarget;
    Ref<Component> popup;

    void InitFillData();
    void GiveRewards();
    void Continue();
    void ContinieGame();
    void PlayFlyVFX(Vec3 origin, bool ifShowCoin, bool ifShowGem);

    AUTHORED(UIPreRegisterPopupController, rewardIcon, header, preRegisterResponseText, value, _reward1, coinTarget,
             gemTarget, popup)
    OPERATIONS(UIPreRegisterPopupController, Continue)

protected:
    void OnEnable() override;

private:
    Routine ContinueLater();
};

/// The low-coins popup: the current world's coin and a click sound on its buttons.
class LowCoinsPopupController : public Component {
public:
    Ref<Image> CoinImage;
    void ButtonSFX();

    AUTHORED(LowCoinsPopupController, CoinImage)
    OPERATIONS(LowCoinsPopupController, ButtonSFX)

protected:
    void OnEnable() override;
};

/// The need-gems screen; it has no behaviour of its own.
class NeedGemScreenController : public Component {
public:
    AUTHORED(NeedGemScreenController)
};

/// The television popup: a video watched from it runs the callbacks it was given, which nothing fills, so it grants
/// nothing.
class TelevisionWatchAdPopupController : public Component {
public:
    Ref<Object> watchAdOption, watchAdWithBuyOption;
    Ref<Image> rewardImage;
    Ref<Label> rewardCountText;
    Screens screenName = Screens::None;
    PointName pointName = PointName::NONE;
    std::function<void()> rewardedVideoClosed, rewardedVideoCompleted, rewardedVideoFailed;
    std::string placementName;

    void WatchAdButton();
    void BuyWithGemsButton();
    void PlayTapSfx();

    AUTHORED(TelevisionWatchAdPopupController, watchAdOption, watchAdWithBuyOption, rewardImage, rewardCountText,
             screenName, pointName, placementName)
    OPERATIONS(TelevisionWatchAdPopupController, WatchAdButton, BuyWithGemsButton, PlayTapSfx)
};
