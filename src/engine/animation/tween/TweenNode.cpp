/*
 * Moves a tween along its time line and fires its callbacks. Advance uses up the delay and passes
 * the rest to Goto, which reads the start values once, plays the ends of the loops it crosses,
 * shows the new state and then reports update and completion. Goto, Restart, Kill and an endless
 * Complete raise `generation`, so a Goto interrupted by its own callback notices and stops.
 */
#include "engine/animation/tween/TweenNode.h"

#include <algorithm>
#include <cmath>

namespace tween_detail {

namespace {
/// Loops crossed in one step beyond this are skipped: a tiny looping tween after a long frame.
constexpr int MaxLoopsPerStep = 64;
} // namespace

int Node::CompletedLoops() const {
    if (duration <= 0) return complete ? std::max(loops, 1) : 0;
    return static_cast<int>(std::floor(elapsed / duration));
}

float Node::Eased(float fraction) const {
    // The fraction is stretched over the curve's own length: 0.5 on a curve of length 2 reads it
    // at 1.
    if (curve) return curve->Evaluate(fraction * (curve->Duration() > 0 ? curve->Duration() : 1));
    return Evaluate(ease, fraction, overshoot);
}

bool Node::Fire(const std::function<void()>& f, std::uint32_t gen) {
    if (f) f();
    return !killed && generation == gen;
}

void Node::ApplyCycle(int loop, float fraction) {
    // Odd yoyo loops are mirrored before easing: loop 1 at 0.25 shows 0.75.
    bool backwards = loopType == LoopType::Yoyo && loop % 2 == 1;
    Apply(backwards ? 1 - fraction : fraction, loopType == LoopType::Incremental ? loop : 0);
}

void Node::Advance(float seconds) {
    if (delayElapsed < delay) {
        delayElapsed += seconds;
        if (delayElapsed < delay) return;
        // Time beyond the delay is not lost: delay 0.5, 0.4 waited and a step of 0.3 leave 0.2 to
        // play.
        seconds = delayElapsed - delay;
        delayElapsed = delay;
    }
    Goto(elapsed + seconds);
}

void Node::Goto(float time) {
    if (killed) return;
    std::uint32_t gen = ++generation;
    if (!begun) {
        begun = true;
        Begin();
    }
    if (!started) {
        started = true;
        if (!Fire(onStart, gen)) return;
    }
    float total = FullDuration();
    time = std::clamp(time, 0.0f, total);
    if (time < total) complete = false;

    if (duration <= 0) {
        Apply(1, 0);
    } else {
        auto split = [&](float t, int& loop, float& fraction) {
            loop = static_cast<int>(std::floor(t / duration));
            fraction = t / duration - static_cast<float>(loop);
            // The exact end belongs to the last loop: with duration 2 and 3 loops, time 6 would
            // otherwise be loop 3 at 0, which shows the start.
            if (loops >= 0 && t >= total) {
                loop = loops - 1;
                fraction = 1;
            }
        };
        int fromLoop = 0, toLoop = 0;
        float fromFraction = 0, toFraction = 0;
        split(elapsed, fromLoop, fromFraction);
        split(time, toLoop, toFraction);
        if (toLoop > fromLoop) {
            int firstLoop = std::max(fromLoop, toLoop - MaxLoopsPerStep);
            for (int loop = firstLoop; loop < toLoop; ++loop) {
                ApplyCycle(loop, 1);
                // Returns before `elapsed` is written, so the time set by a callback's own Goto or
                // Restart stands.
                if (killed || generation != gen) return;
                if (!Fire(onStepComplete, gen)) return;
                if (loopType != LoopType::Yoyo) Rewind();
            }
        } else if (toLoop < fromLoop && loopType != LoopType::Yoyo) {
            Rewind();
        }
        ApplyCycle(toLoop, toFraction);
        if (killed || generation != gen) return;
    }
    elapsed = time;
    if (!Fire(onUpdate, gen)) return;
    if (time >= total && !complete) {
        complete = true;
        // The last loop's step fires here, as the crossing loop above stops short of it.
        // `complete` keeps a second move to the end from firing again.
        if (duration > 0 && !Fire(onStepComplete, gen)) return;
        Fire(onComplete, gen);
    }
}

void Node::Restart() {
    if (killed) return;
    ++generation;
    Rewind();
    elapsed = 0;
    delayElapsed = 0;
    complete = false;
    playing = true;
    // Start values are kept, not read again; before Begin there are none to show.
    if (begun && duration > 0) ApplyCycle(0, 0);
}

void Node::Complete() {
    if (killed || complete) return;
    if (loops >= 0) {
        Goto(FullDuration());
        return;
    }
    // An endless tween completes at the end of its current loop.
    std::uint32_t gen = ++generation;
    if (!begun) {
        begun = true;
        Begin();
    }
    // A yoyo tween in an odd loop therefore finishes at its start value.
    ApplyCycle(CompletedLoops(), 1);
    complete = true;
    playing = false;
    Fire(onComplete, gen);
}

void Node::Kill(bool completeFirst) {
    if (killed) return;
    if (completeFirst && !OwnerGone()) Complete();
    // The completion callback may itself have killed the tween.
    if (killed) return;
    killed = true;
    ++generation;
    if (onKill && !OwnerGone()) onKill();
}

} // namespace tween_detail
