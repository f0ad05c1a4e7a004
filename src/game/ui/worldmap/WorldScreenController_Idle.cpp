/*
 * Pays out idle earnings and rewarded videos on the world map and keeps the cuisine buttons'
 * countdowns current. Each payout follows one path: the coin effect callbacks are unregistered,
 * the currency is added and saved, a trail flies to the counter, the counter counts up, and the
 * callbacks are registered again at the end of the count. The money is therefore stored before the
 * first frame of animation, and the animation only catches up with it. Both coin payouts share
 * CoinsLanded as the landing step, while gems carry their own in the flight callback.
 */
#include "base/Text.h"
#include "base/time/TimerUtility.h"
#include "engine/draw/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/analytics/AnalyticsMediator.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/persistence/EconomyHandler.h"
#include "game/core/persistence/GameDataEnum.h"
#include "game/core/persistence/fame/FameManager.h"
#include "game/core/remote/records/RAdRecords.h"
#include "game/store/ads/AdTypes.h"
#include "game/store/ads/AdVideoPlayer.h"
#include "game/ui/framework/popups/GlobalPopupController.h"
#include "game/ui/framework/popups/VxPopupFlow.h"
#include "game/ui/framework/presentation/GenericUtilities.h"
#include "game/ui/framework/presentation/audio/AudioController.h"
#include "game/ui/worldmap/IdleEarningCollect.h"
#include "game/ui/worldmap/WorldCuisineUIController.h"
#include "game/ui/worldmap/WorldScreenController.h"

namespace {

constexpr float landingCountSeconds = 1;
constexpr const char* coinTrailSound = "coin";

/// The gem counter's count-up plays the gem trail, as the hub's does.
std::string GemTrailSound() {
    auto audio = AudioController::instance.TryGet();
    // A trail sound set on the audio controller wins; with no controller or an empty name, the
    // fixed name is used.
    return audio && !audio->gemVfxTrailAudio.empty() ? audio->gemVfxTrailAudio : std::string("gem_trail");
}

// Dereferences the instance without a test, so the data provider must exist before anything here
// is called.
DataProvider& Data() {
    return *DataProvider::instance;
}

/// (world, cuisine) of a cuisine id; false for an id that is not one.
bool Parse(const std::string& cuisineId, int& world, int& cuisine) {
    return Data().ConvertGivenCuisineIDToNumber(cuisineId, world, cuisine);
}

} // namespace

// Both numbers are ignored: one change refreshes the badges of all the cuisine buttons.
void WorldScreenController::RefreshIdleEarning(int, int) {
    RefreshUI();
}

void WorldScreenController::RefreshUI() {
    for (auto& button : cuisineUIControllers)
        if (button) button->RefreshIdleEarningBadge();
}

void WorldScreenController::UpdateTimerUI(const std::string& cuisineId, const std::string&, float secondsLeft) {
    int world = 0, cuisine = 0;
    // The buttons belong to the world on show, so ticks of other worlds are dropped. With world 1
    // open, a tick for a cuisine of world 2 would otherwise land on the button with the same
    // index.
    if (!Parse(cuisineId, world, cuisine) || world != Data().worldNumber()) return;
    // The index comes from parsing the id, so it is checked against the list before use, and a
    // slot in the list may be empty.
    if (cuisine < 0 || cuisine >= cuisineUIControllers.Count() || !cuisineUIControllers[cuisine]) return;
    auto& button = *cuisineUIControllers[cuisine];
    // A tick means the earning is still running, so the collect sign gives way to the countdown.
    if (button.collectCoins) button.collectCoins->SetActive(false);
    if (button.countdownTimer) button.countdownTimer->SetActive(true);
    if (button.countdownTimerText)
        button.countdownTimerText->SetText(TimerUtility::GetDoubleStringFormattedTime(secondsLeft));
    button.EnableBottonContent();
}

