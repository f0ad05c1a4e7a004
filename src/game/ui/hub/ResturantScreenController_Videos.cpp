/*
 * Handles the outcome of the hub's rewarded videos and opens the lives bank. A completed video
 * reports its event, adds the gems or coins, saves them and sends icons flying to the balance
 * label. The balance listeners are off from before the reward is added until the label's count-up
 * hands control back, so the number does not rise ahead of the icons. Closed and failed videos
 * only report, the latter with a popup as well.
 */
#include "game/analytics/AnalyticsMediator.h"
#include "game/core/foundation/GameServices.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/foundation/timers/TimerManager.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/persistence/EconomyHandler.h"
#include "game/core/persistence/lives/LifeManager.h"
#include "game/core/remote/records/RAdRecords.h"
#include "game/store/ads/AdTypes.h"
#include "game/store/ads/AdVideoPlayer.h"
#include "game/ui/framework/popups/GlobalPopupController.h"
#include "game/ui/framework/popups/VxPopupFlow.h"
#include "game/ui/framework/presentation/GenericUtilities.h"
#include "game/ui/framework/presentation/audio/AudioController.h"
#include "game/ui/hub/ResturantScreenController.h"
#include "platform/net/Reachability.h"

namespace {

// The hub's values in the video events: its screen and the head-up display.
constexpr const char* screenName = "Resturant";
constexpr const char* pointName = "HUD";
// Twice the half second used for ordinary balance changes in the HUD.
constexpr float landingCountSeconds = 1;

// The member pointer picks the gem or coin amount, so both rewards share one lookup. A missing
// player or ad property yields 0, and the reward steps then run with an amount of zero.
int VideoAmount(const Ref<AdVideoPlayer>& player, int GameRemoteData::VideoAdsInventory::* amount) {
    auto* property = player ? player->pADProperty() : nullptr;
    return property ? property->videoAdsInventory.*amount : 0;
}

// Needs a live DataProvider, since the instance is dereferenced untested. Level and cuisine are
// sent as stored, without the 1 that the HUD adds to the level for display.
void FireVideoEvent(const char* eventName) {
    auto& data = *DataProvider::instance;
    AnalyticsMediator::FireEvent(eventName, screenName, pointName, DataProvider::GetSessionNumber(), data.levelNumber(),
                                 data.cuisineNumber());
}

// Without an audio controller the sound name is empty, and the count-up is still started.
std::string TrailSound(std::string AudioController::* sound) {
    auto audio = AudioController::instance.TryGet();
    return audio ? audio->*sound : std::string();
}

// A missing object gives the zero vector, so the flight is still played and its end callback can
// still switch the listeners back on.
Vec3 PositionOf(const Ref<Object>& object) {
    return object ? object->transform().Position() : Vec3{};
}

} // namespace

void ResturantScreenController::RewardedVideoAdStarted() {}

// Completion, not closing, grants the reward: RewardedVideoClosed reports its event and pays
// nothing.
void ResturantScreenController::RewardedVideoCompleted() {
    FireVideoEvent("Video_Ad_Completed");
    QelDebug::Log("Ad completed - Restaurant Screen - Show Popup :: Give Reward....");
    UpdateRewardAfterAds();
}

void ResturantScreenController::RewardedCoinsVideoCompleted() {
    FireVideoEvent("Video_Ad_Completed");
    QelDebug::Log("Ad completed - Restaurant Screen - Show Popup :: Give Reward....");
    UpdateCoinsRewardAfterAds();
}

void ResturantScreenController::RewardedVideoClosed() {
    FireVideoEvent("Video_Ad_Closed");
}

void ResturantScreenController::RewardedVideoFailed() {
    QelDebug::Log("Ad not available - Restaurant Screen - Show Popup :: Video Ad not available....");
    ShowAdFailedPopup();
    FireVideoEvent("Video_Ad_Failed");
}

void ResturantScreenController::ShowAdFailedPopup() {
    if (auto popups = Kelvane::Popup::VxPopupFlow::Instance().TryGet())
        if (auto global = popups->_globalPopups.TryGet()) global->ShowAdFailedPopup();
}

void ResturantScreenController::ShowPopup() {
    ShowAdFailedPopup();
}

// The order matters: listeners off, gems added, data saved, then the flight. Saving first means
// the reward does not depend on the animation reaching its end.
void ResturantScreenController::UpdateRewardAfterAds() {
    auto& data = *DataProvider::instance;
    int balance = data.GetCurrency();
    UnRegisterCoinEffectCallbacks();
    int gems = VideoAmount(adVideoPlayerGem, &GameRemoteData::VideoAdsInventory::gems);
    AnalyticsMediator::Fire_Gem_Sourced(gems, "location_ads_HUD", "type_reward", "ads");
    data.economy->AddGems(gems);
    data.SaveGame(GameDataEnum::ECONOMY_DATA);
    FlyGemVFX();
    AnalyticsMediator::FireVideoAdRewardGivenEvent(screenName, pointName, DataProvider::GetSessionNumber(),
                                                   data.levelNumber(), EnumName(EReward::GEMS), gems, 0, gems, balance,
                                                   data.cuisineNumber());
}

