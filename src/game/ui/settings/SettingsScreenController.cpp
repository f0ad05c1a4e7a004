/*
 * Runs the settings screen: sound and music, language, social login, support, links and credits.
 * OnEnable registers the listeners, lays out the login block and refreshes the controls, and
 * OnDisable removes the listeners again. Preferences are changed through SettingsScreenData and
 * then read back by UpdateSettingScreen, so the buttons show the stored state. Links and help open
 * from routines after a short wait. The installation token is fetched on demand by WaitForToken
 * and shared by the support mail and the copy routine.
 */
#include "game/ui/settings/SettingsScreenController.h"

#include "game/core/foundation/diagnostics/DevSettings.h"
#include "game/devtools/cheats/DevSettingManager.h"
#include "game/devtools/cheats/GameCheatController.h"

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/analytics/AnalyticsMediator.h"
#include "game/core/foundation/GameServices.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/foundation/logging/ServerLogHandler.h"
#include "game/core/foundation/views/UIWidgets.h"
#include "game/core/foundation/widgets/SmallComponents.h"
#include "game/core/foundation/widgets/TarvoUtilities.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/remote/RemoteDataHandler.h"
#include "game/core/remote/localization/LocalizationManager.h"
#include "game/kitchen/level/GameManager.h"
#include "game/online/backend/CloudSaveController.h"
#include "game/online/backend/InternetChecker.h"
#include "game/online/backend/ServiceConfig.h"
#include "game/online/services/device/BuildHelper.h"
#include "game/online/services/device/UserDeviceInfo.h"
#include "game/online/services/support/InAppReviewService.h"
#include "game/online/services/support/SupportChatManager.h"
#include "game/online/social/FacebookMain.h"
#include "game/ui/framework/links/GameLink.h"
#include "game/ui/framework/popups/GlobalPopupController.h"
#include "game/ui/framework/popups/VxPopupFlow.h"
#include "game/ui/framework/presentation/audio/AudioController.h"
#include "game/ui/framework/presentation/audio/AudioHandler.h"
#include "game/ui/framework/screenflow/VxScreenFlow.h"
#include "game/ui/settings/SettingsScreenData.h"
#include "game/ui/settings/SupportMail.h"
#include "game/upgrades/cta/CTAManager.h"
#include "game/upgrades/cta/CTAReference.h"
#include "platform/device/Device.h"
#include "platform/prefs/Preferences.h"

REGISTER(SettingsScreenController)

namespace {

void Click() {
    if (auto audio = AudioController::instance.TryGet()) audio->PlayClickSound();
}

Ref<Kelvane::Popup::VxPopupFlow> PopupFlow() {
    return Kelvane::Popup::VxPopupFlow::Instance();
}

/// The scene group of the screen shown now: the settings' own while they are shown.
std::string CurrentGroup() {
    // Without a flow or a current screen the group is an empty string.
    auto flow = UI::VxScreenFlow::_sMyscreenFlow.TryGet();
    auto current = flow ? flow->currentScreen() : nullptr;
    return current ? current->screenGroup : std::string();
}

std::string TrueFalse(bool value) {
    return value ? "True" : "False";
}

} // namespace

// Gives the target of Back when the settings open: the login screen in the intro scene, the home
// screen otherwise.
std::shared_ptr<Kelvane::ScreenFlow::ScreenElement>
SettingsScreenController::BackScreenOnOpen(const UI::VxScreenFlow& flow, bool inIntroScene) {
    return inIntroScene ? flow.loginScreen : flow.homeScreenElement;
}

// Compares scene groups rather than screens, so any screen of the intro settings' group counts. If
// the flow has no intro settings screen the answer is false.
bool SettingsScreenController::InIntroScene() const {
    auto flow = UI::VxScreenFlow::_sMyscreenFlow.TryGet();
    return flow && flow->settingsScreenIntroMenu && CurrentGroup() == flow->settingsScreenIntroMenu->screenGroup;
}

