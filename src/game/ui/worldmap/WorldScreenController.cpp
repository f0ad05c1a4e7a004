/*
 * Fills the world map's labels, bars and badges from the player's data, keeps them current through
 * listeners, and sends the player on to other screens. OnEnable publishes the map through `linked`
 * and UILink, draws the whole state with InitFillData and registers the listeners; OnDisable takes
 * them off again. In between, the callbacks redraw their own part of the display, while Update
 * refits the layout to the screen every frame. Navigate records the map as the screen to come back
 * to before it switches, whereas the ways to the restaurant and the stack screen switch without
 * touching that record.
 */
#include "game/ui/worldmap/WorldScreenController.h"
#include "game/ui/framework/widgets/ScreenCommon.h"

#include "game/avatar/screens/AvatarBGApplier.h"
#include "game/avatar/screens/PrimaryLayoutView.h"
#include "game/meta/streak/ChefStreakManager.h"
#include "game/tutorials/ui/UITutorialManager.h"
#include "game/ui/tooltips/Tooltip.h"
#include "game/upgrades/cta/CTAReference.h"

#include "base/Text.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/analytics/AnalyticsMediator.h"
#include "game/core/foundation/GameServices.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/foundation/timers/TimerManager.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/persistence/EconomyHandler.h"
#include "game/core/persistence/fame/FameManager.h"
#include "game/core/persistence/lives/LifeManager.h"
#include "game/core/persistence/lives/UnlimitedLifeManager.h"
#include "game/core/remote/RemoteDataHandler.h"
#include "game/core/remote/localization/LocalizationManager.h"
#include "game/meta/story/StoryManager.h"
#include "game/online/backend/InternetChecker.h"
#include "game/online/inbox/InboxManager.h"
#include "game/store/ads/AdVideoPlayer.h"
#include "game/ui/framework/links/GameLink.h"
#include "game/ui/framework/links/UILink.h"
#include "game/ui/framework/popups/GlobalPopupController.h"
#include "game/ui/framework/popups/VxPopupFlow.h"
#include "game/ui/framework/presentation/GenericUtilities.h"
#include "game/ui/framework/presentation/audio/AudioController.h"
#include "game/ui/framework/presentation/audio/PlayBgMusic.h"
#include "game/ui/framework/presentation/audio/SoundSource.h"
#include "game/ui/framework/presentation/camera/CameraController.h"
#include "game/ui/framework/screenflow/SceneSwitch.h"
#include "game/ui/framework/screenflow/VxScreenFlow.h"
#include "game/ui/worldmap/AnticipationPopupController.h"
#include "game/ui/worldmap/CommonDataReferenceProvider.h"
#include "game/ui/worldmap/WorldCuisineUIController.h"
#include "game/upgrades/cta/CTAManager.h"
#include "game/upgrades/cta/CTAReference.h"
#include "platform/net/Reachability.h"
#include "platform/prefs/Preferences.h"

#include "game/ui/tooltips/TooltipManager.h"
#include <algorithm>

REGISTER(WorldScreenController)

namespace {

// Serves twice: as the preference key that remembers the first visit and as the name of the
// analytics event sent for it.
constexpr const char* firstVisitKey = "First_Time_Enter_WorldMap";
constexpr float coinCountSeconds = 0.5f;

// Dereferences the singleton without a check, so a caller must know that the provider exists.
// InitFillData and the coin registration test the instance before they come here.
DataProvider& Data() {
    return *DataProvider::instance;
}

// Like Data(), this needs the instance to exist; code that may run without a screen flow tests the
// pointer first, as OnEnable and OnDisable do.
UI::VxScreenFlow& Flow() {
    return *UI::VxScreenFlow::_sMyscreenFlow;
}

using ScreenCommon::OnTimers;
using ScreenCommon::SetText;

} // namespace

void WorldScreenController::Awake() {
    for (auto& object : guildReferences)
        if (object) Destroy(object);
}

void WorldScreenController::Start() {
    StartRoutine(EnableCameraInputWhenReady());
}

