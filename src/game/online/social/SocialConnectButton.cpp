/*
 * Shows or hides the connect button each time the component is enabled, and on request reports the
 * click and opens the connect panel.
 */
#include "game/online/social/SocialConnectButton.h"

#include "game/analytics/AnalyticsMediator.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/remote/RemoteDataHandler.h"
#include "game/online/social/FacebookMain.h"
#include "game/ui/framework/popups/VxPopupFlow.h"

REGISTER(SocialConnectButton)

bool SocialConnectButton::IsOffered() {
    auto provider = DataProvider::instance;
    auto config =
        provider && provider->remoteDataHandler ? provider->remoteDataHandler->GetSocialLoginConfig() : nullptr;
    // A config exists only if provider does, so provider needs no second check here. Either
    // account kind is enough, but the feature switch and the unlock level must both hold.
    return config && (config->isFBSignInEnabledForAndroid || config->isGoogleSignInEnabled) &&
           FacebookMain::IsFeatureEnabledForAndroid() && provider->CheckUnlockWithLevelID(config->socialUnlockLvl);
}

void SocialConnectButton::OnEnable() {
    if (button) button->SetActive(IsOffered());
}

void SocialConnectButton::OpenConnectPanel() {
    AnalyticsMediator::SettingsConnectClickEvent();
    if (auto popups = Kelvane::Popup::VxPopupFlow::Instance()) popups->ShowPopup(popups->facebookConnectPopup);
}
