/*
 * Keeps calls with their due times in one list, which Poll empties of whatever has come due.
 */
#include "local/services/Deferred.h"

namespace local {

void Deferred::After(Clock::duration delay, std::function<void()> call) {
    calls.push_back({Clock::now() + delay, std::move(call)});
}

Deferred::Clock::duration Deferred::DelayOf(const platform::ServiceMode& mode) {
    if (mode.kind != platform::ServiceMode::Kind::Late) return {};
    return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(mode.delaySeconds));
}

void Deferred::Poll() {
    auto now = Clock::now();
    // Due calls leave the list before any runs, because a running call may add to the list being
    // walked.
    std::vector<Call> due;
    std::erase_if(calls, [&](Call& call) {
        if (call.due > now) return false;
        due.push_back(std::move(call));
        return true;
    });
    for (auto& call : due)
        call.call();
}

} // namespace local
