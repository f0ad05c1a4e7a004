#pragma once
#include "game/store/ads/AdTypes.h"

#include <functional>
#include <string>

enum class Screens : std::int32_t;

/// The one entry point through which a feature asks for a rewarded video. There is one request at a time: a new
/// request replaces the callbacks an earlier one left. When a shown video closes the closed callback runs, then the
/// completed one only when the video was watched to its end; the failed callback runs instead of both when no video
/// can be shown or none became ready in time. What a video grants is the completed callback's business.
class AdService {
public:
    using Action = std::function<void()>;

    static void ShowVideoAd(Screens screenName, PointName pointName, Action rewardedVideoClosed,
                            Action rewardedVideoCompleted, Action rewardedVideoFailed,
                            const std::string& placementName);
    static void OnRewardedVideoClosed();
    static void OnRewardedVideoFailedToShow();
    static void OnRewardedVideoCompleted();
    static void CheckVideoAdAgain(Screens screenName, PointName pointName, const std::string& placementName);
    /// Counts one video watched to its end on this device ("AdWatchCount") and reports the milestones.
    static void TrackVideoAdWatchedCount();

private:
    static void Run(Action& slot);
};
