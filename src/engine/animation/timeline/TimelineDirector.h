#pragma once
#include "base/Event.h"
#include "base/Handle.h"
#include "engine/animation/timeline/Timeline.h"
#include "engine/scene/Object.h"

#include <functional>
#include <string>

/// Plays a timeline on the objects below its own: activation spans, animator states or
/// skeleton clips started at their clip's start, sound cues and named calls at their times.
class TimelineDirector : public Component {
public:
    void Play();
    void Pause();
    /// Back to the start; fires `stopped` when it was playing or paused.
    void Stop();
    bool IsPlaying() const { return playing; }
    float Time() const { return time; }
    /// Jumps without firing what lies between; activation follows.
    void SetTime(float seconds);
    float Duration() const;

    void SetTimeline(Shared<const Timeline> value);
    /// Moves on by `seconds`, firing what it passes; at the end it stops or loops.
    void Advance(float seconds);

    /// Plays a sound cue by name; the audio layer sets it. Unset, cues are skipped.
    static std::function<void(const std::string& cue)>& CuePlayer();

    Event<> stopped;

    std::string timeline;
    bool playOnAwake = false;
    bool loop = false;
    bool unscaledTime = false;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Fire(float from, float to, bool includeFrom);
    void ApplyActivation(float at);
    Ref<Object> Target(const TimelineTrack& track) const;

    Shared<const Timeline> data;
    float time = 0;
    bool playing = false;
    bool begun = false;
    std::uint64_t clockId = 0;

    AUTHORED(TimelineDirector, timeline, playOnAwake, loop, unscaledTime)
    OPERATIONS(TimelineDirector, Play, Pause, Stop)
};
