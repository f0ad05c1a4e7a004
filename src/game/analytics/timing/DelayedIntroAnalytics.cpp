/*
 * Awake sends the load and story start times as they stand, so both must be stored before it runs;
 * completion and skip are sent when called.
 */
#include "game/analytics/timing/DelayedIntroAnalytics.h"

#include "game/analytics/AnalyticsMediator.h"

REGISTER(DelayedIntroAnalytics)

void DelayedIntroAnalytics::Awake() {
    AnalyticsMediator::FireEvent("First_time_game_loaded", _loadTimeTaken);
    AnalyticsMediator::FireStoryStartEvent(static_cast<float>(_startTimeTaken));
}

void DelayedIntroAnalytics::StoryCompleteEvent(TimeSpan timeSpan) {
    _storyTimeSpan = timeSpan;
    // The cast drops the fraction: 12.9 seconds is sent as 12.
    AnalyticsMediator::FireIntroStoryCompleteEvent(static_cast<int>(timeSpan.TotalSeconds()));
}

void DelayedIntroAnalytics::StorySkipEvent(TimeSpan timeSpan) {
    _storyTimeSpan = timeSpan;
    AnalyticsMediator::FireSkipStoryEvent(static_cast<int>(timeSpan.TotalSeconds()));
}
