/*
 * Runs the panel where a player links or unlinks a social account. While enabled it listens to
 * three static events that flip a row between its sign-in and sign-out button, and it sets the
 * Facebook and Google rows once on opening, since events raised while it was closed are missed. A
 * sign-in press either starts the login or, when another linked account stands in the way, shows a
 * toast that hides after a delay. A sign-out press opens a popup whose confirm button does the
 * logout.
 */
#include "game/online/social/FacebookConnectUI.h"

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/analytics/AnalyticsMediator.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/remote/RemoteDataHandler.h"
#include "game/core/remote/localization/LocalizationManager.h"
#include "game/online/backend/CloudSaveController.h"
#include "game/online/social/FacebookMain.h"
#include "game/online/social/GooglePlayGamesController.h"
#include "game/online/social/SocialPopups.h"
#include "game/ui/framework/popups/VxPopupFlow.h"
#include "game/ui/framework/presentation/audio/AudioController.h"

REGISTER(FacebookConnectUI)

using com::tarvo::qel::server::core::CloudSaveController;
using FacebookLoginSystem::SocialPopups;

namespace {

void ClickSound() {
    if (auto audio = AudioController::instance) audio->PlayClickSound();
}

Shared<GameRemoteData::RSocialLoginConfig> Config() {
    auto provider = DataProvider::instance;
    if (!provider || !provider->remoteDataHandler) return nullptr;
    return provider->remoteDataHandler->GetSocialLoginConfig();
}

void Bind(const Ref<Button>& button, Component& owner, std::function<void()> action) {
    if (!button) return;
    // OnEnable binds again on every opening; without the removal, a panel opened twice would run
    // each action twice per press.
    button->onClick.RemoveAllListeners();
    button->onClick.Add(owner, std::move(action));
}

} // namespace

void FacebookConnectUI::OnEnable() {
    facebookListener = FacebookLoggedIn.Add(*this, [this] { SetFacebookRow(); });
    gpgsListener = GpgsSignedIn.Add(*this, [this](bool signedIn) { SetGoogleRow(signedIn); });
    appleListener = AppleSignedIn.Add(*this, [this](bool signedIn) {
        if (AppleSignInButton) AppleSignInButton->ObjectRef()->SetActive(!signedIn);
        if (AppleSignOutButton) AppleSignOutButton->ObjectRef()->SetActive(signedIn);
    });
    // Without a remote config both rows are hidden, because each test needs the config before it
    // reads its flag.
    auto config = Config();
    if (FacebookLoginParent) FacebookLoginParent->SetActive(config && config->isFBSignInEnabledForAndroid);
    if (NativeLoginParent) NativeLoginParent->SetActive(config && config->isGoogleSignInEnabled);
    Bind(FacebookLoginButton, *this, [this] { OnFacebookSignIn(); });
    Bind(FacebookLogoutButton, *this, [this] { OnSignOut(LoginType::Facebook); });
    Bind(GoogleSignInButton, *this, [this] { OnGoogleSignIn(); });
    Bind(GoogleSignOutButton, *this, [this] { OnSignOut(LoginType::Google); });
    SetFacebookRow();
    // No event has supplied a value yet, so the last login type decides whether Google counts as
    // signed in.
    SetGoogleRow(CloudSaveController::LastLoginType() == LoginType::Google);
}

void FacebookConnectUI::OnDisable() {
    FacebookLoggedIn.Remove(facebookListener);
    GpgsSignedIn.Remove(gpgsListener);
    AppleSignedIn.Remove(appleListener);
    // Hiding here keeps a toast from still being up when the panel opens again, even if its timer
    // had not run out.
    HideToasts();
}

void FacebookConnectUI::SetFacebookRow() {
    // The event carries no value, so the state is read afresh. Whoever raises it must have updated
    // the login type first, or the row shows the old state.
    const bool linked = CloudSaveController::LastLoginType() == LoginType::Facebook;
    if (FacebookLoginButton) FacebookLoginButton->ObjectRef()->SetActive(!linked);
    if (FacebookLogoutButton) FacebookLogoutButton->ObjectRef()->SetActive(linked);
}

void FacebookConnectUI::SetGoogleRow(bool signedIn) {
    if (GoogleSignInButton) GoogleSignInButton->ObjectRef()->SetActive(!signedIn);
    if (GoogleSignOutButton) GoogleSignOutButton->ObjectRef()->SetActive(signedIn);
}

void FacebookConnectUI::OnFacebookSignIn() {
    ClickSound();
    const auto current = CloudSaveController::LastLoginType();
    // A linked Apple or Google account has to be signed out first. A Google player, for example,
    // gets the GoogleToFacebook text and no login starts, while a guest passes on to the login.
    if (current == LoginType::Apple || current == LoginType::Google) {
        if (socialLogoutText)
            socialLogoutText->SetText(LocalizationManager::GetTranslation(
                current == LoginType::Apple ? "Logout_AppleToFacebook_Toast_Text_qel"
                                            : "Logout_GoogleToFacebook_Toast_Text_qel",
                "Common_UI"));
        ShowToast(socialLogoutToolTip);
        return;
    }
    AnalyticsMediator::FacebookConnectEvent("Settings_Connect_PopUp");
    FacebookMain::CallFbLogin();
}

void FacebookConnectUI::OnGoogleSignIn() {
    ClickSound();
    // The mirror case has its own toast and label; only a Facebook login stops the sign-in here.
    if (CloudSaveController::LastLoginType() == LoginType::Facebook) {
        if (facebookLogoutText)
            facebookLogoutText->SetText(
                LocalizationManager::GetTranslation("Logout_FacebookToGoogle_Toast_Text_qel", "Common_UI"));
        ShowToast(facebookLogoutToolTip);
        return;
    }
    AnalyticsMediator::GoogleConnectEvent("Settings_Connect_PopUp");
    if (auto games = GooglePlayGamesController::Instance) games->SignIn();
}

void FacebookConnectUI::OnSignOut(LoginType type) {
    ClickSound();
    auto flow = Kelvane::Popup::VxPopupFlow::Instance();
    if (!flow) return;
    FacebookLoginSystem::SocialPopupSetup setup;
    setup.textKey = "Logout_Social_Info_Text_qel";
    // The type is copied because the action runs when the player confirms, after this method has
    // returned. Only Google is told apart, so any other value ends in the Facebook logout;
    // OnEnable binds just these two kinds.
    setup.confirm = [type] {
        if (type == LoginType::Google) {
            if (auto games = GooglePlayGamesController::Instance) games->SignOut();
        } else {
            FacebookMain::CallFbLogout();
        }
    };
    // The popup's cancel button closes it.
    SocialPopups::Show(flow->facebookLogoutConfirmationPopup, std::move(setup));
}

void FacebookConnectUI::ClosePopUp() {
    // This reports the close and plays the click; it does not hide the panel itself.
    AnalyticsMediator::SettingsConnectCloseEvent();
    ClickSound();
}

void FacebookConnectUI::ShowToast(const Ref<Object>& toast) {
    if (!toast) return;
    toast->SetActive(true);
    StartRoutine(HideToastsLater());
}

Routine FacebookConnectUI::HideToastsLater() {
    // With the default of 3 the toast stays up for about three seconds. Both toasts are then
    // hidden, so the routine need not know which one started it.
    co_await WaitSeconds(tooltipTimer);
    HideToasts();
}

void FacebookConnectUI::HideToasts() {
    if (facebookLogoutToolTip) facebookLogoutToolTip->SetActive(false);
    if (socialLogoutToolTip) socialLogoutToolTip->SetActive(false);
}
