#pragma once
#include "base/time/TimeSpan.h"
#include "engine/scene/Object.h"

/// The intro scene's analytics: the first-launch load time and the intro story's start, completion and skip. The
/// intro timeline writes the two times when it starts.
class DelayedIntroAnalytics : public Component {
public:
    void GameLoadedEvent(int time) { _loadTimeTaken = time; }
    void StoryStartedEvent(int time) { _startTimeTaken = time; }
    void StoryCompleteEvent(TimeSpan timeSpan);
    void StorySkipEvent(TimeSpan timeSpan);

    int _loadTimeTaken = 0;
    int _startTimeTaken = 0;
    TimeSpan _storyTimeSpan;

protected:
    void Awake() override;

public:
    AUTHORED(DelayedIntroAnalytics)
};
