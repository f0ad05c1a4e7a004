#include "game/analytics/timing/DelayedIntroAnalytics.h"

#include "game/analytics/AnalyticsMediator.h"

REGISTER(DelayedIntroAnalytics)

void DelayedIntroAnalytics::Awake() {
    AnalyticsMediator::FireEvent("First_time_game_loaded", loadTimeTaken);
    AnalyticsMediator::FireStoryStartEvent(static_cast<float>(startTimeTaken));
}

void DelayedIntroAnalytics::StoryCompleteEvent(TimeSpan timeSpan) {
    storyTimeSpan = timeSpan;
    AnalyticsMediator::FireIntroStoryCompleteEvent(static_cast<int>(timeSpan.TotalSeconds()));
}

void DelayedIntroAnalytics::StorySkipEvent(TimeSpan timeSpan) {
    storyTimeSpan = timeSpan;
    AnalyticsMediator::FireSkipStoryEvent(static_cast<int>(timeSpan.TotalSeconds()));
}