// Holds back camera input in three steps: the screen-switch animation, one more frame, then a
// running tutorial tour. The camera is looked up only after the waits, so the one found is the one
// in the scene at that moment.
Routine WorldScreenController::EnableCameraInputWhenReady() {
    // Without a screen flow the condition is false at once, so the wait ends instead of
    // dereferencing a null pointer.
    co_await WaitWhile([] { return UI::VxScreenFlow::_sMyscreenFlow && Flow().isSwitchAnimPending; });
    co_await WaitFrame();
    co_await WaitWhile([] { return UITutorialManager::TourActive(); });
    if (auto camera = FindObjectOfType<CameraController>()) camera->EnableCameraInput();
}

void WorldScreenController::Update() {
    FitMapToScreen();
}

// Picks which side of the canvas follows the screen and shrinks the side buttons to match. At
// 2400x1080 the screen is wider than 16:9, so match is 1 and scale is capped at 1. At 1440x1080
// match is 0 and scale is 1440 * 1080 / (1080 * 1920) = 0.75.
void WorldScreenController::FitMapToScreen() {
    auto holder = WorldCuisineRefHolder::instance;
    auto scaler = holder ? holder->GetComponent<CanvasScaler>() : Ref<CanvasScaler>();
    // With no holder or scaler the side buttons are left alone too, since their scale only makes
    // sense beside a fitted map. Update tries again on the next frame.
    if (!scaler) return;
    // Cross-multiplying compares width / height with 1920 / 1080 without a division. The
    // comparison is strict, so a screen of exactly 16:9 gets 0, and its scale comes out as 1.
    float match = Screen::Width() * 1080 > Screen::Height() * 1920 ? 1.0f : 0.0f;
    // This runs every frame, so the scaler is written only when the value differs; the button
    // writes below follow the same rule.
    if (scaler->matchWidthOrHeight != match) scaler->matchWidthOrHeight = match;
    // The buttons' canvas keeps its height, the map its width: the map is this much smaller than the buttons.
    float scale = std::min(1.0f, float(Screen::Width()) * 1080 / (float(Screen::Height()) * 1920));
    // Remembers the unscaled places before the loop below moves anything. Scaling from the current
    // position instead would compound: at 0.75 a button would creep further left on every frame. A
    // null button still gets an entry, which keeps the two lists aligned by index.
    if (sideButtonPlaces.size() != sideButtons.size()) {
        sideButtonPlaces.clear();
        for (auto& button : sideButtons)
            sideButtonPlaces.push_back(button ? button->anchoredPosition : Vec2{});
    }
    for (size_t i = 0; i < sideButtons.size(); ++i) {
        auto& button = sideButtons[i];
        if (!button) continue;
        // Only the horizontal distance shrinks: a button placed at x = 200 moves to 150 at scale
        // 0.75, while its y stays as it was.
        Vec2 place{sideButtonPlaces[i].x * scale, sideButtonPlaces[i].y};
        if (button->anchoredPosition != place) button->SetAnchoredPosition(place);
        if (button->transform().localScale.x != scale) button->transform().localScale = Vec3{scale, scale, 1};
    }
}

