#pragma once
#include <chrono>
#include <string>
#include <string_view>
#include <vector>

/// The moments a launch passes on its way to the first scene's first drawn frame, for the bench's timeline of it.
/// Any thread may mark; a mark costs a lock and a short copy. The list stops growing at a few hundred marks, so
/// a long run that keeps marking holds nothing more.
namespace launch_steps {

using Clock = std::chrono::steady_clock;

struct Step {
    std::string name;
    Clock::time_point at;
};

void Mark(std::string_view name);
/// The marks so far, in the order they were made.
std::vector<Step> All();
/// Forgets every mark: a launch that starts again in the same process begins a new timeline.
void Clear();

} // namespace launch_steps
