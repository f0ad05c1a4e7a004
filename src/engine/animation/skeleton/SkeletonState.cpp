#include "engine/animation/skeleton/SkeletonState.h"

#include "base/Errors.h"

#include <cmath>

namespace {
constexpr int MaxTracks = 16;
constexpr int MaxPassesPerUpdate = 16;

template <class K, class V>
const K* Segment(const List<K>& keys, float t, float& mix, V) {
    if (keys.empty()) return nullptr;
    if (t <= keys.front().time || keys.Count() == 1) {
        mix = 0;
        return &keys.front();
    }
    for (int i = 0; i + 1 < keys.Count(); ++i)
        if (t < keys[i + 1].time) {
            float span = keys[i + 1].time - keys[i].time;
            mix = span > 0 ? (t - keys[i].time) / span : 0;
            return &keys[i];
        }
    mix = 0;
    return &keys.back();
}

/// The interpolated value of a key list at `t`.
Vec2 Sample(const List<SkeletonClip::Key>& keys, float t) {
    float mix = 0;
    const SkeletonClip::Key* k = Segment(keys, t, mix, 0);
    if (!k) return {};
    if (mix <= 0 || k == &keys.back()) return {k->x, k->y};
    const SkeletonClip::Key& n = *(k + 1);
    return {k->x + (n.x - k->x) * mix, k->y + (n.y - k->y) * mix};
}

template <class V>
const V* Held(const List<std::pair<float, V>>& keys, float t) {
    const V* found = nullptr;
    for (const auto& [time, v] : keys)
        if (time <= t || !found)
            found = &v;
        else
            break;
    return found;
}

Color SampleColor(const List<std::pair<float, Color>>& keys, float t) {
    if (keys.Count() == 1 || t <= keys.front().first) return keys.front().second;
    for (int i = 0; i + 1 < keys.Count(); ++i)
        if (t < keys[i + 1].first)
            return Lerp(keys[i].second, keys[i + 1].second, (t - keys[i].first) / (keys[i + 1].first - keys[i].first));
    return keys.back().second;
}
} // namespace

SkeletonState::SkeletonState(Shared<const SkeletonData> value) : data(std::move(value)) {}

SkeletonState::Track& SkeletonState::TrackAt(int track) {
    if (track < 0 || track >= MaxTracks) throw IndexError("Track " + std::to_string(track) + " is out of range");
    if (static_cast<int>(tracks.size()) <= track) tracks.resize(static_cast<std::size_t>(track) + 1);
    return tracks[static_cast<std::size_t>(track)];
}

Shared<SkeletonTrackEntry> SkeletonState::Make(int track, std::string_view name, bool loop, float delay) const {
    const SkeletonClip* clip = data->Clip(name);
    if (!clip) throw KeyError("The rig has no animation " + std::string(name));
    auto e = MakeShared<SkeletonTrackEntry>();
    e->track = track;
    e->animation = std::string(name);
    e->clip = clip;
    e->loop = loop;
    e->delay = std::max(0.0f, delay);
    return e;
}

Shared<SkeletonTrackEntry> SkeletonState::SetAnimation(int track, std::string_view name, bool loop) {
    auto e = Make(track, name, loop, 0);
    Track& t = TrackAt(track);
    auto old = t.current;
    t.queue.clear();
    t.waitLeft = -1;
    t.current = e;
    if (old) onEnd(*old);
    return e;
}

Shared<SkeletonTrackEntry> SkeletonState::AddAnimation(int track, std::string_view name, bool loop, float delay) {
    auto e = Make(track, name, loop, delay);
    Track& t = TrackAt(track);
    if (!t.current) {
        t.current = e;
        e->time = -e->delay;
    } else {
        t.queue.push_back(e);
    }
    return e;
}

void SkeletonState::ClearTrack(int track) {
    if (track < 0 || track >= static_cast<int>(tracks.size())) return;
    Track& t = tracks[static_cast<std::size_t>(track)];
    auto old = t.current;
    t.current.Reset();
    t.queue.clear();
    t.waitLeft = -1;
    if (old) onEnd(*old);
}

void SkeletonState::ClearTracks() {
    for (int i = 0; i < static_cast<int>(tracks.size()); ++i)
        ClearTrack(i);
}

Shared<SkeletonTrackEntry> SkeletonState::Current(int track) const {
    if (track < 0 || track >= static_cast<int>(tracks.size())) return {};
    return tracks[static_cast<std::size_t>(track)].current;
}