void WorldScreenController::OnEnable() {
    FitMapToScreen();
    linked = Ref(this);
    if (auto link = UILink::instance.TryGet()) link->worldScreen = Ref(this);
    // Fetched before the idle-earning registration further down and kept in a field, so that
    // OnDisable unregisters from the same manager.
    fameManager = OnTimers<UI::FameManager>();
    CheckChefStreak();
    if (auto lives = OnTimers<LifeManager>())
        lives->RegisterLifeUpdate(LifeManager::LifeUpdate(this, &WorldScreenController::LifeUpdate));
    InitFillData(true, true);
    if (UI::VxScreenFlow::_sMyscreenFlow) {
        // The map is the root of its world's navigation: there is no screen to go back to from it,
        // and it becomes the home screen.
        Flow().backScreenElement = nullptr;
        Flow().homeScreenElement = Flow().worldScreen;
    }
    if (fameManager)
        fameManager->RegisterIdleEarningUpdatedCallback(
            Delegate<int, int>(this, &WorldScreenController::RefreshIdleEarning));
    if (auto unlimited = OnTimers<UnlimitedLifeManager>())
        unlimited->OnUnlimitedLifeToggled.Add(this, &WorldScreenController::UnlimitedLifeChangeCallback);
    RegisterCoinEffectCallbacks();
    // The world map rebuilds the badges without the upgrade scan, which belongs to a restaurant.
    CTA::CTAManager::Instance().CreateTrees(true);
    // Sets the button for the current state first; the listener added next repeats this whenever
    // the mail changes. Its id is kept because a lambda has no method name by which OnDisable
    // could remove it.
    SetInboxOption();
    newMailListener = TarvoConnect::Inbox::InboxManager::NewMailChanged().Add(*this, [this] { SetInboxOption(); });
    if (auto popups = Kelvane::Popup::VxPopupFlow::Instance())
        popups->isAnyPopupOpenCallback.Add(this, &WorldScreenController::OnPopupOpened);
    if (freeSpinTooltipCTA) freeSpinTooltipCTA->SetActive(false);
    ActivateSpinToolTip();
    SetAnticipationFeatureStatus(GameRemoteData::FeatureName::Achievement, achievementAnticiSlider, achCTARef,
                                 achievementAnticiVfx);
    SetAnticipationFeatureStatus(GameRemoteData::FeatureName::DailyChallenge, dialyChallengeAnticiSlider, dcCTARef,
                                 dialyChallengeAnticiVfx);
    TutorialCheck();
}

// Mirrors OnEnable. Each service is fetched or tested again, because it may already be gone when
// the map is switched off. The delegates are built anew from the same object and method as at
// registration, so both sides must name the same method.
void WorldScreenController::OnDisable() {
    TarvoConnect::Inbox::InboxManager::NewMailChanged().Remove(newMailListener);
    // Clearing the id leaves no stale handle behind once the listener has been removed.
    newMailListener = {};
    if (auto tooltips = TooltipManager::instance) tooltips->HideAllTooltipForcefully();
    if (auto lives = OnTimers<LifeManager>())
        lives->UnRegisterLifeUpdate(LifeManager::LifeUpdate(this, &WorldScreenController::LifeUpdate));
    if (fameManager)
        fameManager->UnRegisterIdleEarningUpdatedCallback(
            Delegate<int, int>(this, &WorldScreenController::RefreshIdleEarning));
    if (auto unlimited = OnTimers<UnlimitedLifeManager>())
        unlimited->OnUnlimitedLifeToggled.Remove(this, &WorldScreenController::UnlimitedLifeChangeCallback);
    UnRegisterCoinEffectCallbacks();
    if (auto streak = mChefStreak.TryGet()) {
        streak->_timerUpdateCallback.Remove(this, &WorldScreenController::UpdateChefStreakTimer);
        streak->_timerCompleteCallback.Remove(this, &WorldScreenController::CompleteChefStreakTimer);
    }
    if (auto popups = Kelvane::Popup::VxPopupFlow::Instance())
        popups->isAnyPopupOpenCallback.Remove(this, &WorldScreenController::OnPopupOpened);
    // The free-spin tooltip timer must not outlive the map: after a move to another world it would fire on a
    // destroyed screen.
    DeActivateSpinwheel();
    FeatureAnticipation::shouldUpdateAnticipation = false;
    if (UI::VxScreenFlow::_sMyscreenFlow && Flow().GetUiLinker()) Flow().GetUiLinker()->ResetGlobalAvatar();
}

void WorldScreenController::OnDestroy() {
    // The backgrounds are sprites of the avatar's atlas: nothing is held that would need releasing.
    loadAsset.clear();
}

// An empty key means no background was applied, so `loadAsset` keeps naming the one shown last.
void WorldScreenController::SetAvatarBg() {
    std::string key = Customization::View::Layout::AvatarBGApplier::ApplyStoredBackground(playerBackgroundImage);
    if (!key.empty()) loadAsset = key;
}

