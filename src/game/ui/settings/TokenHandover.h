#pragma once
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

/// Carries the installation token from the thread that completes its request to the main thread. The
/// continuation may run on any thread and holds the handover only weakly, so a result that arrives after the
/// screen is gone is dropped. A cancelled or failed request hands over the empty token, so that nothing waits
/// for ever.
class TokenHandover {
public:
    struct Outcome {
        bool isCanceled = false;
        bool isFaulted = false;
        bool isCompleted = false;
        std::string result;
    };

    /// The request's continuation; callable from any thread, any number of times (the last outcome wins).
    std::function<void(Outcome)> Continuation() const;
    /// On the main thread: the outcome once the request has ended, taken once.
    std::optional<Outcome> TryTake();
    /// The token an outcome grants: its result only for a completed request that was neither cancelled nor faulted.
    static std::string TokenOf(const Outcome& outcome);

private:
    struct Slot {
        std::mutex lock;
        std::optional<Outcome> outcome;
    };
    std::shared_ptr<Slot> slot = std::make_shared<Slot>();
};
