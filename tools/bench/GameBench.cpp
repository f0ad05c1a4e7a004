// pantrova-game-bench: the game's speed against floors measured in the same run, as a table of figures, bars and
// verdicts. Each measurement runs in a process of its own (the floors too), so that none inherits another's memory,
// windows or caches:
//   - a bare window's first frame, and its memory;
//   - the bare OpenGL ES loop: 300 sprites on a background, at the game's size;
//   - a returning player's launch, to the first drawn frame whose hub takes a tap;
//   - the hub of a player far into the game (every feature unlocked and badged) and the busiest kitchen, the last
//     level of the last cuisine, played by autoplay: frames drawn, and frames built without the rasteriser (the hub's
//     in a run of their own, the kitchen's taking turns with drawn ones); their draw calls, the longest frame, the
//     flushes to disk the drawing thread made, the memory;
//   - the peak memory of the first world's hub (a player at its last cuisine), and of every cuisine's first and last
//     level;
//   - many levels in one process, played without drawing: their speed against real time, and memory, live objects
//     and the listeners of every kind of event after 10 and after all of them.
// Exits 1 when a figure misses its bar. `--launch RUNS` measures only the launch and its floor, RUNS times, and
// prints each run's timeline: the steps the launch marked on its way to the interactive hub.
#include "bench/BareLoop.h"
#include "playtest/Autoplay.h"
#include "playtest/PlayRunner.h"
#include "playtest/PlayScript.h"
#include "playtest/PlayWorld.h"

#include "app/GameLaunch.h"
#include "base/Event.h"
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
#include "game/kitchen/customers/CustomerArrivalHandler.h"
#include "game/kitchen/level/GameManager.h"
#include "game/kitchen/level/LevelDataHandler.h"
#include "game/tutorials/ui/UITutorialManager.h"
#include "game/ui/framework/popups/VxPopupFlow.h"
#include "platform/files/AtomicFile.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <mutex>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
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

std::string Load() {
    std::string load;
    if (std::ifstream loadavg("/proc/loadavg"); loadavg) std::getline(loadavg, load);
    return load;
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
    /// Only the many levels played in one process: their speed, memory, objects and listeners.
    bool levelsOnly = false;
    /// Only the peak memory: the bare window's, both hubs' and every measured kitchen's.
    bool memoryOnly = false;
    /// Where the hub's player stands: the last level of the last cuisine, with every feature unlocked.
    std::string hubLevel = "W02_C04_L081";
    /// The same for a player of the first world: the last level of its last cuisine, whose hub draws the first
    /// world's front.
    std::string firstWorldHubLevel = "W01_C04_L061";
    /// Kitchens measured at once, each in a process of its own.
    int jobs = 4;
};

