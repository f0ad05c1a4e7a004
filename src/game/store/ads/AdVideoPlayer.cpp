/*
 * Turns a remote placement entry into the state of one watch-an-ad button. Initialize must accept
 * the placement first, because it builds the ids under which the two timers and the saved count
 * are found. From those, GapTimeActiveChecker sets `showAd`, and Refresh paints the button from
 * it. A tap goes out through AdService and comes back to VideoPlaybackCompleted, which starts the
 * timers and raises the count before it redraws and tells the owner. When a timer runs out,
 * TimerCompleted redraws again, and the end of a cycle also clears the count.
 */
#include "game/store/ads/AdVideoPlayer.h"
#include "game/online/notifications/NotificationHandler.h"

#include "base/Errors.h"
#include "base/Text.h"
#include "base/time/TimerUtility.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/foundation/timers/TimerManager.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/remote/RemoteDataHandler.h"
#include "game/core/remote/localization/LocalizationManager.h"
#include "game/core/remote/records/RAdRecords.h"
#include "game/online/backend/CloudSaveController.h"
#include "game/store/ads/AdService.h"
#include "game/ui/framework/presentation/audio/AudioController.h"

REGISTER(AdVideoPlayer)

namespace {
using GameRemoteData::Directions;
// Shared by every AdVideoPlayer of the process. Refresh sets it and nothing here clears it.
bool adGroupsTicking = false;

void PlayClick() {
    if (auto audio = AudioController::instance) audio->PlayClickSound();
}
} // namespace

// Searches the list anew on each call and returns a pointer into the remote data itself, so a
// write through it is seen by later callers. If an id occurs twice, the first entry wins.
GameRemoteData::videoAdProperty* AdVideoPlayer::pADProperty() const {
    auto facade = DataProvider::instance;
    if (!facade || !facade->remoteDataHandler) return nullptr;
    auto list = facade->remoteDataHandler->GetVideoAdProperty();
    if (!list) return nullptr;
    for (auto& entry : list->videoAdProperty)
        if (entry.adID == adPlacementId) return &entry;
    return nullptr;
}

// `countID` stays empty until Initialize has accepted the placement, so an uninitialized button
// reads as zero videos watched.
int AdVideoPlayer::pWatchCount() const {
    auto facade = DataProvider::instance;
    if (!facade || countID.empty() || !facade->KeyExists(countID)) return 0;
    return facade->GetPlayer_PrefNew(countID);
}

void AdVideoPlayer::SetCount(int value) {
    DataProvider::instance->SetPlayer_PrefNew(countID, value);
}

TimerFramework::TimerManager& AdVideoPlayer::pTimerManager() const {
    auto timers = TimerFramework::TimerManager::instance;
    if (!timers) throw NullReferenceError("The timer service does not exist.");
    return *timers;
}

void AdVideoPlayer::Awake() {
    Initialize(std::string(EnumName(placement)));
}

// With the flag set, nothing happens on enable and the owner has to call InitializeAndRefresh or
// SetActive itself.
void AdVideoPlayer::OnEnable() {
    if (!disableInitilizationOnScreenEnable) InitializeAndRefresh(std::string(EnumName(placement)), true);
}

// Clearing `pIsInitialized` makes the next enable run Initialize again, so visibility and the
// unlock level are checked afresh.
void AdVideoPlayer::OnDisable() {
    if (!pIsInitialized) return;
    UnRegisterEvents();
    pIsInitialized = false;
}

// Hiding touches only `content` and returns at once. Initialize relies on this, as it calls back
// with false when it refuses a placement, even from within the true branch below.
void AdVideoPlayer::SetActive(bool state) {
    if (!state) {
        if (content) content->SetActive(false);
        return;
    }
    if (!pIsInitialized) {
        // An id from an earlier attempt, even a refused one, is preferred to the authored
        // placement, so a retry asks for the same entry.
        Initialize(adPlacementId.empty() ? std::string(EnumName(placement)) : adPlacementId);
        if (pIsInitialized) RegisterEvents();
    }
    if (pIsInitialized) Refresh();
}

void AdVideoPlayer::Initialize(const std::string& placementID) {
    if (placementID == "None") return;
    // Stored before the lookup, because pADProperty searches by this member.
    adPlacementId = placementID;
    const auto* entry = pADProperty();
    auto facade = DataProvider::instance;
    if (entry && entry->visibility && facade && facade->CheckUnlockWithLevelID(entry->UnlockAt)) {
        // For "DailySpin" the ids are "AdCapTimer_DailySpin", "AdDiffrenceTimer_DailySpin" and
        // "DailySpin_Count". Timers and counts are found again by these exact strings, so changing
        // the spelling would lose a running cycle.
        timerID = std::string(AD_CAP_TIMER) + "_" + placementID;
        adGapTimerID = std::string(AD_TIME_DIFF_GROUP) + "_" + placementID;
        countID = placementID + "_Count";
        pIsInitialized = true;
        return;
    }
    SetActive(false);
}

