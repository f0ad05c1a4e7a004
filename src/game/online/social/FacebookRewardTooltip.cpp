/*
 * Shows a reward bubble beside a sign-in button one second after its start, if the reward is still
 * open and the player isn't already linked through that account kind. The checks and the remote
 * amount and picture are handled once in Start, and ShowLater then reveals the bubble.
 * DisableTooltipUI is shared by all tooltips, so a single raise hides the bubble of each enabled
 * one.
 */
#include "game/online/social/FacebookRewardTooltip.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/foundation/GameServices.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/persistence/records/PlayerData.h"
#include "game/core/remote/RemoteDataHandler.h"
#include "game/online/backend/CloudSaveController.h"
#include "game/online/social/FacebookMain.h"
#include "game/online/social/FacebookRewardHandler.h"
#include "platform/prefs/Preferences.h"

namespace FacebookLoginSystem {

REGISTER(FacebookRewardTooltip)

using com::tarvo::qel::server::core::CloudSaveController;

void FacebookRewardTooltip::Awake() {
    auto& prefs = GameServices::Preferences();
    // Seeds the counter at 0, the one value at which Start lets the bubble show.
    if (!prefs.HasKey(FrequencyKey)) prefs.SetInt(FrequencyKey, 0);
    // Has to happen before Start compares tooltipType with the last login: a bubble authored as
    // Apple is then held back by a Google login.
    if (tooltipType == LoginType::Apple) tooltipType = LoginType::Google;
}

void FacebookRewardTooltip::OnEnable() {
    listener = DisableTooltipUI.Add(*this, [this] {
        if (rewardTooltip) rewardTooltip->SetActive(false);
    });
}

void FacebookRewardTooltip::OnDisable() {
    DisableTooltipUI.Remove(listener);
}

void FacebookRewardTooltip::Start() {
    if (!FacebookMain::IsFeatureEnabledForAndroid()) return;
    auto provider = DataProvider::instance;
    if (provider && provider->GetPlayerData()) facebookRewardGiven = provider->GetPlayerData()->FBLoginRewardGiven;
    // Any one of these is enough to stay hidden: the reward was given, the counter is not at 0, or
    // the last login was of this button's own kind.
    if (facebookRewardGiven || GameServices::Preferences().GetInt(FrequencyKey, 0) != 0 ||
        CloudSaveController::LastLoginType() == tooltipType)
        return;
    auto config = provider->remoteDataHandler ? provider->remoteDataHandler->GetSocialLoginConfig() : nullptr;
    if (!config) return;
    if (rewardAmount) rewardAmount->SetText(std::to_string(config->socialLoginReward.rewardAmount));
    if (rewardImage) {
        auto main = FacebookMain::Instance;
        const auto type = ParseSocialRewardType(config->socialLoginReward.rewardType);
        if (main && main->facebookRewardHandler)
            rewardImage->sprite = main->facebookRewardHandler->socialLoginRewardRefHolder.RewardImage(type);
    }
    // The texts and picture are set by now, so the bubble never appears half filled.
    StartRoutine(ShowLater());
}

Routine FacebookRewardTooltip::ShowLater() {
    co_await WaitSeconds(1);
    if (facebookRewardGiven || !rewardTooltip) co_return;
    rewardTooltip->SetActive(true);
    // Static, so it records that some tooltip was shown, not which one.
    tooltipShown = true;
}

} // namespace FacebookLoginSystem
