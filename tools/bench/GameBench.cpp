// pantrova-game-bench: the game's speed against floors measured in the same run, as a table of figures, bars and
// verdicts. Each measurement runs in a process of its own (the floors too), so that none inherits another's memory,
// windows or caches:
//   - a bare window's first frame, and its memory;
//   - the bare OpenGL ES loop: 300 sprites on a background, at the game's size;
//   - the game from launch to the end of the first frame that draws the splash screen;
//   - the hub and a kitchen level played by autoplay, drawn frame by frame: each frame's cost with its drawing,
//     and without OpenGL (the update and the batching), its draw calls, the longest frame, the memory;
//   - a level played without drawing, against real time;
//   - many levels in one process: memory, live objects and listeners after 10 and after all of them.
// Exits 1 when a figure misses its bar. `--launch RUNS` measures only the launch and its floor, RUNS times, and
// prints each run's timeline: the steps the launch marked on its way to the splash screen's first frame.
#include "bench/BareLoop.h"
#include "playtest/Autoplay.h"
#include "playtest/PlayRunner.h"
#include "playtest/PlayScript.h"
#include "playtest/PlayWorld.h"

#include "app/GameLaunch.h"
#include "base/Random.h"
#include "base/time/LaunchSteps.h"
#include "engine/core/Engine.h"
#include "engine/draw/Display.h"
#include "engine/draw/DrawOrder.h"
#include "engine/draw/Screen.h"
#include "engine/host/GameHost.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "game/core/GameBootstrap.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/persistence/SaveSystem.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int width = 1920, height = 1080;
constexpr float frame = 1.0f / 60.0f;
using Clock = std::chrono::steady_clock;
using Figures = std::map<std::string, double>;

double Ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

double ResidentMb() {
    long pages = 0, resident = 0;
    if (std::ifstream statm("/proc/self/statm"); statm) statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

struct Settings {
    std::filesystem::path content;
    std::filesystem::path steps;
    int levels = 100;
    /// Only the launch and its floor, this many times, each with its timeline of steps.
    int launchOnly = 0;
    /// Only the hub and kitchen frames, and the longest frames' parts.
    bool framesOnly = false;
    /// Saves flush every file in the frame, as before the flushing moved to a worker thread: to compare.
    bool flushInFrame = false;
};

/// Runs `measure` in a child process; answers the figures it wrote, or nothing when it failed.
std::optional<Figures> InChild(const char* what, const std::function<Figures()>& measure) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return std::nullopt;
    std::fflush(stdout);
    pid_t pid = fork();
    if (pid == 0) {
        close(pipeEnds[0]);
        int code = 0;
        std::string out;
        try {
            for (const auto& [key, value] : measure())
                out += key + " " + std::to_string(value) + "\n";
        } catch (const std::exception& e) {
            std::fprintf(stderr, "pantrova-game-bench: %s failed: %s\n", what, e.what());
            code = 1;
        }
        (void)!write(pipeEnds[1], out.data(), out.size());
        close(pipeEnds[1]);
        std::fflush(stdout);
        _exit(code);
    }
    close(pipeEnds[1]);
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(n));
    close(pipeEnds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    Figures figures;
    std::istringstream in(text);
    std::string key;
    double value = 0;
    while (in >> key >> value)
        figures[key] = value;
    return figures;
}

DisplayOptions BareOptions(const Settings& s) {
    DisplayOptions options;
    options.window.width = width;
    options.window.height = height;
    options.window.headless = true;
    options.window.vsync = false;
    options.content = s.content;
    options.drawEachFrame = false;
    return options;
}