// Every condition must hold: a remote configuration, the player's level, the Android feature
// switch and at least one enabled provider. For example, Google enabled with Facebook disabled
// still shows the block, while a missing configuration hides it.
bool SettingsScreenController::SocialLoginShown() {
    auto provider = DataProvider::instance.TryGet();
    auto config =
        provider && provider->remoteDataHandler ? provider->remoteDataHandler->GetSocialLoginConfig() : nullptr;
    return config && provider->CheckUnlockWithLevelID(config->socialUnlockLvl) &&
           FacebookMain::IsFeatureEnabledForAndroid() &&
           (config->isFBSignInEnabledForAndroid || config->isGoogleSignInEnabled);
}

// Chooses the text by the last login type: Google, Apple and Facebook count as connected, any
// other type gets the login text.
std::string SettingsScreenController::ConnectTextKey() {
    using com::tarvo::qel::server::core::CloudSaveController;
    using com::tarvo::qel::server::login::LoginType;
    auto type = CloudSaveController::LastLoginType();
    bool connected = type == LoginType::Google || type == LoginType::Apple || type == LoginType::Facebook;
    return connected ? "SettingsScreen_Connected" : "Settings_Login_Apple_Button_Text_qel";
}

void SettingsScreenController::Awake() {
    SetLoginUI();
}

void SettingsScreenController::SetLoginUI() {
    // Moves the button group and resizes the frame together, so that the frame fits with and
    // without the social block.
    auto placeButtons = [this](float y) {
        if (auto rect = ButtonGroup ? ButtonGroup->GetComponent<RectTransform>() : nullptr)
            rect->SetAnchoredPosition({0, y});
        if (auto panel = frame ? frame->GetComponent<RectTransform>() : nullptr) {
            // A negative height means not measured yet. The first height is kept and later sizes
            // are computed from it; using the current size instead would add the shift again at
            // each call.
            if (frameHeight < 0) frameHeight = panel->sizeDelta.y;
            // With y equal to SocialBlockShift the two terms cancel and the frame has its first
            // measured height; with y at 0 the height is that value plus the shift.
            panel->SetSizeDelta({panel->sizeDelta.x, frameHeight + SocialBlockShift - y});
        }
    };
    // The forced switch comes before the remote configuration and hides the block whatever that
    // says.
    if (disableFaceBookUIForcefully) {
        if (FacebookContainer) FacebookContainer->SetActive(false);
        placeButtons(0);
        return;
    }
    bool shown = SocialLoginShown();
    if (FacebookContainer) FacebookContainer->SetActive(shown);
    if (!shown) {
        placeButtons(0);
        return;
    }
    placeButtons(SocialBlockShift);
    // The separate Facebook login and logout buttons stay hidden; the connect button is the one
    // entry and opens the popup.
    if (FacebookLoginButton) FacebookLoginButton->SetActive(false);
    if (FacebookLogoutButton) FacebookLogoutButton->SetActive(false);
    if (!ConnectButton) return;
    ConnectButton->object().SetActive(true);
    // This method runs again at each opening and each login change. Without the removal a single
    // tap would send the event and open the popup once for every earlier run.
    ConnectButton->onClick.RemoveAllListeners();
    ConnectButton->onClick.Add(*this, [] {
        Click();
        AnalyticsMediator::SettingsConnectClickEvent();
        if (auto popups = PopupFlow().TryGet()) popups->ShowPopup(popups->facebookConnectPopup);
    });
}

// Only the text follows the login here; whether the button is visible is decided in SetLoginUI.
void SettingsScreenController::CheckIfConnected() {
    if (connectButtonText)
        connectButtonText->SetText(LocalizationManager::GetTranslation(ConnectTextKey(), "Common_UI"));
}

void SettingsScreenController::OnDisable() {
    // Each handle is set to 0 after its removal, so that it no longer refers to a listener that is
    // gone.
    FacebookLoginStatus.Remove(loginStatusListener);
    loginStatusListener = 0;
    LocalizationManager::UnRegisterLocalizedEvent(localizedListener);
    localizedListener = 0;
    support::InAppReviewService::OnReviewFailedToOpen().Remove(this, &SettingsScreenController::OnReviewFailedToOpen);
    SupportChatManager::onSupportNewMsg().Remove(supportListener);
    supportListener = 0;
}

