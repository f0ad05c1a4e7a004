// The game as the bench drives it: a launch on a data folder of its own, script lines and frames, and the way from
// the hub through a level and back as a player goes it; and the running of a measure in a process of its own.
#include "bench/GameBenchParts.h"

#include "playtest/Autoplay.h"
#include "playtest/PlayScript.h"
#include "playtest/PlayWorld.h"

#include "base/Event.h"
#include "base/Random.h"
#include "base/time/LaunchSteps.h"
#include "engine/core/Engine.h"
#include "engine/draw/Screen.h"
#include "engine/host/GameHost.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Object.h"
#include "game/kitchen/customers/CustomerArrivalHandler.h"
#include "game/kitchen/level/GameManager.h"
#include "game/kitchen/level/LevelDataHandler.h"
#include "game/tutorials/ui/UITutorialManager.h"
#include "game/ui/framework/popups/VxPopupFlow.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace game_bench {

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

double ThreadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_nsec) / 1e6;
}

ThreadUsage ThreadUsageNow() {
    rusage r{};
    getrusage(RUSAGE_THREAD, &r);
    return {r.ru_minflt,
            static_cast<double>(r.ru_stime.tv_sec) * 1000.0 + static_cast<double>(r.ru_stime.tv_usec) / 1000.0};
}

double PeakMb() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmHWM:")) return std::atof(line.c_str() + 6) / 1024.0;
    return 0;
}

/// Runs `measure` in a child process; answers the figures it wrote, or nothing when it failed.
namespace {
bool threadsPinned = false;
} // namespace

void PinRasteriserThreads() {
    if (std::getenv("LP_NUM_THREADS")) return;
    setenv("LP_NUM_THREADS", "2", 1);
    threadsPinned = true;
}

void RasteriseAsTheGame() {
    if (threadsPinned) unsetenv("LP_NUM_THREADS");
}

