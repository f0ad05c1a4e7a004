/*
 * Turns taps on the hub into screen switches and popups. A typical opener asks UILink through
 * CanOpen, may play a click or clear a CTA, then hands a VxScreenFlow member to SwitchFromHub,
 * which records the hub as the back screen before switching. The kitchen's path checks lives
 * instead, starts reading the level's pictures early and may skip the power-up screen.
 * Achievements and daily challenges end at a teaser popup while they are only teased. Opening
 * customization also hides the NPC customers until the closed delegate brings them back.
 */
#include "game/ui/hub/ResturantScreenController.h"

#include "engine/ui/RectTransform.h"
#include "game/analytics/AnalyticsMediator.h"
#include "game/analytics/AnalyticsNames.h"
#include "game/avatar/screens/PrimaryLayoutView.h"
#include "game/core/foundation/GameServices.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/foundation/timers/TimerManager.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/persistence/lives/LifeManager.h"
#include "game/core/persistence/lives/UnlimitedLifeManager.h"
#include "game/core/remote/RemoteDataHandler.h"
#include "game/events/EventManager.h"
#include "game/kitchen/level/GameManager.h"
#include "game/online/inbox/InboxManager.h"
#include "game/ui/framework/links/GameLink.h"
#include "game/ui/framework/links/UILink.h"
#include "game/ui/framework/popups/GlobalPopupController.h"
#include "game/ui/framework/popups/VxPopupFlow.h"
#include "game/ui/framework/presentation/audio/AudioController.h"
#include "game/ui/framework/presentation/audio/AudioHandler.h"
#include "game/ui/framework/presentation/audio/SoundSource.h"
#include "game/ui/framework/screenflow/ScenePages.h"
#include "game/ui/framework/screenflow/SceneSwitch.h"
#include "game/ui/framework/screenflow/VxScreenFlow.h"
#include "game/ui/worldmap/AnticipationPopupController.h"
#include "game/upgrades/cta/CTAManager.h"
#include "game/upgrades/cta/CTAReference.h"
#include "game/upgrades/screen/ShowUpgradeScreen.h"
#include "game/upgrades/screenskip/ScreenSkipRules.h"
#include "platform/net/Reachability.h"

#include <algorithm>

#include <any>

namespace {

Ref<UI::VxScreenFlow> Flow() {
    return UI::VxScreenFlow::_sMyscreenFlow;
}

// Without a UILink nothing that asks here can open.
bool CanOpen() {
    auto link = UILink::instance.TryGet();
    return link && link->CanOpenScreen();
}

void Click() {
    if (auto audio = AudioController::instance.TryGet()) audio->PlayClickSound();
}

/// Sets the back screen and switches, when the flow exists.
void SwitchWithBack(UI::VxScreenFlow::Element UI::VxScreenFlow::* target, UI::VxScreenFlow::Element back) {
    auto flow = Flow().TryGet();
    if (!flow) return;
    // The back target is stored first, so it is in place when the switch begins.
    flow->backScreenElement = std::move(back);
    flow->SwitchToScreen(flow->*target);
}

// Taking a pointer to member lets callers name a screen without holding the flow. It is read only
// after the flow has been found.
void SwitchFromHub(UI::VxScreenFlow::Element UI::VxScreenFlow::* target) {
    auto flow = Flow().TryGet();
    if (flow) SwitchWithBack(target, flow->resturantScreen);
}

} // namespace

void ResturantScreenController::OpenKitchenScreen() {
    auto timers = TimerFramework::TimerManager::instance.TryGet();
    auto lives = timers ? timers->GetComponent<LifeManager>() : Ref<LifeManager>();
    auto unlimited = timers ? timers->GetComponent<UnlimitedLifeManager>() : Ref<UnlimitedLifeManager>();
    // A missing life manager counts as no lives. A count of 0 with unlimited life on still goes
    // ahead, while 0 without it ends at the low-life popup.
    int count = lives ? lives->GetLifeConditions(EventManager::CurrentEvent) : 0;
    if (count < 1 && !(unlimited && unlimited->_isUnlimitedLifeOn)) {
        ShowLowLifePopup();
        return;
    }
    auto flow = Flow().TryGet();
    if (!flow) return;
    // The level's HUD follows the screens before the level: its pictures are read once the next screen has let the
    // hub's go (rather than beside them), so that they are ready when the level's first frame draws them even if
    // those screens are passed at once. So are the kitchen's, which the hub does not draw.
    if (flow->kitchenScreen) flow->PrefetchScreen(flow->kitchenScreen->screenName, true);
    scene_pages::ReadKitchenAhead();
    // Set before the power-up choice, so the hub is the back screen whether that screen is shown
    // or skipped.
    flow->backScreenElement = flow->resturantScreen;
    if (CanSkipPowerUp()) {
        ScreenSkip::ScreenSkipData::SkipPowerupScreen();
        return;
    }
    flow->SwitchToScreen(flow->powerupSelectScreen);
}

