// The bench's measures, each run in a child process of its own: the floors (a bare window, the bare OpenGL ES loop),
// a returning player's launch, the hub's and the busiest kitchen's frames, the peak memory of the hubs and of every
// cuisine's first and last level, and many levels in one process.
#include "bench/BareLoop.h"
#include "bench/GameBenchParts.h"

#include "playtest/Autoplay.h"
#include "playtest/PlayWorld.h"

#include "base/Random.h"
#include "base/time/LaunchSteps.h"
#include "engine/draw/Screen.h"
#include "engine/host/GameHost.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/render/Window.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/persistence/SaveSystem.h"
#include "game/ui/framework/loading/LoadingManager.h"
#include "platform/files/AtomicFile.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <thread>

namespace game_bench {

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

/// A window with its OpenGL ES context and nothing in it: cleared and shown once.
Figures BareWindow(const Settings& s) {
    auto start = Clock::now();
    render::Window window(BareOptions(s).window);
    glClearColor(0.2f, 0.3f, 0.4f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    window.Present();
    glFinish();
    return {{"first_frame_ms", Ms(Clock::now() - start)}, {"memory_mb", PeakMb()}};
}

/// A player who has played before, at the hub: the data folder that the launch of a returning player starts on.
Figures ReturningPlayer(const Settings& s, const std::filesystem::path& folder) {
    Game game(s, folder);
    game.Start(s.hubLevel);
    ToFullHub(game);
    return {{"ready", 1}};
}

namespace {
/// The loading overlay's opacity: 1 while it covers the screen, below 1 as it fades, 0 once it is hidden or gone.
float OverlayAlpha() {
    auto manager = LoadingManager::instance;
    if (!manager || !manager->LoadingCanvasObj || !manager->LoadingCanvasObj->ActiveInHierarchy()) return 0;
    auto group = manager->LoadingCanvasObj->GetComponentInChildren<CanvasGroup>(true);
    return group ? group->alpha : 1;
}
} // namespace

/// From the launch of a returning player to the end of the first drawn frame whose hub takes a tap on Play, with
/// the first frame that draws the hub under the fading overlay and the frames from the fade's end to the tap.
Figures Launch(const Settings& s, const std::filesystem::path& folder, bool fixedSteps) {
    if (fixedSteps) CountWork(true);
    Game game(s, folder);
    // The scenes the way to the hub passes through, on its timeline. The hub's interface comes with the world scene,
    // the last of the switch behind the overlay.
    bool hubLoaded = false;
    auto loaded = SceneManager::SceneLoaded().Add([&hubLoaded](Scene scene, LoadSceneMode) {
        launch_steps::Mark("scene " + scene.Name() + " loaded");
        if (scene.Name() == "Game_UI_Scene") hubLoaded = true;
    });
    auto unloaded =
        SceneManager::SceneUnloaded().Add([](Scene scene) { launch_steps::Mark("scene " + scene.Name() + " gone"); });
    // The frames step the game by the wall clock's time since the one before, as the game's own loop does: the
    // splash, the fades and the loading run as long for the bench as for a player, however slow each frame is.
    game.launch->LaunchGame();
    auto last = Clock::now();
    std::optional<Clock::time_point> hubDrawn;
    int frames = 0, fadeEnded = -1;
    game.launch->Host().Start();
    for (;; ++frames) {
        // Counted, each frame steps a sixtieth of a second however long it takes, while the threads that start the
        // services and read ahead run as slowly as every other under the counter: the count gives them the wall
        // clock's time they need, and the game's own limits, which run on the game's time, stay as they are.
        if (fixedSteps ? Clock::now() - game.launched > std::chrono::minutes(20)
                       : Clock::now() - game.launched > std::chrono::seconds(60))
            Stuck(game, fixedSteps ? "the hub did not take a tap within 20 minutes of the counted launch"
                                   : "the hub did not take a tap within a minute of the launch");
        auto now = Clock::now();
        auto pagesBefore = render::FileTexture::RealizedSoFar();
        // Drawn as the game's window draws it, in the draw phase: what the frame draws is the hub and the overlay as
        // they stand there, and the scenes' loading steps after it go on while the rasteriser draws.
        bool hubInDrawing = false;
        float alphaDrawn = 1;
        auto times =
            game.WindowFrame(!fixedSteps, fixedSteps ? frame : std::chrono::duration<float>(now - last).count(), [&] {
                hubInDrawing = hubLoaded;
                alphaDrawn = OverlayAlpha();
            });
        last = now;
        // Counted, the rest of each sixtieth of a second is waited out, as the game's own loop waits for the display
        // or sleeps off screen: a loop that went on at once would spin through frames while the threads that start
        // the services and read ahead wait for their turn under the counter, and count them as the launch's work.
        if (fixedSteps)
            std::this_thread::sleep_until(
                now + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<float>(frame)));
        // What the game did in it beside the wall clock's time: the rest is the rasteriser and the machine's load.
        // The pages it put up, with the time spent getting their pixels (waiting for reads under way) and uploading.
        auto pages = render::FileTexture::RealizedSoFar();
        char own[160];
        if (pages.pages > pagesBefore.pages)
            std::snprintf(own, sizeof own,
                          " drawn (own %.1f ms, rasterising %.1f ms; %ld pages up: %.1f ms reading, %.1f ms uploading)",
                          times.work, times.rasterising, pages.pages - pagesBefore.pages,
                          pages.readingMs - pagesBefore.readingMs, pages.uploadingMs - pagesBefore.uploadingMs);
        else
            std::snprintf(own, sizeof own, " drawn (own %.1f ms, rasterising %.1f ms)", times.work, times.rasterising);
        launch_steps::Mark("frame " + std::to_string(frames + 1) + own);
        if (hubInDrawing) {
            float alpha = alphaDrawn;
            if (!hubDrawn && alpha < 1) {
                hubDrawn = Clock::now();
                launch_steps::Mark("hub drawn under the fading overlay");
            }
            if (fadeEnded < 0 && alpha <= 0) {
                fadeEnded = frames;
                launch_steps::Mark("overlay faded");
            }
        }
        // Looked for once the hub's interface is there: the search walks every object, and made a quarter of the
        // counted launch's instructions while it was looked for in every frame of the loading screen.
        if (!hubLoaded || !play_world::Visible("ResturantScreen/Play")) continue;
        try {
            play_world::TapPoint("ResturantScreen/Play");
            break;
        } catch (const std::exception&) { // NOLINT(bugprone-empty-catch): still covered or growing in; tap again
        }
    }
    auto end = Clock::now();
    if (fixedSteps) CountWork(false);
    SceneManager::SceneLoaded().Remove(loaded);
    SceneManager::SceneUnloaded().Remove(unloaded);
    if (s.launchOnly > 0) {
        // Each step with the time since the launch and since the step before.
        auto last = game.launched;
        for (const auto& step : launch_steps::All()) {
            std::printf("  %-32s %8.1f ms %+8.1f ms\n", step.name.c_str(), Ms(step.at - game.launched),
                        Ms(step.at - last));
            last = step.at;
        }
    }
    // A hub that takes its tap before any overlay has faded was drawn by then.
    return {{"interactive_ms", Ms(end - game.launched)},
            {"hub_drawn_ms", Ms(hubDrawn.value_or(end) - game.launched)},
            {"frames_after_fade", fadeEnded < 0 ? 0 : frames - fadeEnded}};
}

/// The launch of a returning player in a child of its own, on a data folder a first child played to the hub.
std::optional<std::filesystem::path> ReturningFolder(const Settings& s) {
    std::string temp = (std::filesystem::temp_directory_path() / "pantrova-bench-return-XXXXXX").string();
    if (!mkdtemp(temp.data())) return std::nullopt;
    std::filesystem::path folder = temp;
    std::filesystem::copy(GameLaunch::DefaultServed(s.content), folder / "served",
                          std::filesystem::copy_options::recursive);
    if (InChild("the returning player's first game", [&] { return ReturningPlayer(s, folder); })) return folder;
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    return std::nullopt;
}

std::optional<Figures> LaunchReturning(const Settings& s) {
    auto folder = ReturningFolder(s);
    if (!folder) return std::nullopt;
    // Timed as a player waits for it: the rasteriser's threads as the game runs them.
    auto figures = InChild("the launch", [&] {
        RasteriseAsTheGame();
        return Launch(s, *folder, false);
    });
    std::error_code ignored;
    std::filesystem::remove_all(*folder, ignored);
    return figures;
}

HubFrames MeasureHub(Game& game, bool runOnly) {
    // A mouse over the hub, so that every frame tests it against what is drawn.
    Input::MovePointer(0, {width / 2.0f, height / 2.0f});
    HubFrames hub;
    // The first time anything is drawn (an atlas page read, a glyph rasterised) falls among drawn frames.
    for (int i = 0; i < 60; ++i)
        game.Frame(true);
    constexpr int stretches = 4, stretch = 150, run = stretches * stretch;
    for (int k = 0; k < stretches; ++k) {
        game.Frame(true);
        for (int i = 0; i < stretch; ++i) {
            auto t = game.Frame(true, false);
            hub.workUpdate += t.update / run;
            hub.workDrawing += t.drawing / run;
        }
    }
    hub.work = hub.workUpdate + hub.workDrawing;
    if (runOnly) return hub;
    // The drawn frames measured: the last before the kitchen, drawn as a player's are.
    std::vector<double> drawn;
    for (int i = 0; i < 120; ++i) {
        auto t = game.Frame(true);
        drawn.push_back(t.update + t.drawing);
        hub.calls = std::max(hub.calls, game.DrawCalls());
    }
    hub.drawnMedian = Median(drawn);
    return hub;
}

/// The hub with every feature, then the busiest kitchen (the last level of the last cuisine) played by autoplay,
/// whose frames take turns: one drawn, one built without the rasteriser.
Figures Frames(const Settings& s, const std::filesystem::path& frameLog) {
    Game game(s);
    if (!s.countFrames.empty()) game.launch->Host().Screen().Renderer().SetSubmitting(false);
    game.Start(s.hubLevel);
    ToFullHub(game);
    Figures f;
    auto hub = MeasureHub(game, false);
    f["hub_drawn_ms"] = hub.drawnMedian;
    f["hub_work_ms"] = hub.work;
    f["hub_work_update_ms"] = hub.workUpdate;
    f["hub_work_drawing_ms"] = hub.workDrawing;
    f["hub_draw_calls"] = hub.calls;
    f["hub_memory_mb"] = PeakMb();

    struct Sample {
        int objects;
        bool rasterised;
        double frame;
        int calls;
        double update, drawing, saving;
        int pagesRead;
        double rasterising;
        double work;                    ///< The frame thread's processor time on the frame (see Game::FrameTimes).
        render::PagesRealized realized; ///< The pages first drawn in the frame, and what they cost it.
        long glyphs;                    ///< Glyphs rasterised for the first time.
        // What the frame did, which a play of the same level repeats frame by frame: whether a tap was pressed in it,
        // the saves it made, the random numbers its update drew, and the vertices it drew.
        bool tapped;
        int saves;
        long draws;
        int vertices;
        long faults, updateFaults; ///< Minor page faults the frame's thread took on it, and those of its update.
        double kernel;             ///< Its time in the kernel (ms).
    };
    // Room for a long level's frames from the start: grown by doubling, the records were moved and their old block
    // freed at each doubling, and the next frame drawn through the rasteriser took up to a few hundred page faults
    // that the game itself does not take.
    std::vector<Sample> samples;
    samples.reserve(std::size_t{1} << 15);
    auto savingMs = [] {
        auto* facade = DataProvider::instance.TryGet();
        return facade ? facade->saveSystem().SavingSeconds() * 1000 : 0.0;
    };
    auto savesMade = [] {
        auto* facade = DataProvider::instance.TryGet();
        return facade ? facade->saveSystem().SavesMade() : 0;
    };
    bool tapping = false;
    auto& sprites = game.launch->Host().Screen().Sprites();
    auto& glyphCache = game.launch->Host().Screen().Glyphs();
    if (auto* facade = DataProvider::instance.TryGet(); facade && s.flushInFrame)
        facade->saveSystem().FlushInBackground(false);
    int flushes = 0;
    auto sample = [&](int n) {
        for (int i = 0; i < n; ++i) {
            double saved = savingMs();
            int saves = savesMade();
            auto draws = Random::Draws();
            int pages = sprites.LoadedPages();
            int flushed = platform::FlushesOnThisThread();
            auto realized = render::FileTexture::RealizedSoFar();
            long glyphs = glyphCache.Rasterised();
            bool rasterise = samples.size() % 2 == 0;
            const int index = static_cast<int>(samples.size());
            game.counting = std::find(s.countFrames.begin(), s.countFrames.end(), index) != s.countFrames.end();
            auto t = game.Frame(true, rasterise);
            flushes += platform::FlushesOnThisThread() - flushed;
            auto after = render::FileTexture::RealizedSoFar();
            samples.push_back({LiveObjects(),
                               rasterise,
                               t.update + t.drawing,
                               game.DrawCalls(),
                               t.update,
                               t.drawing,
                               savingMs() - saved,
                               std::max(0, sprites.LoadedPages() - pages),
                               t.rasterising,
                               t.work,
                               {after.pages - realized.pages, after.readingMs - realized.readingMs,
                                after.uploadingMs - realized.uploadingMs, after.last},
                               glyphCache.Rasterised() - glyphs,
                               tapping,
                               savesMade() - saves,
                               static_cast<long>(Random::Draws() - draws),
                               game.launch->Host().Screen().Renderer().Stats().vertices,
                               t.faults,
                               t.updateFaults,
                               t.kernel});
            if (game.counting) {
                game.counting = false;
                const auto& x = samples.back();
                std::fprintf(stderr,
                             "counted frame %d: %d saves, %d draw calls, %d vertices, %ld glyphs rasterised%s\n", index,
                             x.saves, x.calls, x.vertices, x.glyphs, x.tapped ? ", a tap pressed" : "");
                CountedFrame(s, index);
            }
        }
    };
    // The frames in which a tap is pressed are the level's frames too, drawn and measured as a player's are.
    PlayFromHub(game, sample, std::nullopt, true, [&] {
        tapping = true;
        sample(1);
        tapping = false;
    });
    // Its opening alone is 240 frames.
    if (samples.size() < 480) throw std::runtime_error("the kitchen level was over at once");
    f["kitchen_memory_mb"] = PeakMb();
    f["level_flushes"] = flushes;
    // The busiest part of the level: the tenth of its frames with the most live objects, of each kind.
    auto busiest = [&](bool rasterised) {
        std::vector<Sample> kind;
        for (const auto& sample : samples)
            if (sample.rasterised == rasterised) kind.push_back(sample);
        std::sort(kind.begin(), kind.end(), [](const Sample& a, const Sample& b) { return a.objects > b.objects; });
        kind.resize(std::max<std::size_t>(30, kind.size() / 10));
        std::vector<double> times, updates, drawings;
        for (const auto& sample : kind) {
            times.push_back(sample.frame);
            updates.push_back(sample.update);
            drawings.push_back(sample.drawing);
        }
        return std::array<double, 3>{Median(times), Median(updates), Median(drawings)};
    };
    f["kitchen_drawn_ms"] = busiest(true)[0];
    auto kitchenWork = busiest(false);
    f["kitchen_work_ms"] = kitchenWork[0];
    f["kitchen_work_update_ms"] = kitchenWork[1];
    f["kitchen_work_drawing_ms"] = kitchenWork[2];
    f["kitchen_draw_calls"] = 0;
    std::vector<double> all, works;
    std::vector<std::size_t> order;
    for (std::size_t i = 0; i < samples.size(); ++i)
        if (samples[i].rasterised) {
            f["kitchen_draw_calls"] = std::max(f["kitchen_draw_calls"], static_cast<double>(samples[i].calls));
            all.push_back(samples[i].frame);
            works.push_back(samples[i].work);
            order.push_back(i);
        }
    f["level_median_ms"] = Median(all);
    f["level_longest_ms"] = *std::max_element(all.begin(), all.end());
    // What the game did in its drawn frames: the frame thread's processor time, which a busy machine's waits leave out.
    f["level_work_median_ms"] = Median(works);
    f["level_work_longest_ms"] = *std::max_element(works.begin(), works.end());
    // Where the drawn frames that did the most spent it: the update (saves included) and the drawing (pages read
    // included).
    std::size_t shown = std::min<std::size_t>(5, order.size());
    std::partial_sort(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(shown), order.end(),
                      [&](std::size_t a, std::size_t b) { return samples[a].work > samples[b].work; });
    for (std::size_t k = 0; k < shown; ++k) {
        const auto& x = samples[order[k]];
        std::fprintf(
            stderr,
            "longest frame %zu: frame %zu of %zu, %.2f ms (its thread's own %.2f): update %.2f (saves %.2f), drawing %.2f (the "
            "rasteriser %.2f; %ld atlas pages first drawn%s%s: reading %.2f, uploading %.2f; %ld glyphs "
            "rasterised), atlas pages on the GPU %+d; %ld page faults (the update's %ld), %.2f ms in the kernel\n",
            k + 1, order[k], samples.size(), x.frame, x.work, x.update, x.saving, x.drawing, x.rasterising,
            x.realized.pages, x.realized.pages ? ", the last " : "",
            x.realized.pages ? std::filesystem::path(x.realized.last).filename().c_str() : "", x.realized.readingMs,
            x.realized.uploadingMs, x.glyphs, x.pagesRead, x.faults, x.updateFaults, x.kernel);
    }
    const auto& mostSaving = *std::max_element(samples.begin(), samples.end(),
                                               [](const Sample& a, const Sample& b) { return a.saving < b.saving; });
    f["level_most_saving_ms"] = mostSaving.saving;
    f["level_most_saving_frame_ms"] = mostSaving.frame;
    const auto& longest = samples[order.front()];
    f["longest_update_ms"] = longest.update;
    f["longest_saving_ms"] = longest.saving;
    f["longest_drawing_ms"] = longest.drawing;
    if (!frameLog.empty()) {
        std::vector<LoggedFrame> logged;
        for (const auto& x : samples)
            logged.push_back({x.rasterised, x.tapped, x.saves, x.draws, x.objects, x.calls, x.vertices, x.glyphs,
                              x.realized.pages, x.work, x.frame, x.update, x.saving, x.drawing, x.rasterising, x.faults,
                              x.updateFaults, x.kernel});
        WriteFrameLog(frameLog, logged);
    }
    return f;
}

/// The peak memory of the hub alone of a player at `level`, drawn as the frames' measure draws it before its kitchen.
Figures HubMemory(const Settings& s, const std::string& level) {
    Game game(s);
    game.Start(level);
    ToFullHub(game);
    MeasureHub(game, false);
    return {{"hub_memory_mb", PeakMb()}};
}

/// The cuisines' first and last levels, whose kitchens' memory the bench measures.
const std::vector<std::string> kitchenLevels = {"W01_C01_L001", "W01_C01_L031", "W01_C02_L001", "W01_C02_L051",
                                                "W01_C03_L001", "W01_C03_L061", "W01_C04_L001", "W01_C04_L061",
                                                "W02_C01_L001", "W02_C01_L041", "W02_C02_L001", "W02_C02_L061",
                                                "W02_C03_L001", "W02_C03_L061", "W02_C04_L001", "W02_C04_L081"};

/// The peak memory of a game that plays one level from the hub, with every eighth frame of its kitchen drawn.
Figures KitchenMemory(const Settings& s, const std::string& level) {
    Game game(s);
    int frames = 0;
    auto drawSome = [&](int n) {
        for (int i = 0; i < n; ++i)
            game.Frame(++frames % 8 == 0);
    };
    if (level == "W01_C01_L001") {
        // The very first level: a new player, whom its guide leads to the first grilled fish.
        game.Start();
        game.Lines("include to-hub.play\ntap ResturantScreen/Play\nuntil visible LevelGoalsScreen(Clone)/Board/Tap\n"
                   "tap LevelGoalsScreen(Clone)/Board/Tap\nuntil visible Tutorial(Clone)/Bubble/Text\n"
                   "tap Tutorial(Clone)/Bubble/Text\nuntil visible Tutorials/Hand\nwait 1\ntap FishCrate\nwait 0.3\n"
                   "until visible Tutorials/Hand\n");
        auto failure = autoplay::PlayLevel(
            drawSome,
            [&](Vec2 point) {
                Input::PressPointer(0, point);
                game.Frame(false);
                Input::ReleasePointer(0, point);
            },
            900);
        if (failure) Stuck(game, "the first level did not end: " + *failure);
    } else {
        game.Start(level);
        game.Lines("include to-hub.play\n");
        drawSome(60);
        PlayFromHub(game, drawSome);
    }
    return {{"memory_mb", PeakMb()}};
}

/// The hour of the day the many levels' snapshots are taken after (the play before each starts at it): inside the
/// cake tower's window, which stays open for the level and the hours the bench then moves the clock by.
constexpr int snapshotHour = 19;
/// The seed the hub's guests are seated from at the visits snapshotted.
constexpr std::uint32_t seatingSeed = 1;

Figures ManyLevels(const Settings& s) {
    Game game(s);
    game.Start();
    game.Lines("include to-hub.play\ninclude play-first-level.play\n"
               "until visible LevelCompletedScreen/Bottom/Continue/WithVfx\n"
               "tap LevelCompletedScreen/Bottom/Continue/WithVfx\nuntil visible ResturantScreen/Play\nwait 1\n");
    Figures f;
    double gameSeconds = 0, realSeconds = 0;
    // The first snapshot after half the levels asked for, the second after all of them.
    const int half = s.levels / 2;
    std::map<std::string, long> halfListeners;
    bool halfTaken = false;
    auto snapshot = [&](const char* at) {
        game.Lines("wait 2\n");
        f[std::string(at) + "_memory_mb"] = ResidentMb();
        f[std::string(at) + "_objects"] = LiveObjects();
        auto listeners = Listeners();
        long total = 0;
        for (const auto& [kind, count] : listeners)
            total += count;
        f[std::string(at) + "_listeners"] = static_cast<double>(total);
        if (!halfTaken) {
            halfTaken = true;
            halfListeners = listeners;
            return;
        }
        // Every kind against its own count at the first snapshot; a kind that held none then grows with its first.
        int grown = 0, compared = 0;
        for (const auto& [kind, count] : listeners) {
            auto first = halfListeners.find(kind);
            long before = first == halfListeners.end() ? 0 : first->second;
            if (before == 0 && count == 0) continue;
            ++compared;
            if (static_cast<double>(count) > static_cast<double>(before) * 1.01) {
                ++grown;
                f["grown_from:" + AsWord(kind)] = static_cast<double>(before);
                f["grown_to:" + AsWord(kind)] = static_cast<double>(count);
            }
        }
        f["kinds_grown"] = grown;
        f["kinds_compared"] = compared;
    };
    // The levels counted are the ones won (the first among them): a level lost is played again, and those tries
    // count only among the plays, up to twice the levels asked for.
    int plays = 1;
    bool halfWon = false;
    while (levelsWon + 1 < s.levels && plays < 2 * s.levels) {
        // As a player who spends what the levels pay, the way the campaign plays: the upgrades the wallet affords are
        // bought on the hub (their deliveries come with the hours between levels). Without them a cuisine's last
        // level is not won, and the levels would be that one retried.
        autoplay::BuyUpgrades();
        // A play whose hub visit may be snapshotted starts at the same hour of the day as the other's, the clock
        // moved forward to it as a player's would (a new day's screens are gone through in PlayFromHub), so the two
        // stand alike in the cake tower's window, whose timers listen while it is open; and its hub's guests are
        // seated from the same seed. Everything else each snapshot holds is what the levels before it left.
        bool beforeSnapshot = levelsWon + 2 == half || levelsWon + 2 >= s.levels || plays + 1 >= 2 * s.levels;
        if (beforeSnapshot) {
            double ofDay = game.launch->Host().Clock().Now().TimeOfDay().TotalSeconds();
            double ahead = std::fmod(snapshotHour * 3600.0 - ofDay + 24 * 3600.0, 24 * 3600.0);
            game.Lines("clock +" + std::to_string(std::lround(ahead)) + "s\nwait 1\n");
        }
        auto [g, r] = PlayFromHub(game, {}, beforeSnapshot ? std::optional<std::uint32_t>(seatingSeed) : std::nullopt);
        ++plays;
        gameSeconds += g;
        realSeconds += r;
        if (!halfWon && levelsWon + 1 >= half) {
            halfWon = true;
            snapshot("after_half");
        }
    }
    snapshot("after_all");
    f["levels"] = levelsWon + 1;
    f["plays"] = plays;
    f["speed"] = realSeconds > 0 ? gameSeconds / realSeconds : 0;
    return f;
}

} // namespace game_bench
