// pantrova-game-bench: the game's speed against floors measured in the same run, as a table of figures, bars and
// verdicts. Each measurement runs in a process of its own (the floors too), so that none inherits another's memory,
// windows or caches:
//   - a bare window's first frame, and its memory;
//   - the bare OpenGL ES loop: 300 sprites on a background, at the game's size;
//   - a returning player's launch: to the first frame that draws the hub under the fading loading overlay, and on
//     to the first drawn frame whose hub takes a tap, a frame or two after the fade's end;
//   - the hub of a player far into the game (every feature unlocked and badged) and the busiest kitchen, the last
//     level of the last cuisine, played by autoplay: frames drawn, and frames built without the rasteriser (the hub's
//     in a run of their own, the kitchen's taking turns with drawn ones); their draw calls, the longest frame (by each
//     frame's least time over three plays of the level that step the same frames), the flushes to disk the drawing
//     thread made, the memory;
//   - the peak memory of the first world's hub (a player at its last cuisine), and of every cuisine's first and last
//     level;
//   - many levels in one process, played without drawing: their speed against real time, and memory, live objects
//     and the listeners of every kind of event after half of them and after all of them.
//   - under callgrind, the instructions of the hub's and the kitchen's frames built without the rasteriser and of a
//     launch, which repeat however busy the machine is.
// Exits 1 when a figure misses its bar. `--launch RUNS` measures only the launch and its floor, RUNS times, and
// prints each run's timeline: the steps the launch marked on its way to the interactive hub.
#include "bench/GameBenchParts.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace {

using namespace game_bench;

void Row(const std::string& what, const std::string& figure, const std::string& bar, std::optional<bool> holds) {
    std::printf("%-56s %18s   %-36s %s\n", what.c_str(), figure.c_str(), bar.c_str(),
                !holds ? "" : (*holds ? "holds" : "MISSED"));
}
std::string Fixed(double v, const char* unit, int digits = 2) {
    char b[64];
    std::snprintf(b, sizeof b, "%.*f%s", digits, v, unit);
    return b;
}

/// The overlay's fade ends in one frame, the hub's screen is entered in the next and takes a tap once it is drawn.
constexpr int tapFramesAfterFade = 2;

/// The launch and its floor only, measured in turn `launchOnly` times; 0 when every run holds its bar.
int LaunchRuns(const Settings& s) {
    int missed = 0;
    for (int run = 1; run <= s.launchOnly; ++run) {
        std::printf("run %d, steps of the launch:\n", run);
        auto bare = InChild("the bare window", [&] {
            RasteriseAsTheGame();
            return BareWindow(s);
        });
        auto launch = LaunchReturning(s);
        if (!bare || !launch) {
            std::printf("run %d failed\n", run);
            ++missed;
            continue;
        }
        double drawn = (*launch)["hub_drawn_ms"], floor = (*bare)["first_frame_ms"];
        int after = static_cast<int>((*launch)["frames_after_fade"]);
        bool holds = drawn <= 6 * floor && after <= tapFramesAfterFade;
        missed += holds ? 0 : 1;
        std::printf("run %d: the hub drawn under the fading overlay %.0f ms, bare window %.0f ms, bar %.0f ms; the tap "
                    "taken %d frames after the fade's end (at most %d), %.0f ms after the launch: %s (load %s)\n",
                    run, drawn, floor, 6 * floor, after, tapFramesAfterFade, (*launch)["interactive_ms"],
                    holds ? "holds" : "MISSED", Load().c_str());
    }
    return missed == 0 ? 0 : 1;
}

std::filesystem::path DefaultContent() {
    std::error_code error;
    auto bin = std::filesystem::canonical("/proc/self/exe", error).parent_path();
    return (bin / ".." / ".." / "content").lexically_normal();
}

} // namespace