/// A window with its OpenGL ES context and nothing in it: cleared and shown once.
Figures BareWindow(const Settings& s) {
    auto start = Clock::now();
    render::Window window(BareOptions(s).window);
    glClearColor(0.2f, 0.3f, 0.4f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    window.Present();
    glFinish();
    return {{"first_frame_ms", Ms(Clock::now() - start)}, {"memory_mb", ResidentMb()}};
}

Figures BareSprites(const Settings& s) {
    Display screen(BareOptions(s));
    const render::Sprite* coin = screen.FindSprite("icon_coin");
    const render::Sprite* back = screen.FindSprite("screen_street");
    if (!coin || !back) throw std::runtime_error("the atlases lack icon_coin or screen_street");
    BareLoop bare(coin->texture->Name(), width, height);
    BareLoop::Quad backQuad{
        {width / 2.0f, height / 2.0f}, {width, height}, {back->uvMin.x, back->uvMin.y}, {back->uvMax.x, back->uvMax.y}};
    std::srand(7);
    struct Mover {
        float cx, cy, r, phase, speed;
    };
    std::vector<Mover> movers;
    for (int i = 0; i < 300; ++i)
        movers.push_back({static_cast<float>(std::rand() % width), static_cast<float>(std::rand() % height),
                          30.0f + static_cast<float>(std::rand() % 100), static_cast<float>(std::rand() % 628) / 100,
                          0.5f + static_cast<float>(std::rand() % 100) / 50});
    std::vector<BareLoop::Quad> quads(movers.size());
    float size = 96;
    auto draw = [&](int count) {
        auto start = Clock::now();
        for (int f = 0; f < count; ++f) {
            for (std::size_t i = 0; i < movers.size(); ++i) {
                auto& m = movers[i];
                m.phase += m.speed * frame;
                quads[i] = {{m.cx + m.r * std::cos(m.phase), m.cy + m.r * std::sin(m.phase)},
                            {size, size},
                            {coin->uvMin.x, coin->uvMin.y},
                            {coin->uvMax.x, coin->uvMax.y}};
            }
            bare.Draw(quads, back->texture->Name(), backQuad);
        }
        return Ms(Clock::now() - start) / count;
    };
    draw(20);
    double best = 1e9;
    for (int block = 0; block < 12; ++block)
        best = std::min(best, draw(20));
    return {{"frame_ms", best}};
}

/// The game on a fresh data folder, as the play tool runs it.
struct Game {
    explicit Game(const Settings& s) : settings(s) {
        std::string temp = (std::filesystem::temp_directory_path() / "pantrova-bench-XXXXXX").string();
        if (!mkdtemp(temp.data())) throw std::runtime_error("can't make a temporary folder");
        folder = temp;
        std::filesystem::copy(GameLaunch::DefaultServed(s.content), folder / "served",
                              std::filesystem::copy_options::recursive);
        HostOptions options;
        options.content = s.content;
        options.data = folder / "data";
        options.headless = true;
        options.drawEachFrame = false;
        options.width = width;
        options.height = height;
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        Random::Seed(1);
        // The launch starts here; the served folder's copy above is the bench's own set-up.
        launched = Clock::now();
        launch = std::make_unique<GameLaunch>(options, folder / "served");
        PlayOptions play;
        play.shots = (std::filesystem::temp_directory_path() / "pantrova-bench-shots").string();
        play.served = (folder / "served").string();
        play.control = &launch->Services().Control();
        play.http = &launch->Services().Http();
        runner = std::make_unique<PlayRunner>(launch->Host(), play, carry);
        launch_steps::Mark("play runner");
    }
    ~Game() {
        runner.reset();
        launch.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    /// Runs script lines; throws when one fails.
    void Lines(const std::string& text) {
        auto lines = ReadPlayScript(text, "bench", settings.steps);
        std::size_t next = 0;
        if (runner->Run(lines, next) != PlayRunner::Outcome::Done) throw std::runtime_error("a step failed: " + text);
    }
    /// Whether a script line holds now, without failing.
    bool Try(const std::string& text) {
        auto lines = ReadPlayScript(text, "bench", settings.steps);
        std::size_t next = 0;
        std::streambuf* old = std::cout.rdbuf(nullptr);
        bool ok = runner->Run(lines, next) == PlayRunner::Outcome::Done;
        std::cout.rdbuf(old);
        return ok;
    }
    /// One frame as the play tool runs it, drawn or not; answers the times of its parts.
    struct FrameTimes {
        double update, batching, drawing;
    };
    FrameTimes Frame(bool draw) {
        static DrawOrder order;
        auto& host = launch->Host();
        auto t0 = Clock::now();
        host.Clock().Advance(TimeSpan::FromSeconds(frame));
        host.Frame(frame);
        auto t1 = Clock::now();
        if (!draw) return {Ms(t1 - t0), 0, 0};
        DrawOrder::Build(order);
        auto t2 = Clock::now();
        host.Screen().DrawFrame();
        glFinish();
        auto t3 = Clock::now();
        return {Ms(t1 - t0), Ms(t2 - t1), Ms(t3 - t2)};
    }
    int DrawCalls() { return static_cast<int>(launch->Host().Screen().Renderer().Stats().drawCalls); }

    const Settings& settings;
    std::filesystem::path folder;
    Clock::time_point launched;
    PlayCarry carry;
    std::unique_ptr<GameLaunch> launch;
    std::unique_ptr<PlayRunner> runner;
};

int LiveObjects() {
    int objects = 0;
    object_detail::ForEachObject(true, [&](Object&) {
        ++objects;
        return true;
    });
    return objects;
}
int Listeners() {
    return Engine::InputPhase().Count() + Engine::TweenPhase().Count() + Engine::DrawPhase().Count() +
           Input::PointerPhase().Count() + SceneManager::SceneLoaded().Count();
}

/// From the launch to the end of the first frame that draws the splash screen: the scene loads over the first
/// frames, and the frame that finishes its loading draws it.
Figures Launch(const Settings& s) {
    Game game(s);
    game.launch->LaunchGame();
    game.launch->Host().Start();
    for (int frames = 0; !SceneManager::SceneByName(GameBootstrap::StartScene).IsLoaded(); ++frames) {
        if (frames == 60) throw std::runtime_error("the splash screen did not load in 60 frames");
        game.Frame(true);
        launch_steps::Mark("frame " + std::to_string(frames + 1) + " drawn");
    }
    auto end = Clock::now();
    if (s.launchOnly > 0) {
        // Each step with the time since the launch and since the step before.
        auto last = game.launched;
        for (const auto& step : launch_steps::All()) {
            std::printf("  %-32s %8.1f ms %+8.1f ms\n", step.name.c_str(), Ms(step.at - game.launched),
                        Ms(step.at - last));
            last = step.at;
        }
    }
    return {{"first_frame_ms", Ms(end - game.launched)}};
}

/// Drawn frames of the idle hub, then a kitchen level played by autoplay with every frame drawn.
Figures Frames(const Settings& s) {
    Game game(s);
    game.launch->LaunchGame();
    game.runner->Settle();
    game.Lines("include to-hub.play\nwait 2\n");
    Figures f;
    std::vector<double> drawn, work;
    int calls = 0;
    for (int i = 0; i < 180; ++i) {
        auto t = game.Frame(true);
        drawn.push_back(t.update + t.drawing);
        work.push_back(t.update + t.batching);
        calls = std::max(calls, game.DrawCalls());
    }
    f["hub_drawn_ms"] = Median(drawn);
    f["hub_work_ms"] = Median(work);
    f["hub_draw_calls"] = calls;

    // The first level teaches; the second is a level as most are, with a clock that runs.
    game.Lines("include play-first-level.play\nuntil visible LevelCompletedScreen/Bottom/Continue/WithVfx\n"
               "tap LevelCompletedScreen/Bottom/Continue/WithVfx\nuntil visible ResturantScreen/Play\nwait 1\n"
               "tap ResturantScreen/Play\nuntil visible LevelGoalsScreen(Clone)/Board/Tap\n"
               "tap LevelGoalsScreen(Clone)/Board/Tap\nuntil visible Tutorial(Clone)/Bubble/Text\n"
               "tap Tutorial(Clone)/Bubble/Text\nwait 1\n");
    struct Sample {
        int objects;
        double drawn, work;
        int calls;
        double update, drawing, saving;
        int pagesRead;
    };
    std::vector<Sample> samples;
    double memory = 0;
    auto savingMs = [] {
        auto* facade = DataProvider::instance.TryGet();
        return facade ? facade->saveSystem().SavingSeconds() * 1000 : 0.0;
    };
    auto& sprites = game.launch->Host().Screen().Sprites();
    if (auto* facade = DataProvider::instance.TryGet(); facade && s.flushInFrame)
        facade->saveSystem().FlushInBackground(false);
    auto failure = autoplay::PlayLevel(
        [&](int n) {
            for (int i = 0; i < n; ++i) {
                double saved = savingMs();
                int pages = sprites.LoadedPages();
                auto t = game.Frame(true);
                samples.push_back({LiveObjects(), t.update + t.drawing, t.update + t.batching, game.DrawCalls(),
                                   t.update, t.drawing, savingMs() - saved,
                                   std::max(0, sprites.LoadedPages() - pages)});
                if (samples.size() % 600 == 0) memory = std::max(memory, ResidentMb());
            }
        },
        [&](Vec2 point) {
            Input::PressPointer(0, point);
            game.Frame(true);
            Input::ReleasePointer(0, point);
        },
        600);
    if (failure) throw std::runtime_error("the kitchen level did not end: " + *failure);
    if (samples.size() < 120) throw std::runtime_error("the kitchen level was over at once");
    memory = std::max(memory, ResidentMb());
    // The busiest part of the level: the tenth of its frames with the most live objects.
    std::vector<Sample> busiest = samples;
    std::sort(busiest.begin(), busiest.end(), [](const Sample& a, const Sample& b) { return a.objects > b.objects; });
    busiest.resize(std::max<std::size_t>(30, busiest.size() / 10));
    std::vector<double> drawnBusy, workBusy, all;
    for (const auto& b : busiest) {
        drawnBusy.push_back(b.drawn);
        workBusy.push_back(b.work);
        calls = std::max(calls, b.calls);
    }
    for (const auto& sample : samples)
        all.push_back(sample.drawn);
    f["kitchen_drawn_ms"] = Median(drawnBusy);
    f["kitchen_work_ms"] = Median(workBusy);
    f["kitchen_draw_calls"] = 0;
    for (const auto& b : samples)
        f["kitchen_draw_calls"] = std::max(f["kitchen_draw_calls"], static_cast<double>(b.calls));
    f["kitchen_objects"] = busiest.front().objects;
    f["level_median_ms"] = Median(all);
    f["level_longest_ms"] = *std::max_element(all.begin(), all.end());
    // Where the longest frames' time goes: the update (saves included) and the drawing (pages read included).
    std::vector<std::size_t> order(samples.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::partial_sort(order.begin(), order.begin() + std::min<std::size_t>(5, order.size()), order.end(),
                      [&](std::size_t a, std::size_t b) { return samples[a].drawn > samples[b].drawn; });
    for (std::size_t k = 0; k < std::min<std::size_t>(5, order.size()); ++k) {
        const auto& x = samples[order[k]];
        std::fprintf(stderr,
                     "longest frame %zu: frame %zu of %zu, %.2f ms: update %.2f (saves %.2f), drawing %.2f, "
                     "atlas pages read %d\n",
                     k + 1, order[k], samples.size(), x.drawn, x.update, x.saving, x.drawing, x.pagesRead);
    }
    const auto& mostSaving = *std::max_element(samples.begin(), samples.end(),
                                               [](const Sample& a, const Sample& b) { return a.saving < b.saving; });
    f["level_most_saving_ms"] = mostSaving.saving;
    f["level_most_saving_frame_ms"] = mostSaving.drawn;
    const auto& longest = samples[order.front()];
    f["longest_update_ms"] = longest.update;
    f["longest_saving_ms"] = longest.saving;
    f["longest_drawing_ms"] = longest.drawing;
    f["kitchen_memory_mb"] = memory;
    return f;
}

/// Plays the next level from the hub, whatever its screens ask for, and comes back to the hub. Answers the game
/// seconds its kitchen ran and the real seconds they took.
int levelsWon = 0;

/// Throws `what` with a picture of the screen and the scene's tree.
[[noreturn]] void Stuck(Game& game, const std::string& what) {
    game.Try("shot stuck\n");
    throw std::runtime_error(what + "; its screen is in " +
                             (std::filesystem::temp_directory_path() / "pantrova-bench-shots" / "stuck.png").string() +
                             "\n" + game.runner->Dump());
}

std::pair<double, double> PlayFromHub(Game& game) {
    // The hub may greet the player with an offer first; a player closes it.
    for (int i = 0; i < 5 && play_world::Visible("FacebookPromotePopup/Close"); ++i)
        game.Lines("tap FacebookPromotePopup/Close\nwait 1\n");
    game.Lines("tap ResturantScreen/Play\nwait 1\n");
    double gameSeconds = 0, realSeconds = 0;
    bool played = false, settled = false;
    for (int step = 0; step < 600; ++step) {
        played = played || autoplay::LevelRunning();
        if (played && !autoplay::LevelRunning() && play_world::Visible("ResturantScreen/Play")) {
            // Lives come back with time; a lost level must not stop the next one.
            game.Lines("wait 2\nclock +3h\nwait 1\n");
            return {gameSeconds, realSeconds};
        }
        // The third level's lesson holds the level until the plate rack is tapped, as its play script does; its
        // words stay up meanwhile.
        bool tapped = play_world::Visible("Tutorials/Hand") && play_world::Visible("PlateRack/Slot1") &&
                      game.Try("wait 1\ntap PlateRack/Slot1\nwait 3\n");
        for (const char* target : {"LevelCompletedScreen/Bottom/Continue/WithVfx", "Tutorial(Clone)/Bubble/Text",
                                   "GoalNotMetPopup/Frame/Close", "LevelFailedScreen/Card/Leave",
                                   "LevelGoalsScreen(Clone)/Board/Tap", "PowerupSelectScreen/Frame/Play"})
            if (!tapped && play_world::Visible(target)) {
                // Words that wait for a step of their own (the combo bar's second lesson) are left to the level's
                // player, who taps where the lesson's hand points.
                if (std::string_view(target).starts_with("Tutorial") && !autoplay::WordsWaitForTap()) continue;
                tapped = game.Try(std::string("tap ") + target + "\n");
                if (tapped && std::string_view(target).starts_with("LevelCompletedScreen")) ++levelsWon;
                // A lesson's words may lead to a step of its own, whose hand comes after a moment.
                if (tapped && std::string_view(target).starts_with("Tutorial")) game.Lines("wait 3\n");
            }
        if (tapped) continue;
        if (autoplay::LevelRunning()) {
            // As the play scripts do: the level's opening (its HUD growing in, a guide's words) passes first.
            if (!settled) {
                settled = true;
                game.Lines("wait 4\n");
                continue;
            }
            int frames = 0;
            auto start = Clock::now();
            auto failure = autoplay::PlayLevel(
                [&](int n) {
                    for (int i = 0; i < n; ++i, ++frames)
                        game.Frame(false);
                },
                [&](Vec2 point) {
                    Input::PressPointer(0, point);
                    game.Frame(false);
                    Input::ReleasePointer(0, point);
                },
                900);
            realSeconds += std::chrono::duration<double>(Clock::now() - start).count();
            gameSeconds += frames * frame;
            if (failure) Stuck(game, "a level did not end: " + *failure);
            continue;
        }
        game.Lines("wait 0.5\n");
    }
    Stuck(game, "a level did not come back to the hub");
}

Figures ManyLevels(const Settings& s) {
    Game game(s);
    game.launch->LaunchGame();
    game.runner->Settle();
    game.Lines("include to-hub.play\ninclude play-first-level.play\n"
               "until visible LevelCompletedScreen/Bottom/Continue/WithVfx\n"
               "tap LevelCompletedScreen/Bottom/Continue/WithVfx\nuntil visible ResturantScreen/Play\nwait 1\n");
    Figures f;
    double gameSeconds = 0, realSeconds = 0;
    auto snapshot = [&](const char* at) {
        game.Lines("wait 2\n");
        f[std::string(at) + "_memory_mb"] = ResidentMb();
        f[std::string(at) + "_objects"] = LiveObjects();
        f[std::string(at) + "_listeners"] = Listeners();
    };
    for (int level = 2; level <= s.levels; ++level) {
        auto [g, r] = PlayFromHub(game);
        gameSeconds += g;
        realSeconds += r;
        if (level == 10) snapshot("after10");
    }
    snapshot("after_all");
    f["levels"] = s.levels;
    f["won"] = levelsWon + 1;
    f["speed"] = realSeconds > 0 ? gameSeconds / realSeconds : 0;
    return f;
}

void Row(const std::string& what, const std::string& figure, const std::string& bar, std::optional<bool> holds) {
    std::printf("%-52s %16s   %-34s %s\n", what.c_str(), figure.c_str(), bar.c_str(),
                !holds ? "" : (*holds ? "holds" : "MISSED"));
}
std::string Fixed(double v, const char* unit, int digits = 2) {
    char b[64];
    std::snprintf(b, sizeof b, "%.*f%s", digits, v, unit);
    return b;
}

/// The launch and its floor only, measured in turn `launchOnly` times; 0 when every run holds its bar.
int LaunchRuns(const Settings& s) {
    int missed = 0;
    for (int run = 1; run <= s.launchOnly; ++run) {
        std::printf("run %d, steps of the launch:\n", run);
        auto bare = InChild("the bare window", [&] { return BareWindow(s); });
        auto launch = InChild("the launch", [&] { return Launch(s); });
        if (!bare || !launch) {
            std::printf("run %d failed\n", run);
            ++missed;
            continue;
        }
        double first = (*launch)["first_frame_ms"], floor = (*bare)["first_frame_ms"];
        bool holds = first <= 3 * floor;
        missed += holds ? 0 : 1;
        std::string load;
        if (std::ifstream loadavg("/proc/loadavg"); loadavg) std::getline(loadavg, load);
        std::printf("run %d: launch %.0f ms, bare window %.0f ms, bar %.0f ms: %s (load %s)\n", run, first, floor,
                    3 * floor, holds ? "holds" : "MISSED", load.c_str());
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
            s.levels = std::max(11, std::atoi(argv[++i]));
        else if (a == "--content" && i + 1 < argc)
            s.content = argv[++i];
        else if (a == "--launch" && i + 1 < argc)
            s.launchOnly = std::max(1, std::atoi(argv[++i]));
        else if (a == "--frames-only")
            s.framesOnly = true;
        else if (a == "--flush-in-frame")
            s.flushInFrame = true;
        else {
            std::fprintf(stderr,
                         "usage: pantrova-game-bench [--content DIR] [--levels N (at least 11)] [--launch RUNS] "
                         "[--frames-only] [--flush-in-frame]\n"
                         "  --launch RUNS: only the launch against its floor, RUNS times, with its steps\n"
                         "  --frames-only: only the hub and kitchen frames and the longest frame's parts\n"
                         "  --flush-in-frame: saves flush every file in the frame, to compare\n");
            return 2;
        }
    }
    if (!std::filesystem::is_directory(s.content / "atlases")) {
        std::fprintf(stderr, "pantrova-game-bench: no built data folder at %s; run make content.\n", s.content.c_str());
        return 2;
    }
    setenv("LP_NUM_THREADS", "2", 0);
    bool ok = true;
    auto miss = [&](bool holds) {
        ok = ok && holds;
        return holds;
    };
    if (s.launchOnly > 0) return LaunchRuns(s);
    if (s.framesOnly) {
        auto frames = InChild("the hub and kitchen frames", [&] { return Frames(s); });
        if (!frames) return 1;
        auto& f = *frames;
        bool holds = f["level_longest_ms"] <= 3 * f["level_median_ms"];
        Row("longest frame of the level, saves included", Fixed(f["level_longest_ms"], " ms"),
            "<= 3 x median " + Fixed(f["level_median_ms"], " ms") + " = " + Fixed(3 * f["level_median_ms"], " ms"),
            holds);
        Row("  its update, saves included", Fixed(f["longest_update_ms"], " ms"), "", std::nullopt);
        Row("  its saves", Fixed(f["longest_saving_ms"], " ms"), "", std::nullopt);
        Row("  its drawing", Fixed(f["longest_drawing_ms"], " ms"), "", std::nullopt);
        Row("the level's longest save in a frame", Fixed(f["level_most_saving_ms"], " ms"), "", std::nullopt);
        Row("  that frame", Fixed(f["level_most_saving_frame_ms"], " ms"), "", std::nullopt);
        return holds ? 0 : 1;
    }
    auto bareWindow = InChild("the bare window", [&] { return BareWindow(s); });
    auto bareSprites = InChild("the bare loop", [&] { return BareSprites(s); });
    auto launch = InChild("the launch", [&] { return Launch(s); });
    auto frames = InChild("the hub and kitchen frames", [&] { return Frames(s); });
    auto levels = InChild("the many levels", [&] { return ManyLevels(s); });

    std::printf("%-52s %16s   %-34s %s\n", "at 1920x1080, off screen", "figure", "bar", "");
    if (!bareWindow || !bareSprites) {
        std::printf("the floors could not be measured\n");
        return 1;
    }
    double floorFrame = (*bareSprites)["frame_ms"];
    Row("floor: bare loop, 300 sprites on a background", Fixed(floorFrame, " ms"), "", std::nullopt);
    Row("floor: a bare window's first frame", Fixed((*bareWindow)["first_frame_ms"], " ms", 0), "", std::nullopt);
    Row("floor: a bare window's memory", Fixed((*bareWindow)["memory_mb"], " MB", 0), "", std::nullopt);
    if (frames) {
        auto& f = *frames;
        for (const char* where : {"hub", "kitchen"}) {
            std::string w = where;
            double drawn = f[w + "_drawn_ms"], work = f[w + "_work_ms"], calls = f[w + "_draw_calls"];
            Row("drawn frame of the " + w + (w == "kitchen" ? " at its busiest" : ""), Fixed(drawn, " ms"),
                "<= 2 x floor = " + Fixed(2 * floorFrame, " ms"), miss(drawn <= 2 * floorFrame));
            Row("  its draw calls", Fixed(calls, "", 0), "<= 40", miss(calls <= 40));
            Row("  its update and batching, without OpenGL", Fixed(work, " ms", 3), "<= 1 ms", miss(work <= 1));
        }
        Row("longest frame of the level, saves included", Fixed(f["level_longest_ms"], " ms"),
            "<= 3 x median " + Fixed(f["level_median_ms"], " ms") + " = " + Fixed(3 * f["level_median_ms"], " ms"),
            miss(f["level_longest_ms"] <= 3 * f["level_median_ms"]));
        double above = f["kitchen_memory_mb"] - (*bareWindow)["memory_mb"];
        Row("memory in the kitchen, above the bare window's", Fixed(above, " MB", 0), "<= 150 MB", miss(above <= 150));
    } else {
        Row("the hub and kitchen frames", "failed", "", miss(false));
    }
    if (launch) {
        double first = (*launch)["first_frame_ms"], bare = (*bareWindow)["first_frame_ms"];
        Row("launch to the splash screen's first frame", Fixed(first, " ms", 0),
            "<= 3 x bare window = " + Fixed(3 * bare, " ms", 0), miss(first <= 3 * bare));
    } else {
        Row("launch to the splash screen's first frame", "failed", "", miss(false));
    }
    if (levels) {
        auto& f = *levels;
        Row("levels played without drawing, times real time", Fixed(f["speed"], " x", 0), ">= 100 x",
            miss(f["speed"] >= 100));
        std::string n = std::to_string(static_cast<int>(f["levels"]));
        Row("  levels won of them", Fixed(f["won"], "", 0), "", std::nullopt);
        for (const char* what : {"memory_mb", "objects", "listeners"}) {
            double ten = f[std::string("after10_") + what], all = f[std::string("after_all_") + what];
            std::string label = std::string(what) == "memory_mb" ? "memory" : what;
            bool holds = all <= ten * 1.05;
            Row(label + " after " + n + " levels, against after 10",
                Fixed(all, "", what == std::string("memory_mb") ? 0 : 0) + " / " + Fixed(ten, "", 0), "within 5 %",
                miss(holds));
        }
    } else {
        Row("the many levels", "failed", "", miss(false));
    }
    return ok ? 0 : 1;
}
