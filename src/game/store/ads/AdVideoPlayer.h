#pragma once
#include "engine/scene/Object.h"
#include "engine/ui/ControlEvent.h"
#include "game/store/ads/AdTypes.h"
#include "game/ui/screens/Screens.h"

#include <string>

class Label;
class Image;
class Button;
namespace TimerFramework {
class TimerManager;
}
namespace GameRemoteData {
struct videoAdProperty;
}

/// The button behind every watch-an-ad offer that a remote placement governs: it shows only while its placement is
/// visible and unlocked, asks for a video when tapped, and keeps the placement's caps: at most `maxAdsPerCycle`
/// videos in a cycle of `frequency` seconds, and `timeBetweenAds` seconds between two. The caps live in two timers
/// of the timer service and a per-placement count in the save, so they hold across restarts. What a video grants
/// is the owner's business, in its handler of `OnVideoPlaybackComplete`.
class AdVideoPlayer : public Component {
public:
    static constexpr const char* AD_CAP_TIMER = "AdCapTimer";
    static constexpr const char* AD_TIME_DIFF_GROUP = "AdDiffrenceTimer";
    static constexpr const char* adCapTimerGroup = "AdCapGrp";
    static constexpr const char* adTimeDifferenceGroup = "AdCapDiffGrp";

    AdCapPlacement placement = AdCapPlacement::None;
    Screens screenName = Screens::None;
    PointName pointName = PointName::NONE;
    Ref<Object> content;
    Ref<Object> contentTimer;
    Ref<Image> graphics;
    Ref<Image> graphicsDisabled;
    Ref<Label> label;
    Ref<Label> count;
    Ref<Label> timer;
    Ref<Button> button;
    Ref<Object> activePanel;
    Ref<Object> disabledPanel;
    std::string ActiveSprite;
    std::string DisabledSprite;
    ControlEvent<> OnVideoPlaybackClosed;
    ControlEvent<> OnVideoPlaybackComplete;
    ControlEvent<> OnVideoPlaybackFailed;
    bool disableInitilizationOnScreenEnable = false;

    std::string adPlacementId;
    bool showAd = true;
    std::string timerID, adGapTimerID, countID;
    int childIndex = 0;
    bool pIsInitialized = false;
    bool pEnableOnRefresh = true;

    /// The governing remote entry, or none.
    GameRemoteData::videoAdProperty* pADProperty() const;
    /// Videos completed in the current cycle.
    int pWatchCount() const;
    TimerFramework::TimerManager& pTimerManager() const;

    void SetActive(bool state);
    void InitializeAndRefresh(const std::string& placementID, bool forceRegister);
    void Initialize(const std::string& placementID);
    void Refresh();
    bool IsAdAvailable(float& timeRemaining) const;
    bool IsTimerRunning(float& timeRemaining) const;
    void ResetTimer();
    void WatchAdVideo();

    void TimerUpdate(const std::string& text, float remaining);
    void TimerAdGapUpdate(const std::string& text, float remaining);
    void TimerCompleted(const std::string& name, const std::string& groupName, float remaining);
    void VideoPlaybackClosed();
    void VideoPlaybackCompleted();
    void VideoPlaybackFailed();

    AUTHORED(AdVideoPlayer, placement, screenName, pointName, content, contentTimer, graphics, graphicsDisabled, label,
             count, timer, button, activePanel, disabledPanel, ActiveSprite, DisabledSprite, OnVideoPlaybackClosed,
             OnVideoPlaybackComplete, OnVideoPlaybackFailed, disableInitilizationOnScreenEnable)
    OPERATIONS(AdVideoPlayer, WatchAdVideo, Refresh)

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void GapTimeActiveChecker();
    void FrequencyChecker();
    void SetAdGapTimer();
    void InitFreqTimer();
    void CappingUpdate();
    void SetContentOrder(bool first, int startIndex);
    void UpdateGraphics(bool active);
    std::string GetLabel() const;
    std::string GetCount() const;
    void RegisterEvents();
    void UnRegisterEvents();
    void SetCount(int value);
    bool registered = false;
};