// Shows the stars gathered against those the current conversation asks for. Reaching 6 of 8 gives
// the text "6/8" and a fill of 0.75.
void WorldScreenController::UpdateStoryStarsBar() {
    auto link = GameLink::instance;
    auto story = StoryModule::StoryManager::instance.TryGet();
    // A missing link yields -1, the same as an episode that has not begun, so the one test below
    // covers both.
    int episodeNumber = link ? link->GetEpisodeNumber() : -1;
    // Before the story begins there is no bar to fill.
    bool begun = link && story && episodeNumber >= 0;
    if (narrativeFG) narrativeFG->object().SetActive(begun);
    if (!begun) return;
    auto episode = story->GetEpisode(episodeNumber);
    int conversation = link->GetConversationNumber();
    // The index must be checked before the list is read. When it is out of range, the text and the
    // fill keep their previous values, while the bar itself has already been made visible.
    if (conversation < 0 || conversation >= episode.conversations.Count()) return;
    int needed = episode.conversations[conversation].starsForNextConv;
    int stars = link->GetStars();
    SetText(narrationFillText, ToText(stars) + "/" + ToText(needed));
    // The fill does not drop below a quarter: 1 star of 10 shows 0.25, not 0.1. It stops at 1 when
    // there are more stars than needed, and a conversation that needs none shows a full bar, which
    // also avoids dividing by zero.
    if (narrationBar)
        narrationBar->fillAmount =
            needed > 0 ? std::clamp(static_cast<float>(stars) / static_cast<float>(needed), 0.25f, 1.0f) : 1.0f;
}

// Redraws the head-up display from the stored data. OnEnable passes true for both flags; a change
// of unlimited lives passes false for `initButtons`, so that the labels are refreshed without
// setting up the cuisine buildings again. Without a data provider it does nothing.
void WorldScreenController::InitFillData(bool updateFame, bool initButtons) {
    if (!DataProvider::instance) return;
    if (auto provider = CommonDataReferenceProvider::instance) {
        const auto& sprites = provider->commonSpriteDirectory;
        if (CoinHudImage) CoinHudImage->SetSprite(sprites.GetWorldCoinHUDImage());
        if (playerProfileImage)
            playerProfileImage->SetSprite(sprites.GetProfileImageSprite(Data().GetPlayerData()->playerGender));
    }
    // Before the chef has a name the button says what it opens, as on the hub.
    std::string name = Data().GetPlayerName();
    SetText(playerNameText, name.empty() ? LocalizationManager::GetTranslation("Hub_Chef", "Common_UI") : name);
    SetText(goldText, ToText(Data().GetCurrency()));
    SetText(gemText, ToText(Data().economy->GetGems()));
    SetAvatarBg();
    if (updateFame) UpdateFameUIData();
    UpdateStoryStarsBar();
    // Taken over before the loop below, which sets up these controllers. If there is no holder,
    // the list already in the field is used.
    if (auto holder = WorldCuisineRefHolder::instance) cuisineUIControllers = holder->cuisineUIControllers;
    // Each controller receives its position in the list as its index, so the order of the list
    // matters. Empty slots are skipped but still count, which leaves the later indices unchanged.
    if (initButtons)
        for (int i = 0; i < cuisineUIControllers.Count(); ++i)
            if (cuisineUIControllers[i]) cuisineUIControllers[i]->Init(i, sceneCamera, false);
    // The stored key makes the event fire on the first visit only; later calls, including those
    // from the unlimited-life callback, find it set and skip this block.
    if (!GameServices::Preferences().HasKey(firstVisitKey)) {
        GameServices::Preferences().SetInt(firstVisitKey, 1);
        AnalyticsMediator::Fire_Event_WorldID(firstVisitKey, Data().levelNumber(), Data().cuisineNumber(),
                                              Data().worldNumber());
    }
    RefreshUI();
    if (wheelCTARef) wheelCTARef->Init("", "", "", "");
    if (auto badge = dcCTARef ? dcCTARef->GetComponent<CTA::CTAReference>() : Ref<CTA::CTAReference>())
        badge->Init("", "", "", "");
    if (auto badge = achCTARef ? achCTARef->GetComponent<CTA::CTAReference>() : nullptr) badge->Init("", "", "", "");
    if (newMailCTARef) newMailCTARef->Init("", "", "", "");
    if (adVideoPlayerCoin) {
        adVideoPlayerCoin->object().SetActive(true);
        // The ad button carries the current world's coin picture in both its enabled and its
        // disabled look, matching the coin icon set above.
        if (auto provider = CommonDataReferenceProvider::instance) {
            const auto& sprites = provider->commonSpriteDirectory;
            if (adVideoPlayerCoin->graphics) adVideoPlayerCoin->graphics->SetSprite(sprites.GetWorldCoinHUDImage());
            if (adVideoPlayerCoin->graphicsDisabled)
                adVideoPlayerCoin->graphicsDisabled->SetSprite(sprites.GetWorldCoinDisabledHUDImage());
        }
    }
}

