#include "game/ui/framework/screenflow/intro/LoginScreenController.h"

#include "base/time/WallClock.h"
#include "engine/ui/Label.h"
#include "game/analytics/AnalyticsMediator.h"
#include "game/analytics/timing/FunTimeManager.h"
#include "game/core/foundation/GameServices.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/remote/addressables/AddressableService.h"
#include "game/core/remote/localization/LocalizationManager.h"
#include "game/online/backend/CloudSaveController.h"
#include "game/ui/framework/links/UILink.h"
#include "game/ui/framework/presentation/audio/AudioController.h"
#include "game/ui/framework/screenflow/ScreenUI.h"
#include "game/ui/framework/screenflow/VxScreenFlow.h"
#include "game/ui/framework/screenflow/intro/IntroTimelineScreenController.h"
#include "game/ui/framework/screenflow/intro/SplashScreenHandler.h"
#include "game/ui/framework/screenflow/intro/TarvoTimeline.h"
#include "platform/prefs/Preferences.h"

namespace UI {

REGISTER(LoginScreenController)

namespace {
platform::Preferences& Prefs() {
    return GameServices::Preferences();
}
} // namespace

void LoginScreenController::OnEnable() {
    if (auto flow = VxScreenFlow::_sMyscreenFlow) flow->backScreenElement.reset();
    bool consented = Prefs().GetInt(consentKey, 0) != 0;
    gdprPanel->SetActive(!consented);
    settingbutton->SetActive(consented);
    if (!Prefs().HasKey(firstOpenKey))
        Prefs().SetString(firstOpenKey, GameServices::Clock().UtcNow().ToString("MM/dd/yyyy HH:mm:ss"));
    std::string firstOpen = Prefs().GetString(firstOpenKey);
    QelDebug::Log("first time open app - " + firstOpen);
    AnalyticsMediator::SetFirstOpen(firstOpen);
}

void LoginScreenController::Start() {
    StartRoutine(Decide());
}

Routine LoginScreenController::Decide() {
    using com::tarvo::qel::splashscreen::SplashScreenHandler;
    bool debugFlag = SplashScreenHandler::IsCheatActive();
    if (debugFlag) SplashScreenHandler::SetCheatActive(false);
    bool autoPlay = false;
    if (Prefs().GetInt(consentKey, 0) == 1) {
        autoPlay = Prefs().GetInt(upgradeStatusKey, 0) == 0 && !debugFlag;
        if (debugFlag || Prefs().GetInt(upgradeStatusKey, 0) != 0) AnalyticsMediator::FireEvent("play_button_appeared");
    } else {
        AnalyticsMediator::FireEvent("play_button_appeared");
    }
    buttons->SetActive(!autoPlay);
    // A screen that plays by itself shows the splash's street and logo and leaves at once: it needs no fade out
    // over the splash, which shows the same.
    if (autoPlay) {
        if (auto ui = GetComponent<Kelvane::ScreenFlow::ScreenUI>()) ui->dontPlayOutAnim = true;
        // The content network's catalog, which the asset loader asks about the scene it enters, answers meanwhile:
        // the asset loader then goes on as soon as it starts.
        AddressableService::FetchCatalogAhead();
    }
    co_await WaitEndOfFrame();
    co_await WaitFrame();
    co_await WaitEndOfFrame();
    FunTimeManager::TrackIntroMenuScreenEvent();
    if (autoPlay) Play();
}

void LoginScreenController::OnPlayButtonClick() {
    if (auto audio = AudioController::instance) audio->PlaySFX(_playButtonClick, 1);
    AnalyticsMediator::PlayButtonClicked();
    Play();
}

void LoginScreenController::Play() {
    if (playing) return;
    playing = true;
    FunTimeManager::TrackLoadingScreenEvent();
    Prefs().SetInt(consentKey, 1);
    SetState(LocalizationManager::GetTranslation("Login_LoggingIn", "Common_UI"), false);
    // The cloud save goes on with the local save, is then ready to use, and opens the asset-loader screen once
    // start-up is complete; it decides on the cloud copy later.
    if (auto cloud = com::tarvo::qel::server::core::CloudSaveController::Instance)
        cloud->ContinueWithLocalDataOnNoInternet();
    else
        QelDebug::LogError("No cloud save to continue with");
}

void LoginScreenController::SetState(const std::string& text, bool showButtons) {
    info->SetText(text);
    buttons->SetActive(showButtons);
    settingbutton->SetActive(showButtons);
    gdprPanel->SetActive(showButtons);
    loadingObject->SetActive(!showButtons);
    loadingbar->SetActive(!showButtons);
}

void LoginScreenController::OpenSettingsScreen() {
    auto link = UILink::instance;
    if (!link || !link->CanOpenScreen()) return;
    if (auto audio = AudioController::instance) audio->PlayClickSound();
    auto flow = VxScreenFlow::_sMyscreenFlow;
    flow->SwitchToScreen(flow->settingsScreenIntroMenu);
    flow->backScreenElement = flow->loginScreen;
}

void LoginScreenController::OpenIntroStory() {
    auto link = UILink::instance;
    if (playing || !link || !link->CanOpenScreen()) return;
    if (auto audio = AudioController::instance) audio->PlayClickSound();
    if (Prefs().GetInt(TarvoTimeline::introPlayedKey, 0) == 1) {
        auto flow = VxScreenFlow::_sMyscreenFlow;
        flow->SwitchToScreen(flow->introVideoScreen);
        return;
    }
    // The timeline screen stands beside the screen flow: it reloads the intro menu scene when the story ends.
    if (auto host = FindObjectOfType<IntroTimelineScreenController>(true))
        host->object().SetActive(true);
    else
        QelDebug::LogError("No intro timeline screen in the intro menu scene");
}

} // namespace UI