void WorldScreenController::IdleEarningCollected(int world, int cuisineNumber, Vec3 tapPosition) {
    if (!fameManager) return;
    // The button passes a number counted from one, while ids and the button list count from zero:
    // cuisine number 3 becomes index 2.
    int cuisine = cuisineNumber - 1;
    std::string id = Data().ConvertCuisineNumberToCuisineID(world, cuisine);
    // A badge stays up until the next timer tick; only a ready earning pays, so a quick second tap does nothing.
    if (!fameManager->completedEarning.Contains(id)) return;
    // Taken off before the balance changes and put back once the count-up ends, so these callbacks
    // stay out of the way while the flight and the count drive the counter.
    UnRegisterCoinEffectCallbacks();
    int level = Data().GetCompletedLevelsCount(Data().worldNumber(), cuisine);
    // The lambda holds local variables by reference, so it has to run before this method returns;
    // it must not be stored for later.
    IdleEarningCollect::Collect(*fameManager, id, [&](int coins) {
        AnalyticsMediator::FireIdleEarningEvent(level, world, cuisine, coins);
        AnalyticsMediator::Fire_Coin_Sourced(coins, "location_world", "type_reward", "ldle_earning");
        Data().economy->AddCurrency(Data().worldNumber(), coins);
        Data().SaveGame(GameDataEnum::ECONOMY_DATA);
    });
    coinVfxSetting.originPos = tapPosition;
    // The counter's position is read at each collection, so the trail follows a counter that has
    // moved. Without a target object the previous destination stays.
    if (coinVfxSetting.destinationObj)
        coinVfxSetting.destinationPos = coinVfxSetting.destinationObj->transform().Position();
    // The flight ends later than this call. The callback tests the reference first and does
    // nothing if the controller is gone by then.
    Ref<WorldScreenController> self(this);
    coinVfxSetting.callback = [self] {
        if (self) self->CoinsLanded();
    };
    // The path is worked out from the positions set above, so this has to come after them.
    coinVfxSetting.CalcPath().Play(false);
    RefreshUI();
}

// Only reports the closing; the reward is given in the completion handlers.
void WorldScreenController::RewardedVideoClosed() {
    AnalyticsMediator::FireEvent("Video_Ad_Closed", "Resturant", "WORLD", DataProvider::GetSessionNumber(),
                                 Data().levelNumber(), Data().cuisineNumber());
}

void WorldScreenController::RewardedVideoFailed() {
    QelDebug::Log("Ad not available - Restaurant Screen - Show Popup :: Video Ad not available....");
    ShowAdFailedPopup();
    AnalyticsMediator::FireEvent("Video_Ad_Failed", "Resturant", "WORLD", DataProvider::GetSessionNumber(),
                                 Data().levelNumber(), Data().cuisineNumber());
}

void WorldScreenController::ShowAdFailedPopup() {
    auto popups = Kelvane::Popup::VxPopupFlow::Instance();
    if (popups && popups->_globalPopups) popups->_globalPopups->ShowAdFailedPopup();
}

// Counts up to the current balance, which already includes the new coins because they were added
// before the flight began.
void WorldScreenController::CoinsLanded() {
    if (!goldText) return;
    Ref<WorldScreenController> self(this);
    GenericUtilities::ShowIncrementEffect(
        goldText, Data().GetCurrency(), landingCountSeconds, false,
        [self] {
            if (self) self->RegisterCoinEffectCallbacks();
        },
        coinTrailSound);
}

namespace {

// Null when the player or its ad property is missing, which the callers turn into a reward of
// zero. The pointer leads into the player's own data, so use it at once and do not keep it.
const GameRemoteData::VideoAdsInventory* InventoryOf(const Ref<AdVideoPlayer>& player) {
    auto* property = player ? player->pADProperty() : nullptr;
    return property ? &property->videoAdsInventory : nullptr;
}

// An unset object gives the zero position, so a flight can still be set up and its callback still
// has a path to run on.
Vec3 PositionOf(const Ref<Object>& object) {
    return object ? object->transform().Position() : Vec3{};
}

void VideoCompletedEvent() {
    AnalyticsMediator::FireEvent("Video_Ad_Completed", "Resturant", "WORLD", DataProvider::GetSessionNumber(),
                                 Data().levelNumber(), Data().cuisineNumber());
    QelDebug::Log("Ad completed - Restaurant Screen - Show Popup :: Give Reward....");
}

} // namespace

