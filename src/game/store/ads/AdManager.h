#pragma once
#include "game/store/ads/AdTypes.h"

#include <string>

enum class Screens : std::int32_t;

namespace platform {
class RewardedVideoService;
}

/// The game's one contact with the ad-mediation service, for rewarded video alone: initialises it once a process,
/// answers whether a video is ready, shows one, and turns the service's video events into calls on the rewarded-ad
/// service, music pauses, the lifetime ad count and analytics.
class AdManager {
public:
    /// The service of this platform and the application key of the build; the service must outlive its use.
    static void UseService(platform::RewardedVideoService* service, std::string appKey);

    static inline bool IsAdInitialized = false;
    /// True until the game manager's first start on this device (device preference "AdFirstInitStatus").
    static bool IsFirstTimeLoadingOnDevice();
    static void SetIsFirstTimeLoadingOnDevice(bool value);

    static void Init();
    static bool IsRewardedVideoAvailable();
    static void ShowVideoAd(Screens screenName, PointName pointName, const std::string& placementName);
    static void OnApplicationPauseAds(bool isPaused);

    static void FireVideoAdRequestedAnalytics(Screens screen, PointName point);
    static void FireVideoAdShownAnalytics(Screens screen, PointName point);
    static void FireVideoAddAnalytics(const std::string& eventName, Screens screen, PointName point);
    static void SendRewardVideoCompleteEvent(Screens screen, PointName point, const std::string& placementAd);
    static void SetAudioState(bool isAdOn);
    static void Log(const std::string& message);

    static void RewardedVideoAdEndedEvent();
    static void RewardedVideoAdOpenedEvent();
    static void RewardedVideoAdClosedEvent();
    static void RewardedVideoAdRewardedEvent(const std::string& rewardName, int amount);
    static void RewardedVideoAdShowFailedEvent(int code, const std::string& description);
    static void RewardedVideoAvailabilityChangedEvent(bool canShowAd);

private:
    static void SetDevData();
    static void SetMetaData();
};
