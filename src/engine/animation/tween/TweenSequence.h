#pragma once
#include "engine/animation/tween/Tween.h"

#include <vector>

namespace tween_detail {
/// Children placed on a time line, and callbacks at given times.
class SequenceNode final : public Node {
public:
    struct Entry {
        float start = 0;
        std::shared_ptr<Node> child;
        std::function<void()> callback;
    };
    std::vector<Entry> entries;
    float lastStart = 0;
    float lastLocal = -1;

    void Place(float start, std::shared_ptr<Node> child);
    void PlaceCallback(float at, std::function<void()> callback);

protected:
    void Apply(float fraction, int loop) override;
    void Rewind() override;

private:
    void Keep(Entry e);
    void Touch(Entry& e, float from, float to, bool forward);
};
} // namespace tween_detail

/// Tweens and callbacks on one time line, itself a tween (loops, delay, ease of its time,
/// callbacks, ids). Placing a tween takes it out of the runner: the sequence plays it.
class TweenSequence : public Tween {
public:
    /// A new, playing, empty sequence; fill it in the same frame.
    static TweenSequence Create();
    /// Owned by `owner`: it ends with it.
    static TweenSequence Create(const Lifetime& owner);

    /// After everything placed so far.
    TweenSequence& Append(Tween tween);
    /// At the start of the last appended or inserted tween.
    TweenSequence& Join(Tween tween);
    /// At `time` seconds from the start.
    TweenSequence& Insert(float time, Tween tween);
    TweenSequence& AppendInterval(float seconds);
    TweenSequence& AppendCallback(std::function<void()> callback);
    TweenSequence& InsertCallback(float time, std::function<void()> callback);

private:
    explicit TweenSequence(std::shared_ptr<tween_detail::SequenceNode> node);
    tween_detail::SequenceNode& Seq() const;
};
