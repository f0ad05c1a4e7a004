#pragma once
#include "base/Containers.h"
#include "base/Json.h"

#include <string>
#include <string_view>

enum class TimelineTrackType { Activation, Animation, Audio, Signal };
ENUM_NAMES(TimelineTrackType, Activation, Animation, Audio, Signal)

/// A span or moment on a track. Which fields count depends on the track.
struct TimelineClip {
    float start = 0;
    float end = 0;
    std::string state;    ///< Animation: an animator state to play at `start`.
    std::string skeleton; ///< Animation: a skeleton clip to set at `start`.
    bool loop = false;
    int track = 0;
    std::string cue;      ///< Audio: the sound played at `start`.
    std::string function; ///< Signal: the operation called at `start`.
    JsonValue arg;

    RECORD(TimelineClip, start, end, state, skeleton, loop, track, cue, function, arg)
};

struct TimelineTrack {
    TimelineTrackType type = TimelineTrackType::Signal;
    /// The object it drives, below the director's object; "" is the director's own.
    std::string target;
    List<TimelineClip> clips;

    RECORD(TimelineTrack, type, target, clips)
};

/// An authored sequence of activations, animations, sounds and calls (docs/animation.md).
struct Timeline {
    float duration = 0;
    List<TimelineTrack> tracks;

    RECORD(Timeline, duration, tracks)

    static Timeline FromJson(const JsonValue& json, std::string_view source);
};
