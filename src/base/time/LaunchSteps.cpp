/*
 * Keeps up to 256 named time points in one process-wide list, guarded by a single mutex.
 */
#include "base/time/LaunchSteps.h"

#include <mutex>

namespace launch_steps {

namespace {
constexpr std::size_t maxSteps = 256;
std::mutex lock;
std::vector<Step>& Steps() {
    static std::vector<Step> steps;
    return steps;
}
} // namespace

void Mark(std::string_view name) {
    // Read before locking, so waiting for the mutex does not delay the recorded moment.
    auto at = Clock::now();
    std::lock_guard guard(lock);
    auto& steps = Steps();
    if (steps.size() < maxSteps) steps.push_back({std::string(name), at});
}

std::vector<Step> All() {
    std::lock_guard guard(lock);
    return Steps();
}

void Clear() {
    std::lock_guard guard(lock);
    Steps().clear();
}

} // namespace launch_steps
