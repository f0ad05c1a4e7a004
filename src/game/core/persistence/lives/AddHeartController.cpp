/*
 * Shows the player's lives and refills them, for gems or for a watched video. The life manager
 * pushes count and countdown texts into LifeUpdate, while InitFillData picks heading, tip and
 * buttons from the count; both leave their results in the shown fields, which ShowView copies to
 * the bound labels. Both ways of refilling add lives through the life manager and then call the
 * virtual CheckForLifeGotFull, where the base refreshes, the popup hides and the screen closes.
 * The callbacks and InitFillData share the unlimited flag, so it has to be set before InitFillData
 * runs.
 */
#include "game/core/persistence/lives/AddHeartController.h"
#include "game/tutorials/ui/UITutorialManager.h"

#include "base/Text.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/analytics/AnalyticsMediator.h"
#include "game/core/foundation/timers/TimerManager.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/persistence/EconomyHandler.h"
#include "game/core/persistence/PlayerStateLog.h"
#include "game/core/persistence/lives/LifeManager.h"
#include "game/core/persistence/lives/UnlimitedLifeManager.h"
#include "game/core/remote/localization/LocalizationManager.h"
#include "game/core/remote/records/RAdRecords.h"
#include "game/core/remote/records/RLifeData.h"
#include "game/events/EventManager.h"
#include "game/store/ads/AdService.h"
#include "game/store/ads/AdVideoPlayer.h"
#include "game/ui/framework/links/GameLink.h"
#include "game/ui/framework/links/UILink.h"
#include "game/ui/framework/popups/GlobalPopupController.h"
#include "game/ui/framework/popups/VxPopupFlow.h"
#include "game/ui/framework/presentation/audio/AudioController.h"
#include "game/ui/framework/screenflow/VxScreenFlow.h"
#include "game/ui/screens/Screens.h"

REGISTER(AddHeartController)
REGISTER(AddHeartPopupController)
REGISTER(AddHeartScreenController)