std::optional<Figures> InChild(const char* what, const std::function<Figures()>& measure,
                               std::unique_lock<std::mutex>* forking) {
    int pipeEnds[2];
    if (pipe2(pipeEnds, O_CLOEXEC) != 0) return std::nullopt;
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
    // The forking lock was given back above, once the child was made; the analyzer does not follow it through the
    // pointer.
    for (ssize_t n;
         (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) // NOLINT(clang-analyzer-unix.BlockInCriticalSection)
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

Game::Game(const Settings& s, const std::filesystem::path& kept) : settings(s) {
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

Game::~Game() {
    runner.reset();
    launch.reset();
    std::error_code ignored;
    if (owned) std::filesystem::remove_all(folder, ignored);
}

void Game::Start(const std::string& level) {
    launch->LaunchGame();
    if (!level.empty()) runner->StartAtLevel(level);
    runner->Settle();
}

void Game::Lines(const std::string& text) {
    auto lines = ReadPlayScript(text, "bench", settings.steps);
    std::size_t next = 0;
    if (runner->Run(lines, next) != PlayRunner::Outcome::Done) throw std::runtime_error("a step failed: " + text);
}

bool Game::Try(const std::string& text) {
    auto lines = ReadPlayScript(text, "bench", settings.steps);
    std::size_t next = 0;
    return runner->Try(lines, next) == PlayRunner::Outcome::Done;
}

Game::FrameTimes Game::Frame(bool draw, bool rasterise, float seconds) {
    auto& host = launch->Host();
    // Frames counted under callgrind are played without the rasteriser, whose threads valgrind would run a frame
    // in seconds; what the game does in them stays the same.
    const bool submitting = settings.countFrames.empty();
    rasterise = rasterise && submitting;
    bool counts = counting && draw && !rasterise;
    if (counts) CountWork(true);
    auto usage0 = ThreadUsageNow();
    double cpu0 = ThreadCpuMs();
    auto t0 = Clock::now();
    host.Clock().Advance(TimeSpan::FromSeconds(seconds));
    host.Frame(seconds);
    auto t1 = Clock::now();
    auto updated = ThreadUsageNow();
    if (!draw) {
        double work = ThreadCpuMs() - cpu0;
        long faults = updated.faults - usage0.faults;
        return {Ms(t1 - t0), 0, 0, work, faults, faults, updated.kernelMs - usage0.kernelMs};
    }
    auto& renderer = host.Screen().Renderer();
    renderer.SetSubmitting(rasterise);
    host.Screen().DrawFrame(true);
    if (counts) {
        CountWork(false);
        ++counted;
    }
    auto t2 = Clock::now();
    double work = ThreadCpuMs() - cpu0;
    auto drawn = ThreadUsageNow();
    if (rasterise) glFinish();
    renderer.SetSubmitting(submitting);
    auto t3 = Clock::now();
    return {Ms(t1 - t0),
            Ms(t3 - t1),
            Ms(t3 - t2),
            work,
            drawn.faults - usage0.faults,
            updated.faults - usage0.faults,
            drawn.kernelMs - usage0.kernelMs};
}

Game::FrameTimes Game::WindowFrame(bool rasterise, float seconds, const std::function<void()>& beforeDrawing) {
    auto& host = launch->Host();
    const bool submitting = settings.countFrames.empty();
    rasterise = rasterise && submitting;
    auto& renderer = host.Screen().Renderer();
    renderer.SetSubmitting(rasterise);
    struct Drawing {
        ListenerId id;
        ~Drawing() { Engine::DrawPhase().Remove(id); }
    } drawing{Engine::DrawPhase().Add([&] {
        if (beforeDrawing) beforeDrawing();
        host.Screen().DrawFrame(true);
    })};
    // The frame run whole, its drawing inside it; then the wait for the rasteriser.
    FrameTimes times = Frame(false, rasterise, seconds);
    auto ran = Clock::now();
    if (rasterise) glFinish();
    renderer.SetSubmitting(submitting);
    times.rasterising = Ms(Clock::now() - ran);
    return times;
}

int Game::DrawCalls() {
    return static_cast<int>(launch->Host().Screen().Renderer().Stats().drawCalls);
}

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

/// Closes what the hub may ask of the player as it shows, as a player closes it: the offer for linking an account,
/// the question whether they like the game, the invitation to the players' community. Answers whether one was up.
bool CloseHubsAsk(Game& game) {
    if (play_world::Visible("FacebookPromotePopup/Close"))
        game.Lines("tap FacebookPromotePopup/Close\nwait 1\n");
    else if (play_world::Visible("rateUsPopup/Card/Close"))
        game.Lines("wait 1\ntap rateUsPopup/Card/Close\nwait 1\n");
    else if (play_world::Visible("communityPopup/Close"))
        game.Lines("wait 1\ntap communityPopup/Close\nwait 1\n");
    else
        return false;
    return true;
}

/// The screens between the hub's Play and a running level, and the screens after it, back to the hub; `levelFrames`
/// plays the level's frames (by default undrawn). With `seating`, the game's random generator is given that seed
/// just before each tap on the level's result that may lead back to the hub, whose guests are seated a frame or two
/// later: two visits so prepared seat the same guests. Answers the game seconds its kitchen ran and the real seconds
/// they took.
std::pair<double, double> PlayFromHub(Game& game, const std::function<void(int)>& levelFrames,
                                      std::optional<std::uint32_t> seating, bool drawWayIn,
                                      const std::function<void()>& tapFrame) {
    // The daily calendar opens over the hub once a day from the fifth level on, and the inbox's parcel a few days
    // later; a player collects them. The hub may greet the player with an offer, the question whether they like the
    // game, the invitation to the players' community, the cake tower or a tour's words; a player closes them.
    // One may open as another closes (the calendar after the cake tower), so they are gone through until none is up.
    for (int i = 0; i < 40; ++i) {
        game.Lines("include daily-calendar.play\ninclude inbox-parcel.play\n");
        if (CloseHubsAsk(game)) continue;
        if (play_world::Visible("ChefStreakPopup/Frame/Close"))
            game.Lines("wait 1\ninclude close-streak-popup.play\n");
        else if (play_world::Visible("DeliverySystemPopup/Dialog/Get"))
            // Upgrades delivered: taken, their show watched, and the fame chest it may end with collected.
            game.Lines(
                "wait 0.4\ntap DeliverySystemPopup/Dialog/Get\nuntil visible DeliverySystemPopup/Items/Continue\n"
                "wait 1\ntap DeliverySystemPopup/Items/Continue\nwait 1\n");
        else if (play_world::Visible("DeliverySystemPopup/Items/Continue"))
            game.Lines("wait 1\ntap DeliverySystemPopup/Items/Continue\nwait 1\n"); // delivered, its show over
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
    // From the tap on Play to the level, every frame drawn as the game draws it: the loading overlay's frames, which
    // upload the pages read ahead, and the goals board's.
    struct DrawnWayIn {
        ListenerId id{};
        void Stop() {
            if (id) Engine::DrawPhase().Remove(id);
            id = ListenerId{};
        }
        ~DrawnWayIn() { Stop(); }
    } drawing;
    if (drawWayIn) drawing.id = Engine::DrawPhase().Add([&game] { game.launch->Host().Screen().DrawFrame(true); });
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
        if (played && !autoplay::LevelRunning() && CloseHubsAsk(game)) continue;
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
                // Drawn as the way in was, its frames are the level's first ones.
                if (drawWayIn) {
                    drawing.Stop();
                    levelFrames(240);
                } else {
                    game.Lines("wait 4\n");
                }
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
                    if (tapFrame)
                        tapFrame();
                    else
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

} // namespace game_bench
