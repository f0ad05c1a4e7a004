/*
 * Plays child tweens and callbacks from one local time. The builder methods place entries sorted
 * by start and lengthen `duration`; Apply turns a cycle fraction into local time and has Touch
 * bring each entry from the previous time, `lastLocal`, to the new one. Children are driven
 * straight through Goto, so their own delay, pause and time scale play no part.
 */
#include "engine/animation/tween/TweenSequence.h"

#include "base/Errors.h"
#include "engine/animation/tween/Tweens.h"

#include <algorithm>

namespace tween_detail {

void SequenceNode::Place(float start, std::shared_ptr<Node> child) {
    if (child->nested) throw InvalidOperationError("A tween can be placed in one sequence only");
    // An endless child would make the sequence's duration infinite.
    if (child->loops < 0) child->loops = 1;
    child->nested = true;
    // The delay becomes part of the start: placed at 1 with delay 0.5, the child starts at 1.5,
    // and a following Join lines up with 1.5.
    start = std::max(0.0f, start) + child->delay;
    child->delay = 0;
    lastStart = start;
    duration = std::max(duration, start + child->FullDuration());
    Keep({start, std::move(child), {}});
}

void SequenceNode::Keep(Entry e) {
    // Sorted by start; equal starts keep the order they were placed in.
    auto at = std::upper_bound(entries.begin(), entries.end(), e.start,
                               [](float start, const Entry& x) { return start < x.start; });
    entries.insert(at, std::move(e));
}

void SequenceNode::PlaceCallback(float at, std::function<void()> callback) {
    at = std::max(0.0f, at);
    duration = std::max(duration, at);
    Keep({at, nullptr, std::move(callback)});
}

void SequenceNode::Touch(Entry& e, float from, float to, bool forward) {
    if (e.callback) {
        // One end of the step is left out so that a callback fires once per pass: at 0.5 it fires
        // in the step 0.4 to 0.5, not in 0.5 to 0.6.
        bool crossed = forward ? (e.start > from && e.start <= to) : (e.start >= to && e.start < from);
        if (crossed) e.callback();
        return;
    }
    // A child whose target is gone is skipped; the rest of the sequence plays on.
    if (e.child->OwnerGone()) return;
    float length = e.child->FullDuration();
    float lo = std::min(from, to), hi = std::max(from, to);
    if (e.start + length < lo || e.start > hi) return;
    if (!forward && !e.child->begun) return;
    // Clamping lands a passed child exactly on its end: start 1, length 0.5 and a step to 1.8 give
    // 0.5.
    e.child->Goto(std::clamp(to - e.start, 0.0f, length));
}

void SequenceNode::Apply(float fraction, int) {
    float to = fraction * duration;
    float from = lastLocal;
    bool forward = to >= from;
    lastLocal = to;
    std::uint32_t gen = generation;
    std::size_t n = entries.size();
    for (std::size_t k = 0; k < n && k < entries.size(); ++k) {
        // Backwards the entries run last to first, undoing later children before earlier ones.
        Touch(entries[forward ? k : n - 1 - k], from, to, forward);
        if (killed || generation != gen) return;
    }
}

void SequenceNode::Rewind() {
    // Last to first, so the earliest child has the final word: after 0 to 5 and then 5 to 9 on one
    // value, it ends at 0.
    for (auto it = entries.rbegin(); it != entries.rend(); ++it)
        if (it->child && it->child->begun) {
            it->child->Goto(0);
            it->child->started = true;
        }
    // Below zero, so that callbacks at time 0 count as crossed again in the next loop.
    lastLocal = -1;
}

} // namespace tween_detail

TweenSequence::TweenSequence(std::shared_ptr<tween_detail::SequenceNode> node) : Tween(std::move(node)) {}

TweenSequence TweenSequence::Create() {
    auto node = std::make_shared<tween_detail::SequenceNode>();
    node->ease = Ease::Linear;
    TweenSequence s(node);
    Tweens::Start(node);
    return s;
}

TweenSequence TweenSequence::Create(const Lifetime& owner) {
    TweenSequence s = Create();
    s.Node().owner = owner.Token();
    s.Node().owned = true;
    s.Node().target = &owner;
    return s;
}

tween_detail::SequenceNode& TweenSequence::Seq() const {
    return static_cast<tween_detail::SequenceNode&>(Node());
}

TweenSequence& TweenSequence::Append(Tween tween) {
    Seq().Place(Seq().duration, tween.Shared());
    return *this;
}
TweenSequence& TweenSequence::Join(Tween tween) {
    Seq().Place(Seq().lastStart, tween.Shared());
    return *this;
}
TweenSequence& TweenSequence::Insert(float time, Tween tween) {
    Seq().Place(time, tween.Shared());
    return *this;
}
TweenSequence& TweenSequence::AppendInterval(float seconds) {
    // Adds no entry and leaves `lastStart` alone, so a Join after the interval still lines up with
    // the tween before it.
    Seq().duration += std::max(0.0f, seconds);
    return *this;
}
TweenSequence& TweenSequence::AppendCallback(std::function<void()> callback) {
    Seq().PlaceCallback(Seq().duration, std::move(callback));
    return *this;
}
TweenSequence& TweenSequence::InsertCallback(float time, std::function<void()> callback) {
    Seq().PlaceCallback(time, std::move(callback));
    return *this;
}
