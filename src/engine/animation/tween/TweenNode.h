#pragma once
// The state shared by a tween handle, its sequence and the runner; game code uses Tween.
#include "base/Lifetime.h"
#include "base/Maths.h"
#include "engine/animation/tween/AnimationCurve.h"
#include "engine/animation/tween/Ease.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>

/// What happens when a tween with several loops starts its next loop.
enum class LoopType { Restart, Yoyo, Incremental };
ENUM_NAMES(LoopType, Restart, Yoyo, Incremental)

/// Which clock advances a tween: game time (scaled, stops at time scale 0) or real time.
enum class TweenTime { Game, Unscaled };
ENUM_NAMES(TweenTime, Game, Unscaled)

namespace tween_detail {

/// The clock a new tween starts on (`Tweens::SetDefaultUnscaled`).
inline TweenTime defaultClock = TweenTime::Game;

/// A tween or a sequence. Times exclude the delay; a cycle is one loop.
class Node {
public:
    virtual ~Node() = default;

    std::string id;
    const void* target = nullptr;
    LifetimeToken owner;
    bool owned = false;

    float delay = 0;
    float duration = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    float overshoot = 1.70158f;
    std::optional<AnimationCurve> curve;
    TweenTime clock = defaultClock;
    float timeScale = 1;
    bool autoKill = true;
    bool relative = false;

    std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;

    float delayElapsed = 0;
    float elapsed = 0;
    bool begun = false;
    bool started = false;
    bool complete = false;
    bool killed = false;
    bool playing = true;
    bool nested = false;
    std::uint32_t generation = 0;

    bool OwnerGone() const { return owned && !owner.Alive(); }
    /// 0 for a duration of 0 or less, whatever the loops: such a tween ends when it first moves.
    float FullDuration() const {
        if (duration <= 0) return 0;
        return loops < 0 ? std::numeric_limits<float>::infinity() : duration * static_cast<float>(loops);
    }
    int CompletedLoops() const;
    /// The eased fraction of a cycle.
    float Eased(float fraction) const;

    /// Runs the delay, then moves on by `seconds`.
    void Advance(float seconds);
    /// Moves to `time` within the whole tween, firing what lies on the way.
    void Goto(float time);
    void Restart();
    void Complete();
    void Kill(bool completeFirst);

protected:
    /// Reads the start values, once, when the tween first moves.
    virtual void Begin() {}
    /// Shows the state at `fraction` (0..1) of a cycle; `loop` counts incremental loops done.
    virtual void Apply(float fraction, int loop) = 0;
    /// Puts a sequence's children back to their start before a restarted loop.
    virtual void Rewind() {}

private:
    void ApplyCycle(int loop, float fraction);
    /// Calls `f` and answers whether the tween was left alone by it.
    bool Fire(const std::function<void()>& f, std::uint32_t gen);
};

template <class T>
T Mix(T a, T b, float t) {
    return a + (b - a) * t;
}
template <>
inline Color Mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
template <class T>
T Plus(T a, T b) {
    return a + b;
}
template <>
inline Color Plus(Color a, Color b) {
    return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
}

/// Tweens one value from its current reading to an end value.
template <class T>
class ValueNode final : public Node {
public:
    std::function<T()> get;
    std::function<void(T)> set;
    T start{};
    T end{};
    T endSetting{};

    void ChangeEnd(T value, bool snapStart) {
        endSetting = value;
        if (snapStart || !begun) {
            begun = false;
            elapsed = 0;
            complete = false;
            ++generation;
            return;
        }
        end = relative ? Plus(start, value) : value;
    }

protected:
    void Begin() override {
        start = get();
        end = relative ? Plus(start, endSetting) : endSetting;
    }
    void Apply(float fraction, int loop) override { set(Mix(start, end, Eased(fraction) + static_cast<float>(loop))); }
};

/// A tween whose shape is a function of the eased fraction (paths, jumps, punches, shakes).
class FunctionNode final : public Node {
public:
    std::function<void()> begin;
    std::function<void(float eased, float fraction, int loop)> apply;

protected:
    void Begin() override {
        if (begin) begin();
    }
    void Apply(float fraction, int loop) override { apply(Eased(fraction), fraction, loop); }
};

} // namespace tween_detail
