/*
 * Runs the header of the event screen: it fills the profile, currency, life, level and fame
 * widgets, keeps them current through manager callbacks, and handles the buttons that lead to
 * other screens. AssignLifeCallbacks has to come before RegisterHeaderListeners, because it
 * fetches the fameManager that the latter registers with. InitFillData paints the widgets in one
 * pass, and single callbacks then repaint their own part. The coin and gem callbacks are lifted
 * while a reward flies to its counter, so the number changes on landing; coinListener records
 * whether they are in place.
 */
#include "game/events/ui/EventScreenController.h"

#include "base/Text.h"
#include "base/time/TimerUtility.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/analytics/AnalyticsMediator.h"
#include "game/avatar/CustomizationSync.h"
#include "game/avatar/screens/AvatarBGApplier.h"
#include "game/avatar/screens/PrimaryLayoutView.h"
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
#include "game/events/EventManager.h"
#include "game/online/inbox/InboxManager.h"
#include "game/ui/framework/links/GameLink.h"
#include "game/ui/framework/links/UILink.h"
#include "game/ui/framework/popups/VxPopupFlow.h"
#include "game/ui/framework/presentation/vfx/FlyVFXSettings.h"
#include "game/ui/framework/screenflow/VxScreenFlow.h"
#include "game/ui/framework/widgets/ScreenCommon.h"
#include "game/ui/tooltips/Tooltip.h"
#include "game/ui/worldmap/CommonDataReferenceProvider.h"
#include "game/ui/worldmap/IdleEarningCollect.h"
#include "game/ui/worldmap/WorldCuisineUIController.h"
#include "game/upgrades/cta/CTAManager.h"
#include "game/upgrades/cta/CTAReference.h"
#include "platform/prefs/Preferences.h"

#include <algorithm>

