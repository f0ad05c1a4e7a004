/*
 * Passes rewarded-video requests to the platform's ad service and spreads the service's events
 * through the game. UseService supplies the service and key, Init registers the event handlers,
 * and ShowVideoAd starts a video; its end, reward, close or failure comes back through the
 * handlers, which pass it on to AdService. The service pointer, the key and the initialised flag
 * are shared by these steps, so UseService has to come before Init.
 */
#include "game/store/ads/AdManager.h"

#include "base/Errors.h"
#include "base/Text.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/analytics/AnalyticsMediator.h"
#include "game/core/foundation/GameServices.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/persistence/DataProvider.h"
#include "game/kitchen/level/GameManager.h"
#include "game/online/services/device/UserDeviceInfo.h"
#include "game/store/ads/AdService.h"
#include "game/ui/framework/presentation/audio/AudioController.h"
#include "game/ui/framework/presentation/audio/AudioHandler.h"
#include "game/ui/framework/presentation/audio/PlayBgMusic.h"
#include "game/ui/screens/Screens.h"
#include "platform/prefs/Preferences.h"
#include "platform/services/RewardedVideo.h"

namespace {
platform::RewardedVideoService* video = nullptr;
std::string applicationKey;
constexpr const char* FirstInitKey = "AdFirstInitStatus";
} // namespace

void AdManager::UseService(platform::RewardedVideoService* service, std::string appKey) {
    video = service;
    applicationKey = std::move(appKey);
    // A newly set service has no handlers registered yet. Without this reset, Init would return at
    // once after a change of service.
    IsAdInitialized = false;
}

bool AdManager::IsFirstTimeLoadingOnDevice() {
    // The preference is stored inverted: a missing key reads as 0, which means the first time, and
    // setting the value to false writes 1.
    return GameServices::Preferences().GetInt(FirstInitKey, 0) == 0;
}

void AdManager::SetIsFirstTimeLoadingOnDevice(bool value) {
    GameServices::Preferences().SetInt(FirstInitKey, value ? 0 : 1);
}

void AdManager::Log(const std::string& message) {
    QelDebug::Log("QEL_AD : " + message, "");
}

void AdManager::Init() {
    if (IsAdInitialized || AppInfo::IsEditor) return;
    // The flag goes up before the attempt and stays up when the attempt throws, so later calls do
    // not try again until UseService clears it.
    IsAdInitialized = true;
    try {
        // Thrown inside the try so that a missing service ends in the same error log as a failed
        // start. The two calls below use the pointer without a check of their own.
        if (!video) throw InvalidOperationError("no rewarded-video service");
        SetDevData();
        SetMetaData();
        platform::RewardedVideoEvents events;
        events.opened = &RewardedVideoAdOpenedEvent;
        events.ended = &RewardedVideoAdEndedEvent;
        events.rewarded = &RewardedVideoAdRewardedEvent;
        events.closed = &RewardedVideoAdClosedEvent;
        events.showFailed = &RewardedVideoAdShowFailedEvent;
        events.availabilityChanged = &RewardedVideoAvailabilityChangedEvent;
        video->Initialize(applicationKey, std::move(events));
    } catch (const std::exception& e) {
        QelDebug::LogError(Format("AdManager Init Fails : {0}", e.what()));
    }
}

void AdManager::SetDevData() {
    Log(video->AdvertisingId());
}

void AdManager::SetMetaData() {
    video->SetConsent(true);
    video->SetMetaData("do_not_sell", "true");
    video->SetMetaData("AdMob_TFCD", "true");
    video->SetMetaData("AdMob_TFUA", "true");
}

bool AdManager::IsRewardedVideoAvailable() {
    // The flag alone is not enough, since it is also true after an Init that found no service; the
    // null check covers that case.
    return IsAdInitialized && video && video->IsRewardedVideoAvailable();
}

