// A kitchen level's frames as each of several plays logged them, and what the plays show together: whether they
// stepped the same frames, and each drawn frame's least processor time over them.
#pragma once
#include <cstddef>
#include <filesystem>
#include <vector>

namespace game_bench {

/// One of the kitchen level's frames, as a play logged it: what the game did in it, then its times (ms).
struct LoggedFrame {
    bool drawn = false, tapped = false;
    int saves = 0;
    long draws = 0; ///< Random numbers drawn by its update.
    int objects = 0, calls = 0, vertices = 0;
    long glyphs = 0, pages = 0; ///< Glyphs rasterised and atlas pages drawn for the first time.
    double work = 0;            ///< The frame thread's processor time on it (see Game::FrameTimes).
    double frame = 0, update = 0, saving = 0, drawing = 0, rasterising = 0;
    long faults = 0, updateFaults = 0; ///< Minor page faults of the frame's work, and of its update.
    double kernel = 0;                 ///< Of the work: the time spent in the kernel.
};
/// Whether two plays' frames did the same: the same taps, saves, random draws, objects, draw calls, vertices and pages
/// first drawn. The glyphs rasterised may differ: those queued ahead are rasterised a few a frame within a time
/// budget, so a slower moment moves some of them to the next frames (and one drawn before its turn is rasterised as
/// it is drawn), the same work falling on other frames.
bool SameSteps(const LoggedFrame& a, const LoggedFrame& b);
/// The drawn frames' least times over the plays, frame by frame: the whole frame's and its thread's own.
struct LeastOverPlays {
    bool sameFrames = true;             ///< Every play stepped as many frames, each doing the same as in the others.
    std::size_t frames = 0;             ///< The frames compared: the shortest play's.
    std::vector<std::size_t> differing; ///< The first frames that differ between plays.
    std::size_t otherGlyphs = 0;        ///< Frames whose glyphs rasterised differ between plays.
    std::vector<std::size_t> drawn;     ///< The drawn frames' indices, and their least times:
    std::vector<double> frame;          ///< the whole frame, its update, drawing and the rasteriser's wait;
    std::vector<double> work;           ///< the frame thread's processor time.
};
LeastOverPlays Least(const std::vector<std::vector<LoggedFrame>>& plays);
/// One frame a line, as `ReadFrameLog` reads it back.
void WriteFrameLog(const std::filesystem::path& path, const std::vector<LoggedFrame>& frames);
std::vector<LoggedFrame> ReadFrameLog(const std::filesystem::path& path);

} // namespace game_bench
