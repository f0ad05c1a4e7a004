/*
 * Compares the kitchen level's frames logged by several plays and carries those logs through text
 * files. Each play's frames are written one a line and read back in the same field order, then
 * reduced to each drawn frame's least times. Steps are checked against the first play's, so
 * agreeing with it means agreeing with each other.
 */
#include "bench/FramePlays.h"

#include <algorithm>
#include <fstream>
#include <limits>
#include <stdexcept>

namespace game_bench {

bool SameSteps(const LoggedFrame& a, const LoggedFrame& b) {
    return a.drawn == b.drawn && a.tapped == b.tapped && a.saves == b.saves && a.draws == b.draws &&
           a.objects == b.objects && a.calls == b.calls && a.vertices == b.vertices && a.pages == b.pages;
}

LeastOverPlays Least(const std::vector<std::vector<LoggedFrame>>& plays) {
    LeastOverPlays least;
    if (plays.empty()) return least;
    least.frames = plays.front().size();
    for (const auto& play : plays)
        if (play.size() != least.frames) {
            // The shortest length bounds the loop below, keeping `play[i]` in range: plays of 900,
            // 880 and 900 frames compare 880.
            least.sameFrames = false;
            least.frames = std::min(least.frames, play.size());
        }
    for (std::size_t i = 0; i < least.frames; ++i) {
        bool same = true, glyphs = true;
        for (const auto& play : plays) {
            same = same && SameSteps(play[i], plays.front()[i]);
            glyphs = glyphs && play[i].glyphs == plays.front()[i].glyphs;
        }
        if (!glyphs) ++least.otherGlyphs;
        if (!same) {
            least.sameFrames = false;
            // Only the first five indices are kept, so the list's size is no count of differing
            // frames.
            if (least.differing.size() < 5) least.differing.push_back(i);
        }
        if (!plays.front()[i].drawn) continue;
        // The two minima are independent: (frame 5, work 1) and (frame 3, work 2) give 3 and 1.
        double frame = std::numeric_limits<double>::infinity(), work = frame;
        for (const auto& play : plays) {
            frame = std::min(frame, play[i].frame);
            work = std::min(work, play[i].work);
        }
        // The three lists grow together: entry k of the times belongs to level frame `drawn[k]`,
        // not k.
        least.drawn.push_back(i);
        least.frame.push_back(frame);
        least.work.push_back(work);
    }
    return least;
}

void WriteFrameLog(const std::filesystem::path& path, const std::vector<LoggedFrame>& frames) {
    std::ofstream log(path);
    for (const auto& x : frames)
        log << x.drawn << ' ' << x.tapped << ' ' << x.saves << ' ' << x.draws << ' ' << x.objects << ' ' << x.calls
            << ' ' << x.vertices << ' ' << x.glyphs << ' ' << x.pages << ' ' << x.work << ' ' << x.frame << ' '
            << x.update << ' ' << x.saving << ' ' << x.drawing << ' ' << x.rasterising << ' ' << x.faults << ' '
            << x.updateFaults << ' ' << x.kernel << '\n';
    if (!log) throw std::runtime_error("can't write the frames' log " + path.string());
}

std::vector<LoggedFrame> ReadFrameLog(const std::filesystem::path& path) {
    std::vector<LoggedFrame> frames;
    std::ifstream in(path);
    LoggedFrame x;
    // A missing file gives no frames, and an incomplete last record is dropped.
    while (in >> x.drawn >> x.tapped >> x.saves >> x.draws >> x.objects >> x.calls >> x.vertices >> x.glyphs >>
           x.pages >> x.work >> x.frame >> x.update >> x.saving >> x.drawing >> x.rasterising >> x.faults >>
           x.updateFaults >> x.kernel)
        frames.push_back(x);
    return frames;
}

} // namespace game_bench