void AdVideoPlayer::InitializeAndRefresh(const std::string& placementID, bool forceRegister) {
    // The position is remembered before Refresh can move the content, since a prioritised button
    // returns to it.
    if (content) childIndex = content->SiblingIndex();
    if (!pIsInitialized) {
        Initialize(placementID);
        // Without `forceRegister`, callbacks are registered only by the call that initializes.
        // With it, they are registered on each call, after Refresh.
        if (pIsInitialized && !forceRegister) RegisterEvents();
        if (!pIsInitialized) return;
    }
    // `showAd` has to be settled before Refresh reads it.
    if (pADProperty()->isCappingAd) {
        GapTimeActiveChecker();
        FrequencyChecker();
    }
    Refresh();
    if (forceRegister) RegisterEvents();
}

void AdVideoPlayer::RegisterEvents() {
    auto& timers = pTimerManager();
    // The flag keeps repeated calls from adding the listener twice, which would handle one
    // completion two times.
    if (!registered) timers.onTimerComplete.Add(this, &AdVideoPlayer::TimerCompleted);
    registered = true;
    timers.SetTimerUpdateCallback(timerID, adCapTimerGroup, {this, &AdVideoPlayer::TimerUpdate});
    timers.SetTimerUpdateCallback(adGapTimerID, adTimeDifferenceGroup, {this, &AdVideoPlayer::TimerAdGapUpdate});
}

void AdVideoPlayer::UnRegisterEvents() {
    // Reads the instance directly, because pTimerManager throws when the service is gone and
    // disabling must still work then.
    auto timers = TimerFramework::TimerManager::instance;
    if (!timers) return;
    timers->onTimerComplete.Remove(this, &AdVideoPlayer::TimerCompleted);
    registered = false;
    timers->SetTimerUpdateCallback(timerID, adCapTimerGroup, {});
    timers->SetTimerUpdateCallback(adGapTimerID, adTimeDifferenceGroup, {});
}

// A cycle may not be shorter than its gaps together. With 600 seconds between ads and 5 ads, a
// frequency of 1800 is raised to 3000. The value is written into the remote entry, where
// InitFreqTimer later reads it.
void AdVideoPlayer::FrequencyChecker() {
    auto& entry = *pADProperty();
    int least = entry.timeBetweenAds * entry.maxAdsPerCycle;
    if (entry.timeBetweenAds != 0 && entry.frequency < least) {
        entry.frequency = least;
        QelDebug::Log("Add frequency to low setting it to - " + ToText(least));
    }
}

// The order of the cases matters. A gap timer that has run down opens the button first; no gap
// timer and a count below the cap opens it too, even while the cycle timer runs. Otherwise the
// cycle timer decides: with 40 seconds of gap and 500 of the cycle left, the button stays shut.
void AdVideoPlayer::GapTimeActiveChecker() {
    if (!pIsInitialized) return;
    auto& timers = pTimerManager();
    const auto& entry = *pADProperty();
    bool gapExists = timers.CheckTimerExists(adGapTimerID, adTimeDifferenceGroup);
    if (gapExists && timers.GetTimer(adGapTimerID, adTimeDifferenceGroup) < 1) {
        showAd = true;
    } else if (!gapExists && entry.timeBetweenAds != 0 && pWatchCount() < entry.maxAdsPerCycle) {
        showAd = true;
    } else if (timers.CheckTimerExists(timerID, adCapTimerGroup)) {
        showAd = timers.GetTimer(timerID, adCapTimerGroup) < 1;
    } else if (pWatchCount() >= entry.maxAdsPerCycle) {
        // The count is full but no cycle timer is left, for instance after ResetTimer, which
        // leaves the count alone. A new cycle starts here.
        SetCount(0);
        showAd = true;
    } else {
        showAd = false;
    }
}

