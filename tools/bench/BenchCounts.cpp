// Instruction counts under callgrind: the hub's and the busiest kitchen's frames built without the rasteriser, and a
// returning player's launch. Unlike their times, the counts repeat on a busy machine, so that a change's cost shows
// whatever else runs. The bench runs itself under valgrind with `--count WHAT`; the counted process starts without
// instrumentation, plays to what it counts at valgrind's uninstrumented speed and counts only its own main thread,
// from the first counted frame on (the rasteriser's threads and the saves' worker are never counted).
#include "bench/GameBenchParts.h"

#include "engine/input/Input.h"
#include "engine/text/GlyphCache.h"

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define PANTROVA_BENCH_CALLGRIND 1
#endif

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <limits>
#include <sstream>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace game_bench {

namespace {

/// The frames counted: a run built without the rasteriser after one drawn frame, shorter than the sweep of idle
/// atlas pages (300 frames) so that none is given back meanwhile. Drawn frames are left out of the run: under callgrind
/// the rasteriser's threads are instrumented too and would take minutes a frame. The kitchen's run starts at this
/// frame of the level, which it reaches without drawing: where the last level of the last cuisine holds the most guests
/// and dishes at once.
constexpr int countedRun = 240, kitchenFrom = 1800;
/// The frames of the level counted without drawing, up to `kitchenFrom`.
constexpr int levelRun = 1200;
/// The level's opening when its way in is drawn: the frames that the wait of four seconds steps otherwise.
constexpr int openingFrames = 240;

[[noreturn]] void Finish(int frames) {
    std::printf("counted_frames %d\n", frames);
    std::fflush(stdout);
    // Callgrind writes its counts as the process ends; nothing of the game's teardown is counted or waited for.
    std::_Exit(0);
}

/// The first number after `key` on a line of callgrind's output that starts with it.
std::optional<double> CallgrindTotal(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::optional<double> summary;
    for (std::string line; std::getline(in, line);) {
        if (line.starts_with("totals:")) return std::atof(line.c_str() + 7);
        if (line.starts_with("summary:")) summary = std::atof(line.c_str() + 8);
    }
    return summary;
}

std::filesystem::path Valgrind() {
    const char* path = std::getenv("PATH");
    std::istringstream dirs(path ? path : "/usr/bin:/bin");
    for (std::string dir; std::getline(dirs, dir, ':');) {
        auto candidate = std::filesystem::path(dir.empty() ? "." : dir) / "valgrind";
        if (access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    return {};
}

/// The bench's copy without debug information, which callgrind runs (see tools/bench/CMakeLists.txt).
std::filesystem::path CountedCopy() {
    std::error_code error;
    auto self = std::filesystem::canonical("/proc/self/exe", error);
    if (error) return {};
    auto copy = self.parent_path() / "pantrova-game-bench-counted";
    return std::filesystem::exists(copy, error) ? copy : std::filesystem::path{};
}

} // namespace

void CountWork(bool on) {
#ifdef PANTROVA_BENCH_CALLGRIND
    static bool instrumented = false, collecting = false;
    if (on && !instrumented) {
        CALLGRIND_START_INSTRUMENTATION;
        instrumented = true;
    }
    if (on != collecting) {
        CALLGRIND_TOGGLE_COLLECT;
        collecting = on;
    }
#else
    (void)on;
#endif
}

bool CanCount() {
#ifdef PANTROVA_BENCH_CALLGRIND
    return !Valgrind().empty() && !CountedCopy().empty();
#else
    return false;
#endif
}

std::optional<Figures> Counted(const Settings& s, const std::string& what, const std::filesystem::path& folder,
                               std::filesystem::path* output) {
    std::string temp = (std::filesystem::temp_directory_path() / "pantrova-bench-count-XXXXXX").string();
    if (!mkdtemp(temp.data())) return std::nullopt;
    std::filesystem::path dir = temp;
    std::error_code error;
    auto self = CountedCopy();
    auto valgrind = Valgrind();
    if (self.empty() || valgrind.empty()) return std::nullopt;
    std::vector<std::string> args = {valgrind.string(),
                                     "--tool=callgrind",
                                     "--instr-atstart=no",
                                     "--collect-atstart=no",
                                     "--callgrind-out-file=" + (dir / "callgrind.out").string(),
                                     "--log-file=" + (dir / "valgrind.log").string(),
                                     self.string(),
                                     "--content",
                                     s.content.string(),
                                     "--count",
                                     what};
    if (!folder.empty()) {
        args.emplace_back("--count-folder");
        args.push_back(folder.string());
    }
    if (!s.countFrames.empty()) {
        std::string list;
        for (int f : s.countFrames)
            list += (list.empty() ? "" : ",") + std::to_string(f);
        args.emplace_back("--count-frames");
        args.push_back(list);
    }
    if (output) *output = dir;
    std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    // Closed on exec, so that no other measure's child holds this pipe open (nor this child another's).
    int pipeEnds[2];
    if (pipe2(pipeEnds, O_CLOEXEC) != 0) return std::nullopt;
    std::fflush(stdout);
    pid_t pid = fork();
    if (pid == 0) {
        dup2(pipeEnds[1], STDOUT_FILENO);
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(pipeEnds[1]);
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(n));
    close(pipeEnds[0]);
    int status = 0;
    if (pid > 0) waitpid(pid, &status, 0);
    std::optional<Figures> figures;
    auto at = text.find("counted_frames ");
    auto total = CallgrindTotal(dir / "callgrind.out");
    if (pid > 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0 && at != std::string::npos && total) {
        figures = Figures{{"instructions", *total}, {"frames", std::atof(text.c_str() + at + 15)}};
        // Kept for callgrind_annotate: where the counted instructions went, function by function.
        std::fprintf(stderr, "pantrova-game-bench: the %s's counts by function are in %s\n", what.c_str(),
                     (dir / "callgrind.out").c_str());
    } else {
        std::fprintf(stderr, "pantrova-game-bench: counting the %s under callgrind failed; its log is %s\n",
                     what.c_str(), (dir / "valgrind.log").c_str());
    }
    return figures;
}

void CountedFrame(const Settings& s, int frame) {
#ifdef PANTROVA_BENCH_CALLGRIND
    std::string name = "frame " + std::to_string(frame);
    CALLGRIND_DUMP_STATS_AT(name.c_str());
#endif
    if (frame == *std::max_element(s.countFrames.begin(), s.countFrames.end()))
        Finish(static_cast<int>(s.countFrames.size()));
}

bool CountFrames(const Settings& s) {
    std::filesystem::path dir;
    if (!Counted(s, "frames", {}, &dir)) return false;
    // Each frame's counts were written apart, in the order the level reached them: callgrind.out.1 onwards.
    bool all = true;
    for (std::size_t k = 1; k <= s.countFrames.size(); ++k) {
        auto file = dir / ("callgrind.out." + std::to_string(k));
        std::ifstream in(file);
        std::string name;
        for (std::string line; std::getline(in, line);)
            if (auto at = line.find("Client Request: "); line.starts_with("desc: Trigger:") && at != std::string::npos)
                name = line.substr(at + 16);
        auto total = CallgrindTotal(file);
        if (!total || name.empty()) {
            all = false;
            continue;
        }
        std::printf("%-20s %10.3f M instructions, by function in %s\n", name.c_str(), *total / 1e6, file.c_str());
    }
    return all;
}

Counts CountAll(const Settings& s) {
    Counts counts;
    std::thread hub([&] { counts.hub = Counted(s, "hub"); });
    std::thread kitchen([&] { counts.kitchen = Counted(s, "kitchen"); });
    std::thread level([&] { counts.level = Counted(s, "level"); });
    // The launch's data folder is played to the hub first, as for the timed launch, meanwhile.
    auto folder = ReturningFolder(s);
    if (folder) counts.launch = Counted(s, "launch", *folder);
    hub.join();
    kitchen.join();
    level.join();
    std::error_code ignored;
    if (folder) std::filesystem::remove_all(*folder, ignored);
    return counts;
}

void CountInProcess(const Settings& s) {
    try {
        if (s.count == "frames") {
            Frames(s);
            throw std::runtime_error("the kitchen level ended before its counted frames");
        }
        if (s.count == "launch") {
            Launch(s, s.countFolder, true);
            Finish(1);
        }
        Game game(s);
        game.Start(s.hubLevel);
        ToFullHub(game);
        // A mouse over the screen, so that every frame tests it against what is drawn.
        Input::MovePointer(0, {width / 2.0f, height / 2.0f});
        auto run = [&] {
            // Glyphs queued ahead for a popup (the level's continue offer, built hidden at its start) are rasterised
            // a few in each drawn frame, which the timed run's first drawn frames of the level do; a level played
            // up to here without drawing still holds them, and the counted frames would rasterise them.
            auto& glyphs = game.launch->Host().Screen().Glyphs();
            while (glyphs.QueuedAhead() > 0)
                glyphs.RasteriseAhead(std::numeric_limits<int>::max(), std::chrono::hours(1));
            game.Frame(true);
            game.counting = true;
            for (int i = 0; i < countedRun; ++i)
                game.Frame(true, false);
            Finish(game.counted);
        };
        if (s.count == "hub") {
            // The first time anything is drawn (an atlas page read, a glyph rasterised) falls among drawn frames, as
            // in the timed run, though fewer of them: each takes seconds under valgrind.
            for (int i = 0; i < 10; ++i)
                game.Frame(true);
            run();
        }
        if (s.count != "kitchen" && s.count != "level") throw std::runtime_error("nothing to count called " + s.count);
        int frames = 0;
        // The kitchen's way in is drawn as the game draws it (the loading overlay's and the goals board's frames
        // upload the pages read ahead), without the rasteriser, which under valgrind would take minutes a frame;
        // its opening's frames (four seconds) then come before the level's counted ones, as the wait does without.
        const bool wayIn = s.count == "kitchen";
        const int from = wayIn ? kitchenFrom + openingFrames : kitchenFrom;
        if (wayIn) game.launch->Host().Screen().Renderer().SetSubmitting(false);
        PlayFromHub(
            game,
            [&](int n) {
                for (int i = 0; i < n; ++i) {
                    if (s.count == "level") {
                        // The level as the many levels play it, without drawing: its frames after the first seconds.
                        bool counts = frames >= kitchenFrom - levelRun;
                        if (counts) CountWork(true);
                        game.Frame(false);
                        if (counts) {
                            CountWork(false);
                            ++game.counted;
                        }
                        if (++frames == kitchenFrom) Finish(game.counted);
                        continue;
                    }
                    game.Frame(false);
                    if (++frames == from) run();
                }
            },
            std::nullopt, wayIn);
        throw std::runtime_error("the kitchen level ended before its counted frames");
    } catch (const std::exception& e) {
        std::fprintf(stderr, "pantrova-game-bench: counting the %s failed: %s\n", s.count.c_str(), e.what());
        std::fflush(stderr);
        std::_Exit(1);
    }
}

} // namespace game_bench
