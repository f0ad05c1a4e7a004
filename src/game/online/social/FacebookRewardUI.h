#pragma once
#include "engine/render/Color.h"
#include "engine/scene/Object.h"
#include "game/online/backend/LoginService.h"
#include "game/online/social/FacebookRewardData.h"
#include "game/ui/framework/presentation/vfx/FlyVFXSettings.h"

class Button;
class Image;
class Label;

namespace FacebookLoginSystem {

/// What the reward popup grants; handed to it as its first parameter.
struct SocialRewardSetup {
    SocialRewardType type = SocialRewardType::Gems;
    std::string image;
    int amount = 0;
};

/// The reward popup of a linked account: shows the reward beside the three balances; collecting it flies the
/// currency to its counter, raises the balance, sets the player's reward flag and saves.
class FacebookRewardUI : public Component {
public:
    using LoginType = com::tarvo::qel::server::login::LoginType;

    SocialRewardType socialRewardType = SocialRewardType::Gems;
    int rAmount = 0;
    Ref<Image> rewardImage;
    Ref<Label> rewardSourceText;
    Ref<Label> rewardAmount;
    Ref<Label> gemText;
    Ref<Label> coinsText;
    Ref<Label> bankNotesText;
    VFX::FlyVFXSettings gemVfxSetting;
    VFX::FlyVFXSettings goldVfxSetting;
    VFX::FlyVFXSettings silverVfxSetting;
    VFX::FlyVFXSettings bankNotesVfxSetting;
    Ref<Object> gemVfx;
    Ref<Image> vfxRays;
    Ref<Image> vfxGlow;
    Color gemColor{0.55f, 0.85f, 1, 1};
    Color goldcolor{1, 0.84f, 0.3f, 1};
    Color silverColor{0.85f, 0.87f, 0.9f, 1};
    Color banknotesColor{0.5f, 0.9f, 0.5f, 1};
    Ref<Object> gemsHud;
    Ref<Object> coinsHud;
    Ref<Object> banknotesHud;
    Ref<Image> coinsHudIcon;
    Ref<Button> rewardButton;

    void ShowReward(SocialRewardType type, const std::string& image, int amount);
    /// The collect button: one grant per showing.
    void SaveRewardData();
    /// Raises the balance, sets the reward flag, saves and reports; the grant of a remote amount of 0 is 3 gems.
    static void Grant(SocialRewardType type, int amount, LoginType login);

private:
    void OnEnable() override;
    void SetDataAndSave();
    Ref<Label> CounterOf(SocialRewardType type) const;

    AUTHORED(FacebookRewardUI, rewardImage, rewardSourceText, rewardAmount, gemText, coinsText, bankNotesText,
             gemVfxSetting, goldVfxSetting, silverVfxSetting, bankNotesVfxSetting, gemVfx, vfxRays, vfxGlow, gemColor,
             goldcolor, silverColor, banknotesColor, gemsHud, coinsHud, banknotesHud, coinsHudIcon, rewardButton)
    OPERATIONS(FacebookRewardUI, SaveRewardData)
};

} // namespace FacebookLoginSystem