void SettingsScreenController::OnSupportNewAlertAvaliable() {
    // The support tree is rebuilt before the mark is set, so that the mark is set against the new
    // tree.
    CTA::CTAManager::Instance().CreateSupportTree();
    if (supportCTARef) {
        supportCTARef->Init("", "", "", "");
        supportCTARef->Set();
    }
}

// When the in-app review cannot be opened, the request goes to the store review instead.
void SettingsScreenController::OnReviewFailedToOpen() {
    Tarvo::TarvoUtilities::RequestStoreReview(false);
}

void SettingsScreenController::OnEnable() {
    // Hidden whenever the screen opens; a cheat-enabled run shows it again.
    if (cheatControlButton) {
        cheatControlButton->SetActive(false);
        if (DevSettings::IsCheatEnable()) cheatControlButton->SetActive(true);
    }
    // Each listener is removed before it is added, so that enabling twice leaves one registration
    // and not two.
    FacebookLoginStatus.Remove(loginStatusListener);
    loginStatusListener = FacebookLoginStatus.Add(*this, [this] { SetLoginUI(); });
    LocalizationManager::UnRegisterLocalizedEvent(localizedListener);
    // The connect text is set from code, so it has to be translated again when the language
    // changes.
    localizedListener = LocalizationManager::RegisterLocalizedEvent(Delegate<>(*this, [this] { CheckIfConnected(); }));
    // The block follows the login of this launch, which may have landed since the screen was created.
    SetLoginUI();
    // Camera input stays off while the settings are open; Close turns it on again.
    if (auto link = GameLink::instance.TryGet()) link->DisableCameraInput();
    UpdateSettingScreen();
    // The credits are not offered in the intro scene; OpenCreditsScreen knows only the world and
    // the main menu.
    if (creditsButton) creditsButton->SetActive(!InIntroScene());
    if (auto flow = UI::VxScreenFlow::_sMyscreenFlow.TryGet())
        flow->backScreenElement = BackScreenOnOpen(*flow, InIntroScene());
    AnalyticsMediator::FireEvent("Settings_screen_open");
    if (supportCTARef) supportCTARef->Init("", "", "", "");
    SupportChatManager::onSupportNewMsg().Remove(supportListener);
    supportListener = SupportChatManager::onSupportNewMsg().Add(*this, [this] { OnSupportNewAlertAvaliable(); });
    // The chat is shared and outlives this screen, so it is initialized only if that has not been
    // done.
    if (auto chat = SupportChatManager::SharedInstance(); !chat->IsInitialised) chat->Initialize();
    // Called once directly, because a message that came before the listener was added would not be
    // announced again.
    OnSupportNewAlertAvaliable();
    support::InAppReviewService::OnReviewFailedToOpen().Add(this, &SettingsScreenController::OnReviewFailedToOpen);
}

void SettingsScreenController::ToggleCheatVisibility(bool isOn) {
    // The overlay may not exist; the developer setting is told in either case.
    if (auto overlay = GameCheatController::Instance()) overlay->ToggleCheatVisibility(isOn);
    com::tarvo::qel::devsettings::DevSettingManager::CheatVisibilityToggle(isOn);
}

void SettingsScreenController::UpdateSettingScreen() {
    // This comes before the sound and music flags are read for the buttons.
    SettingsScreenData::UpdateGameObj();
    if (soundBtn) soundBtn->SetState(SettingsScreenData::IsSoundOn);
    if (musicBtn) musicBtn->SetState(SettingsScreenData::IsMusicOn);
    CheckIfConnected();
    if (_playerUniqueIDText) _playerUniqueIDText->SetText(UserDeviceInfo::Udid());
    // The callback starts the copy of the player id and token. It may be called after the screen
    // has been destroyed, hence the tested handle.
    if (_versionText)
        CloudBuildHelper::SetVersionText(_versionText, [self = Ref(this)] {
            if (self) self->StartRoutine(self->CopyAccessToken());
        });
}

void SettingsScreenController::ToggleSound() {
    Click();
    // The preference is changed first and the screen refreshed afterwards, so the button takes the
    // new state.
    SettingsScreenData::TogglePreference("IsSound");
    UpdateSettingScreen();
    AnalyticsMediator::FireEvent("sfx");
}