void WorldScreenController::RewardedVideoCompleted() {
    VideoCompletedEvent();
    UnRegisterCoinEffectCallbacks();
    const auto* inventory = InventoryOf(adVideoPlayerGem);
    // Without an inventory the amount is 0, and the remaining steps run unchanged with it.
    int gems = inventory ? inventory->gems : 0;
    AnalyticsMediator::Fire_Gem_Sourced(gems, "location_ads_WorldMap", "type_reward", "ads");
    // Added and saved ahead of the flight, so leaving the map during the animation does not cost
    // the player the gems.
    Data().economy->AddGems(gems);
    Data().SaveGame(GameDataEnum::ECONOMY_DATA);
    VFX::FlyVFXSettings flight;
    flight.flyVFXPrefabType = VFX::VFXPrefabType::GemWithTrail;
    flight.duration = 0.7f;
    flight.originPos = PositionOf(adsButton);
    flight.destinationPos = PositionOf(gemIcon);
    flight.ifStraight = false;
    flight.section = 0.6f;
    flight.deviation = 4;
    Ref<WorldScreenController> self(this);
    flight.callback = [self] {
        if (!self) return;
        // Carries its own copy of the reference, since the count-up calls it after the flight
        // callback has returned. With no gem label there is nothing to count, so it is called
        // straight away and the callbacks still come back.
        auto done = [self] {
            if (self) self->RegisterCoinEffectCallbacks();
        };
        if (self->gemText)
            GenericUtilities::ShowIncrementEffect(self->gemText, Data().economy->GetGems(), landingCountSeconds, false,
                                                  done, GemTrailSound());
        else
            done();
    };
    flight.CalcPath().Play(false);
    AnalyticsMediator::FireVideoAdRewardGivenEvent("World", "WORLD", DataProvider::GetSessionNumber(),
                                                   Data().levelNumber(), EnumName(EReward::GEMS), gems, 0, gems, 0,
                                                   Data().cuisineNumber());
}

void WorldScreenController::RewardedCoinsVideoCompleted() {
    VideoCompletedEvent();
    // Read before the reward is added, because the event at the end reports the earlier balance.
    // With 500 coins and a reward of 50, it reports 50 and 500 while the counter runs up to 550.
    int balance = Data().GetCurrency();
    UnRegisterCoinEffectCallbacks();
    const auto* inventory = InventoryOf(adVideoPlayerCoin);
    int coins = inventory ? inventory->coins : 0;
    AnalyticsMediator::Fire_Coin_Sourced(coins, "location_ads", "type_reward", "ads");
    Data().economy->AddCurrency(Data().worldNumber(), coins);
    Data().SaveGame(GameDataEnum::ECONOMY_DATA);
    VFX::FlyVFXSettings flight;
    flight.flyVFXPrefabType = VFX::VFXPrefabType::GoldCoinWithTrail;
    flight.duration = 0.7f;
    flight.originPos = PositionOf(coinsAdsButton);
    // The same target as for idle earnings, so both kinds of coins fly to one counter.
    flight.destinationPos = PositionOf(coinVfxSetting.destinationObj);
    flight.ifStraight = false;
    flight.section = 0.6f;
    flight.deviation = 4;
    Ref<WorldScreenController> self(this);
    flight.callback = [self] {
        if (self) self->CoinsLanded();
    };
    flight.CalcPath().Play(false);
    AnalyticsMediator::FireVideoAdRewardGivenEvent("Resturant", "HUD", DataProvider::GetSessionNumber(),
                                                   Data().levelNumber(), EnumName(EReward::COINS), coins, coins, 0,
                                                   balance, Data().cuisineNumber());
}
