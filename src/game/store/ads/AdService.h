#pragma once
#include "game/store/ads/AdTypes.h"

#include <functional>
#include <string>

enum class Screens : std::int32_t;

/// The one entry point through which a feature asks for a rewarded video. There is one request at a time: a new
/// request replaces the callbacks an earlier one left. When a shown video closes the closed callback runs, then the
/// completed one only when the video was watched to its end; the failed callback runs instead of both when no video
/// can be shown or none became ready in time. What a video grants is the completed callback's business.
///
/// What one watched video changes reaches the disk as one save: the close's callbacks (the placement's count and
/// timers, the reward) always, and the ad counter of the video's end with them when the service reports the end
/// and the close together; an end whose close has not come by the end of its frame is saved then.
class AdService {
public:
    using Action = std::function<void()>;

    static void ShowVideoAd(Screens screenName, PointName pointName, Action rewardedVideoClosed,
                            Action rewardedVideoCompleted, Action rewardedVideoFailed,
                            const std::string& placementName);
    /// The service reports a video played to its end: its saves wait for the close, at most to the frame's end.
    static void OnRewardedVideoEnded();
    static void OnRewardedVideoClosed();
    static void OnRewardedVideoFailedToShow();
    static void OnRewardedVideoCompleted();
    static void CheckVideoAdAgain(Screens screenName, PointName pointName, const std::string& placementName);
    /// Counts one video watched to its end on this device ("AdWatchCount") and reports the milestones.
    static void TrackVideoAdWatchedCount();

private:
    static void Run(Action& slot);
};
