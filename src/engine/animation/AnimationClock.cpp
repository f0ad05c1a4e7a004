/*
 * Runs callbacks once per frame from one static list, after the tweens have stepped. Add hooks
 * StepAll into the engine's tween phase on first use, and Remove only flags an entry. StepAll
 * erases flagged and ownerless entries after its loop, so indexes stay valid while callbacks add
 * or remove others.
 */
#include "engine/animation/AnimationClock.h"

#include "base/Errors.h"
#include "engine/animation/tween/Tweens.h"
#include "engine/core/Engine.h"

#include <vector>

namespace {
struct Stepper {
    std::uint64_t id;
    LifetimeToken owner;
    std::function<void()> step;
    bool removed = false;
};

struct ClockState {
    std::vector<Stepper> steppers;
    std::uint64_t lastId = 0;
    bool attached = false;
};
ClockState& State() {
    static ClockState state;
    return state;
}

void StepAll() {
    Tweens::Step();
    auto& s = State();
    // Steppers added during the pass start next frame; removed ones are skipped at once.
    std::size_t count = s.steppers.size();
    for (std::size_t i = 0; i < count && i < s.steppers.size(); ++i) {
        if (s.steppers[i].removed || !s.steppers[i].owner.Alive()) continue;
        // Copied because the callback may call Add, which can reallocate the vector and destroy
        // the function while it runs.
        auto step = s.steppers[i].step;
        Try("Animation", step);
    }
    std::erase_if(s.steppers, [](const Stepper& e) { return e.removed || !e.owner.Alive(); });
}
} // namespace

void AnimationClock::Attach() {
    auto& s = State();
    if (s.attached) return;
    s.attached = true;
    Engine::TweenPhase().Add([] { StepAll(); });
}

std::uint64_t AnimationClock::Add(const Lifetime& owner, std::function<void()> step) {
    Attach();
    auto& s = State();
    s.steppers.push_back({++s.lastId, owner.Token(), std::move(step)});
    return s.lastId;
}

void AnimationClock::Remove(std::uint64_t id) {
    for (auto& e : State().steppers)
        if (e.id == id) e.removed = true;
}