void SettingsScreenController::ToggleMusic() {
    Click();
    SettingsScreenData::TogglePreference("IsMusic");
    UpdateSettingScreen();
    // Music that is already playing has to react as well, which the sound switch does not need;
    // the call follows the preference change so that the players find the new value.
    MusicToggled();
    AnalyticsMediator::FireEvent("music");
}

// Two places are told: the audio handler of the game manager, if there is one, and the world's
// background music.
void SettingsScreenController::MusicToggled() {
    if (auto manager = GameManager::instance.TryGet(); manager && manager->audioHandler)
        manager->audioHandler->MusicToggled();
    if (auto audio = AudioController::instance.TryGet()) audio->ToggleWorldBGMusic();
}

void SettingsScreenController::OpenCreditsScreen() {
    auto flow = UI::VxScreenFlow::_sMyscreenFlow.TryGet();
    if (!flow) return;
    // One test chooses both screens, so Back from the credits returns to the settings of the group
    // they were opened from.
    bool inWorld = CurrentGroup() == flow->worldUISceneName;
    flow->backScreenElement = inWorld ? flow->settingsScreenWorld : flow->settingsScreenMainMenu;
    flow->SwitchToScreen(inWorld ? flow->creditsScreenWorld : flow->creditsScreenMainMenu);
}

void SettingsScreenController::ChangeLanguage() {
    Click();
    // A missing popup flow or global popup controller leaves the tap with its click sound only.
    if (auto popups = PopupFlow().TryGet())
        if (auto global = popups->_globalPopups.TryGet()) global->ShowLanguageSelectPopup();
}

void SettingsScreenController::Community() {
    Click();
    if (auto popups = PopupFlow().TryGet())
        if (auto global = popups->_globalPopups.TryGet()) global->ShowCommunityPopup(false);
}

// TODO(avatar): ChangeName, a click and the popup changeNamePopup, once the player's name can be changed.

void SettingsScreenController::TermsOfService() {
    Click();
    StartRoutine(OpenUrlLater(privacyPolicyUrl));
}

void SettingsScreenController::PrivacyPolicy() {
    Click();
    StartRoutine(OpenUrlLater(privacyPolicyUrl));
}

void SettingsScreenController::RedirectToStore() {
    Click();
    // The tap itself is recorded, before the wait and whether or not the store page opens.
    GameServices::Preferences().SetInt("rateUsClicked", 1);
    StartRoutine(OpenUrlLater(Tarvo::TarvoUtilities::GetStoreURL()));
}

// The address is taken by value, because the routine resumes after the caller's string may have
// gone.
Routine SettingsScreenController::OpenUrlLater(std::string url) {
    co_await WaitSeconds(URL_OPENING_WAITING_TIME);
    if (!GameServices::Device().OpenUrl(url)) QelDebug::LogWarning("The page could not be opened: " + url);
}

void SettingsScreenController::CopySupportID() {
    Click();
    SettingsScreenData::CopyToClipboard(UserDeviceInfo::Udid());
    // The id is on the clipboard by now; the toast only confirms it and may be absent.
    if (!popUpToast) return;
    // A toast still visible from an earlier tap has its timer raised before it shows the text
    // again.
    if (popUpToast->object().ActiveSelf()) popUpToast->IncrementTimer();
    popUpToast->object().SetActive(true);
    popUpToast->ShowUpWithtext(LocalizationManager::GetTranslation("PLAYER ID COPIED", "Common_UI"));
}

void SettingsScreenController::Help() {
    QelDebug::Log("Help Clicked.....");
    Click();
    // Offline, the popup replaces the whole help step and neither the chat nor the mail is tried.
    if (!com::tarvo::qel::server::core::InternetChecker::isInternetAvailable) {
        if (auto popups = PopupFlow().TryGet()) popups->ShowPopup(popups->noInternetPopup);
        return;
    }
    StartRoutine(HelpLater());
}

