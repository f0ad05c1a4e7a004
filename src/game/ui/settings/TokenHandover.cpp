/*
 * Passes a request's outcome between threads through one slot, which both sides touch under its
 * lock.
 */
#include "game/ui/settings/TokenHandover.h"

std::function<void(TokenHandover::Outcome)> TokenHandover::Continuation() const {
    std::weak_ptr<Slot> weak = slot;
    return [weak](Outcome outcome) {
        auto held = weak.lock();
        if (!held) return;
        std::lock_guard guard(held->lock);
        held->outcome = std::move(outcome);
    };
}

std::optional<TokenHandover::Outcome> TokenHandover::TryTake() {
    std::lock_guard guard(slot->lock);
    auto taken = std::move(slot->outcome);
    // A moved-from optional still counts as filled, so without the reset the next call would
    // return a second, hollow outcome.
    slot->outcome.reset();
    return taken;
}

std::string TokenHandover::TokenOf(const Outcome& outcome) {
    if (outcome.isCanceled || outcome.isFaulted || !outcome.isCompleted) return {};
    return outcome.result;
}
