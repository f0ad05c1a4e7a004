#pragma once
#include "base/Event.h"
#include "base/time/DateTime.h"
#include "engine/scene/Object.h"

class DelayedIntroAnalytics;
class SceneLoad;
class TimelineDirector;

namespace UI {

/// The intro story told by a timeline: loads the intro menu scene behind it, shows Skip after a while, and when
/// the timeline stops (at its end or skipped) shows the loading screen and lets the scene come in.
class TarvoTimeline : public Component {
public:
    static constexpr const char* introPlayedKey = "IsIntroVideoPlayed";

    void Skip();

    Ref<TimelineDirector> timelinePlayer;
    Ref<Object> skipButton;
    float skipAppearTime = 2;
    Ref<DelayedIntroAnalytics> analytics;
    Shared<SceneLoad> _nextSceneOperation;
    DateTime storyStartTime;

protected:
    void Start() override;

private:
    void OnTimelineStopped();
    Routine ShowSkipLater();

    ListenerId stoppedListener = 0;

    AUTHORED(TarvoTimeline, timelinePlayer, skipButton, skipAppearTime, analytics)
    OPERATIONS(TarvoTimeline, Skip)
    FIELD_MARKS(TarvoTimeline, Required(timelinePlayer), Required(skipButton))
};

} // namespace UI