namespace {

// Gives an empty Ref while there is no popup flow; callers test the result and then show no popup.
Ref<Kelvane::Popup::GlobalPopupController> GlobalPopups() {
    auto popups = Kelvane::Popup::VxPopupFlow::Instance().TryGet();
    return popups ? popups->_globalPopups : Ref<Kelvane::Popup::GlobalPopupController>();
}

void Click() {
    if (auto audio = AudioController::instance.TryGet()) audio->PlayClickSound();
}

// An unbound label is skipped, so a view may bind only some of the labels; the shown fields hold
// the full state either way.
void Write(const Ref<Label>& label, const std::string& text) {
    if (label) label->SetText(text);
}

void Show(const Ref<Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// The life managers are components of the timer manager, so the Ref is empty until that instance
// exists.
Ref<UnlimitedLifeManager> Unlimited() {
    auto timers = TimerFramework::TimerManager::instance;
    return timers ? timers->GetComponent<UnlimitedLifeManager>() : Ref<UnlimitedLifeManager>();
}

} // namespace

Ref<LifeManager> AddHeartController::Lives() const {
    auto timers = TimerFramework::TimerManager::instance;
    return timers ? timers->GetComponent<LifeManager>() : Ref<LifeManager>();
}

// CurrentEvent selects the count: an empty id gives the main game's lives, any other id that
// event's own. The life manager must exist by the time this is called.
int AddHeartController::Count() const {
    return Lives()->GetLifeConditions(EventManager::CurrentEvent);
}

// Without life rules the maximum is 0, so a count of 0 already passes as full: GetLifeByGem then
// spends nothing and goes straight to CheckForLifeGotFull.
int AddHeartController::MaxLife() const {
    const auto* rules = DataProvider::instance->GetLifeData();
    return rules ? rules->maximumLives.lifeValue : 0;
}

int AddHeartController::Price() const {
    const auto* rules = DataProvider::instance->GetLifeData();
    return rules ? rules->sinkAmount.currencyAmount : 0;
}

void AddHeartController::OnEnable() {
    auto lives = Lives();
    if (!lives) return;
    // Registering makes the manager announce at once, so LifeUpdate has set the unlimited flag and
    // the count and timer texts before InitFillData below reads them. With InitFillData first, a
    // player with unlimited life could be given the ordinary heading and a refill offer.
    lifeUpdateId = lives->RegisterLifeUpdate(
        LifeManager::LifeUpdate(*this, [this](const std::string& c, const std::string& t, bool u,
                                              const std::string& ut) { LifeUpdate(c, t, u, ut); }));
    lifeChangeId = lives->RegisterLifeValueChanged(
        LifeManager::LifeValueChanged(*this, [this](int next, int full, bool isFull, int count, bool u) {
            LifeChangeCallback(next, full, isFull, count, u);
        }));
    if (auto unlimited = Unlimited())
        toggleId = unlimited->OnUnlimitedLifeToggled.Add(this, &AddHeartController::UnlimitedLifeChangeCallback);
    InitFillData();
    // The bound sprite stays when the event brings no icon of its own.
    if (EventManager::IsInsideEvent() && heartImage && !EventManager::LiveIcon().empty())
        heartImage->SetSprite(EventManager::LiveIcon());
}

void AddHeartController::OnDisable() {
    if (auto unlimited = Unlimited())
        unlimited->OnUnlimitedLifeToggled.Remove(this, &AddHeartController::UnlimitedLifeChangeCallback);
    // The life manager's listeners end with this component.
}

// Unlimited life is tested before the count, so a player with 0 lives and unlimited life gets the
// unlimited heading. Otherwise, with a maximum of 5, a count of 0 takes the empty tip, 3 the half
// tip and 5 the full tip.
void AddHeartController::InitFillData() {
    int count = Count();
    int maximum = MaxLife();
    shownGems = ToText(DataProvider::instance->economy->GetGems());
    bool unlimited = _isUnlimitedLifeOn;
    if (unlimited) {
        shownHeadingKey = unlimitedLifeKey;
        shownTipKey = unlimitedLifeTipKey;
    } else if (count == 0) {
        shownHeadingKey = noLivesLeftKey;
        shownTipKey = emptyTipKey;
    } else if (count < maximum) {
        shownHeadingKey = livesKey;
        shownTipKey = halfTipKey;
    } else {
        // A full set has no countdown to show; the other branches keep the text that LifeUpdate
        // last stored.
        shownTimer.clear();
        shownHeadingKey = livesFullKey;
        shownTipKey = fullTipKey;
    }
    shownRefillCost = ToText(Price());
    // The refill offer and the done button are opposites. At 3 of 5 lives the refill shows and the
    // done button is hidden; at 5 of 5, or with unlimited life, it is the other way round.
    bool noNeedToRefill = count == maximum || unlimited;
    if (dynamic_cast<AddHeartScreenController*>(this))
        player_state_log::Log("noneedtorefill = " + std::string(noNeedToRefill ? "True" : "False"));
    refillShown = !noNeedToRefill;
    doneButtonShown = noNeedToRefill;
    if (adVideoPlayer) {
        adVideoPlayer->pEnableOnRefresh = !noNeedToRefill;
        if (noNeedToRefill)
            adVideoPlayer->SetActive(false);
        else
            adVideoPlayer->InitializeAndRefresh(videoPlacementId, false);
    }
    ShowView();
}

void AddHeartController::ShowView() {
    Write(gemText, shownGems);
    Write(headingLoc, LocalizationManager::GetTranslation(shownHeadingKey, "Common_UI"));
    Write(tipLoc, LocalizationManager::GetTranslation(shownTipKey, "Common_UI"));
    Write(refillCostText, shownRefillCost);
    Write(lives, livesText);
    Write(timerText, shownTimer);
    Show(unlimitedLifeSymbol, unlimitedSymbolShown);
    Show(refillWithAd, refillShown);
    Show(doneButtonMaxLife, doneButtonShown);
}

void AddHeartController::PlayButtonClickSound() {
    Click();
}

// A button that the tutorial makes free brings the price to 0, so no gems are taken. A balance
// equal to the price is enough. When the gems fall short, nothing has been changed by the time
// false is returned.
bool AddHeartController::BuyFullRefill() {
    auto tours = UITutorialManager::instance.TryGet();
    int price = tours && tours->isCurrenButtonItemFree ? 0 : Price();
    auto& economy = *DataProvider::instance->economy;
    if (economy.GetGems() < price) {
        player_state_log::Log("Not enough gems for a refill");
        // The popup's callback may come after this view is gone, so it holds a Ref and tests it
        // instead of using the bare pointer.
        if (auto global = GlobalPopups())
            global->ShowLowGemsPopup(*this, [self = Ref(this)] {
                if (self) self->LowGemsPopupCallback();
            });
        return false;
    }
    // The gems and the lives they buy reach the disk as one save.
    DataProvider::HeldSaves held(*DataProvider::instance);
    economy.AddGems(-price);
    // AddLife stops at the maximum, so asking for a whole set adds just what is missing: with 2 of
    // 5 lives it adds 3.
    Lives()->AddLife(MaxLife());
    DataProvider::instance->SaveGame(GameDataEnum::ECONOMY_DATA);
    if (_addHeartCompleted) _addHeartCompleted();
    return true;
}

// The price is for the whole set, however few lives are missing: 4 of 5 costs the same as 0 of 5.
void AddHeartController::GetLifeByGem() {
    if (Count() >= MaxLife()) {
        CheckForLifeGotFull();
        return;
    }
    int price = Price();
    if (BuyFullRefill()) Refilled(price);
}

void AddHeartController::Refilled(int price) {
    CheckForLifeGotFull();
    AnalyticsMediator::Fire_Gem_Sinked(price, "life_for_gems", "type_conversion", "life_buy");
}

void AddHeartPopupController::GetLifeByGem() {
    Click();
    AddHeartController::GetLifeByGem();
}

// The events are sent before CheckForLifeGotFull, because that call closes the screen when the
// lives are full.
void AddHeartScreenController::Refilled(int price) {
    AnalyticsMediator::FireLifePurchasedEvent(price, 0, false);
    AnalyticsMediator::Fire_Gem_Sinked(price, "life_for_gems", "type_conversion", "life_buy");
    CheckForLifeGotFull();
}

// The call is virtual, so the popup's version runs with its click sound. Count and gems are
// checked afresh, and a balance that is still too low opens the low-gems popup again.
void AddHeartController::LowGemsPopupCallback() {
    player_state_log::Log("On IAP Completed........");
    GetLifeByGem();
}

void AddHeartController::GetLifeByAds() {
    Click();
    Ref<AddHeartController> self(this);
    // Wraps a handler so that it does nothing once this component is gone; a video can outlast the
    // view that started it.
    auto guard = [self](void (AddHeartController::*handler)()) {
        return [self, handler] {
            if (self) (self.TryGet()->*handler)();
        };
    };
    AdService::ShowVideoAd(
        Screens::AddHeartMain, PointName::LIVESCREEN, guard(&AddHeartController::RewardedVideoClosed),
        guard(&AddHeartController::RewardedVideoCompleted), guard(&AddHeartController::RewardedVideoFailed), "");
}

void AddHeartController::ReportVideo(const std::string& eventName) {
    auto provider = DataProvider::instance.TryGet();
    if (!provider) return;
    AnalyticsMediator::FireEvent(eventName, "AddHeartMain", "LIVESCREEN", DataProvider::GetSessionNumber(),
                                 provider->levelNumber(), provider->cuisineNumber());
}

void AddHeartController::ReportVideoReward() {
    auto provider = DataProvider::instance.TryGet();
    if (!provider) return;
    AnalyticsMediator::FireVideoAdRewardGivenEvent("AddHeartMain", "LIVESCREEN", DataProvider::GetSessionNumber(),
                                                   provider->levelNumber(), "LIFE", VideoLives(), 0, 0, 0,
                                                   provider->cuisineNumber());
}

// The placement's inventory decides when there is one, even over a different local setting: an
// inventory of 2 lives gives 2 although videoLives is 1. An empty placement id skips the lookup.
int AddHeartController::VideoLives() const {
    auto provider = DataProvider::instance.TryGet();
    auto inventory = provider && !videoPlacementId.empty() ? provider->GetAdsInventory(videoPlacementId) : std::nullopt;
    return inventory ? inventory->lives : videoLives;
}

void AddHeartController::RewardedVideoCompleted() {
    ReportVideo("Video_Ad_Completed");
    if (dynamic_cast<AddHeartPopupController*>(this))
        player_state_log::Log("Ad completed - Add heart Screen - Show Popup :: Give Reward....");
    UpdateRewardAfterAds();
}

void AddHeartController::RewardedVideoClosed() {
    ReportVideo("Video_Ad_Closed");
}

void AddHeartController::RewardedVideoFailed() {
    player_state_log::Log("Ad not available - Add heart Screen - Show Popup :: Video Ad not available....");
    if (auto global = GlobalPopups()) global->ShowAdFailedPopup();
    ReportVideo("Video_Ad_Failed");
}

// The life manager caps the grant at the maximum, so a video worth 2 lives takes a player from 4
// of 5 to 5.
void AddHeartController::AddVideoLives() {
    Lives()->AddLife(VideoLives());
    DataProvider::instance->SaveGame(GameDataEnum::ECONOMY_DATA);
    if (_addHeartCompleted) _addHeartCompleted();
}

void AddHeartController::UpdateRewardAfterAds() {
    AddVideoLives();
    CheckForLifeGotFull();
}

// Unlimited life counts only outside an event. There the count text is emptied and the unlimited
// countdown replaces the refill countdown; inside an event the event's own count and timer are
// shown even while unlimited life runs.
void AddHeartController::LifeUpdate(const std::string& count, const std::string& timer, bool unlimited,
                                    const std::string& unlimitedTime) {
    bool shown = unlimited && !EventManager::IsInsideEvent();
    _isUnlimitedLifeOn = shown;
    unlimitedSymbolShown = shown;
    livesText = shown ? std::string() : count;
    shownTimer = shown ? unlimitedTime : timer;
    ShowView();
}

void AddHeartController::UnlimitedLifeChangeCallback(bool unlimited) {
    // The flag is set first because InitFillData chooses the heading and the buttons from it.
    _isUnlimitedLifeOn = unlimited && !EventManager::IsInsideEvent();
    InitFillData();
}

// The life manager calls this after the new count is stored, so CheckForLifeGotFull reads the new
// value. A gain short of the maximum needs nothing here, since the count text arrives through
// LifeUpdate.
void AddHeartController::LifeChangeCallback(int, int, bool isFull, int, bool unlimited) {
    if (dynamic_cast<AddHeartScreenController*>(this)) player_state_log::Log("In LifeChangeCallback..........");
    if (!isFull || unlimited) return;
    player_state_log::Log("life got full");
    CheckForLifeGotFull();
}

void AddHeartPopupController::OnEnable() {
    Instance = Ref<AddHeartPopupController>(this);
    AddHeartController::OnEnable();
}

void AddHeartPopupController::OnDisable() {
    AddHeartController::OnDisable();
    // Instance is cleared only if it still points here, so a popup enabled in the meantime keeps
    // its place.
    if (Instance.TryGet() == this) Instance.Reset();
}

// The popup is hidden after a video even if the lives are not yet full, for instance at 1 of 5.
// CheckForLifeGotFull adds its delayed hide only for a full set.
void AddHeartPopupController::UpdateRewardAfterAds() {
    AddVideoLives();
    if (auto popups = Kelvane::Popup::VxPopupFlow::Instance().TryGet()) popups->HidePopup(popups->lowLifePopup);
    ReportVideoReward();
    CheckForLifeGotFull();
}

void AddHeartPopupController::CheckForLifeGotFull() {
    if (Count() < MaxLife()) return;
    hideRequested = true;
    if (auto popups = Kelvane::Popup::VxPopupFlow::Instance().TryGet())
        popups->HidePopupWithDelay(popups->lowLifePopup);
}

// The purchase and the reward are reported before the lives are added, because a grant that fills
// the set closes the screen.
void AddHeartScreenController::UpdateRewardAfterAds() {
    AnalyticsMediator::FireLifePurchasedEvent(0, 0, true);
    ReportVideoReward();
    AddVideoLives();
    CheckForLifeGotFull();
}

// Below the maximum the screen stays open and is refreshed; otherwise it closes.
void AddHeartScreenController::CheckForLifeGotFull() {
    int count = Count();
    int maximum = MaxLife();
    player_state_log::Log("_life = " + ToText(count) + "\t\t_maxLifeValue = " + ToText(maximum));
    if (count < maximum)
        InitFillData();
    else
        Close();
}

// Inside an event the screen switches to the event screen rather than going back. Outside one, the
// camera input that OnEnable turned off is restored before the flow goes back.
void AddHeartScreenController::Close() {
    Click();
    closeRequested = true;
    auto flow = UI::VxScreenFlow::_sMyscreenFlow.TryGet();
    if (EventManager::IsInsideEvent()) {
        if (flow) flow->SwitchToScreen(flow->eventScreen);
        return;
    }
    if (auto link = GameLink::instance.TryGet()) link->EnableCameraInput(true);
    if (flow) flow->GoBack();
}

void AddHeartScreenController::OnEnable() {
    if (auto link = UILink::instance.TryGet()) link->addHeart = Ref<AddHeartScreenController>(this);
    if (auto link = GameLink::instance.TryGet()) link->DisableCameraInput();
    player_state_log::Log("callback registered...plus");
    if (EventManager::IsInsideEvent()) {
        player_state_log::Log("callback registered...inline");
        // Going back from here inside an event has to lead to the event screen, so it is set as
        // the back target.
        if (auto flow = UI::VxScreenFlow::_sMyscreenFlow.TryGet()) flow->backScreenElement = flow->eventScreen;
    }
    // The same component can be opened again, so the request left by an earlier closing is cleared
    // first.
    closeRequested = false;
    AddHeartController::OnEnable();
    if (auto provider = DataProvider::instance.TryGet())
        AnalyticsMediator::FireEvent("Buy_Life_Opened", DataProvider::GetSessionNumber(), provider->levelNumber(),
                                     provider->cuisineNumber());
    AnalyticsMediator::Fire_IAP_Popup_Show_Event("AUTO_POP", "ADD_HEART", "");
}

void AddHeartScreenController::OnDisable() {
    AddHeartController::OnDisable();
    // The link is released only while it still names this screen, so a newer screen's entry is not
    // wiped.
    if (auto link = UILink::instance.TryGet(); link && link->addHeart.TryGet() == this) link->addHeart.Reset();
    player_state_log::Log("callback un-registered...plus");
}
