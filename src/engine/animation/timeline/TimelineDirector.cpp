#include "engine/animation/timeline/TimelineDirector.h"

#include "base/Errors.h"
#include "engine/animation/AnimationClock.h"
#include "engine/animation/animator/Animator.h"
#include "engine/animation/data/AnimationAssets.h"
#include "engine/animation/data/NamedCall.h"
#include "engine/animation/skeleton/SkeletonRenderer.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"

#include <cmath>

REGISTER(TimelineDirector)

std::function<void(const std::string&)>& TimelineDirector::CuePlayer() {
    static std::function<void(const std::string&)> player;
    return player;
}

void TimelineDirector::Awake() {
    if (!timeline.empty())
        Try("Timeline " + object().Name(), [this] { SetTimeline(AnimationAssets::Load<Timeline>(timeline)); });
    if (playOnAwake) Play();
}

void TimelineDirector::OnEnable() {
    clockId = AnimationClock::Add(*this, [this] {
        if (IsActiveAndEnabled() && playing) Advance(unscaledTime ? ::Time::UnscaledDeltaTime() : ::Time::DeltaTime());
    });
}

void TimelineDirector::OnDisable() {
    AnimationClock::Remove(clockId);
}

void TimelineDirector::SetTimeline(Shared<const Timeline> value) {
    data = std::move(value);
    time = 0;
    begun = false;
}

float TimelineDirector::Duration() const {
    return data ? data->duration : 0;
}

void TimelineDirector::Play() {
    if (!data) return;
    playing = true;
    if (!begun) {
        begun = true;
        ApplyActivation(time);
        Fire(time, time, true);
    }
}

void TimelineDirector::Pause() {
    playing = false;
}

void TimelineDirector::Stop() {
    bool wasRunning = playing || begun;
    playing = false;
    begun = false;
    time = 0;
    if (wasRunning) stopped();
}

void TimelineDirector::SetTime(float seconds) {
    time = std::clamp(seconds, 0.0f, Duration());
    ApplyActivation(time);
}

void TimelineDirector::Advance(float seconds) {
    if (!data || !playing) return;
    auto hold = data;
    float from = time;
    float to = time + std::max(0.0f, seconds);
    float end = data->duration;
    if (to < end || (!loop && to >= end)) {
        float stopAt = std::min(to, end);
        time = stopAt;
        // Objects switch on before the clips that start with them, so that a clip finds its object awake.
        ApplyActivation(stopAt);
        Fire(from, stopAt, false);
        if (!playing || data != hold) return;
        if (to >= end) {
            playing = false;
            begun = false;
            stopped();
        }
        return;
    }
    // Looping past the end: finish this pass, then begin again at the start.
    ApplyActivation(end);
    Fire(from, end, false);
    if (!playing || data != hold) return;
    time = end > 0 ? std::fmod(to - end, end) : 0;
    ApplyActivation(time);
    Fire(0, time, true);
}

Ref<Object> TimelineDirector::Target(const TimelineTrack& track) const {
    return track.target.empty() ? ObjectRef() : object().FindChild(track.target);
}

void TimelineDirector::ApplyActivation(float at) {
    for (const auto& track : data->tracks) {
        if (track.type != TimelineTrackType::Activation) continue;
        Ref<Object> target = Target(track);
        if (!target) continue;
        bool on = false;
        for (const auto& c : track.clips)
            on = on || (at >= c.start && (at < c.end || (at >= data->duration && c.end >= data->duration)));
        if (target->ActiveSelf() != on) target->SetActive(on);
    }
}

void TimelineDirector::Fire(float from, float to, bool includeFrom) {
    auto hold = data;
    for (const auto& track : hold->tracks) {
        if (track.type == TimelineTrackType::Activation) continue;
        for (const auto& c : track.clips) {
            if (!((c.start > from || (includeFrom && c.start == from)) && c.start <= to)) continue;
            Ref<Object> target = Target(track);
            switch (track.type) {
            case TimelineTrackType::Animation:
                if (!target) break;
                if (auto animator = target->GetComponent<Animator>(); animator && !c.state.empty())
                    animator->Play(c.state);
                if (auto skeleton = target->GetComponent<SkeletonRenderer>(); skeleton && !c.skeleton.empty())
                    Try("Timeline " + object().Name(), [&] { skeleton->SetAnimation(c.track, c.skeleton, c.loop); });
                break;
            case TimelineTrackType::Audio:
                if (CuePlayer() && !c.cue.empty()) Try("Timeline cue " + c.cue, [&] { CuePlayer()(c.cue); });
                break;
            case TimelineTrackType::Signal:
                if (target) CallNamed(*target, c.function, c.arg);
                break;
            case TimelineTrackType::Activation: break;
            }
            if (!playing || data != hold) return;
        }
    }
}