void AdVideoPlayer::Refresh() {
    if (!pEnableOnRefresh) return;
    const auto* entry = pADProperty();
    if (!entry) return;
    auto& timers = pTimerManager();
    // With a cap of 3, counts 0 and 1 show the gap timer, while 2 and 3 show the cycle timer.
    float displayed = pWatchCount() + 1 < entry->maxAdsPerCycle ? timers.GetTimer(adGapTimerID, adTimeDifferenceGroup)
                                                                : timers.GetTimer(timerID, adCapTimerGroup);
    bool active;
    // `showAd` counts only for capped placements with a gap. The others are judged by the cycle
    // timer alone, and `showAd` is ignored.
    if (entry->isCappingAd && entry->timeBetweenAds != 0) {
        active = showAd;
    } else {
        displayed = timers.GetTimer(timerID, adCapTimerGroup);
        float ignored = 0;
        active = pIsInitialized && !IsTimerRunning(ignored);
    }
    // The ad groups tick for the rest of the process once started. Starting them again would re-read every ad
    // timer from the clock, inside the completion that called this.
    if (!active && !adGroupsTicking) {
        adGroupsTicking = true;
        timers.StartAdCapTimers();
        timers.StartAdDiffCapTimers();
    }
    if (contentTimer) contentTimer->SetActive(!active);
    TimerUpdate({}, displayed);
    // A fixed side overrides `prioritise`. A prioritised button takes its remembered place while
    // active and goes last while it cools down.
    if (entry->side == Directions::Left)
        SetContentOrder(true, 0);
    else if (entry->side == Directions::Right)
        SetContentOrder(false, 0);
    else if (entry->prioritise)
        SetContentOrder(active, childIndex);
    UpdateGraphics(active);
    if (label) {
        // The label gives way only when there is a countdown object to stand in its place.
        if (contentTimer) label->object().SetActive(active);
        label->SetText(GetLabel());
    }
    if (count) count->SetText(GetCount());
    if (button) button->interactable = active;
    if (content) {
        // Without `hiddenDuringCooldown` the content is brought back when active but is not hidden
        // here while it cools down.
        if (entry->hiddenDuringCooldown)
            content->SetActive(active);
        else if (active && !content->ActiveSelf())
            content->SetActive(true);
    }
}

// `startIndex` matters only when `first` is true.
void AdVideoPlayer::SetContentOrder(bool first, int startIndex) {
    if (!content) return;
    if (first)
        content->SetSiblingIndex(startIndex);
    else
        content->SetAsLastSibling();
}

void AdVideoPlayer::UpdateGraphics(bool active) {
    if (graphics && !ActiveSprite.empty() && !DisabledSprite.empty())
        graphics->SetSprite(active ? ActiveSprite : DisabledSprite);
    if (activePanel) activePanel->SetActive(active);
    if (disabledPanel) disabledPanel->SetActive(!active);
}

// An empty key keeps the text the label already has, and a key without a translation is shown as
// it is.
std::string AdVideoPlayer::GetLabel() const {
    const auto& key = pADProperty()->labelKey;
    if (key.empty()) return label ? label->text : std::string();
    auto translated = LocalizationManager::GetTranslation(key, "Common_UI");
    return translated.empty() ? key : translated;
}

// Gems take precedence: 5 gems and 50 coins give "+5", no gems and 50 coins "+50".
std::string AdVideoPlayer::GetCount() const {
    const auto& inventory = pADProperty()->videoAdsInventory;
    return "+" + ToText(inventory.gems > 0 ? inventory.gems : inventory.coins);
}

void AdVideoPlayer::TimerUpdate(const std::string&, float remaining) {
    if (timer) timer->SetText(TimerUtility::GetFormattedTime(remaining, false));
}

// Changes `showAd` and the countdown text but does not redraw the button; that waits for the next
// Refresh.
void AdVideoPlayer::TimerAdGapUpdate(const std::string&, float remaining) {
    if (remaining <= 0) {
        showAd = true;
        return;
    }
    showAd = false;
    if (timer) timer->SetText(TimerUtility::GetFormattedTime(remaining, false));
}

bool AdVideoPlayer::IsTimerRunning(float& timeRemaining) const {
    timeRemaining = 0;
    if (!pIsInitialized) return false;
    auto& timers = pTimerManager();
    timeRemaining = timers.GetTimer(timerID, adCapTimerGroup);
    return timers.CheckTimerExists(timerID, adCapTimerGroup) && timeRemaining > 0;
}

// Looks at the cycle timer only, not at the gap. An uninitialized button gives false with a
// remaining time of 0, so a zero time alone does not mean that a video is available.
bool AdVideoPlayer::IsAdAvailable(float& timeRemaining) const {
    timeRemaining = 0;
    if (!pIsInitialized) return false;
    return !IsTimerRunning(timeRemaining);
}

void AdVideoPlayer::ResetTimer() {
    auto& timers = pTimerManager();
    timers.RemoveTimer(timerID, adCapTimerGroup);
    timers.RemoveTimer(adGapTimerID, adTimeDifferenceGroup);
}

void AdVideoPlayer::WatchAdVideo() {
    PlayClick();
    const auto* entry = pADProperty();
    // AdService keeps the callbacks while the video plays, and this button may be gone by then.
    // Each callback therefore tests its own Ref before it calls the handler.
    Ref<AdVideoPlayer> self(this);
    auto guard = [self](void (AdVideoPlayer::*handler)()) {
        return [self, handler] {
            if (self) (self.TryGet()->*handler)();
        };
    };
    AdService::ShowVideoAd(screenName, pointName, guard(&AdVideoPlayer::VideoPlaybackClosed),
                           guard(&AdVideoPlayer::VideoPlaybackCompleted), guard(&AdVideoPlayer::VideoPlaybackFailed),
                           entry ? entry->placementID : std::string());
}

