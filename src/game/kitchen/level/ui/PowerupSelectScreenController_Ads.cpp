/*
 * Handles the two rewarded-video offers of the power-up screen. Each offer hands AdService three
 * callbacks, for closed, completed and failed, and the offers differ only in the completed one.
 * Every outcome reports analytics under the same screen and point names, with the player's
 * position read at that moment. The offer that plays with a power-up also sets state on
 * GameManager and the power-up panel, then goes through Play.
 */
#include "game/analytics/AnalyticsMediator.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/persistence/records/PlayerData.h"
#include "game/kitchen/level/GameManager.h"
#include "game/kitchen/level/ui/PowerupSelectScreenController.h"
#include "game/kitchen/level/ui/PowerupsPanelController.h"
#include "game/store/ads/AdService.h"
#include "game/store/ads/AdTypes.h"
#include "game/ui/framework/popups/GlobalPopupController.h"
#include "game/ui/framework/popups/VxPopupFlow.h"
#include "game/ui/framework/presentation/audio/AudioController.h"
#include "game/ui/screens/Screens.h"

namespace {

constexpr const char* ScreenName = "PowerupSelect";
constexpr const char* PointText = "POWERUPSCREEN";

struct AdContext {
    int session = 0, level = 0, cuisine = 0;
};

// Missing data leaves zeros, so events can still be sent: without a provider all three are 0, and
// without playerData only the session is.
AdContext Context() {
    AdContext c;
    auto provider = DataProvider::instance.TryGet();
    if (!provider) return c;
    if (provider->playerData) c.session = provider->playerData->sessionNumber;
    c.level = provider->levelNumber();
    c.cuisine = provider->cuisineNumber();
    return c;
}

void AdEvent(const std::string& name) {
    auto c = Context();
    AnalyticsMediator::FireEvent(name, ScreenName, PointText, c.session, c.level, c.cuisine);
}

void RewardGiven() {
    auto c = Context();
    AnalyticsMediator::FireVideoAdRewardGivenEvent(ScreenName, PointText, c.session, c.level,
                                                   EnumName(EReward::POWERUP), 0, 0, 0, 0, c.cuisine);
}

/// A callback on the screen that does nothing once the screen has gone.
AdService::Action On(PowerupSelectScreenController* screen, void (PowerupSelectScreenController::*step)()) {
    // The Ref is tested when the callback runs, not when it is made, since the video can end after
    // the screen was destroyed and a raw pointer would then dangle.
    return [self = Ref(screen), step] {
        if (self) (self.Get().*step)();
    };
}

} // namespace

void PowerupSelectScreenController::ShowAd() {
    if (auto audio = AudioController::instance) audio->PlayClickSound();
    AdService::ShowVideoAd(Screens::PowerupSelect, PointName::POWERUPSCREEN,
                           On(this, &PowerupSelectScreenController::RewardedVideoClosed),
                           On(this, &PowerupSelectScreenController::RewardedVideoCompleted),
                           On(this, &PowerupSelectScreenController::RewardedVideoFailed), "");
}

void PowerupSelectScreenController::ShowAdToPlayWithPowerUp() {
    if (auto audio = AudioController::instance) audio->PlayClickSound();
    AdService::ShowVideoAd(Screens::PowerupSelect, PointName::POWERUPSCREEN,
                           On(this, &PowerupSelectScreenController::RewardedVideoClosed),
                           On(this, &PowerupSelectScreenController::RewardedVideoCompletedWithPower),
                           On(this, &PowerupSelectScreenController::RewardedVideoFailed), "");
}

// The popup is optional but the event isn't: the failure is reported even when there is no popup
// flow to show it.
void PowerupSelectScreenController::RewardedVideoFailed() {
    QelDebug::Log("Ad not available - Buy Powerup Screen - Show Popup :: Video Ad not available....");
    auto popups = Kelvane::Popup::VxPopupFlow::Instance();
    if (popups && popups->_globalPopups) popups->_globalPopups->ShowAdFailedPopup();
    AdEvent("Video_Ad_Failed");
}

void PowerupSelectScreenController::RewardedVideoClosed() {
    AdEvent("Video_Ad_Closed");
}

void PowerupSelectScreenController::RewardedVideoCompleted() {
    AdEvent("Video_Ad_Completed");
    QelDebug::Log("Ad completed - Buy Powerup Screen - Show Popup :: Give Reward....");
    RewardGiven();
}

void PowerupSelectScreenController::RewardedVideoCompletedWithPower() {
    // Taken before Play runs, so the event describes the level as it stood when the video ended.
    auto c = Context();
    AnalyticsMediator::Fire_NoBurnPlayEvent("Video_Ad_Completed", ScreenName, PointText, c.session, c.level, c.cuisine,
                                            true);
    QelDebug::Log("Ad completed - Buy Powerup Screen - Show Popup :: Give Reward....");
    // The power-up and the flag must both be set before Play. Play reads the flag to skip spending
    // the chosen power-ups and then clears it; set afterwards, it would charge the player now and
    // make the following play free instead.
    if (auto manager = GameManager::instance.TryGet()) manager->currentPowerup = POWERUP::NOBURN;
    if (powerupsPanel) powerupsPanel->playWithVideoPowerup = true;
    Play();
    RewardGiven();
}