int main(int argc, char** argv) {
    Settings s;
    s.content = DefaultContent();
    s.steps = std::filesystem::path(PANTROVA_SOURCE_DIR) / "tests" / "play" / "steps";
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--levels" && i + 1 < argc)
            s.levels = std::max(4, std::atoi(argv[++i]));
        else if (a == "--content" && i + 1 < argc)
            s.content = argv[++i];
        else if (a == "--launch" && i + 1 < argc)
            s.launchOnly = std::max(1, std::atoi(argv[++i]));
        else if (a == "--frames-only")
            s.framesOnly = true;
        else if (a == "--plays" && i + 1 < argc)
            s.plays = std::max(1, std::atoi(argv[++i]));
        else if (a == "--flush-in-frame")
            s.flushInFrame = true;
        else if (a == "--levels-only")
            s.levelsOnly = true;
        else if (a == "--memory-only")
            s.memoryOnly = true;
        else if (a == "--jobs" && i + 1 < argc)
            s.jobs = std::max(1, std::atoi(argv[++i]));
        else if (a == "--no-counts")
            s.counts = false;
        else if (a == "--counts-only")
            s.countsOnly = true;
        else if (a == "--count" && i + 1 < argc)
            s.count = argv[++i];
        else if (a == "--count-folder" && i + 1 < argc)
            s.countFolder = argv[++i];
        else if (a == "--count-frames" && i + 1 < argc) {
            std::string list = argv[++i];
            for (std::size_t at = 0; at < list.size();) {
                auto comma = std::min(list.find(',', at), list.size());
                int f = std::atoi(list.substr(at, comma - at).c_str());
                if (f >= 0) s.countFrames.push_back(f);
                at = comma + 1;
            }
        } else {
            std::fprintf(
                stderr,
                "usage: pantrova-game-bench [--content DIR] [--levels N (at least 4)] [--launch RUNS] "
                "[--frames-only] [--plays N] [--flush-in-frame] [--levels-only] [--memory-only] [--jobs N] "
                "[--no-counts] [--counts-only] [--count-frames N,...]\n"
                "  --launch RUNS: only the launch against its floor, RUNS times, with its steps\n"
                "  --frames-only: only the hub and kitchen frames, their figures and the longest frame's parts\n"
                "  --plays N: the kitchen level played N times (3), its longest frame by each frame's least time\n"
                "  --flush-in-frame: saves flush every file in the frame, to compare\n"
                "  --levels-only: only the many levels played in one process, their speed and what they leave\n"
                "  --memory-only: only the peak memory of the bare window, the hub and the kitchens\n"
                "  --jobs N: kitchens whose memory is measured at once (4)\n"
                "  --no-counts: no instruction counts under callgrind\n"
                "  --counts-only: only the instruction counts of the hub's and the kitchen's frames and of a launch\n"
                "  --count-frames N,...: only the instruction counts of those frames of the kitchen level (numbered "
                "as the longest frames are), each apart\n");
            return 2;
        }
    }
    if (!std::filesystem::is_directory(s.content / "atlases")) {
        std::fprintf(stderr, "pantrova-game-bench: no built data folder at %s; run make content.\n", s.content.c_str());
        return 2;
    }
    PinRasteriserThreads();
    if (!s.count.empty()) CountInProcess(s);
    bool ok = true;
    auto miss = [&](bool holds) {
        ok = ok && holds;
        return holds;
    };
    if (s.launchOnly > 0) return LaunchRuns(s);
    if (!s.countFrames.empty()) {
        if (!CanCount()) {
            std::fprintf(stderr, "pantrova-game-bench: no instruction counts: valgrind or the bench's copy without "
                                 "debug information is missing\n");
            return 1;
        }
        return CountFrames(s) ? 0 : 1;
    }
    // The instruction counts, beside the times they stand for: per frame for the frames, in all for the launch.
    const bool counting = (s.counts || s.countsOnly) && CanCount();
    if ((s.counts || s.countsOnly) && !counting)
        std::printf(
            "no instruction counts: valgrind, its headers when this was built or the bench's copy without debug "
            "information not found\n");
    auto countRow = [&](const std::optional<Figures>& count, const std::string& what) {
        if (!counting) return;
        std::string label = what == "launch" ? "  its instructions under callgrind, main thread"
                                             : "    its instructions under callgrind, per frame";
        if (!count || count->at("frames") <= 0) {
            Row(label, "failed", "", std::nullopt);
            return;
        }
        double perFrame = count->at("instructions") / count->at("frames");
        Row(label, Fixed(perFrame / 1e6, " M") + (what == "launch" ? "" : " x " + Fixed(count->at("frames"), "", 0)),
            "", std::nullopt);
    };
    if (s.countsOnly) {
        if (!counting) return 1;
        auto counts = CountAll(s);
        std::printf("%-56s %18s\n", "instructions under callgrind", "figure");
        for (const char* where : {"hub", "kitchen"}) {
            Row(std::string("CPU frame of the ") + where, "", "", std::nullopt);
            countRow(std::string(where) == "kitchen" ? counts.kitchen : counts.hub, where);
        }
        Row("the busiest level's frames without drawing", "", "", std::nullopt);
        countRow(counts.level, "level");
        Row("a returning player's launch to an interactive hub", "", "", std::nullopt);
        countRow(counts.launch, "launch");
        return counts.hub && counts.kitchen && counts.level && counts.launch ? 0 : 1;
    }
    auto longestRows = [&](Figures& f) {
        // The drawn frame whole: its update, the building of its drawing and the rasteriser's drawing of it. Over
        // several plays of the level, each frame by its least time: the plays step the same frames, so what the game
        // does in a frame repeats in each, while the machine's noise (the rasteriser's threads waiting their turn, a
        // page fault, another process) falls on other frames in each play. The frame thread's own processor time is
        // printed beneath: the rasteriser's wait and threads left out, its longest frame stands out further.
        bool overPlays = f["plays"] > 1 && f["plays_same_frames"] > 0;
        double longest = overPlays ? f["level_frame_longest_ms"] : f["level_longest_ms"];
        double median = overPlays ? f["level_frame_median_ms"] : f["level_median_ms"];
        Row(overPlays ? "longest drawn frame of the level, each frame's least of " + Fixed(f["plays"], " plays", 0)
                      : std::string("longest drawn frame of the level, taps and saves included"),
            Fixed(longest, " ms"), "<= 1.5 x median " + Fixed(median, " ms") + " = " + Fixed(1.5 * median, " ms"),
            miss(longest <= 1.5 * median));
        if (f["plays"] > 1 && !overPlays)
            Row("  the plays stepped other frames (see above): one play's", Fixed(f["plays_frames"], " frames", 0),
                "the same in every play", miss(false));
        if (overPlays)
            Row("  frames whose glyphs rasterised ahead moved between plays", Fixed(f["plays_other_glyphs"], "", 0),
                "of " + Fixed(f["plays_frames"], "", 0), std::nullopt);
        auto times = [](double longest, double median) {
            return "median " + Fixed(median, " ms") + ", " + Fixed(median > 0 ? longest / median : 0, " x");
        };
        Row("  by the frame thread's own processor time", Fixed(f["level_work_longest_ms"], " ms"),
            times(f["level_work_longest_ms"], f["level_work_median_ms"]), std::nullopt);
        for (int p = 1; p <= static_cast<int>(f["plays"]); ++p) {
            std::string play = "play" + std::to_string(p);
            Row("  play " + std::to_string(p) + " alone", Fixed(f[play + "_longest_ms"], " ms"),
                times(f[play + "_longest_ms"], f[play + "_median_ms"]), std::nullopt);
            Row("    its thread's own time", Fixed(f[play + "_work_longest_ms"], " ms"),
                times(f[play + "_work_longest_ms"], f[play + "_work_median_ms"]), std::nullopt);
        }
        Row("  play 1's longest by its thread's time: its update", Fixed(f["longest_update_ms"], " ms"), "",
            std::nullopt);
        Row("  its saves", Fixed(f["longest_saving_ms"], " ms"), "", std::nullopt);
        Row("  its drawing", Fixed(f["longest_drawing_ms"], " ms"), "", std::nullopt);
        Row("the level's longest save in a frame", Fixed(f["level_most_saving_ms"], " ms"), "", std::nullopt);
        Row("  that frame", Fixed(f["level_most_saving_frame_ms"], " ms"), "", std::nullopt);
        Row("flushes to disk on the drawing thread during the level", Fixed(f["level_flushes"], "", 0), "0",
            miss(f["level_flushes"] == 0));
    };
    auto levelRows = [&](std::optional<Figures>& levels) {
        if (!levels) {
            Row("the many levels", "failed", "", miss(false));
            return;
        }
        auto& f = *levels;
        Row("levels played without drawing, times real time", Fixed(f["speed"], " x", 0), ">= 300 x",
            miss(f["speed"] >= 300));
        std::string n = std::to_string(static_cast<int>(f["levels"]));
        std::string half = std::to_string(s.levels / 2);
        Row("  levels played to win them", Fixed(f["plays"], "", 0), "", std::nullopt);
        for (const char* what : {"memory_mb", "objects", "listeners"}) {
            double first = f[std::string("after_half_") + what], all = f[std::string("after_all_") + what];
            std::string label = std::string(what) == "memory_mb" ? "memory (MB)"
                                : std::string(what) == "objects" ? "live objects"
                                                                 : "listeners of every event";
            Row(label + " after " + n + " levels / after " + half, Fixed(all, "", 0) + " / " + Fixed(first, "", 0),
                "within 1 %", miss(all <= first * 1.01));
        }
        Row("  kinds of event whose own listeners grew past 1 %",
            Fixed(f["kinds_grown"], "", 0) + " of " + Fixed(f["kinds_compared"], "", 0), "0",
            miss(f["kinds_grown"] == 0));
        for (const auto& [key, value] : f)
            if (key.starts_with("grown_to:")) {
                std::string word = key.substr(9);
                std::printf("    grew from %.0f to %.0f: %s\n", f["grown_from:" + word], value, FromWord(word).c_str());
            }
    };
    if (s.levelsOnly) {
        std::printf("load before: %s\n", Load().c_str());
        auto levels = InChild("the many levels", [&] { return ManyLevels(s); });
        levelRows(levels);
        std::printf("load after: %s\n", Load().c_str());
        return ok ? 0 : 1;
    }
    if (s.framesOnly) {
        auto frames = FramesOverPlays(s);
        if (!frames) return 1;
        for (const auto& [key, value] : *frames)
            std::printf("  %s %.3f\n", key.c_str(), value);
        longestRows(*frames);
        return ok ? 0 : 1;
    }
    auto kitchenMemories = [&] {
        std::vector<std::function<Figures()>> kitchens;
        for (const auto& level : kitchenLevels)
            kitchens.emplace_back([&s, level] { return KitchenMemory(s, level); });
        return InChildren(kitchens, s.jobs);
    };
    auto hubRow = [&](double floorMemory, const std::optional<Figures>& hub, const std::string& what) {
        if (!hub) {
            Row(what, "failed", "", miss(false));
            return;
        }
        double above = hub->at("hub_memory_mb") - floorMemory;
        Row(what + ", above the bare window's", Fixed(above, " MB", 0), "<= 120 MB", miss(above <= 120));
    };
    auto firstWorldHubMemory = [&] {
        return InChild("the first world's hub's memory", [&] { return HubMemory(s, s.firstWorldHubLevel); });
    };
    // The hub where the bench's player stands, then the first world's, whose hub holds that world's front.
    auto memoryRows = [&](double floorMemory, std::optional<Figures>& hub, const std::optional<Figures>& firstWorldHub,
                          std::vector<std::optional<Figures>>& memories) {
        hubRow(floorMemory, hub, "peak memory on the hub");
        hubRow(floorMemory, firstWorldHub, "peak memory on the hub of " + s.firstWorldHubLevel);
        for (std::size_t i = 0; i < kitchenLevels.size(); ++i) {
            std::string what = "peak memory in " + kitchenLevels[i] + ", above the bare window's";
            auto& memory = memories[i];
            if (!memory) {
                Row(what, "failed", "", miss(false));
                continue;
            }
            double above = (*memory)["memory_mb"] - floorMemory;
            Row(what, Fixed(above, " MB", 0), "<= 120 MB", miss(above <= 120));
        }
    };
    if (s.memoryOnly) {
        auto bareWindow = InChild("the bare window", [&] { return BareWindow(s); });
        auto hub = InChild("the hub's memory", [&] { return HubMemory(s, s.hubLevel); });
        auto firstWorldHub = firstWorldHubMemory();
        auto memories = kitchenMemories();
        if (!bareWindow) {
            std::printf("the floor could not be measured\n");
            return 1;
        }
        double floorMemory = (*bareWindow)["memory_mb"];
        Row("floor: a bare window's peak memory", Fixed(floorMemory, " MB", 0), "", std::nullopt);
        memoryRows(floorMemory, hub, firstWorldHub, memories);
        return ok ? 0 : 1;
    }
    std::printf("load before: %s\n", Load().c_str());
    auto bareWindow = InChild("the bare window", [&] { return BareWindow(s); });
    auto bareSprites = InChild("the bare loop", [&] { return BareSprites(s); });
    // The launch's floor: a bare window whose rasteriser runs as the launch's does.
    auto bareLaunchWindow = InChild("the bare window", [&] {
        RasteriseAsTheGame();
        return BareWindow(s);
    });
    // The peak memories first: a measure's process is forked from the bench's, and starts out holding what the
    // bench holds then, such as the plays' frame logs read back after the frames' measure (3 to 4 MB more in each).
    auto firstWorldHub = firstWorldHubMemory();
    auto memories = kitchenMemories();
    auto launch = LaunchReturning(s);
    auto frames = FramesOverPlays(s);
    auto levels = InChild("the many levels", [&] { return ManyLevels(s); });
    Counts counts = counting ? CountAll(s) : Counts{};

    std::printf("%-56s %18s   %-36s %s\n", "at 1920x1080, off screen", "figure", "bar", "");
    if (!bareWindow || !bareSprites || !bareLaunchWindow) {
        std::printf("the floors could not be measured\n");
        return 1;
    }
    double floorFrame = (*bareSprites)["frame_ms"], floorMemory = (*bareWindow)["memory_mb"];
    const double bareFirstFrame = (*bareLaunchWindow)["first_frame_ms"];
    Row("floor: bare loop, 300 sprites on a background", Fixed(floorFrame, " ms"), "", std::nullopt);
    Row("floor: a bare window's first frame", Fixed(bareFirstFrame, " ms", 0), "", std::nullopt);
    Row("floor: a bare window's peak memory", Fixed(floorMemory, " MB", 0), "", std::nullopt);
    if (frames) {
        auto& f = *frames;
        for (const char* where : {"hub", "kitchen"}) {
            std::string w = where;
            double drawn = f[w + "_drawn_ms"], work = f[w + "_work_ms"], calls = f[w + "_draw_calls"];
            Row("drawn frame of the " + w + (w == "kitchen" ? " at its busiest" : ", every feature badged"),
                Fixed(drawn, " ms"), "<= 2 x floor = " + Fixed(2 * floorFrame, " ms"), miss(drawn <= 2 * floorFrame));
            Row("  its draw calls", Fixed(calls, "", 0), "<= 40", miss(calls <= 40));
            double bar = w == "kitchen" ? 0.25 : 0.08;
            Row("  its CPU: update, layout, hit test, draw calls", Fixed(work, " ms", 3), "<= " + Fixed(bar, " ms"),
                miss(work <= bar));
            Row("    of it the update (layout and hit test included)", Fixed(f[w + "_work_update_ms"], " ms", 3), "",
                std::nullopt);
            Row("    and the gathering and building of draw calls", Fixed(f[w + "_work_drawing_ms"], " ms", 3), "",
                std::nullopt);
            countRow(w == "kitchen" ? counts.kitchen : counts.hub, w);
        }
        longestRows(f);
    } else {
        Row("the hub and kitchen frames", "failed", "", miss(false));
    }
    memoryRows(floorMemory, frames, firstWorldHub, memories);
    if (launch) {
        double drawn = (*launch)["hub_drawn_ms"], bare = bareFirstFrame, after = (*launch)["frames_after_fade"];
        Row("a returning player's launch: the hub under the fading overlay", Fixed(drawn, " ms", 0),
            "<= 6 x bare window = " + Fixed(6 * bare, " ms", 0), miss(drawn <= 6 * bare));
        Row("  the tap on Play taken, frames after the fade's end", Fixed(after, "", 0),
            "<= " + std::to_string(tapFramesAfterFade), miss(after <= tapFramesAfterFade));
        Row("  the launch to the tap", Fixed((*launch)["interactive_ms"], " ms", 0), "", std::nullopt);
    } else {
        Row("a returning player's launch to an interactive hub", "failed", "", miss(false));
    }
    countRow(counts.launch, "launch");
    levelRows(levels);
    countRow(counts.level, "level");
    std::printf("load after: %s\n", Load().c_str());
    return ok ? 0 : 1;
}