void AdVideoPlayer::VideoPlaybackClosed() {
    OnVideoPlaybackClosed.Invoke(*this);
}

void AdVideoPlayer::VideoPlaybackFailed() {
    OnVideoPlaybackFailed.Invoke(*this);
}

// The cycle starts with its first video and later ones do not extend it: with a frequency of 3600,
// a second video after 600 seconds leaves 3000 to run.
void AdVideoPlayer::InitFreqTimer() {
    auto& timers = pTimerManager();
    if (!timers.CheckTimerExists(timerID, adCapTimerGroup))
        timers.CreateNewTimer(timerID, adCapTimerGroup, static_cast<float>(pADProperty()->frequency),
                              {this, &AdVideoPlayer::TimerUpdate});
}

// Unlike the cycle, the gap starts over with each video, so an existing timer is set back to its
// full length.
void AdVideoPlayer::SetAdGapTimer() {
    const auto& entry = *pADProperty();
    if (entry.timeBetweenAds <= 0) return;
    auto& timers = pTimerManager();
    if (timers.CheckTimerExists(adGapTimerID, adTimeDifferenceGroup))
        timers.SetTimer(adGapTimerID, adTimeDifferenceGroup, static_cast<float>(entry.timeBetweenAds));
    else
        timers.CreateNewTimer(adGapTimerID, adTimeDifferenceGroup, static_cast<float>(entry.timeBetweenAds),
                              {this, &AdVideoPlayer::TimerAdGapUpdate});
    // Resetting an existing timer passes no callback, and UnRegisterEvents may have emptied the
    // one it had.
    timers.SetTimerUpdateCallback(adGapTimerID, adTimeDifferenceGroup, {this, &AdVideoPlayer::TimerAdGapUpdate});
    timers.StartAdDiffCapTimers();
}

void AdVideoPlayer::CappingUpdate() {
    const auto& entry = *pADProperty();
    if (!entry.isCappingAd || entry.frequency <= 0) return;
    auto& timers = pTimerManager();
    if (!timers.CheckTimerExists("AdCapTimer_RestaurantGems", adCapTimerGroup))
        if (auto handler = NotificationHandler::instance) handler->GemsAndCoinsCallback(entry.frequency);
    timers.SetTimerUpdateCallback(timerID, adCapTimerGroup, {this, &AdVideoPlayer::TimerUpdate});
    timers.StartAdCapTimers();
    // Once the cap is reached only the cycle timer may decide. A gap timer left here would run
    // down first and reopen the button through the first case of GapTimeActiveChecker.
    timers.RemoveTimer(adGapTimerID, adTimeDifferenceGroup);
}

// The count is written before Refresh and before the owner's event, because both read it. The
// cloud save comes last, after the owner's handler has run.
void AdVideoPlayer::VideoPlaybackCompleted() {
    const auto& entry = *pADProperty();
    if (entry.isCappingAd) {
        InitFreqTimer();
        SetAdGapTimer();
        showAd = false;
    }
    if (content) childIndex = content->SiblingIndex();
    // A cap below 1 means there is no count to keep: each video goes straight to the cycle's end
    // and the saved count is not touched.
    if (entry.maxAdsPerCycle < 1) {
        CappingUpdate();
    } else {
        int watched = pWatchCount();
        // The count is not yet raised, hence the + 1. With a cap of 3 and 2 watched, this video is
        // the third and closes the cycle.
        if (watched + 1 >= entry.maxAdsPerCycle) CappingUpdate();
        SetCount(watched + 1);
    }
    Refresh();
    OnVideoPlaybackComplete.Invoke(*this);
    com::tarvo::qel::server::core::CloudSaveController::SendGameDataToCloud(false);
}

// Hears the completion of other timers too, so both group and name are compared.
void AdVideoPlayer::TimerCompleted(const std::string& name, const std::string& groupName, float) {
    if (groupName == adCapTimerGroup && name == timerID) {
        // Cleared first, because GapTimeActiveChecker and Refresh both read the count.
        SetCount(0);
        pTimerManager().SetTimerUpdateCallback(timerID, adCapTimerGroup, {});
        GapTimeActiveChecker();
        Refresh();
    } else if (groupName == adTimeDifferenceGroup && name == adGapTimerID) {
        pTimerManager().SetTimerUpdateCallback(adGapTimerID, adTimeDifferenceGroup,
                                               {this, &AdVideoPlayer::TimerAdGapUpdate});
        Refresh();
    }
}
