/*
 * Fills the promotion popup once, at its start. The remote social login config supplies the amount
 * and picture of the reward, the connect button is wired to the social login, and the popup is
 * reported to analytics. The labels, pictures and buttons are optional, so an unset reference just
 * leaves its part out.
 */
#include "game/online/social/FacebookPromotionUI.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/analytics/AnalyticsMediator.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/remote/RemoteDataHandler.h"
#include "game/online/social/FacebookMain.h"
#include "game/online/social/FacebookRewardHandler.h"
#include "game/ui/framework/presentation/audio/AudioController.h"

namespace FacebookLoginSystem {

REGISTER(FacebookPromotionUI)

void FacebookPromotionUI::Start() {
    auto provider = DataProvider::instance;
    auto config =
        provider && provider->remoteDataHandler ? provider->remoteDataHandler->GetSocialLoginConfig() : nullptr;
    if (config) {
        // An unknown type text gives no type, and RewardImage then falls back to the current
        // world's coin.
        const auto type = ParseSocialRewardType(config->socialLoginReward.rewardType);
        if (rewardAmount) rewardAmount->SetText(std::to_string(config->socialLoginReward.rewardAmount));
        auto main = FacebookMain::Instance;
        if (rewardImage && main && main->facebookRewardHandler)
            rewardImage->sprite = main->facebookRewardHandler->socialLoginRewardRefHolder.RewardImage(type);
    }
    if (FacebookConnectButton) {
        // Cleared first, so that one tap reports and starts a single login.
        FacebookConnectButton->onClick.RemoveAllListeners();
        FacebookConnectButton->onClick.Add(*this, [] {
            AnalyticsMediator::FacebookConnectEvent("Promo_PopUp");
            if (auto audio = AudioController::instance) audio->PlayClickSound();
            FacebookMain::CallFbLogin();
        });
    }
    AnalyticsMediator::FacebookPromoPopUpEvent();
    // A missing config counts as sign-in switched off, so the button is hidden then too.
    if (FBButton && (!config || !config->isFBSignInEnabledForAndroid)) FBButton->SetActive(false);
    if (AppleButton) AppleButton->SetActive(false);
}

} // namespace FacebookLoginSystem