// The coin counterpart of UpdateRewardAfterAds, with the same order of steps. Coins are added to
// the current world's currency, whereas gems are added without a world.
void ResturantScreenController::UpdateCoinsRewardAfterAds() {
    auto& data = *DataProvider::instance;
    // Read before the coins are added, so the event at the end reports the balance without this
    // reward: with 200 held and 50 earned, it sends 200.
    int balance = data.GetCurrency();
    UnRegisterCoinEffectCallbacks();
    int coins = VideoAmount(adVideoPlayerCoin, &GameRemoteData::VideoAdsInventory::coins);
    AnalyticsMediator::Fire_Coin_Sourced(coins, "location_ads", "type_reward", "ads");
    data.economy->AddCurrency(data.worldNumber(), coins);
    data.SaveGame(GameDataEnum::ECONOMY_DATA);
    FlyCoinVFX();
    AnalyticsMediator::FireVideoAdRewardGivenEvent(screenName, pointName, DataProvider::GetSessionNumber(),
                                                   data.levelNumber(), EnumName(EReward::COINS), coins, coins, 0,
                                                   balance, data.cuisineNumber());
}

// Both ends of the path are read at each flight, so it follows the button and target to wherever
// the layout has them now. They have to be set before CalcPath, which works from them.
void ResturantScreenController::FlyGemVFX() {
    gemVfxSetting.originPos = PositionOf(adsButton);
    gemVfxSetting.destinationPos = PositionOf(gemVfxSetting.destinationObj);
    Ref<ResturantScreenController> self(this);
    // The flight may end after the hub has gone, so the callback tests its reference before use.
    gemVfxSetting.callback = [self] {
        if (self) self->OnGemVFXEnd();
    };
    gemVfxSetting.CalcPath().Play(false);
}

void ResturantScreenController::FlyCoinVFX() {
    coinVfxSetting.originPos = PositionOf(coinAdsButton);
    coinVfxSetting.destinationPos = PositionOf(coinVfxSetting.destinationObj);
    Ref<ResturantScreenController> self(this);
    coinVfxSetting.callback = [self] {
        if (self) self->OnCoinVFXEnd();
    };
    coinVfxSetting.CalcPath().Play(false);
}

// Counts the label up to the saved balance and passes relisten along as the callback, so that the
// listeners return after the count and do not start a second one over it.
void ResturantScreenController::OnGemVFXEnd() {
    Ref<ResturantScreenController> self(this);
    auto relisten = [self] {
        if (self) self->RegisterCoinEffectCallbacks();
    };
    // With no label there is nothing to count, so listening resumes at once; otherwise the
    // listeners would stay off.
    if (!gemText) return relisten();
    GenericUtilities::ShowIncrementEffect(gemText, DataProvider::instance->economy->GetGems(), landingCountSeconds,
                                          false, relisten, TrailSound(&AudioController::gemVfxTrailAudio));
}

// Mirrors OnGemVFXEnd for coins. RegisterCoinEffectCallbacks restores both listeners, whichever
// reward switched them off.
void ResturantScreenController::OnCoinVFXEnd() {
    Ref<ResturantScreenController> self(this);
    auto relisten = [self] {
        if (self) self->RegisterCoinEffectCallbacks();
    };
    if (!goldText) return relisten();
    GenericUtilities::ShowIncrementEffect(goldText, DataProvider::instance->GetCurrency(), landingCountSeconds, false,
                                          relisten, TrailSound(&AudioController::coinVfxTrailAudio));
}

// Opens the lives bank when the network is reachable and the no-internet popup otherwise. The
// click is reported in both cases, and even when there is no popup flow to show anything.
void ResturantScreenController::ShowLivesBank() {
    if (auto audio = AudioController::instance.TryGet()) audio->PlayClickSound();
    if (auto popups = Kelvane::Popup::VxPopupFlow::Instance().TryGet()) {
        bool online = GameServices::Reachability().Status() != platform::NetworkReach::None;
        popups->ShowPopup(online ? popups->livesBankPopUp : popups->noInternetPopup);
    }
    auto timers = TimerFramework::TimerManager::instance.TryGet();
    // The life manager is a component beside the timer manager. If either is absent, the event
    // carries 0.
    auto lives = timers ? timers->GetComponent<LifeManager>() : Ref<LifeManager>();
    AnalyticsMediator::Fire_Live_Bank_Click_Event(lives ? lives->GetLifeConditions({}) : 0);
}
