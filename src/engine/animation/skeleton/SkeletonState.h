#pragma once
#include "base/Event.h"
#include "base/Handle.h"
#include "engine/animation/skeleton/Skeleton.h"

#include <deque>
#include <string>
#include <string_view>
#include <vector>

/// One clip playing, or waiting to play, on a track.
struct SkeletonTrackEntry {
    int track = 0;
    std::string animation;
    const SkeletonClip* clip = nullptr;
    bool loop = false;
    float delay = 0;
    float time = 0;
    float timeScale = 1;
    bool started = false;
    /// Passes completed: 1 after the first.
    int completions = 0;

    float Duration() const { return clip ? clip->duration : 0; }
};

/// Tracks of clips applied to a skeleton, later tracks over earlier ones. Listeners may set or
/// queue animations, clear tracks or re-initialise from inside their calls.
class SkeletonState {
public:
    explicit SkeletonState(Shared<const SkeletonData> data);

    /// Plays now, replacing what the track played and what was queued on it. Throws KeyError
    /// naming an unknown animation.
    Shared<SkeletonTrackEntry> SetAnimation(int track, std::string_view name, bool loop);
    /// Plays after the track's current clip ends its pass, `delay` seconds later; at once on an empty track.
    Shared<SkeletonTrackEntry> AddAnimation(int track, std::string_view name, bool loop, float delay);
    void ClearTrack(int track);
    void ClearTracks();
    /// The entry playing on the track, or an empty handle.
    Shared<SkeletonTrackEntry> Current(int track) const;

    void Update(float seconds);
    /// Sets the pose to rest, applies every track and updates the bones' world placements.
    void Apply(Skeleton& skeleton) const;

    float timeScale = 1;
    Event<const SkeletonTrackEntry&> onStart;
    /// At the end of every pass of a clip, looping or not.
    Event<const SkeletonTrackEntry&> onComplete;
    /// When an entry stops playing: replaced, cleared or followed by the next.
    Event<const SkeletonTrackEntry&> onEnd;
    Event<const SkeletonTrackEntry&, const SkeletonEventKey&> onEvent;

private:
    struct Track {
        Shared<SkeletonTrackEntry> current;
        std::deque<Shared<SkeletonTrackEntry>> queue;
        float waitLeft = -1;
    };

    Shared<SkeletonTrackEntry> Make(int track, std::string_view name, bool loop, float delay) const;
    Track& TrackAt(int track);
    void UpdateTrack(int index, float seconds);
    void Next(int index, float overflow);
    /// Counts down the wait before the queued entry; true when it took over.
    bool WaitOver(int index, const SkeletonTrackEntry& current, float dt);
    static void ApplyClip(const SkeletonTrackEntry& e, Skeleton& skeleton);

    Shared<const SkeletonData> data;
    std::vector<Track> tracks;
};
