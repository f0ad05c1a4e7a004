// The kitchen level's frames over several plays, each in a process of its own: a seeded play steps the same frames
// with the same taps, saves and drawing each time, so a frame's least time over the plays, the whole frame's by the
// wall clock and its thread's own processor time, is what the game does in it, the machine's noise, which falls on
// other frames in each play, left out.
#include "bench/GameBenchParts.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace game_bench {

namespace {

std::string Steps(const LoggedFrame& x) {
    char b[160];
    std::snprintf(b, sizeof b, "tap %d, saves %d, draws %ld, objects %d, calls %d, vertices %d, glyphs %ld, pages %ld",
                  x.tapped ? 1 : 0, x.saves, x.draws, x.objects, x.calls, x.vertices, x.glyphs, x.pages);
    return b;
}

} // namespace

std::optional<Figures> FramesOverPlays(const Settings& s) {
    std::string temp = (std::filesystem::temp_directory_path() / "pantrova-bench-plays-XXXXXX").string();
    if (!mkdtemp(temp.data())) return std::nullopt;
    std::filesystem::path folder = temp;
    std::optional<Figures> first;
    std::vector<std::vector<LoggedFrame>> plays;
    for (int p = 0; p < s.plays; ++p) {
        auto log = folder / ("play" + std::to_string(p + 1));
        auto figures = InChild("the hub and kitchen frames", [&] { return Frames(s, log); });
        if (!figures) break;
        if (!first) first = figures;
        (*first)["play" + std::to_string(p + 1) + "_work_longest_ms"] = (*figures)["level_work_longest_ms"];
        (*first)["play" + std::to_string(p + 1) + "_work_median_ms"] = (*figures)["level_work_median_ms"];
        (*first)["play" + std::to_string(p + 1) + "_longest_ms"] = (*figures)["level_longest_ms"];
        (*first)["play" + std::to_string(p + 1) + "_median_ms"] = (*figures)["level_median_ms"];
        plays.push_back(ReadFrameLog(log));
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    if (!first || static_cast<int>(plays.size()) < s.plays) return std::nullopt;
    auto& f = *first;
    f["plays"] = s.plays;
    auto least = Least(plays);
    f["plays_same_frames"] = least.sameFrames ? 1 : 0;
    f["plays_frames"] = static_cast<double>(least.frames);
    f["plays_other_glyphs"] = static_cast<double>(least.otherGlyphs);
    for (std::size_t i : least.differing) {
        std::fprintf(stderr, "the plays differ in frame %zu of the level:\n", i);
        for (std::size_t p = 0; p < plays.size(); ++p)
            std::fprintf(stderr, "  play %zu: %s\n", p + 1, Steps(plays[p][i]).c_str());
    }
    // Plays that stepped other frames do not show what the game did frame by frame: the figure stays one play's.
    if (!least.sameFrames || least.work.empty()) return first;
    f["level_frame_median_ms"] = Median(least.frame);
    f["level_frame_longest_ms"] = *std::max_element(least.frame.begin(), least.frame.end());
    f["level_work_median_ms"] = Median(least.work);
    f["level_work_longest_ms"] = *std::max_element(least.work.begin(), least.work.end());
    // The five longest frames by each measure, each with the parts of the play in which it took least.
    auto longest = [&](const std::vector<double>& times, double LoggedFrame::* time, const char* measure) {
        std::vector<std::size_t> order(times.size());
        for (std::size_t k = 0; k < order.size(); ++k)
            order[k] = k;
        std::size_t shown = std::min<std::size_t>(5, order.size());
        std::partial_sort(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(shown), order.end(),
                          [&](std::size_t a, std::size_t b) { return times[a] > times[b]; });
        for (std::size_t k = 0; k < shown; ++k) {
            std::size_t i = least.drawn[order[k]];
            const LoggedFrame* best = &plays.front()[i];
            for (const auto& play : plays)
                if (play[i].*time < (*best).*time) best = &play[i];
            std::fprintf(stderr,
                         "longest frame over the plays %zu, %s: frame %zu of %zu, %.2f ms at least (plays:", k + 1,
                         measure, i, least.frames, times[order[k]]);
            for (const auto& play : plays)
                std::fprintf(stderr, " %.2f", play[i].*time);
            std::fprintf(stderr,
                         "): the whole frame %.2f, its thread's own %.2f, update %.2f (saves %.2f), drawing %.2f (the "
                         "rasteriser %.2f); %ld page faults (the update's %ld), %.2f ms in the kernel; %s (glyphs in "
                         "each play:",
                         best->frame, best->work, best->update, best->saving, best->drawing, best->rasterising,
                         best->faults, best->updateFaults, best->kernel, Steps(*best).c_str());
            for (const auto& play : plays)
                std::fprintf(stderr, " %ld", play[i].glyphs);
            std::fprintf(stderr, ")\n");
        }
    };
    longest(least.frame, &LoggedFrame::frame, "the whole frame");
    longest(least.work, &LoggedFrame::work, "its thread's own time");
    return first;
}

} // namespace game_bench
