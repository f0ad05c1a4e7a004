/*
 * Carries a rewarded-video request from the game through to its callbacks. ShowVideoAd stores the
 * three callbacks and shows the video at once, or looks one more time after a wait; AdManager then
 * reports the end, reward, close or failure, and the callbacks run from there. The slots, the
 * watched flag and the hold on the saves are shared by the whole process, so one request is
 * tracked at a time and a new one replaces the stored callbacks.
 */
#include "game/store/ads/AdService.h"

#include "base/Text.h"
#include "engine/routines/Routine.h"
#include "game/analytics/AnalyticsMediator.h"
#include "game/core/foundation/GameServices.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/remote/RemoteDataHandler.h"
#include "game/core/remote/records/RAdRecords.h"
#include "game/store/ads/AdManager.h"
#include "game/store/common/PlayerReach.h"
#include "game/ui/framework/popups/GlobalPopupController.h"
#include "game/ui/framework/popups/PopupHandler.h"
#include "game/ui/framework/popups/PopupUI.h"
#include "game/ui/framework/popups/VxPopupFlow.h"
#include "game/ui/screens/Screens.h"
#include "platform/prefs/Preferences.h"

#include <optional>
#include <utility>

namespace {
AdService::Action failedSlot, closedSlot, completedSlot;
// Raised by the reward event and used up at the close, so a video closed without its reward runs
// only the closed callback.
bool watchedToTheEnd = false;
RoutineSubscription waitForVideo;

// The saves held from a video's end to its close, and the routine that lets them go at the frame's end. A plain
// pointer: a hold still open when the process ends is never written.
DataProvider::HeldSaves* endedSaves = nullptr;
Ref<DataProvider> endedSavesOwner;
RoutineSubscription endedSavesLimit;

void ReleaseEndedSaves() {
    // Emptying the pointer first makes a second release find null and do nothing, whichever of the
    // close and the frame's end comes first.
    auto* held = std::exchange(endedSaves, nullptr);
    // A facade destroyed meanwhile has nothing left to write: its hold is dropped without touching it.
    if (held && endedSavesOwner) delete held;
    endedSavesOwner = {};
}

// A close that comes in a later frame finds the end's saves written alone.
Routine LetGoAtFrameEnd() {
    co_await WaitEndOfFrame();
    ReleaseEndedSaves();
}

void LetGoOfEndedSaves() {
    // Stopped before the release, so that the frame-end routine is not left to act on a hold
    // opened afterwards.
    endedSavesLimit.Dispose();
    ReleaseEndedSaves();
}

Ref<Kelvane::Popup::VxPopupFlow> PopupFlow() {
    return Kelvane::Popup::VxPopupFlow::Instance();
}

float WaitingTime() {
    auto facade = DataProvider::instance;
    // Without remote data the wait is 0 seconds, and the second look is still taken.
    if (!facade || !facade->remoteDataHandler) return 0;
    return facade->remoteDataHandler->GetAdIdData()->videoAdWaitingTime;
}

Routine LookAgainAfter(float seconds, Screens screen, PointName point, std::string placement) {
    co_await WaitSeconds(seconds);
    auto popups = PopupFlow();
    // A player who dismissed the loading popup has ended the request.
    if (popups && !popups->mActivePopupUIRef()) co_return;
    AdService::CheckVideoAdAgain(screen, point, placement);
}
} // namespace

void AdService::Run(Action& slot) {
    // The slot is emptied before the callback runs, so the callback cannot run twice, and one that
    // requests another video can fill the slot again without losing the new entry.
    auto action = std::move(slot);
    slot = nullptr;
    if (action) action();
}

void AdService::ShowVideoAd(Screens screenName, PointName pointName, Action rewardedVideoClosed,
                            Action rewardedVideoCompleted, Action rewardedVideoFailed,
                            const std::string& placementName) {
    // This refusal and the next come before the slots are filled: none of the callbacks passed in
    // is run, and those of an earlier request stay in place.
    if (screenName == Screens::None || pointName == PointName::NONE) {
        QelDebug::LogError(
            Format("Show Video Ad Fails, Basic Info Not Defined {0} : {1}", EnumName(screenName), EnumName(pointName)));
        return;
    }
    if (!StoreReach::InternetAvailable()) {
        if (auto popups = PopupFlow()) popups->_globalPopups->ShowNoInternetPopup();
        return;
    }
    AdManager::FireVideoAdRequestedAnalytics(screenName, pointName);
    closedSlot = std::move(rewardedVideoClosed);
    completedSlot = std::move(rewardedVideoCompleted);
    failedSlot = std::move(rewardedVideoFailed);
    if (AdManager::IsRewardedVideoAvailable()) {
        AdManager::ShowVideoAd(screenName, pointName, placementName);
        return;
    }
    float wait = WaitingTime();
    if (auto popups = PopupFlow()) {
        popups->ShowPopup(popups->loadingPopup);
        // Lets the device back key dismiss the loading popup; LookAgainAfter takes the absence of
        // an active popup as the end of the request.
        if (auto open = popups->mActivePopupUIRef()) open->_isDeviceBackButtonCancel = true;
    }
    waitForVideo = RunRoutine(LookAgainAfter(wait, screenName, pointName, placementName));
}

void AdService::CheckVideoAdAgain(Screens screenName, PointName pointName, const std::string& placementName) {
    // Hidden first, so the loading popup is not left over the video or over whatever the failure
    // callback shows.
    if (auto popups = PopupFlow()) popups->HidePopup(popups->loadingPopup);
    if (AdManager::IsRewardedVideoAvailable()) {
        AdManager::ShowVideoAd(screenName, pointName, placementName);
        return;
    }
    Run(failedSlot);
}

void AdService::OnRewardedVideoEnded() {
    auto facade = DataProvider::instance;
    // One hold at a time: a further end event keeps the hold already open, and without a data
    // provider there is nothing to hold.
    if (endedSaves || !facade) return;
    endedSaves = new DataProvider::HeldSaves(*facade);
    endedSavesOwner = facade;
    endedSavesLimit = RunRoutine(LetGoAtFrameEnd());
}

void AdService::OnRewardedVideoClosed() {
    {
        // The price of the video (the placement's count and timers) and its goods go to the disk together.
        std::optional<DataProvider::HeldSaves> held;
        if (auto facade = DataProvider::instance) held.emplace(*facade);
        Run(closedSlot);
        if (watchedToTheEnd) {
            // Cleared before the callback, so the flag does not carry over to the next video, even
            // one requested from inside the callback.
            watchedToTheEnd = false;
            Run(completedSlot);
            TrackVideoAdWatchedCount();
        }
    }
    // Let go after the callbacks, so when the close comes in the same frame as the end, the hold
    // opened at the end spans their saves too.
    LetGoOfEndedSaves();
}

void AdService::OnRewardedVideoFailedToShow() {
    Run(failedSlot);
    LetGoOfEndedSaves();
}

void AdService::OnRewardedVideoCompleted() {
    watchedToTheEnd = true;
}

void AdService::TrackVideoAdWatchedCount() {
    auto& prefs = GameServices::Preferences();
    int watched = prefs.GetInt("AdWatchCount", 0) + 1;
    prefs.SetInt("AdWatchCount", watched);
    // Only these exact counts send an event: the fifth video sends "Video_Ad_watched_5" and the
    // sixth sends nothing.
    switch (watched) {
    case 3:
    case 5:
    case 10:
    case 25:
    case 50: AnalyticsMediator::SendEvent("Video_Ad_watched_" + ToText(watched)); break;
    default: break;
    }
}