namespace UI {

namespace {

constexpr const char* firstVisitKey = "First_Time_Enter_WorldMap";
constexpr float flightSeconds = 0.7f;

using ScreenCommon::OnTimers;
using ScreenCommon::SetText;

// Takes pointers to members of the flow, so callers can name screens before knowing whether a flow
// exists; without one the tap does nothing. The back target is written before the switch, so it is
// already in place when SwitchToScreen runs.
void Navigate(VxScreenFlow::Element VxScreenFlow::* back, VxScreenFlow::Element VxScreenFlow::* to) {
    auto flow = VxScreenFlow::_sMyscreenFlow.TryGet();
    if (!flow) return;
    flow->backScreenElement = flow->*back;
    flow->SwitchToScreen(flow->*to);
}

} // namespace

// Only the life callback is registered here; the fame manager is just cached.
// UnregisterHeaderListeners undoes the life registration together with the header ones.
void EventScreenController::AssignLifeCallbacks() {
    fameManager = OnTimers<FameManager>();
    if (auto lives = OnTimers<LifeManager>())
        lifeListener = lives->RegisterLifeUpdate(LifeManager::LifeUpdate(this, &EventScreenController::LifeUpdate));
}

void EventScreenController::RegisterHeaderListeners() {
    // Without a cached fameManager the idle earning callback is skipped, and the other listeners
    // are still registered.
    if (fameManager)
        idleListener = fameManager->RegisterIdleEarningUpdatedCallback(
            Delegate<int, int>(this, &EventScreenController::RefreshIdleEarning));
    if (auto unlimited = OnTimers<UnlimitedLifeManager>())
        unlimitedListener =
            unlimited->OnUnlimitedLifeToggled.Add(this, &EventScreenController::UnlimitedLifeChangeCallback);
    RegisterCoinEffectCallbacks();
}

// Each callback is removed by building the delegate again from the same object and method, not
// through the stored listener members. A change to the method used on the registering side must
// therefore be repeated here.
void EventScreenController::UnregisterHeaderListeners() {
    if (auto lives = OnTimers<LifeManager>())
        lives->UnRegisterLifeUpdate(LifeManager::LifeUpdate(this, &EventScreenController::LifeUpdate));
    if (fameManager)
        fameManager->UnRegisterIdleEarningUpdatedCallback(
            Delegate<int, int>(this, &EventScreenController::RefreshIdleEarning));
    if (auto unlimited = OnTimers<UnlimitedLifeManager>())
        unlimited->OnUnlimitedLifeToggled.Remove(this, &EventScreenController::UnlimitedLifeChangeCallback);
    UnRegisterCoinEffectCallbacks();
}

// Safe to call repeatedly: it registers no listeners, and apart from the first visit flag it
// mainly rewrites widgets. Without a DataProvider it changes nothing. A caller that passes false
// keeps the fame bar as it stands.
void EventScreenController::InitFillData(bool shouldUpdateFameData) {
    auto data = DataProvider::instance.TryGet();
    if (!data) return;
    if (auto provider = CommonDataReferenceProvider::instance) {
        const auto& sprites = provider->commonSpriteDirectory;
        if (playerProfileImage)
            playerProfileImage->SetSprite(sprites.GetProfileImageSprite(data->GetPlayerData()->playerGender));
        if (currencyIcon) currencyIcon->SetSprite(sprites.GetWorldCoinHUDImage());
    }
    // Before the chef has a name the button says what it opens, as on the hub.
    std::string name = data->GetPlayerName();
    SetText(playerNameText, name.empty() ? LocalizationManager::GetTranslation("Hub_Chef", "Common_UI") : name);
    // The currency callbacks are called by hand because they otherwise run only on a change, which
    // would leave the counters unfilled until then.
    OnCoinsUpdatedCallback();
    OnGemsUpdatedCallback();
    // An event without its own life icon keeps the sprite already set on the widget.
    if (lifeIcon && !EventManager::LiveIcon().empty()) lifeIcon->SetSprite(EventManager::LiveIcon());
    // CurrentLevel counts from zero and the label from one, so level 4 is shown as "5". Once the
    // event has ended the label keeps its last text.
    if (levelNumberText && !EventManager::IsEventEnd())
        SetText(levelNumberText, ToText(EventManager::CurrentLevel() + 1));
    SetAvatarBg();
    if (shouldUpdateFameData) UpdateFameUIData();
    // The stored key makes this analytics event fire once per set of preferences, however often
    // the header is refilled. The same string serves as preference key and event name, so renaming
    // it would also count old players as first visitors.
    if (!GameServices::Preferences().HasKey(firstVisitKey)) {
        GameServices::Preferences().SetInt(firstVisitKey, 1);
        AnalyticsMediator::Fire_Event_WorldID(firstVisitKey, data->levelNumber(), data->cuisineNumber(),
                                              data->worldNumber());
    }
    RefreshUI();
    if (newMailCTARef) newMailCTARef->Init("", "", "", "");
}

void EventScreenController::SetAvatarBg() {
    std::string key = Customization::View::Layout::AvatarBGApplier::ApplyStoredBackground(playerBackgroundImage);
    // An empty key leaves loadAsset at the background recorded earlier.
    if (!key.empty()) loadAsset = key;
}

// Shows fame for the current world and cuisine as a level, a "points/required" text and a bar.
// With 30 points of 120 the text is "30/120" and the ratio 0.25, so the bar is fameFillMin plus a
// quarter of the span up to fameFillMax. A requirement below 1 gives the "Full" text and ratio 1,
// which also avoids dividing by zero. Points beyond the requirement fill the bar but still show
// uncut in the text.
void EventScreenController::UpdateFameUIData() {
    auto data = DataProvider::instance.TryGet();
    if (!data) return;
    const int world = data->worldNumber();
    const int cuisine = data->cuisineNumber();
    const int level = data->GetFameLevel(world, cuisine);
    const int required = data->FameRequiredByOwnId(world, cuisine);
    const int points = data->GetFame(world, cuisine);
    SetText(fameLevel, ToText(level));
    // No fame left to earn reads as a full bar.
    const float ratio =
        required < 1 ? 1.f : std::clamp(static_cast<float>(points) / static_cast<float>(required), 0.f, 1.f);
    SetText(fameCountRatio, required < 1 ? LocalizationManager::GetTranslation("Full", "Common_UI")
                                         : ToText(points) + "/" + ToText(required));
    if (!fameFG) return;
    // A ratio of zero hides the fill altogether, since its smallest drawn width is fameFillMin and
    // not nothing.
    fameFG->object().SetActive(ratio != 0);
    if (ratio != 0) fameFG->SetSizeDelta(Vec2{fameFillMin + ratio * (fameFillMax - fameFillMin), fameFillHeight});
}

// The new state is ignored; the whole header, fame included, is filled again from current data.
void EventScreenController::UnlimitedLifeChangeCallback(bool) {
    InitFillData(true);
}

// Both strings arrive ready for display and are shown unchanged; the flag and the last string are
// not used.
void EventScreenController::LifeUpdate(const std::string& life, const std::string& timer, bool, const std::string&) {
    SetText(lifeText, life);
    SetText(lifeTimerText, timer);
}

// Reads the total from GameLink on each call instead of taking an amount, so it can be called at
// any time, as InitFillData and the end of a coin flight do.
void EventScreenController::OnCoinsUpdatedCallback() {
    if (auto link = GameLink::instance.TryGet()) SetText(goldText, ToText(link->GetCoin()));
}

void EventScreenController::OnGemsUpdatedCallback() {
    if (auto link = GameLink::instance.TryGet()) SetText(gemText, ToText(link->GetGem()));
}

// Does nothing when coinListener is already set, so a second call cannot register the callbacks
// twice. This matters because the header registration and the end of each flight both come through
// here.
void EventScreenController::RegisterCoinEffectCallbacks() {
    auto data = DataProvider::instance.TryGet();
    if (!data || coinListener) return;
    coinListener = data->RegisterCoinUpdatedCallback(Delegate<>(this, &EventScreenController::OnCoinsUpdatedCallback));
    gemListener = data->RegisterGemsUpdatedCallback(Delegate<>(this, &EventScreenController::OnGemsUpdatedCallback));
}

// coinListener stands for both registrations, so the pair has to be added and removed together.
void EventScreenController::UnRegisterCoinEffectCallbacks() {
    auto data = DataProvider::instance.TryGet();
    if (!data || !coinListener) return;
    data->UnregisterCoinUpdatedCallback(Delegate<>(this, &EventScreenController::OnCoinsUpdatedCallback));
    data->UnregisterGemsUpdatedCallback(Delegate<>(this, &EventScreenController::OnGemsUpdatedCallback));
    // Clearing the members is what lets RegisterCoinEffectCallbacks work again; if they stayed
    // set, its guard would turn the next registration away.
    coinListener = gemListener = {};
}

// The two numbers only satisfy the delegate's signature; the refresh reads its own data.
void EventScreenController::RefreshIdleEarning(int, int) {
    RefreshUI();
}

// While the inbox is locked the button is hidden and the new mail badge is left alone.
void EventScreenController::SetupInboxOption() {
    if (!inboxButton) return;
    const bool shown = TarvoConnect::Inbox::InboxManager::IsUnlocked();
    inboxButton->SetActive(shown);
    if (!shown) return;
    if (newMailCTARef) newMailCTARef->Init("", "", "", "");
    CTA::CTAManager::Instance().CreateNewMailTree();
}

// Reacts to opening only; a popup that closes leaves the badge as it is.
void EventScreenController::OnPopupOpened(bool state) {
    if (!state) return;
    CTA::CTAManager::Instance().CreateNewMailTree();
    if (newMailCTARef) newMailCTARef->Init("", "", "", "");
}

void EventScreenController::CheckCustomisationNotification() {
    bool shown = Customization::CatalogueSync::Instance().CustomisationBadgeShown();
    if (newItemNotificationForCustomisation) newItemNotificationForCustomisation->SetActive(shown);
}

// Removes itself from the delegate that OpenPlayerCustomizationScreen added it to, so each opening
// is matched by one removal and handlers do not pile up.
void EventScreenController::CustomizationScreenClosed(bool) {
    Customization::View::Layout::PrimaryLayoutView::CustomisationClosedDelegate.Remove(
        this, &EventScreenController::CustomizationScreenClosed);
}

// ---- Navigation ----

void EventScreenController::OpenGemStore() {
    PlayButtonClickSound();
    if (auto data = DataProvider::instance.TryGet())
        AnalyticsMediator::FireEvent("IAP_Shop_Opened", DataProvider::GetSessionNumber(), data->levelNumber(),
                                     data->cuisineNumber());
    AnalyticsMediator::Fire_IAP_Popup_Show_Event("CLICK_BUTTON", "SHOP", "");
    Navigate(&VxScreenFlow::gameEventScreen, &VxScreenFlow::gemStoreScreenWorld);
}

// Leads to the same store screen as OpenGemStore, but without the click sound and the analytics
// events.
void EventScreenController::OpenOffer() {
    Navigate(&VxScreenFlow::worldScreen, &VxScreenFlow::gemStoreScreenWorld);
}

void EventScreenController::OpenSettingsScreen() {
    PlayButtonClickSound();
    Navigate(&VxScreenFlow::worldScreen, &VxScreenFlow::settingsScreenWorld);
}

void EventScreenController::OpenDiaryScreen() {
    Navigate(&VxScreenFlow::worldScreen, &VxScreenFlow::diaryScreenWorld);
}

void EventScreenController::OpenFestiveScreen() {
    Navigate(&VxScreenFlow::worldScreen, &VxScreenFlow::FestiveScreenWorld);
}

void EventScreenController::OpenNarrativeScreen() {
    Navigate(&VxScreenFlow::worldScreen, &VxScreenFlow::narrativeScreenWorld);
}

void EventScreenController::OpenEpisodeScreen() {
    PlayButtonClickSound();
    Navigate(&VxScreenFlow::worldScreen, &VxScreenFlow::episodeScreenWorld);
}

// Switches directly instead of through Navigate, so the flow's backScreenElement stays as the
// previous navigation left it.
void EventScreenController::SelectResturant() {
    if (auto flow = VxScreenFlow::_sMyscreenFlow.TryGet()) flow->SwitchToScreen(flow->stackScreen);
}

void EventScreenController::OpenInboxPopup() {
    PlayButtonClickSound();
    TarvoConnect::Inbox::InboxManager::ShowInboxPopup();
}

// Passes several gates before anything happens: player data with a remote handler, a UILink that
// allows a screen to open, an enabled feature, and a "pc_onboardState" of at least 2. The click
// sound comes after the gates, so a refused tap is silent.
void EventScreenController::OpenPlayerCustomizationScreen() {
    auto data = DataProvider::instance.TryGet();
    if (!data || !data->remoteDataHandler) return;
    if (auto link = UILink::instance.TryGet(); !link || !link->CanOpenScreen()) return;
    auto config = data->remoteDataHandler->GetPlayerCustomizationConfigData();
    if (!config || !config->isFeatureEnabled || data->GetPlayer_PrefNew("pc_onboardState") <= 1) return;
    PlayButtonClickSound();
    Navigate(&VxScreenFlow::gameEventScreen, &VxScreenFlow::PlayerCustomizationPrefab);
    Customization::View::Layout::PrimaryLayoutView::CustomisationClosedDelegate.Add(
        this, &EventScreenController::CustomizationScreenClosed);
}

// Shows how much fame is still needed: with 120 required and 30 earned, param1 becomes "90". A
// negative requirement means there is no such number to show, so the alternate text replaces the
// normal key.
void EventScreenController::FameTooltip(const Ref<Tooltip>& tooltip) {
    auto link = GameLink::instance.TryGet();
    auto data = DataProvider::instance.TryGet();
    if (!tooltip || !link || !data) return;
    const int required = link->GetRequiredFame(data->cuisineNumber());
    const int points = data->GetFame(data->worldNumber(), data->cuisineNumber());
    if (required < 0)
        tooltip->localizationKey = tooltip->alternateLocalizationKey;
    else
        tooltip->param1 = ToText(required - points);
    tooltip->ShowTooltip();
}

void EventScreenController::FlyGemVFX() {
    if (!adsButton || !gemIcon) return;
    // Lifted before the flight starts, so a gem update during it does not change the counter
    // early. The landing callback writes the total first and then registers again.
    UnRegisterCoinEffectCallbacks();
    VFX::FlyVFXSettings flight;
    flight.flyVFXPrefabType = VFX::VFXPrefabType::GemWithTrail;
    flight.duration = flightSeconds;
    flight.originPos = adsButton->transform().Position();
    flight.destinationPos = gemIcon->transform().Position();
    flight.ifStraight = false;
    flight.section = 0.6f;
    flight.deviation = 4;
    flight.callback = [self = Ref(this)] {
        // The flight may outlast the screen, so the reference is tested before use.
        if (!self) return;
        self->OnGemsUpdatedCallback();
        self->RegisterCoinEffectCallbacks();
    };
    flight.CalcPath().Play(false);
}

// Does not lift the currency callbacks itself; IdleEarningCollected does so before the coins are
// added. On landing the counter is refreshed and the callbacks are registered again.
void EventScreenController::FlyCoinVFX(Vec3 originPosition) {
    if (!goldText) return;
    VFX::FlyVFXSettings flight;
    flight.flyVFXPrefabType = VFX::VFXPrefabType::GoldCoinWithTrail;
    flight.duration = flightSeconds;
    flight.originPos = originPosition;
    flight.destinationPos = goldText->object().transform().Position();
    flight.ifStraight = false;
    flight.section = 0.6f;
    flight.deviation = 4;
    flight.callback = [self = Ref(this)] {
        if (!self) return;
        self->OnCoinsUpdatedCallback();
        self->RegisterCoinEffectCallbacks();
    };
    flight.CalcPath().Play(false);
}

// Pays out a cuisine's idle earnings and sends coins flying from the tapped position. The
// callbacks come off before the payout, so the counter holds its old total until the coins land.
void EventScreenController::IdleEarningCollected(int worldNumber, int cuisineNumber, Vec3 cuisineClickedPosition) {
    auto data = DataProvider::instance.TryGet();
    if (!fameManager || !data) return;
    // The argument counts from one, while the calls below take the cuisine counted from zero: 3
    // becomes 2.
    const int cuisine = cuisineNumber - 1;
    const std::string id = data->ConvertCuisineNumberToCuisineID(worldNumber, cuisine);
    UnRegisterCoinEffectCallbacks();
    const int completed = data->GetCompletedLevelsCount(data->worldNumber(), cuisine);
    // The lambda captures locals by reference, so it may run only during this call and must not be
    // kept. It adds the coins before saving, so the saved economy data includes them.
    auto paid = IdleEarningCollect::Collect(*fameManager, id, [&](int coins) {
        QelDebug::Log(Format("Coins collected for\tcuisineID = {0}\tCoins = {1}\t_level = {2}", id, coins, completed));
        AnalyticsMediator::FireIdleEarningEvent(completed, worldNumber, cuisine, coins);
        AnalyticsMediator::Fire_Coin_Sourced(coins, "location_world", "type_reward", "ldle_earning");
        data->economy->AddCurrency(data->worldNumber(), coins);
        data->SaveGame(GameDataEnum::ECONOMY_DATA);
    });
    // A paid collection leaves re-registering to the end of the flight. When nothing was paid
    // there is no flight, so the callbacks must go back at once or the counters would stop
    // following changes.
    if (paid)
        FlyCoinVFX(cuisineClickedPosition);
    else
        RegisterCoinEffectCallbacks();
}

// Puts a cuisine's card into its waiting state: collect button hidden, countdown shown with the
// time left. Updates for a cuisine outside the current world are dropped.
void EventScreenController::UpdateTimerUI(const std::string& cuisineID, const std::string&, float timeInFloat) {
    auto data = DataProvider::instance.TryGet();
    int world = 0, cuisine = 0;
    if (!data || !data->ConvertGivenCuisineIDToNumber(cuisineID, world, cuisine) || world != data->worldNumber())
        return;
    // The converted number indexes the cards directly, so it is checked against the list, and the
    // slot itself may be empty.
    if (cuisine < 0 || cuisine >= cuisineUIControllers.Count() || !cuisineUIControllers[cuisine]) return;
    auto& card = *cuisineUIControllers[cuisine];
    if (card.collectCoins) card.collectCoins->SetActive(false);
    if (card.countdownTimer) card.countdownTimer->SetActive(true);
    card.EnableBottonContent();
    if (card.countdownTimerText)
        card.countdownTimerText->SetText(TimerUtility::GetDoubleStringFormattedTime(timeInFloat));
}

} // namespace UI
