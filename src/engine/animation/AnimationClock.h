#pragma once
#include "base/Lifetime.h"

#include <functional>

/// The animation step of the frame: tweens first, then every enabled animation component
/// (animators, skeletons, particles, timelines) in the order they were enabled. It runs in the
/// frame's tween phase whether or not anything is drawn.
class AnimationClock {
public:
    /// Adds a stepper that runs each frame until `owner` ends or the returned id is removed.
    static std::uint64_t Add(const Lifetime& owner, std::function<void()> step);
    static void Remove(std::uint64_t id);
    /// Makes sure the clock is hooked into the frame loop.
    static void Attach();
};