void SkeletonState::Update(float seconds) {
    auto hold = data;
    for (int i = 0; i < static_cast<int>(tracks.size()); ++i)
        UpdateTrack(i, seconds * timeScale);
}

void SkeletonState::Next(int index, float overflow) {
    Track& t = tracks[static_cast<std::size_t>(index)];
    auto old = t.current;
    t.current = t.queue.front();
    t.queue.pop_front();
    t.waitLeft = -1;
    t.current->time = overflow;
    if (old) onEnd(*old);
}

void SkeletonState::UpdateTrack(int index, float seconds) {
    auto e = tracks[static_cast<std::size_t>(index)].current;
    if (!e) return;
    auto same = [&] {
        return index < static_cast<int>(tracks.size()) && tracks[static_cast<std::size_t>(index)].current == e;
    };
    float dt = seconds * e->timeScale;
    if (WaitOver(index, *e, dt)) return;
    float from = e->time;
    e->time += dt;
    if (e->time < 0) return; // still in its delay
    if (!e->started) {
        e->started = true;
        onStart(*e);
        if (!same()) return;
        from = std::max(from, 0.0f);
    }
    float duration = e->Duration();
    // Events and completions crossed in (from, to], pass by pass.
    int lastPass = duration > 0 ? static_cast<int>(std::floor(e->time / duration)) : 0;
    if (!e->loop) lastPass = 0;
    int firstPass = duration > 0 && e->loop ? static_cast<int>(std::floor(std::max(from, 0.0f) / duration)) : 0;
    firstPass = std::max(firstPass, lastPass - MaxPassesPerUpdate);
    for (int pass = firstPass; pass <= lastPass; ++pass) {
        float base = static_cast<float>(pass) * duration;
        for (const auto& ev : e->clip->events) {
            float at = base + ev.time;
            bool first = from <= 0 && at == 0 && pass == 0 && e->completions == 0;
            if (!((at > from || first) && at <= e->time)) continue;
            onEvent(*e, ev);
            if (!same()) return;
        }
        float end = base + duration;
        bool crossed = (end > from || (duration <= 0 && e->completions == 0)) && end <= e->time;
        if (crossed && (e->loop || e->completions == 0)) {
            ++e->completions;
            onComplete(*e);
            if (!same()) return;
            Track& t = tracks[static_cast<std::size_t>(index)];
            if (!t.queue.empty() && t.waitLeft < 0) {
                t.waitLeft = t.queue.front()->delay - (e->time - end);
                if (t.waitLeft <= 0) {
                    Next(index, -t.waitLeft);
                    return;
                }
            }
        }
    }
}

bool SkeletonState::WaitOver(int index, const SkeletonTrackEntry& e, float dt) {
    Track& t = tracks[static_cast<std::size_t>(index)];
    if (t.queue.empty()) return false;
    // A clip queued behind one that already ended waits from now.
    if (t.waitLeft < 0 && !e.loop && e.completions > 0) t.waitLeft = t.queue.front()->delay;
    if (t.waitLeft < 0) return false;
    t.waitLeft -= dt;
    if (t.waitLeft > 0) return false;
    Next(index, -t.waitLeft);
    return true;
}

void SkeletonState::Apply(Skeleton& skeleton) const {
    skeleton.SetToSetupPose();
    for (const auto& t : tracks)
        if (t.current && t.current->time >= 0) ApplyClip(*t.current, skeleton);
    skeleton.UpdateWorld();
}

void SkeletonState::ApplyClip(const SkeletonTrackEntry& e, Skeleton& skeleton) {
    float duration = e.Duration();
    float t = e.time;
    if (duration > 0) t = e.loop ? std::fmod(t, duration) : std::min(t, duration);
    const SkeletonData& d = skeleton.Data();
    for (const auto& b : e.clip->bones) {
        auto& bone = skeleton.Bones()[b.bone];
        const BoneData& rest = d.bones[b.bone];
        if (!b.rotate.empty()) bone.rotation = rest.rotation + Sample(b.rotate, t).x;
        if (!b.translate.empty()) bone.position = rest.position + Sample(b.translate, t);
        if (!b.scale.empty()) {
            Vec2 s = Sample(b.scale, t);
            bone.scale = {rest.scale.x * s.x, rest.scale.y * s.y};
        }
    }
    for (const auto& s : e.clip->slots) {
        auto& slot = skeleton.Slots()[s.slot];
        if (auto* a = Held(s.attachment, t)) slot.attachment = *a;
        if (!s.color.empty()) slot.color = SampleColor(s.color, t);
    }
}
