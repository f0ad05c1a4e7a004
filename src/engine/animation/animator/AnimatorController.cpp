/*
 * Looks up states and clips by name and reads a controller from JSON. FromJson fills the recorded
 * fields first, adds the clips by hand, and only then checks the names that states and transitions
 * refer to, since those checks need the complete lists. A mistake found there is thrown as a
 * FormatError that starts with the source.
 */
#include "engine/animation/animator/AnimatorController.h"

#include "base/Errors.h"

#include <cmath>

namespace {
[[noreturn]] void Fail(std::string_view source, const std::string& what) {
    throw FormatError(std::string(source) + ": " + what);
}
} // namespace

// Compares distances: thresholds 0, 2 and 5 with `blend` 3 give 3, 1 and 2, so the second clip is
// chosen.
const std::string& AnimatorState::ClipAt(float blend) const {
    if (blendClips.empty()) return clip;
    const AnimatorBlendClip* nearest = &blendClips[0];
    for (const auto& c : blendClips)
        if (std::abs(c.threshold - blend) < std::abs(nearest->threshold - blend)) nearest = &c;
    return nearest->clip;
}

int AnimatorController::StateIndex(std::string_view name) const {
    return states.FindIndex([name](const AnimatorState& s) { return s.name == name; });
}

// The pointer leads into `clips` and holds only while the controller lives and the list is
// unchanged.
const AnimationClip* AnimatorController::Clip(std::string_view name) const {
    int i = clips.FindIndex([name](const AnimationClip& c) { return c.name == name; });
    return i < 0 ? nullptr : &clips[i];
}

AnimatorController AnimatorController::FromJson(const JsonValue& json, std::string_view source) {
    if (!json.IsObject()) Fail(source, "a controller must be a map");
    AnimatorController c;
    try {
        FromJsonValue(c, json);
    } catch (const Error& e) {
        Fail(source, e.what());
    }
    // `clips` is not among the RECORD fields, so FromJsonValue leaves it out and it is read here.
    if (auto* clips = json.Find("clips")) {
        if (!clips->IsObject()) Fail(source, "clips must be a map from name to clip");
        for (int i = 0; i < clips->Size(); ++i) {
            try {
                AnimationClip clip = AnimationClip::FromJson(clips->At(i), source);
                clip.name = clips->KeyAt(i);
                c.clips.Add(std::move(clip));
            } catch (const FormatError&) {
                // Already names the source, so it passes on without a second prefix.
                throw;
            } catch (const Error& e) {
                Fail(source, "clip " + clips->KeyAt(i) + ": " + e.what());
            }
        }
    }
    for (const auto& s : c.states) {
        if (!s.clip.empty() && !c.Clip(s.clip)) Fail(source, "state " + s.name + " plays unknown clip " + s.clip);
        for (const auto& b : s.blendClips)
            if (!c.Clip(b.clip)) Fail(source, "state " + s.name + " blends unknown clip " + b.clip);
        if (!s.blendClips.empty() && s.blendParameter.empty())
            Fail(source, "state " + s.name + " blends its clips by no parameter");
    }
    for (const auto& t : c.transitions) {
        // "Any" is special as a source only; a target must be a listed state.
        if (t.from != "Any" && c.StateIndex(t.from) < 0) Fail(source, "a transition leaves unknown state " + t.from);
        if (c.StateIndex(t.to) < 0) Fail(source, "a transition enters unknown state " + t.to);
    }
    if (c.defaultState.empty() && !c.states.empty()) c.defaultState = c.states[0].name;
    if (!c.defaultState.empty() && c.StateIndex(c.defaultState) < 0)
        Fail(source, "the default state " + c.defaultState + " is unknown");
    return c;
}