/// Runs `measure` in a child process; answers the figures it wrote, or nothing when it failed.
std::optional<Figures> InChild(const char* what, const std::function<Figures()>& measure,
                               std::unique_lock<std::mutex>* forking = nullptr) {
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
    if (forking) forking->unlock();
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

/// The game as the play tool runs it, on a fresh data folder or, for a returning player, on one kept from before.
/// Where a kitchen level stands and what the popups hold, beside the screen's words when the bench is stuck.
std::string LevelState() {
    std::ostringstream s;
    if (auto manager = GameManager::instance) {
        s << "level: started " << manager->isGameStart << ", running " << manager->isGameRunning << ", paused "
          << manager->isPaused;
        if (auto rules = manager->levelDataHandler)
            s << ", failed " << rules->AreLevelFailedEventsFired() << ", goal failed " << rules->isSubGoalFailed
              << ", ending " << rules->isLevelEndSequenceBegan << ", clock held " << rules->isTimerPaused;
        if (auto arrivals = manager->customerArrivalHandler)
            s << ", guests to come " << arrivals->GetRemainingCustomers();
        s << "\n";
    }
    if (auto popups = Kelvane::Popup::VxPopupFlow::Instance())
        s << "popup flow: open " << popups->currentActivePopupCount() << ", queued " << popups->popupQueue.size()
          << ", opening held " << popups->isPopupAnimPending() << "\n";
    return s.str();
}

struct Game {
    explicit Game(const Settings& s, const std::filesystem::path& kept = {}) : settings(s) {
        if (kept.empty()) {
            std::string temp = (std::filesystem::temp_directory_path() / "pantrova-bench-XXXXXX").string();
            if (!mkdtemp(temp.data())) throw std::runtime_error("can't make a temporary folder");
            folder = temp;
            owned = true;
            std::filesystem::copy(GameLaunch::DefaultServed(s.content), folder / "served",
                                  std::filesystem::copy_options::recursive);
        } else {
            folder = kept;
        }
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
        if (owned) std::filesystem::remove_all(folder, ignored);
    }
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    /// Launches the game; with a level, the save stands at it first, as with the play tool's --level.
    void Start(const std::string& level = {}) {
        launch->LaunchGame();
        if (!level.empty()) runner->StartAtLevel(level);
        runner->Settle();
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
        return runner->Try(lines, next) == PlayRunner::Outcome::Done;
    }
    /// One frame as the game runs it: the update, whose draw phase lays out the interface and whose input phase
    /// tests the pointer against what is drawn, then, when drawn, the frame built and drawn from that layout. With
    /// `rasterise` false the frame's draw calls are built but none reaches OpenGL: its cost without the rasteriser.
    struct FrameTimes {
        double update, drawing;
        double rasterising = 0; ///< Of the drawing: waiting for OpenGL to finish what the frame handed it.
    };
    /// `seconds`: the time the frame steps the game's clocks by, a fixed step unless the caller follows the wall
    /// clock as the game's own loop does.
    FrameTimes Frame(bool draw, bool rasterise = true, float seconds = frame) {
        auto& host = launch->Host();
        auto t0 = Clock::now();
        host.Clock().Advance(TimeSpan::FromSeconds(seconds));
        host.Frame(seconds);
        auto t1 = Clock::now();
        if (!draw) return {Ms(t1 - t0), 0};
        auto& renderer = host.Screen().Renderer();
        renderer.SetSubmitting(rasterise);
        host.Screen().DrawFrame(true);
        auto t2 = Clock::now();
        if (rasterise) glFinish();
        renderer.SetSubmitting(true);
        auto t3 = Clock::now();
        return {Ms(t1 - t0), Ms(t3 - t1), Ms(t3 - t2)};
    }
    int DrawCalls() { return static_cast<int>(launch->Host().Screen().Renderer().Stats().drawCalls); }

    const Settings& settings;
    std::filesystem::path folder;
    bool owned = false;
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

/// The listeners every kind of event holds now, process-wide (a kind is the place in the code that makes its
/// events: see base/Event.h).
std::map<std::string, long> Listeners() {
    std::map<std::string, long> byKind;
    for (const auto& kind : EventListenersByKind())
        byKind[kind.where] = kind.listeners;
    return byKind;
}

/// A kind's name as one word of the figures a child hands back, and back again.
std::string AsWord(std::string name) {
    std::replace(name.begin(), name.end(), ' ', '\x1f');
    return name;
}
std::string FromWord(std::string word) {
    std::replace(word.begin(), word.end(), '\x1f', ' ');
    return word;
}

/// The peak of the process's resident memory so far.
double PeakMb() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmHWM:")) return std::atof(line.c_str() + 6) / 1024.0;
    return 0;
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

/// The hub of a player far into the game: every feature unlocked, with a badge where one is due (a letter in the
/// inbox, an item in the wardrobe, a free spin, and an achievement to collect).
void ToFullHub(Game& game) {
    game.Lines("include to-hub.play\nachievement Ach_HappyGuests 1 100\nwait 3\n");
}

int levelsWon = 0;

/// Throws `what` with a picture of the screen and the scene's tree.
[[noreturn]] void Stuck(Game& game, const std::string& what) {
    game.Try("shot stuck\n");
    throw std::runtime_error(what + "; its screen is in " +
                             (std::filesystem::temp_directory_path() / "pantrova-bench-shots" / "stuck.png").string() +
                             "\n" + LevelState() + game.runner->Dump());
}

/// Whether the day's quests' own tour is up, waiting for a tap anywhere on their screen.
bool QuestsTourWaits() {
    auto tours = UITutorialManager::instance.TryGet();
    if (!tours || !tours->ifUITutActive) return false;
    const auto& seq = tours->CurrentSequence();
    return seq && seq->tutorialID == "DailyChallengeTutorialV2Phase2";
}

/// The screens between the hub's Play and a running level, and the screens after it, back to the hub; `levelFrames`
/// plays the level's frames (by default undrawn). With `seating`, the game's random generator is given that seed
/// just before each tap on the level's result that may lead back to the hub, whose guests are seated a frame or two
/// later: two visits so prepared seat the same guests. Answers the game seconds its kitchen ran and the real seconds
/// they took.
std::pair<double, double> PlayFromHub(Game& game, const std::function<void(int)>& levelFrames = {},
                                      std::optional<std::uint32_t> seating = {}) {
    // The daily calendar opens over the hub once a day from the fifth level on, and the inbox's parcel a few days
    // later; a player collects them. The hub may greet the player with an offer, the question whether they like the
    // game, the cake tower or a tour's words; a player closes them.
    // One may open as another closes (the calendar after the cake tower), so they are gone through until none is up.
    for (int i = 0; i < 40; ++i) {
        game.Lines("include daily-calendar.play\ninclude inbox-parcel.play\n");
        if (play_world::Visible("FacebookPromotePopup/Close"))
            game.Lines("tap FacebookPromotePopup/Close\nwait 1\n");
        else if (play_world::Visible("rateUsPopup/Card/Close"))
            game.Lines("wait 1\ntap rateUsPopup/Card/Close\nwait 1\n");
        else if (play_world::Visible("ChefStreakPopup/Frame/Close"))
            game.Lines("wait 1\ninclude close-streak-popup.play\n");
        else if (play_world::Visible("DeliverySystemPopup/Dialog/Get"))
            // Upgrades delivered: taken, their show watched, and the fame chest it may end with collected.
            game.Lines(
                "wait 0.4\ntap DeliverySystemPopup/Dialog/Get\nuntil visible DeliverySystemPopup/Items/Continue\n"
                "wait 1\ntap DeliverySystemPopup/Items/Continue\nwait 1\n");
        else if (play_world::Visible("TooltipManager/TutorialCanvas/Tooltips/Tutorial(Clone)/Bubble/Text"))
            game.Lines("wait 1.5\ntap 960 540\nwait 1\n"); // a tour's words, gone with a tap anywhere
        else if (play_world::Visible("DailyLoginRewardPopup/Continue"))
            game.Lines("wait 0.5\ntap DailyLoginRewardPopup/Continue\nwait 1\n"); // the calendar's gift of the day
        else if (play_world::Visible("DeliveryScreen/LevelUp/Frame/Collect"))
            game.Lines("wait 0.5\ntap DeliveryScreen/LevelUp/Frame/Collect\nwait 1\n");
        else if (!play_world::Visible("ResturantScreen/Play"))
            game.Lines("wait 1\n"); // a delivery's show, or the hub still growing in
        else
            break;
    }
    game.Lines("tap ResturantScreen/Play\nwait 1\n");
    double gameSeconds = 0, realSeconds = 0;
    bool played = false, settled = false, won = false;
    for (int step = 0; step < 600; ++step) {
        played = played || autoplay::LevelRunning();
        // Back on the hub the day's quests may open; the first time, their own tour holds the screen, its Close
        // covered until a tap anywhere takes the words away, as a player taps once they have grown in.
        if (played && !autoplay::LevelRunning() && QuestsTourWaits()) {
            game.Lines("wait 1.5\ntap 960 540\nwait 1\n");
            continue;
        }
        // The achievements' tour, at their unlock, lifts their button over the hub until it is tapped; the daily
        // calendar may open on the way back.
        if (played && !autoplay::LevelRunning() && play_world::Visible("Achievements(Clone)")) {
            game.Lines("include achievements-tour-pass.play\n");
            continue;
        }
        // The thank-you at the thirtieth level: the mentor's and the assistant's words, each gone with a tap, then
        // the gift box, opened and closed.
        if (played && !autoplay::LevelRunning() && UITutorialManager::TourActive() &&
            play_world::Visible("Tutorial(Clone)/Bubble/Text")) {
            game.Lines("wait 1\ntap 960 300\nwait 1\n");
            continue;
        }
        if (played && !autoplay::LevelRunning() && play_world::Visible("GiftBoxRewardsScreen/Content/TapHint")) {
            game.Lines(
                "wait 1\ntap GiftBoxRewardsScreen/Content/GiftTap\nwait 2\ntap GiftBoxRewardsScreen/Content/GiftTap\n"
                "until visible GiftBoxRewardsScreen/Content/Continue\nwait 1\n"
                "tap GiftBoxRewardsScreen/Content/Continue\nwait 1\n");
            continue;
        }
        // Upgrades delivered while the level ran: taken, their show watched, the fame chest it may end with
        // collected.
        if (played && !autoplay::LevelRunning() && play_world::Visible("DeliverySystemPopup/Dialog/Get")) {
            game.Lines(
                "wait 0.4\ntap DeliverySystemPopup/Dialog/Get\nuntil visible DeliverySystemPopup/Items/Continue\n"
                "wait 1\ntap DeliverySystemPopup/Items/Continue\nwait 1\n");
            continue;
        }
        if (played && !autoplay::LevelRunning() && play_world::Visible("DeliveryScreen/LevelUp/Frame/Collect")) {
            game.Lines("wait 0.5\ntap DeliveryScreen/LevelUp/Frame/Collect\nwait 1\n");
            continue;
        }
        // A milestone of the cake tower: its gift opened and collected; the tower's Close follows below.
        if (played && !autoplay::LevelRunning() && game.Try("expect popup ChefStreakPopup\n") &&
            !play_world::Visible("ChefStreakPopup/Frame/Close") && play_world::Visible("ChefStreakPopup/Reward")) {
            game.Lines("wait 1.5\ntap 960 540\nuntil visible ChefStreakPopup/Reward/Collect\nwait 0.5\n"
                       "tap ChefStreakPopup/Reward/Collect\nuntil not visible ChefStreakPopup/Reward\nwait 1\n");
            continue;
        }
        if (played && !autoplay::LevelRunning() && play_world::Visible("DailyLoginRewardPopup/Continue")) {
            game.Lines("wait 0.5\ntap DailyLoginRewardPopup/Continue\nwait 1\n");
            continue;
        }
        // The calendar opens as soon as the run is online and synced, which may be just as Play is tapped: the
        // level then has not started, and a player collects the day's reward and taps Play again (below).
        if (!autoplay::LevelRunning() && play_world::Visible("DailyLoginPopup/Frame/Collect")) {
            game.Lines("include daily-calendar.play\n");
            continue;
        }
        if (played && !autoplay::LevelRunning() && play_world::Visible("DailyChallengeScreen/Body/Close")) {
            game.Lines("include daily-quests.play\n");
            continue;
        }
        if (!played && !autoplay::LevelRunning() && play_world::Visible("ResturantScreen/Play")) {
            game.Lines("tap ResturantScreen/Play\nwait 1\n");
            continue;
        }
        if (played && !autoplay::LevelRunning() && play_world::Visible("ResturantScreen/Play")) {
            // Lives come back with time; a lost level must not stop the next one.
            game.Lines("wait 2\nclock +3h\nwait 1\n");
            if (won) ++levelsWon;
            return {gameSeconds, realSeconds};
        }
        // The third level's lesson holds the level until the plate rack is tapped, as its play script does; its
        // words stay up meanwhile.
        bool tapped = play_world::Visible("Tutorials/Hand") && play_world::Visible("PlateRack/Slot1") &&
                      game.Try("wait 1\ntap PlateRack/Slot1\nwait 3\n");
        // The level's result leads to the cuisine's leaderboard when it counts (its Continue has no stars then), and
        // the leaderboard to its chest when a tier is reached, and a milestone's chest is opened on the way (its
        // Continue shows once it is open, and comes first: the chest stays tappable); a star may open the story's next
        // conversation, which a player skips, and the upgrades' prompt and the cake tower, which a player closes; a
        // lost level gives up the cake tower's streak.
        for (const char* target :
             {"LevelCompletedScreen/Bottom/Continue/WithVfx", "LevelCompletedScreen/Bottom/Continue/WithoutVfx",
              "leaderboardRewardPopup/Chest/Continue", "leaderboardRewardPopup/Chest/ChestTap",
              "MilestoneStatusPopup/Chest/Continue", "MilestoneStatusPopup/Chest/ChestTap",
              "LeaderboardMainPopup/Continue", "Tutorial(Clone)/Bubble/Text", "GoalNotMetPopup/Frame/Close",
              "LevelFailedScreen/Card/Leave", "LevelGoalsScreen(Clone)/Board/Tap", "PowerupSelectScreen/Frame/Play",
              "NarrativeScreen/Skip", "UpgradeScreen/Frame/Close", "ChefStreakPopup/Frame/Close",
              "ChefStreakGiveupPopup/Frame/GiveUp"})
            if (!tapped && play_world::Visible(target)) {
                // Words that wait for a step of their own (the combo bar's second lesson) are left to the level's
                // player, who taps where the lesson's hand points.
                if (std::string_view(target).starts_with("Tutorial") && !autoplay::WordsWaitForTap()) continue;
                if (seating && std::string_view(target).starts_with("LevelCompletedScreen")) Random::Seed(*seating);
                tapped = game.Try(std::string("tap ") + target + "\n");
                if (tapped && std::string_view(target).starts_with("LevelCompletedScreen")) won = true;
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
                    if (levelFrames)
                        levelFrames(n);
                    else
                        for (int i = 0; i < n; ++i)
                            game.Frame(false);
                    frames += n;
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

/// A player who has played before, at the hub: the data folder that the launch of a returning player starts on.
Figures ReturningPlayer(const Settings& s, const std::filesystem::path& folder) {
    Game game(s, folder);
    game.Start(s.hubLevel);
    ToFullHub(game);
    return {{"ready", 1}};
}

/// From the launch of a returning player to the end of the first drawn frame whose hub takes a tap on Play.
Figures Launch(const Settings& s, const std::filesystem::path& folder) {
    Game game(s, folder);
    // The scenes the way to the hub passes through, on its timeline.
    auto loaded = SceneManager::SceneLoaded().Add(
        [](Scene scene, LoadSceneMode) { launch_steps::Mark("scene " + scene.Name() + " loaded"); });
    auto unloaded =
        SceneManager::SceneUnloaded().Add([](Scene scene) { launch_steps::Mark("scene " + scene.Name() + " gone"); });
    // The frames step the game by the wall clock's time since the one before, as the game's own loop does: the
    // splash, the fades and the loading run as long for the bench as for a player, however slow each frame is.
    game.launch->LaunchGame();
    auto last = Clock::now();
    game.launch->Host().Start();
    for (int frames = 0;; ++frames) {
        if (Clock::now() - game.launched > std::chrono::seconds(60))
            Stuck(game, "the hub did not take a tap within a minute of the launch");
        auto now = Clock::now();
        game.Frame(true, true, std::chrono::duration<float>(now - last).count());
        last = now;
        launch_steps::Mark("frame " + std::to_string(frames + 1) + " drawn");
        if (!play_world::Visible("ResturantScreen/Play")) continue;
        try {
            play_world::TapPoint("ResturantScreen/Play");
            break;
        } catch (const std::exception&) { // NOLINT(bugprone-empty-catch): still covered or growing in; tap again
        }
    }
    auto end = Clock::now();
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
    return {{"interactive_ms", Ms(end - game.launched)}};
}

/// The launch of a returning player in a child of its own, on a data folder a first child played to the hub.
std::optional<Figures> LaunchReturning(const Settings& s) {
    std::string temp = (std::filesystem::temp_directory_path() / "pantrova-bench-return-XXXXXX").string();
    if (!mkdtemp(temp.data())) return std::nullopt;
    std::filesystem::path folder = temp;
    std::filesystem::copy(GameLaunch::DefaultServed(s.content), folder / "served",
                          std::filesystem::copy_options::recursive);
    std::optional<Figures> figures;
    if (InChild("the returning player's first game", [&] { return ReturningPlayer(s, folder); }))
        figures = InChild("the launch", [&] { return Launch(s, folder); });
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    return figures;
}

/// The frames the hub is measured by: drawn ones, a run built without the rasteriser, and the drawn ones measured. The
/// run does not take turns with drawn frames: the software rasteriser's threads, and the caches their pixels sweep,
/// slowed each frame after a drawn one by two to ten times, by how much following the machine's load from one second to
/// the next, which is none of the game's cost. The run lasts ten seconds of the game, long enough to hold a few of the
/// hub's own rounds (a passer-by is set out every few seconds), in stretches each after one drawn frame: stretches
/// shorter than the sweep of idle atlas pages (300 frames), whose frames, drawing nothing, would otherwise let it
/// give back the hub's pages, to be read again at the next drawn frame.
struct HubFrames {
    double drawnMedian = 0;
    int calls = 0;
    /// Means over the run: the hub's cost per frame, the frames that set out a passer-by included.
    double work = 0, workUpdate = 0, workDrawing = 0;
};
HubFrames MeasureHub(Game& game) {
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
Figures Frames(const Settings& s) {
    Game game(s);
    game.Start(s.hubLevel);
    ToFullHub(game);
    Figures f;
    auto hub = MeasureHub(game);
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
        render::PagesRealized realized; ///< The pages first drawn in the frame, and what they cost it.
        long glyphs;                    ///< Glyphs rasterised for the first time.
    };
    std::vector<Sample> samples;
    auto savingMs = [] {
        auto* facade = DataProvider::instance.TryGet();
        return facade ? facade->saveSystem().SavingSeconds() * 1000 : 0.0;
    };
    auto& sprites = game.launch->Host().Screen().Sprites();
    auto& glyphCache = game.launch->Host().Screen().Glyphs();
    if (auto* facade = DataProvider::instance.TryGet(); facade && s.flushInFrame)
        facade->saveSystem().FlushInBackground(false);
    int flushes = 0;
    PlayFromHub(game, [&](int n) {
        for (int i = 0; i < n; ++i) {
            double saved = savingMs();
            int pages = sprites.LoadedPages();
            int flushed = platform::FlushesOnThisThread();
            auto realized = render::FileTexture::RealizedSoFar();
            long glyphs = glyphCache.Rasterised();
            bool rasterise = samples.size() % 2 == 0;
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
                               {after.pages - realized.pages, after.readingMs - realized.readingMs,
                                after.uploadingMs - realized.uploadingMs, after.last},
                               glyphCache.Rasterised() - glyphs});
        }
    });
    if (samples.size() < 240) throw std::runtime_error("the kitchen level was over at once");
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
    std::vector<double> all;
    std::vector<std::size_t> order;
    for (std::size_t i = 0; i < samples.size(); ++i)
        if (samples[i].rasterised) {
            f["kitchen_draw_calls"] = std::max(f["kitchen_draw_calls"], static_cast<double>(samples[i].calls));
            all.push_back(samples[i].frame);
            order.push_back(i);
        }
    f["level_median_ms"] = Median(all);
    f["level_longest_ms"] = *std::max_element(all.begin(), all.end());
    // Where the longest drawn frames' time goes: the update (saves included) and the drawing (pages read included).
    std::size_t shown = std::min<std::size_t>(5, order.size());
    std::partial_sort(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(shown), order.end(),
                      [&](std::size_t a, std::size_t b) { return samples[a].frame > samples[b].frame; });
    for (std::size_t k = 0; k < shown; ++k) {
        const auto& x = samples[order[k]];
        std::fprintf(stderr,
                     "longest frame %zu: frame %zu of %zu, %.2f ms: update %.2f (saves %.2f), drawing %.2f (the "
                     "rasteriser %.2f; %ld atlas pages first drawn%s%s: reading %.2f, uploading %.2f; %ld glyphs "
                     "rasterised), atlas pages on the GPU %+d\n",
                     k + 1, order[k], samples.size(), x.frame, x.update, x.saving, x.drawing, x.rasterising,
                     x.realized.pages, x.realized.pages ? ", the last " : "",
                     x.realized.pages ? std::filesystem::path(x.realized.last).filename().c_str() : "",
                     x.realized.readingMs, x.realized.uploadingMs, x.glyphs, x.pagesRead);
    }
    const auto& mostSaving = *std::max_element(samples.begin(), samples.end(),
                                               [](const Sample& a, const Sample& b) { return a.saving < b.saving; });
    f["level_most_saving_ms"] = mostSaving.saving;
    f["level_most_saving_frame_ms"] = mostSaving.frame;
    const auto& longest = samples[order.front()];
    f["longest_update_ms"] = longest.update;
    f["longest_saving_ms"] = longest.saving;
    f["longest_drawing_ms"] = longest.drawing;
    return f;
}

/// The peak memory of the hub alone of a player at `level`, drawn as the frames' measure draws it before its kitchen.
Figures HubMemory(const Settings& s, const std::string& level) {
    Game game(s);
    game.Start(level);
    ToFullHub(game);
    MeasureHub(game);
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

/// Runs each measure in a child of its own, `jobs` at once; answers their figures in order.
std::vector<std::optional<Figures>> InChildren(const std::vector<std::function<Figures()>>& measures, int jobs) {
    std::vector<std::optional<Figures>> results(measures.size());
    std::vector<std::thread> workers;
    std::atomic<std::size_t> next{0};
    std::mutex forking;
    for (int j = 0; j < jobs; ++j)
        workers.emplace_back([&] {
            for (std::size_t i; (i = next++) < measures.size();) {
                std::unique_lock hold(forking);
                results[i] = InChild("a kitchen's memory", measures[i], &hold);
            }
        });
    for (auto& w : workers)
        w.join();
    return results;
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
    std::map<std::string, long> tenListeners;
    bool tenTaken = false;
    auto snapshot = [&](const char* at) {
        game.Lines("wait 2\n");
        f[std::string(at) + "_memory_mb"] = ResidentMb();
        f[std::string(at) + "_objects"] = LiveObjects();
        auto listeners = Listeners();
        long total = 0;
        for (const auto& [kind, count] : listeners)
            total += count;
        f[std::string(at) + "_listeners"] = static_cast<double>(total);
        if (!tenTaken) {
            tenTaken = true;
            tenListeners = listeners;
            return;
        }
        // Every kind against its own count after 10; a kind that held none then grows with its first.
        int grown = 0, compared = 0;
        for (const auto& [kind, count] : listeners) {
            auto ten = tenListeners.find(kind);
            long before = ten == tenListeners.end() ? 0 : ten->second;
            if (before == 0 && count == 0) continue;
            ++compared;
            if (static_cast<double>(count) > static_cast<double>(before) * 1.05) {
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
    bool tenWon = false;
    while (levelsWon + 1 < s.levels && plays < 2 * s.levels) {
        // As a player who spends what the levels pay, the way the campaign plays: the upgrades the wallet affords are
        // bought on the hub (their deliveries come with the hours between levels). Without them a cuisine's last
        // level is not won, and the levels would be that one retried.
        autoplay::BuyUpgrades();
        // A play whose hub visit may be snapshotted starts at the same hour of the day as the other's, the clock
        // moved forward to it as a player's would (a new day's screens are gone through in PlayFromHub), so the two
        // stand alike in the cake tower's window, whose timers listen while it is open; and its hub's guests are
        // seated from the same seed. Everything else each snapshot holds is what the levels before it left.
        bool beforeSnapshot = levelsWon + 2 == 10 || levelsWon + 2 >= s.levels || plays + 1 >= 2 * s.levels;
        if (beforeSnapshot) {
            double ofDay = game.launch->Host().Clock().Now().TimeOfDay().TotalSeconds();
            double ahead = std::fmod(snapshotHour * 3600.0 - ofDay + 24 * 3600.0, 24 * 3600.0);
            game.Lines("clock +" + std::to_string(std::lround(ahead)) + "s\nwait 1\n");
        }
        auto [g, r] = PlayFromHub(game, {}, beforeSnapshot ? std::optional<std::uint32_t>(seatingSeed) : std::nullopt);
        ++plays;
        gameSeconds += g;
        realSeconds += r;
        if (!tenWon && levelsWon + 1 >= 10) {
            tenWon = true;
            snapshot("after10");
        }
    }
    snapshot("after_all");
    f["levels"] = levelsWon + 1;
    f["plays"] = plays;
    f["speed"] = realSeconds > 0 ? gameSeconds / realSeconds : 0;
    return f;
}

void Row(const std::string& what, const std::string& figure, const std::string& bar, std::optional<bool> holds) {
    std::printf("%-56s %18s   %-36s %s\n", what.c_str(), figure.c_str(), bar.c_str(),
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
        auto launch = LaunchReturning(s);
        if (!bare || !launch) {
            std::printf("run %d failed\n", run);
            ++missed;
            continue;
        }
        double first = (*launch)["interactive_ms"], floor = (*bare)["first_frame_ms"];
        bool holds = first <= 15 * floor;
        missed += holds ? 0 : 1;
        std::printf("run %d: launch to an interactive hub %.0f ms, bare window %.0f ms, bar %.0f ms: %s (load %s)\n",
                    run, first, floor, 15 * floor, holds ? "holds" : "MISSED", Load().c_str());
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
        else if (a == "--levels-only")
            s.levelsOnly = true;
        else if (a == "--memory-only")
            s.memoryOnly = true;
        else if (a == "--jobs" && i + 1 < argc)
            s.jobs = std::max(1, std::atoi(argv[++i]));
        else {
            std::fprintf(
                stderr,
                "usage: pantrova-game-bench [--content DIR] [--levels N (at least 11)] [--launch RUNS] "
                "[--frames-only] [--flush-in-frame] [--levels-only] [--memory-only] [--jobs N]\n"
                "  --launch RUNS: only the launch against its floor, RUNS times, with its steps\n"
                "  --frames-only: only the hub and kitchen frames, their figures and the longest frame's parts\n"
                "  --flush-in-frame: saves flush every file in the frame, to compare\n"
                "  --levels-only: only the many levels played in one process, their speed and what they leave\n"
                "  --memory-only: only the peak memory of the bare window, the hub and the kitchens\n"
                "  --jobs N: kitchens whose memory is measured at once (4)\n");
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
    auto longestRows = [&](Figures& f) {
        double median = f["level_median_ms"];
        Row("longest drawn frame of the level, taps and saves included", Fixed(f["level_longest_ms"], " ms"),
            "<= 2 x median " + Fixed(median, " ms") + " = " + Fixed(2 * median, " ms"),
            miss(f["level_longest_ms"] <= 2 * median));
        Row("  its update, saves included", Fixed(f["longest_update_ms"], " ms"), "", std::nullopt);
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
        Row("levels played without drawing, times real time", Fixed(f["speed"], " x", 0), ">= 200 x",
            miss(f["speed"] >= 200));
        std::string n = std::to_string(static_cast<int>(f["levels"]));
        Row("  levels played to win them", Fixed(f["plays"], "", 0), "", std::nullopt);
        for (const char* what : {"memory_mb", "objects", "listeners"}) {
            double ten = f[std::string("after10_") + what], all = f[std::string("after_all_") + what];
            std::string label = std::string(what) == "memory_mb" ? "memory (MB)"
                                : std::string(what) == "objects" ? "live objects"
                                                                 : "listeners of every event";
            Row(label + " after " + n + " levels / after 10", Fixed(all, "", 0) + " / " + Fixed(ten, "", 0),
                "within 5 %", miss(all <= ten * 1.05));
        }
        Row("  kinds of event whose own listeners grew past 5 %",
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
        auto frames = InChild("the hub and kitchen frames", [&] { return Frames(s); });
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
        Row(what + ", above the bare window's", Fixed(above, " MB", 0), "<= 150 MB", miss(above <= 150));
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
            Row(what, Fixed(above, " MB", 0), "<= 150 MB", miss(above <= 150));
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
    auto launch = LaunchReturning(s);
    auto frames = InChild("the hub and kitchen frames", [&] { return Frames(s); });
    auto firstWorldHub = firstWorldHubMemory();
    auto memories = kitchenMemories();
    auto levels = InChild("the many levels", [&] { return ManyLevels(s); });

    std::printf("%-56s %18s   %-36s %s\n", "at 1920x1080, off screen", "figure", "bar", "");
    if (!bareWindow || !bareSprites) {
        std::printf("the floors could not be measured\n");
        return 1;
    }
    double floorFrame = (*bareSprites)["frame_ms"], floorMemory = (*bareWindow)["memory_mb"];
    const double bareFirstFrame = (*bareWindow)["first_frame_ms"];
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
            Row("  its CPU: update, layout, hit test, draw calls", Fixed(work, " ms", 3), "<= 0.5 ms",
                miss(work <= 0.5));
            Row("    of it the update (layout and hit test included)", Fixed(f[w + "_work_update_ms"], " ms", 3), "",
                std::nullopt);
            Row("    and the gathering and building of draw calls", Fixed(f[w + "_work_drawing_ms"], " ms", 3), "",
                std::nullopt);
        }
        longestRows(f);
    } else {
        Row("the hub and kitchen frames", "failed", "", miss(false));
    }
    memoryRows(floorMemory, frames, firstWorldHub, memories);
    if (launch) {
        double first = (*launch)["interactive_ms"], bare = bareFirstFrame;
        Row("a returning player's launch to an interactive hub", Fixed(first, " ms", 0),
            "<= 15 x bare window = " + Fixed(15 * bare, " ms", 0), miss(first <= 15 * bare));
    } else {
        Row("a returning player's launch to an interactive hub", "failed", "", miss(false));
    }
    levelRows(levels);
    std::printf("load after: %s\n", Load().c_str());
    return ok ? 0 : 1;
}