void ResturantScreenController::OpenAchievementScreen() {
    if (!CanOpen()) return;
    Click();
    // The badge goes before the teaser test, so a tap clears it even when the feature is only
    // teased. The analytics event below is sent just for a real opening.
    if (achCTARef) CTA::CTAManager::Instance().Remove(achCTARef->ID());
    if (FeatureAnticipation::IsTeased(GameRemoteData::FeatureName::Achievement)) {
        FeatureAnticipation::ShowTeaserPopup(GameRemoteData::FeatureName::Achievement);
        return;
    }
    AnalyticsMediator::Fire_Daily_Challenge_Tab_Click();
    SwitchFromHub(&UI::VxScreenFlow::achievementScreenMainMenu);
}

bool ResturantScreenController::CanSkipPowerUp() {
    return ScreenSkip::ScreenSkipRules::CanSkipPowerUp();
}

void ResturantScreenController::ShowLowLifePopup() {
    QelDebug::Log("Show Low life Popup");
    // Tooltips go first so that none is left standing beside the popup.
    HideAllTooltips();
    if (auto popups = Kelvane::Popup::VxPopupFlow::Instance().TryGet())
        if (auto global = popups->_globalPopups.TryGet()) global->ShowLowLifePopup();
}

// The click sounds even when OpenUpgradeScreen then refuses to open.
void ResturantScreenController::OnClick_UpgradeScreenButton() {
    Click();
    OpenUpgradeScreen();
}

void ResturantScreenController::OpenUpgradeScreen() {
    if (!CanOpen()) return;
    if (upgCTARef) {
        CTA::CTAManager::Instance().Remove(upgCTARef->ID());
        // Called after Remove, so the reference is set when its entry has already been taken out.
        upgCTARef->Set();
    }
    auto provider = DataProvider::instance.TryGet();
    // The size is handed over while the hub's own bar is still at hand, before the switch.
    if (provider && fameFG) {
        auto size = fameFG->Size();
        provider->CacheFameFGSize(size.x, size.y);
    }
    // Sent while the stored pref is below 0. Writing 1 first makes later taps fail this test.
    if (provider && provider->GetPlayerPref(AnalyticsEventName::FirstTimeTapOnUpgrade) < 0) {
        provider->SetPlayerPref(AnalyticsEventName::FirstTimeTapOnUpgrade, 1);
        AnalyticsMediator::Fire_Event_WorldID(AnalyticsEventName::FirstTimeTapOnUpgrade, provider->levelNumber(),
                                              provider->cuisineNumber(), provider->worldNumber());
    }
    UI::ShowUpgradeScreen();
}

void ResturantScreenController::GoToWorldMap() {
    if (!CanOpen()) return;
    if (auto audio = AudioController::instance.TryGet(); audio && !worldMapBtnAudio.empty())
        audio->PlaySFX(worldMapBtnAudio, 1);
    auto provider = DataProvider::instance.TryGet();
    // The world and cuisine are stored before the loader screen is entered.
    if (auto link = GameLink::instance.TryGet(); link && provider)
        link->SetWorldScene(provider->worldNumber(), provider->cuisineNumber());
    if (auto manager = GameManager::instance.TryGet(); manager && manager->audioHandler)
        manager->audioHandler->StopMusic();
    if (auto audio = AudioController::instance.TryGet(); audio && audio->worldMapAudioSource) {
        // Stopped before its clip is cleared, so the source is not playing when the clip goes.
        audio->worldMapAudioSource->Stop();
        audio->worldMapAudioSource->clip.clear();
    }
    UI::SceneSwitch::ifSwitchingToGameScene = false;
    if (provider) AnalyticsMediator::FireEvent("World_Map_Entered", provider->levelNumber(), provider->cuisineNumber());
    // No back target is kept on the way to the world map.
    SwitchWithBack(&UI::VxScreenFlow::assetLoaderScreen, nullptr);
}

void ResturantScreenController::OpenAddHeartScreen() {
    if (!CanOpen()) return;
    SwitchFromHub(&UI::VxScreenFlow::addHeartScreenMainMenu);
}

void ResturantScreenController::OpenGemStore() {
    if (!CanOpen()) return;
    Click();
    // The shop event needs the provider for its level and cuisine numbers. The popup event after
    // it is sent either way.
    if (auto provider = DataProvider::instance.TryGet())
        AnalyticsMediator::FireEvent("IAP_Shop_Opened", DataProvider::GetSessionNumber(), provider->levelNumber(),
                                     provider->cuisineNumber());
    AnalyticsMediator::Fire_IAP_Popup_Show_Event("CLICK_BUTTON", "SHOP", "");
    SwitchFromHub(&UI::VxScreenFlow::gemStoreScreenMainMenu);
}