Routine SettingsScreenController::HelpLater() {
    co_await WaitSeconds(URL_OPENING_WAITING_TIME);
    auto chat = SupportChatManager::Existing();
    // An initialized chat opens the conversation if a new message waits and the questions page
    // otherwise; without such a chat the support mail is used.
    if (chat && chat->IsInitialised) {
        if (chat->hasNewMessage) {
            // The new-message state is reset as the conversation opens, as the player is about to
            // read it.
            chat->Reset();
            chat->ShowConversationWithConfig();
        } else {
            chat->ShowFAQsWithConfig();
        }
    } else {
        StartRoutine(feedbackTask());
    }
    // The mail runs as a routine of its own and is not awaited, so the click is logged without
    // waiting for the token.
    ServerLogHandler::OnSupportTeamButtonClick();
}

void SettingsScreenController::GetFirebaseTokenID() {
    // The outcome passes through the handover, so WaitForToken reads it in the same way whether it
    // comes at once or some frames later.
    auto continuation = tokenHandover.Continuation();
    // The desktop's installation token is at hand at once; the handover still takes it over to this thread.
    TokenHandover::Outcome outcome;
    outcome.isCompleted = true;
    outcome.result = GameServices::Device().InstallationToken();
    continuation(std::move(outcome));
}

Routine SettingsScreenController::WaitForToken() {
    // A token once received is reused. An empty one counts as not received, and the next call asks
    // again.
    if (!appInstanceToken.empty()) co_return;
    GetFirebaseTokenID();
    // Looks once per frame and has no time limit, so the routine ends only when the handover
    // delivers an outcome.
    while (true) {
        if (auto outcome = tokenHandover.TryTake()) {
            QelDebug::Log("task2.IsCanceled = " + TrueFalse(outcome->isCanceled));
            QelDebug::Log("task2.IsFaulted = " + TrueFalse(outcome->isFaulted));
            QelDebug::Log("task2.IsCompleted = " + TrueFalse(outcome->isCompleted));
            // The token may be empty after this; callers continue either way.
            appInstanceToken = TokenHandover::TokenOf(*outcome);
            co_return;
        }
        co_await WaitFrame();
    }
}

Routine SettingsScreenController::feedbackTask() {
    SupportMail mail;
    mail.address = supportEmail;
    mail.appVersion = AppInfo::AppVersion();
    mail.playerId = UserDeviceInfo::Udid();
    mail.serverUserId = com::tarvo::qel::server::common::ServiceConfig::ServerUserId;
    mail.deviceId = GameServices::Device().DeviceId();
    mail.platform = UserDeviceInfo::Platform();
    mail.deviceName = UserDeviceInfo::DeviceName();
    mail.deviceModel = UserDeviceInfo::DeviceModel();
    mail.osVersion = UserDeviceInfo::Platform();
    auto provider = DataProvider::instance.TryGet();
    // Without a data provider the player is classed as having made no purchases.
    mail.userType = SupportMail::UserType(provider ? provider->GetIAPCount() : 0);
    // The rest of the mail is gathered before this wait; only the token has to be filled in
    // afterwards.
    co_await WaitForToken();
    QelDebug::Log(appInstanceToken.empty() ? "The installation token is not available"
                                           : "The installation token is available");
    // An empty token does not stop the mail, it is sent on without one.
    mail.token = appInstanceToken;
    AnalyticsMediator::Help_And_Support_Click("");
    if (!GameServices::Device().OpenUrl(mail.Link())) QelDebug::LogWarning("The mail program could not be opened");
    QelDebug::Log("FeedbackDone");
}

Routine SettingsScreenController::CopyAccessToken() {
    co_await WaitForToken();
    // The copied text is the player id, a separator and the token: id "A1" with token "T9" gives
    // "A1 , T9". With an empty token the text ends at the separator.
    SettingsScreenData::CopyToClipboard(UserDeviceInfo::Udid() + " , " + appInstanceToken);
}

void SettingsScreenController::Close() {
    // Undoes the DisableCameraInput of OnEnable, before the flow goes back to the screen that
    // OnEnable or the credits step set as the return target.
    if (auto link = GameLink::instance.TryGet()) link->EnableCameraInput(true);
    if (auto flow = UI::VxScreenFlow::_sMyscreenFlow.TryGet()) flow->GoBack();
    Click();
}