// Shows the fame of the current cuisine as level, count and bar. With 30 of 120 the count reads
// "30/120" and the fill is 0.25; fame beyond the requirement is capped at a full bar, though the
// text shows the real number.
void WorldScreenController::UpdateFameUIData() {
    int world = Data().worldNumber();
    int cuisine = Data().cuisineNumber();
    int level = Data().GetFameLevel(world, cuisine);
    int required = Data().FameRequiredByOwnId(world, cuisine);
    int fame = Data().GetFame(world, cuisine);
    float ratio = required > 0 ? std::clamp(static_cast<float>(fame) / static_cast<float>(required), 0.0f, 1.0f) : 0;
    SetText(fameLevel, ToText(level));
    // A requirement below 1 means there is no further fame to earn. Both labels then show the
    // translated word for full, replacing the level written just above, and the ratio is not used.
    if (required < 1) {
        std::string full = LocalizationManager::GetTranslation("Full", "Common_UI");
        SetText(fameCountRatio, full);
        SetText(fameLevel, full);
        if (fameFG) fameFG->fillAmount = 1;
        return;
    }
    SetText(fameCountRatio, ToText(fame) + "/" + ToText(required));
    if (!fameFG) return;
    // Comparing a float with zero is exact here, because the clamp returns 0 itself for fame of
    // zero or less. The bar object is hidden in that case and is switched on again below once
    // there is some fame.
    if (ratio == 0) {
        fameFG->object().SetActive(false);
        return;
    }
    fameFG->object().SetActive(true);
    fameFG->fillAmount = ratio;
}

// The new state in the argument is not needed, because the whole display is redrawn from the data.
void WorldScreenController::UnlimitedLifeChangeCallback(bool) {
    InitFillData(true, false);
}

// The texts arrive ready to show. While lives are unlimited the symbol takes the place of the
// count, which is blanked, and the timer label shows the unlimited time instead of the usual
// timer.
void WorldScreenController::LifeUpdate(const std::string& lifeCount, const std::string& timer, bool unlimited,
                                       const std::string& unlimitedTimer) {
    if (unlimitedLifeSymbol) unlimitedLifeSymbol->SetActive(unlimited);
    SetText(lifeText, unlimited ? std::string() : lifeCount);
    SetText(lifeTimerText, unlimited ? unlimitedTimer : timer);
}

void WorldScreenController::OnCoinsUpdatedCallback() {
    CountCoinsUp();
}

// Animates the label towards the balance read at this moment, so the data must already hold the
// new amount when this is called.
void WorldScreenController::CountCoinsUp() {
    if (goldText) GenericUtilities::ShowIncrementEffect(goldText, Data().GetCurrency(), coinCountSeconds, false);
}

void WorldScreenController::RegisterCoinEffectCallbacks() {
    // The flag makes repeated calls harmless: a second registration would run the count-up twice
    // for each change. If the provider is not there yet the flag stays false, so a later call can
    // still register.
    if (coinListenerOn || !DataProvider::instance) return;
    Data().RegisterCoinUpdatedCallback(Delegate<>(this, &WorldScreenController::OnCoinsUpdatedCallback));
    coinListenerOn = true;
}