void ResturantScreenController::OpenDailyChallengeScreen() {
    if (!CanOpen()) return;
    Click();
    // The icons' positions are stored before leaving the hub, while they are laid out there. This
    // happens for a teased feature too.
    SetCoinAndGemScreenPos();
    if (dcCTARef) CTA::CTAManager::Instance().Remove(dcCTARef->ID());
    if (FeatureAnticipation::IsTeased(GameRemoteData::FeatureName::DailyChallenge)) {
        FeatureAnticipation::ShowTeaserPopup(GameRemoteData::FeatureName::DailyChallenge);
        return;
    }
    SwitchFromHub(&UI::VxScreenFlow::dailyChallengeScreenMainMenu);
}

void ResturantScreenController::OpenEpisodeScreen() {
    if (!CanOpen()) return;
    if (auto audio = AudioController::instance.TryGet(); audio && !episodeScreenAudio.empty())
        audio->PlaySFX(episodeScreenAudio, 1);
    auto flow = Flow().TryGet();
    if (!flow) return;
    // Unlike the screens opened through SwitchFromHub, this one gets no back screen.
    flow->backScreenElement = nullptr;
    flow->SwitchToScreen(flow->episodeScreenMainMenu);
}

void ResturantScreenController::OpenSettingsScreen() {
    if (!CanOpen()) return;
    Click();
    SwitchFromHub(&UI::VxScreenFlow::settingsScreenMainMenu);
    // The support badge is cleared after the switch has been asked for: its entry leaves the
    // manager first, then the reference is emptied, since Remove needs the ID that Init replaces.
    if (supportCTARef) {
        CTA::CTAManager::Instance().Remove(supportCTARef->ID());
        supportCTARef->Init("", "", "", "");
    }
}

void ResturantScreenController::OpenPlayerCustomizationScreen() {
    if (!CanOpen()) return;
    Click();
    auto provider = DataProvider::instance.TryGet();
    // The click has already sounded, so a tap refused by the config or by the onboarding state is
    // still heard.
    if (!provider || !provider->remoteDataHandler) return;
    auto config = provider->remoteDataHandler->GetPlayerCustomizationConfigData();
    if (!config || !config->isFeatureEnabled) return;
    // States 0 and 1 are refused, and 2 is the first that opens the screen.
    if (provider->GetPlayer_PrefNew("pc_onboardState") <= 1) return;
    SwitchFromHub(&UI::VxScreenFlow::PlayerCustomizationPrefab);
    // CustomizationScreenClosed removes this handler again, so each add is matched by one removal
    // when the screen closes.
    Customization::View::Layout::PrimaryLayoutView::CustomisationClosedDelegate.Add(
        this, &ResturantScreenController::CustomizationScreenClosed);
    if (auto link = GameLink::instance.TryGet()) link->HideNPCCustomers();
}

// Unsubscribes itself first, so the next opening starts with no handler left over. Showing the
// customers here pairs with the hiding in OpenPlayerCustomizationScreen.
void ResturantScreenController::CustomizationScreenClosed(bool) {
    Customization::View::Layout::PrimaryLayoutView::CustomisationClosedDelegate.Remove(
        this, &ResturantScreenController::CustomizationScreenClosed);
    if (auto link = GameLink::instance.TryGet()) link->ShowNPCCustomers();
}

// Does not ask CanOpen, unlike the screen openers.
void ResturantScreenController::OpenInboxPopup() {
    Click();
    TarvoConnect::Inbox::InboxManager::ShowInboxPopup();
}

// The reference is emptied, the support tree built, and only then is the reference set, so that
// Set runs with the tree in place.
void ResturantScreenController::OnSupportNewMessage() {
    if (supportCTARef) supportCTARef->Init("", "", "", "");
    CTA::CTAManager::Instance().CreateSupportTree();
    if (supportCTARef) supportCTARef->Set();
}

void ResturantScreenController::SetupInboxOption() {
    if (!inboxButton) return;
    bool shown = TarvoConnect::Inbox::InboxManager::IsUnlocked();
    inboxButton->SetActive(shown);
    // While the inbox is locked the button is hidden and no mail tree is built.
    if (!shown) return;
    if (newMailCTARef) newMailCTARef->Init("", "", "", "");
    CTA::CTAManager::Instance().CreateNewMailTree();
    if (newMailCTARef) newMailCTARef->Set();
}

void ResturantScreenController::PlayButtonClickSound() {
    Click();
}

void ResturantScreenController::ClickSoundOnPlayButton() {
    if (auto audio = AudioController::instance.TryGet()) audio->ClickSoundOnPlayButton();
}

// A missing icon leaves its last stored position as it was.
void ResturantScreenController::SetCoinAndGemScreenPos() {
    if (coinIcon) CoinsIconPos = coinIcon->transform().Position();
    if (gemIcon) gemsIconPos = gemIcon->transform().Position();
}