void AdManager::ShowVideoAd(Screens screenName, PointName pointName, const std::string& placementName) {
    if (!IsRewardedVideoAvailable()) {
        Log(Format("ShowVideoAd : Rewarded Video Not Available : {0} : {1} : {2}", EnumName(screenName),
                   EnumName(pointName), placementName));
        return;
    }
    video->ShowRewardedVideo(placementName);
    FireVideoAdShownAnalytics(screenName, pointName);
    SendRewardVideoCompleteEvent(screenName, pointName, placementName);
}

void AdManager::OnApplicationPauseAds(bool isPaused) {
    if (video) video->OnApplicationPause(isPaused);
}

void AdManager::FireVideoAdRequestedAnalytics(Screens screen, PointName point) {
    FireVideoAddAnalytics("Video_Ad_Requested", screen, point);
}

void AdManager::FireVideoAdShownAnalytics(Screens screen, PointName point) {
    FireVideoAddAnalytics("Video_ad_Shown", screen, point);
}

void AdManager::FireVideoAddAnalytics(const std::string& eventName, Screens screen, PointName point) {
    // Without a data provider the level and cuisine are reported as 0, and the event is still
    // sent.
    auto facade = DataProvider::instance;
    int level = facade ? facade->levelNumber() : 0;
    int cuisine = facade ? facade->cuisineNumber() : 0;
    AnalyticsMediator::FireEvent(eventName, EnumName(screen), EnumName(point), DataProvider::GetSessionNumber(), level,
                                 cuisine);
}

void AdManager::SendRewardVideoCompleteEvent(Screens screen, PointName point, const std::string& placementAd) {
    Try("SendRewardVideoCompleteEvent", [&] {
        AnalyticsManager::SendAttributionEvent(
            "rv_finish",
            {{"placement", placementAd}, {"ad_triggerpoint", Format("{0}_{1}", EnumName(screen), EnumName(point))}});
    });
}

void AdManager::SetAudioState(bool isAdOn) {
    // The kitchen's and the world's music are reached independently: a missing object in one chain
    // does not keep the other from being told.
    if (auto game = GameManager::instance)
        if (game->audioHandler) game->audioHandler->AdInteracted(isAdOn);
    if (auto audio = AudioController::instance)
        if (audio->worldMusicInstance) audio->worldMusicInstance->AdInteractedWorld(isAdOn);
}

void AdManager::RewardedVideoAdEndedEvent() {
    // AdService opens its hold on the saves first, so anything the counter saves falls inside it.
    // In the opposite order the counter could be written apart from the video's price and goods.
    AdService::OnRewardedVideoEnded();
    if (auto facade = DataProvider::instance) facade->incremetADCounter();
}

void AdManager::RewardedVideoAdOpenedEvent() {
    Log("RewardedVideoAdOpenedEvent");
    SetAudioState(true);
}

void AdManager::RewardedVideoAdClosedEvent() {
    Log("RewardedVideoAdClosedEvent");
    // The music is told before AdService runs the waiting callbacks, so these already run with the
    // ad marked as over.
    SetAudioState(false);
    AdService::OnRewardedVideoClosed();
}

void AdManager::RewardedVideoAdRewardedEvent(const std::string& rewardName, int amount) {
    Log(Format("RewardedVideoAdRewardedEvent Name : {0}, Amount : {1}", rewardName, amount));
    // This only marks the video as watched; the completion callback runs when the close event
    // arrives. The reward's name and amount are logged and not passed on.
    AdService::OnRewardedVideoCompleted();
}

void AdManager::RewardedVideoAdShowFailedEvent(int code, const std::string& description) {
    Log("RewardedVideoAdShowFailedEvent, code :  " + ToText(code) + ", description : " + description);
    AdService::OnRewardedVideoFailedToShow();
}

void AdManager::RewardedVideoAvailabilityChangedEvent(bool canShowAd) {
    Log("RewardedVideoAvailabilityChangedEvent");
    // Only a change to available sends an event; a change to unavailable is just logged.
    if (canShowAd) AnalyticsMediator::SendEvent("Video_ad_filled");
}
