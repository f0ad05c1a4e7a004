/*
 * Runs the store's small popups: the pre-registration reward, the low-coins notice and the
 * television video offer. The first does its work on opening: it picks the reward, shows it,
 * grants it and marks it as given, all before the player presses anything. Continue then only
 * plays the flight, waits, closes the popup and hands control back to the login flow. The other
 * two set a sprite, play click sounds or pass stored callbacks to the ad service.
 */
#include "game/store/iap/StorePopups.h"

#include "base/Json.h"
#include "base/Text.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/analytics/AnalyticsMediator.h"
#include "game/core/foundation/GameServices.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/remote/localization/LocalizationManager.h"
#include "game/core/remote/spritedirs/CommonSpriteDirectory.h"
#include "game/online/backend/CloudSaveController.h"
#include "game/online/backend/CloudSaveDataProvider.h"
#include "game/store/ads/AdService.h"
#include "game/store/common/PlayerReach.h"
#include "game/store/rewards/RewardHandler.h"
#include "game/store/rewards/RewardManager.h"
#include "game/ui/framework/popups/PopupUI.h"
#include "game/ui/framework/presentation/audio/AudioController.h"
#include "platform/prefs/Preferences.h"

REGISTER(UIPreRegisterPopupController)
REGISTER(LowCoinsPopupController)
REGISTER(NeedGemScreenController)
REGISTER(TelevisionWatchAdPopupController)

namespace {
void PlayClick() {
    if (auto audio = AudioController::instance) audio->PlayClickSound();
}
} // namespace

void UIPreRegisterPopupController::OnEnable() {
    InitFillData();
}

// Enabling the component runs this from start to end and the given mark is not read here, so
// enabling it again would grant again.
void UIPreRegisterPopupController::InitFillData() {
    if (preRegisterResponseText)
        preRegisterResponseText->SetText(LocalizationManager::GetTranslation("IAP_preregisterResponse", "Common_UI"));
    if (header) header->SetText(LocalizationManager::GetTranslation("IAP_preregisterHeader", "Common_UI"));
    auto manager = RewardFramework::RewardManager::instance;
    std::string storage = manager && manager->chestTableText ? manager->chestTableText() : std::string();
    auto kept = GameServices::Preferences().GetString("preRegisterReward01");
    // A non-empty text can only have come from a manager, which is why the manager is used below
    // without another test.
    if (!storage.empty() && storage.find(PreRegisterChest) != std::string::npos) {
        const auto* stored = manager->GetRewardCollection(PreRegisterChest, false);
        // When the text names the chest but no collection is found, the reward stays empty; the
        // kept and authored rewards are not tried.
        _rewards = stored ? *stored : RewardFramework::RewardCollection{};
        QelDebug::Log("got the pre-register reward data from storage data ");
    } else if (kept.empty()) {
        _rewards = _reward1;
    } else {
        _rewards = FromJson<RewardFramework::RewardCollection>(kept);
        QelDebug::Log("got the pre-register reward data from playerpref");
    }
    if (!_rewards.list.empty()) {
        // Only the first reward is shown, while GiveRewards hands over the whole collection.
        const auto& first = _rewards.list[0];
        if (rewardIcon) rewardIcon->SetSprite(StoreReach::Sprites().GetNewRewardSprite(first.type, first.val2));
        if (value) value->SetText(ToText(first.val1));
    }
    // Must follow the choice above, since it grants whatever _rewards holds at this moment.
    GiveRewards();
    // Marked in the downloaded cloud copy when there is one, and in the local player record.
    if (auto cloud = com::tarvo::qel::server::core::CloudSaveDataProvider::Instance.TryGet())
        cloud->SetPreRegisterRewardGiven(true);
    else if (auto provider = DataProvider::instance.TryGet())
        provider->SetPreRegisterRewardGiven(true);
}

void UIPreRegisterPopupController::GiveRewards() {
    RewardFramework::RewardHandler::GiveRewardsReported(_rewards, "location_pre_reg_reward", "type_reward",
                                                        "pre_registration_reward");
    AnalyticsMediator::Fire_Pre_Registration_Reward_Event();
}

void UIPreRegisterPopupController::Continue() {
    // The choice is gem or else coin: a first reward of another type, or an empty collection, also
    // flies a coin.
    bool gem = !_rewards.list.empty() && _rewards.list[0].type == RewardFramework::RewardType::Gem;
    if (rewardIcon) PlayFlyVFX(rewardIcon->object().transform().Position(), !gem, gem);
    StartRoutine(ContinueLater());
}

// Gem wins when both flags are set. With neither flag, or with no target authored for the chosen
// one, the destination stays empty and nothing flies.
void UIPreRegisterPopupController::PlayFlyVFX(Vec3 origin, bool ifShowCoin, bool ifShowGem) {
    VFX::FlyVFXSettings flight;
    flight.duration = 1.2f;
    flight.ifStraight = false;
    flight.section = 0.5f;
    Ref<Object> destination;
    if (ifShowGem) {
        flight.flyVFXPrefabType = VFX::VFXPrefabType::GemWithTrail;
        flight.deviation = -1;
        destination = gemTarget;
    } else if (ifShowCoin) {
        flight.flyVFXPrefabType = VFX::VFXPrefabType::GoldCoinWithTrail;
        flight.deviation = 1;
        destination = coinTarget;
    }
    if (!destination) return;
    flight.originPos = origin;
    flight.destinationPos = destination->transform().Position();
    // The path is computed from the settings, so origin, destination, deviation and section have
    // to be filled in before this call.
    flight.CalcPath();
    StoreReach::Fly(flight, false);
}

// The pause leaves the flight a second on screen before the popup goes; the login flow waits for
// it too, as it is resumed only in ContinieGame.
Routine UIPreRegisterPopupController::ContinueLater() {
    co_await WaitSeconds(1);
    ContinieGame();
}

void UIPreRegisterPopupController::ContinieGame() {
    // A popup without the one-button component is not cancelled, yet the login flow below still
    // goes on.
    if (auto one = popup ? popup->ObjectRef()->GetComponent<Kelvane::Popup::Popup1Btn>() : nullptr) one->CancelPopUp();
    PlayClick();
    // The login flow goes on with the local data overriding the cloud copy.
    if (auto cloud = com::tarvo::qel::server::core::CloudSaveController::Instance.TryGet())
        cloud->LoginController().OnLocalDataOverrideCloudData(false);
}

void LowCoinsPopupController::OnEnable() {
    if (CoinImage) CoinImage->SetSprite(StoreReach::Sprites().GetWorldCoinHUDImage());
}

void LowCoinsPopupController::ButtonSFX() {
    PlayClick();
}

void TelevisionWatchAdPopupController::WatchAdButton() {
    PlayClick();
    // The three callbacks are handed over as they are at the press, so they have to be set before
    // it. The placement name is not passed on; the last argument is an empty text.
    AdService::ShowVideoAd(screenName, pointName, rewardedVideoClosed, rewardedVideoCompleted, rewardedVideoFailed, "");
}

void TelevisionWatchAdPopupController::BuyWithGemsButton() {
    PlayClick();
}

void TelevisionWatchAdPopupController::PlayTapSfx() {
    PlayClick();
}
