#pragma once
#include "platform/services/ServiceControl.h"

#include <chrono>
#include <functional>
#include <vector>

namespace local {

/// Calls that a local service makes in a later frame: each runs inside the first Poll at or after its due time,
/// in the order they were queued. A call may queue further calls; those wait for a later Poll.
class Deferred {
public:
    using Clock = std::chrono::steady_clock;

    void After(Clock::duration delay, std::function<void()> call);
    void Next(std::function<void()> call) { After({}, std::move(call)); }
    /// The delay of a Late mode, zero for the others.
    static Clock::duration DelayOf(const platform::ServiceMode& mode);
    void Poll();
    bool Empty() const { return calls.empty(); }

private:
    struct Call {
        Clock::time_point due;
        std::function<void()> call;
    };
    std::vector<Call> calls;
};

} // namespace local