void WorldScreenController::UnRegisterCoinEffectCallbacks() {
    // Does nothing unless a registration is in place, so it may be called again when the listener
    // is already off.
    if (!coinListenerOn || !DataProvider::instance) return;
    Data().UnregisterCoinUpdatedCallback(Delegate<>(this, &WorldScreenController::OnCoinsUpdatedCallback));
    coinListenerOn = false;
}

// Shows the inbox button only while the inbox is unlocked. It runs on enabling and on every mail
// change, so an inbox that unlocks later appears with the next change.
void WorldScreenController::SetInboxOption() {
    if (!inboxButton) return;
    bool shown = TarvoConnect::Inbox::InboxManager::IsUnlocked();
    inboxButton->SetActive(shown);
    if (!shown) return;
    // The tree is built before the badge is initialised, so that the badge starts from the current
    // mail state. A locked inbox returns above and needs neither.
    CTA::CTAManager::Instance().CreateNewMailTree();
    if (newMailCTARef) newMailCTARef->Init("", "", "", "");
}

void WorldScreenController::OpenInboxPopup() {
    PlayButtonClickSound();
    TarvoConnect::Inbox::InboxManager::ShowInboxPopup();
}

// Hides the root object while one of the map's own tours is running and shows it otherwise, also
// when there is no tutorial manager or no current sequence. The last test matches by prefix, so it
// covers the new-cuisine tours whatever follows the underscore.
void WorldScreenController::TutorialCheck() {
    auto tours = UITutorialManager::instance.TryGet();
    auto seq = tours ? tours->CurrentSequence() : Shared<TutorialSequence>();
    bool mapTour = seq && (seq->tutorialID == "WorldMapTutorial" || seq->tutorialID == "World_1_to_2_Tutorial" ||
                           seq->tutorialID == "World_2_intro_Tutorial" ||
                           seq->tutorialID.starts_with("NewCuisineTutorialCuisine_"));
    if (rootObject) rootObject->SetActive(!mapTour);
}

// ---- Navigation ----

void WorldScreenController::Navigate(const std::shared_ptr<Kelvane::ScreenFlow::ScreenElement>& element) {
    // Set before the switch, so that the screen being opened already finds the map as its way
    // back.
    Flow().backScreenElement = Flow().worldScreen;
    Flow().SwitchToScreen(element);
}

// Leaves the map for the game scene. The world music is stopped and the next scene, with its world
// and cuisine, is stored before the loader screen opens. Navigate is bypassed, so the map is not
// recorded as the screen to go back to.
void WorldScreenController::GoToResturant() {
    if (auto audio = AudioController::instance; audio && !restaurantBtnAudio.empty())
        audio->PlaySFX(restaurantBtnAudio, 1);
    if (auto music = PlayBgMusic::worldMusicIntance; music && music->audioSource) music->audioSource->Stop();
    Data().transitionHandler->SetNextScene(SCENETYPE::GAME, Data().worldNumber(), Data().cuisineNumber());
    UI::SceneSwitch::ifSwitchingToGameScene = true;
    Flow().SwitchToScreen(Flow().assetLoaderScreen);
}

void WorldScreenController::SelectResturant() {
    Flow().SwitchToScreen(Flow().stackScreen);
}

void WorldScreenController::OpenDiaryScreen() {
    Navigate(Flow().diaryScreenWorld);
}

void WorldScreenController::OpenFestiveScreen() {
    Navigate(Flow().FestiveScreenWorld);
}

void WorldScreenController::OpenNarrativeScreen() {
    Navigate(Flow().narrativeScreenWorld);
}

void WorldScreenController::OpenPlayerCustomizationScreen() {
    Navigate(Flow().playerCustomizationScreenWorld);
}

// Reports the opening to analytics before switching; OpenOffer leads to the same store without the
// click sound or these events.
void WorldScreenController::OpenGemStore() {
    PlayButtonClickSound();
    AnalyticsMediator::FireEvent("IAP_Shop_Opened", DataProvider::GetSessionNumber(), Data().levelNumber(),
                                 Data().cuisineNumber());
    AnalyticsMediator::Fire_IAP_Popup_Show_Event("CLICK_BUTTON", "SHOP", "");
    Navigate(Flow().gemStoreScreenWorld);
}

