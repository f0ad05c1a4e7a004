/*
 * Keeps the list of running tweens, advances them once per step and offers bulk control by id, by
 * target or over all. Start adds a node to the list, Step moves it by its clock, and killed,
 * nested or ownerless nodes are removed at the end of a step. Both the bulk calls and the step
 * walk a copy of the list, since callbacks may start or kill tweens meanwhile.
 */
#include "engine/animation/tween/Tweens.h"

#include "base/Errors.h"
#include "engine/animation/AnimationClock.h"
#include "engine/animation/tween/TweenNode.h"
#include "engine/core/Time.h"

#include <vector>

namespace {
std::vector<std::shared_ptr<tween_detail::Node>>& Running() {
    static std::vector<std::shared_ptr<tween_detail::Node>> running;
    return running;
}

// Nodes stay listed until the next step removes them, so the bulk calls must filter out dead ones
// themselves.
bool Live(const tween_detail::Node& n) {
    return !n.killed && !n.nested && !n.OwnerGone();
}

template <class Match, class Act>
int ForEach(Match match, Act act) {
    // The copy holds a reference to each node and isn't disturbed when a callback starts a tween.
    // Live is tested as each node's turn comes, so one killed by an earlier action is neither
    // touched nor counted.
    auto snapshot = Running();
    int count = 0;
    for (auto& n : snapshot)
        if (Live(*n) && match(*n)) {
            ++count;
            act(*n);
        }
    return count;
}

auto ById(std::string_view id) {
    // A tween without an id never matches, not even a search for an empty id. The lambda keeps
    // only a view, so the text must outlive the call.
    return [id](const tween_detail::Node& n) { return !n.id.empty() && n.id == id; };
}
auto ByTarget(const Lifetime& target) {
    // Only the address is compared; the target is never read.
    return [t = static_cast<const void*>(&target)](const tween_detail::Node& n) { return n.target == t; };
}
} // namespace

void Tweens::SetDefaultUnscaled(bool unscaled) {
    tween_detail::defaultClock = unscaled ? TweenTime::Unscaled : TweenTime::Game;
}

bool Tweens::DefaultUnscaled() {
    return tween_detail::defaultClock == TweenTime::Unscaled;
}

void Tweens::Start(std::shared_ptr<tween_detail::Node> node) {
    AnimationClock::Attach();
    Running().push_back(std::move(node));
}

namespace {
/// The running tweens as a step found them, in storage kept from step to step, so that a step allocates only while
/// the most tweens running so far grows; emptied as the step ends, so that it holds none of them after. A step made
/// within a step (from a tween's callback) takes storage of its own.
class StepSnapshot {
public:
    // Both initialisers must read held before the body sets it, or the outermost step would take
    // itself for an inner one.
    StepSnapshot() : list(held ? own : kept), outer(!held) {
        held = true;
        list.assign(Running().begin(), Running().end());
    }
    ~StepSnapshot() {
        // Clearing lets go of the nodes but keeps the capacity for the next step.
        list.clear();
        if (outer) held = false;
    }
    StepSnapshot(const StepSnapshot&) = delete;
    StepSnapshot& operator=(const StepSnapshot&) = delete;
    const std::vector<std::shared_ptr<tween_detail::Node>>& List() const { return list; }

private:
    static inline std::vector<std::shared_ptr<tween_detail::Node>> kept;
    static inline bool held = false;
    std::vector<std::shared_ptr<tween_detail::Node>> own;
    std::vector<std::shared_ptr<tween_detail::Node>>& list;
    bool outer;
};
} // namespace

void Tweens::Step() {
    StepSnapshot snapshot;
    for (auto& n : snapshot.List()) {
        // Checked here and not when the copy was made, because a callback earlier in this step may
        // have killed or nested the node.
        if (n->killed || n->nested) continue;
        if (n->OwnerGone()) {
            n->killed = true;
            continue;
        }
        if (!n->playing || n->complete) continue;
        // A frame of 0.02 seconds at time scale 0.5 advances the tween by 0.01.
        float dt = (n->clock == TweenTime::Unscaled ? Time::UnscaledDeltaTime() : Time::DeltaTime()) * n->timeScale;
        try {
            n->Advance(dt);
        } catch (...) {
            LogCurrentException("Tween");
            // A tween that throws is logged and ended, so the others still advance and it doesn't
            // throw again next frame.
            n->killed = true;
        }
        // With autoKill off, a completed tween stays listed and can be restarted.
        if (n->complete && n->autoKill && !n->killed) n->Kill(false);
    }
    // Removal waits until the walk is over and works on the real list, so tweens started during
    // the step are kept for the next one.
    std::erase_if(Running(), [](const std::shared_ptr<tween_detail::Node>& n) {
        return n->killed || n->nested || n->OwnerGone();
    });
}

int Tweens::Kill(std::string_view id, bool complete) {
    return ForEach(ById(id), [complete](tween_detail::Node& n) { n.Kill(complete); });
}
int Tweens::Kill(const Lifetime& target, bool complete) {
    return ForEach(ByTarget(target), [complete](tween_detail::Node& n) { n.Kill(complete); });
}
int Tweens::Complete(std::string_view id) {
    return ForEach(ById(id), [](tween_detail::Node& n) {
        n.Complete();
        // Step passes over completed tweens before it reaches its own autoKill test, so the kill
        // has to happen here.
        if (n.autoKill) n.Kill(false);
    });
}
int Tweens::Complete(const Lifetime& target) {
    return ForEach(ByTarget(target), [](tween_detail::Node& n) {
        n.Complete();
        if (n.autoKill) n.Kill(false);
    });
}
int Tweens::Pause(std::string_view id) {
    return ForEach(ById(id), [](tween_detail::Node& n) { n.playing = false; });
}
int Tweens::Pause(const Lifetime& target) {
    return ForEach(ByTarget(target), [](tween_detail::Node& n) { n.playing = false; });
}
int Tweens::Play(std::string_view id) {
    return ForEach(ById(id), [](tween_detail::Node& n) { n.playing = true; });
}
int Tweens::Play(const Lifetime& target) {
    return ForEach(ByTarget(target), [](tween_detail::Node& n) { n.playing = true; });
}
int Tweens::Restart(std::string_view id) {
    return ForEach(ById(id), [](tween_detail::Node& n) { n.Restart(); });
}
int Tweens::Restart(const Lifetime& target) {
    return ForEach(ByTarget(target), [](tween_detail::Node& n) { n.Restart(); });
}
bool Tweens::IsTweening(std::string_view id) {
    // The empty action leaves only the counting; paused tweens count too.
    return ForEach(ById(id), [](tween_detail::Node&) {}) > 0;
}
bool Tweens::IsTweening(const Lifetime& target) {
    return ForEach(ByTarget(target), [](tween_detail::Node&) {}) > 0;
}
int Tweens::KillAll(bool complete) {
    return ForEach([](const tween_detail::Node&) { return true; },
                   [complete](tween_detail::Node& n) { n.Kill(complete); });
}
int Tweens::PauseAll() {
    return ForEach([](const tween_detail::Node&) { return true; }, [](tween_detail::Node& n) { n.playing = false; });
}
int Tweens::PlayAll() {
    return ForEach([](const tween_detail::Node&) { return true; }, [](tween_detail::Node& n) { n.playing = true; });
}
int Tweens::Count() {
    return ForEach([](const tween_detail::Node&) { return true; }, [](tween_detail::Node&) {});
}