void WorldScreenController::OpenOffer() {
    Navigate(Flow().gemStoreScreenWorld);
}

void WorldScreenController::OpenSettingsScreen() {
    PlayButtonClickSound();
    Navigate(Flow().settingsScreenWorld);
}

void WorldScreenController::OpenEpisodeScreen() {
    if (auto audio = AudioController::instance; audio && !episodeScreenAudio.empty())
        audio->PlaySFX(episodeScreenAudio, 1);
    Navigate(Flow().episodeScreenWorld);
}

// The checks run in a fixed order: a screen that may not open now ends the call silently, and only
// then does a missing connection bring up the no-internet popup. The click sound comes first, so
// the tap is heard even when nothing opens.
void WorldScreenController::OpenStreakAdReward() {
    PlayButtonClickSound();
    // A missing link does not block the way; only a link that refuses does.
    if (auto link = UILink::instance.TryGet(); link && !link->CanOpenScreen()) return;
    auto popups = Kelvane::Popup::VxPopupFlow::Instance();
    if (!com::tarvo::qel::server::core::InternetChecker::isInternetAvailable) {
        if (popups && popups->_globalPopups) popups->_globalPopups->ShowNoInternetPopup();
        return;
    }
    Navigate(Flow().StreakAdRewardWorldScreen);
}

void WorldScreenController::OpenAddHeartScreen() {
    PlayButtonClickSound();
    auto popups = Kelvane::Popup::VxPopupFlow::Instance();
    if (popups && popups->_globalPopups) popups->_globalPopups->ShowLowLifePopup();
}

// Each condition that fails ends the call without a message, after the click sound. They are
// tested before Navigate, so the closing listener and the hidden customers below come only with a
// screen that was really requested.
void WorldScreenController::ShowPlayerCustomizationScreen() {
    PlayButtonClickSound();
    auto config = Data().remoteDataHandler->GetPlayerCustomizationConfigData();
    if (!config || !config->isFeatureEnabled) return;
    if (auto link = UILink::instance; link && !link->CanOpenScreen()) return;
    // A tour that is moving the camera must finish first, since opening a screen would cut into
    // that movement.
    if (auto tours = UITutorialManager::instance.TryGet(); tours && tours->cameraMoveInProgressForTutorial) return;
    // An onboarding state of 0 or 1 still blocks the screen; from 2 on it may open.
    if (Data().GetPlayer_PrefNew("pc_onboardState") <= 1) return;
    Navigate(Flow().playerCustomizationScreenWorld);
    // The walking customers stay hidden while the screen is open.
    Customization::View::Layout::PrimaryLayoutView::CustomisationClosedDelegate.Add(
        this, &WorldScreenController::CustomizationScreenClosed);
    if (auto link = GameLink::instance.TryGet()) link->HideNPCCustomers();
}

// Undoes what ShowPlayerCustomizationScreen set up. The delegate is shared and the listener is
// added on each opening, so it is removed here on closing; otherwise the callbacks would pile up
// from one visit to the next. Whether anything was changed makes no difference.
void WorldScreenController::CustomizationScreenClosed(bool) {
    Customization::View::Layout::PrimaryLayoutView::CustomisationClosedDelegate.Remove(
        this, &WorldScreenController::CustomizationScreenClosed);
    if (auto link = GameLink::instance.TryGet()) link->ShowNPCCustomers();
}

void WorldScreenController::ShowGuildCompensationPopup() {
    PlayButtonClickSound();
    if (auto popups = Kelvane::Popup::VxPopupFlow::Instance()) popups->ShowPopup(popups->guildCompensationPopup);
}

void WorldScreenController::PlayButtonClickSound() {
    if (auto audio = AudioController::instance) audio->PlayClickSound();
}

void WorldScreenController::PopForCountDown() {
    QelDebug::Log("wait for count down to finish.......");
}
