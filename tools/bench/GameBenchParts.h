// What the game bench's files share: its settings, the game as the play tool runs it, the way from the hub through a
// level and back, and the running of a measure in a process of its own.
#pragma once
#include "bench/FramePlays.h"
#include "playtest/PlayRunner.h"

#include "app/GameLaunch.h"
#include "engine/draw/Display.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace game_bench {

constexpr int width = 1920, height = 1080;
constexpr float frame = 1.0f / 60.0f;
using Clock = std::chrono::steady_clock;
using Figures = std::map<std::string, double>;

double Ms(Clock::duration d);
/// The process's resident memory now, and its peak so far.
double ResidentMb();
double PeakMb();
/// The processor time this thread has spent so far.
double ThreadCpuMs();
/// This thread's minor page faults so far, and its time in the kernel.
struct ThreadUsage {
    long faults = 0;
    double kernelMs = 0;
};
ThreadUsage ThreadUsageNow();
/// The machine's load average, as /proc/loadavg has it.
std::string Load();
double Median(std::vector<double> v);

struct Settings {
    std::filesystem::path content;
    std::filesystem::path steps;
    /// Levels won in one process; memory, objects and listeners are compared after half of them and after all.
    int levels = 200;
    /// Only the launch and its floor, this many times, each with its timeline of steps.
    int launchOnly = 0;
    /// Only the hub and kitchen frames, and the longest frames' parts.
    bool framesOnly = false;
    /// The plays of the kitchen level whose frames' least processor time makes the longest frame's figure.
    int plays = 3;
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
    /// Instruction counts under callgrind beside the times (when valgrind is found), or only those.
    bool counts = true;
    bool countsOnly = false;
    /// The counts of the hub's frames, the kitchen's and a returning player's launch, under callgrind at once.
    struct Counts {
        std::optional<Figures> hub, kitchen, launch;
    };
    Counts CountAll(const Settings& s);
    /// In the process callgrind runs: what to count (hub, kitchen or launch), and the launch's data folder.
    std::string count;
    std::filesystem::path countFolder;
    /// Frames of the kitchen level (numbered as the longest frames are) whose instructions are counted apart under
    /// callgrind, the level played as the frames' measure plays it but with every frame built without the rasteriser.
    std::vector<int> countFrames;
};

/// Runs `measure` in a child process; answers the figures it wrote, or nothing when it failed.
std::optional<Figures> InChild(const char* what, const std::function<Figures()>& measure,
                               std::unique_lock<std::mutex>* forking = nullptr);
/// Runs each measure in a child of its own, `jobs` at once; answers their figures in order.
std::vector<std::optional<Figures>> InChildren(const std::vector<std::function<Figures()>>& measures, int jobs);

/// A window of the game's size, off screen, without vertical sync.
DisplayOptions BareOptions(const Settings& s);

/// The game as the play tool runs it, on a fresh data folder or, for a returning player, on one kept from before.
struct Game {
    explicit Game(const Settings& s, const std::filesystem::path& kept = {});
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    /// Launches the game; with a level, the save stands at it first, as with the play tool's --level.
    void Start(const std::string& level = {});
    /// Runs script lines; throws when one fails.
    void Lines(const std::string& text);
    /// Whether a script line holds now, without failing.
    bool Try(const std::string& text);
    /// One frame as the game runs it: the update, whose draw phase lays out the interface and whose input phase
    /// tests the pointer against what is drawn, then, when drawn, the frame built and drawn from that layout. With
    /// `rasterise` false the frame's draw calls are built but none reaches OpenGL: its cost without the rasteriser.
    struct FrameTimes {
        double update, drawing;
        double rasterising = 0; ///< Of the drawing: waiting for OpenGL to finish what the frame handed it.
        /// The processor time the frame's own thread spent on it, up to handing its drawing over: what the game did in
        /// the frame, whatever else the machine ran meanwhile, and without the wait for the rasteriser.
        double work = 0;
        /// Of that work: the minor page faults taken (those of the update apart) and the time spent in the kernel.
        long faults = 0, updateFaults = 0;
        double kernel = 0;
    };
    /// `seconds`: the time the frame steps the game's clocks by, a fixed step unless the caller follows the wall
    /// clock as the game's own loop does.
    FrameTimes Frame(bool draw, bool rasterise = true, float seconds = frame);
    /// A frame as the game's window runs it: drawn in the engine's draw phase, its calls handed to the rasteriser
    /// while the rest of the frame goes on (the end-of-frame routines, the destroys, the scenes' loading steps), then
    /// presented; it ends once the rasteriser has drawn it. `beforeDrawing` runs in the draw phase, just before the
    /// drawing. Its update is the whole frame's own work and its rasterising the wait after it; its drawing is zero.
    FrameTimes WindowFrame(bool rasterise, float seconds, const std::function<void()>& beforeDrawing);
    int DrawCalls();

    /// Whether the frames built without the rasteriser have their instructions counted (see CountWork), and how many
    /// have been.
    bool counting = false;
    int counted = 0;

    const Settings& settings;
    std::filesystem::path folder;
    bool owned = false;
    Clock::time_point launched;
    PlayCarry carry;
    std::unique_ptr<GameLaunch> launch;
    std::unique_ptr<PlayRunner> runner;
};

/// The objects alive now.
int LiveObjects();
/// The listeners every kind of event holds now, process-wide (a kind is the place in the code that makes its
/// events: see base/Event.h).
std::map<std::string, long> Listeners();
/// A kind's name as one word of the figures a child hands back, and back again.
std::string AsWord(std::string name);
std::string FromWord(std::string word);

/// The hub of a player far into the game: every feature unlocked, with a badge where one is due (a letter in the
/// inbox, an item in the wardrobe, a free spin, and an achievement to collect).
void ToFullHub(Game& game);
/// Throws `what` with a picture of the screen and the scene's tree.
[[noreturn]] void Stuck(Game& game, const std::string& what);
/// The levels won so far in this process.
extern int levelsWon;

/// The screens between the hub's Play and a running level, and the screens after it, back to the hub; `levelFrames`
/// plays the level's frames (by default undrawn). With `seating`, the game's random generator is given that seed
/// just before each tap on the level's result that may lead back to the hub, whose guests are seated a frame or two
/// later: two visits so prepared seat the same guests. With `drawWayIn`, the frames from the tap on Play to the
/// level are drawn as the game draws them, and the level's opening is played by `levelFrames` too. `tapFrame` plays
/// the frame in which a tap of the level is pressed (by default undrawn). Answers the game seconds its kitchen ran
/// and the real seconds they took.
std::pair<double, double> PlayFromHub(Game& game, const std::function<void(int)>& levelFrames = {},
                                      std::optional<std::uint32_t> seating = {}, bool drawWayIn = false,
                                      const std::function<void()>& tapFrame = {});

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
/// With `runOnly`, the drawn frames after the run are left out.
HubFrames MeasureHub(Game& game, bool runOnly);

/// On a software OpenGL driver the bench's measures rasterise on two threads, so that a busy machine moves them
/// less, unless LP_NUM_THREADS says otherwise.
void PinRasteriserThreads();
/// In a child, before its window: the rasteriser's threads as the game leaves them (the driver's own number), for
/// the measures that time what a player waits for.
void RasteriseAsTheGame();

// The measures, each run in a child of its own.
Figures BareWindow(const Settings& s);
Figures BareSprites(const Settings& s);
/// A player who has played before, at the hub: the data folder that the launch of a returning player starts on.
Figures ReturningPlayer(const Settings& s, const std::filesystem::path& folder);
/// From the launch of a returning player to the end of the first drawn frame whose hub takes a tap on Play, with the
/// first frame that draws the hub under the fading overlay (`hub_drawn_ms`) and the frames from the fade's end to the
/// tap (`frames_after_fade`). With
/// `fixedSteps` each frame steps the game by 1/60 s rather than by the wall clock's time and is built without the
/// rasteriser, and the main thread's instructions are counted from the launch on: under callgrind the count then
/// repeats however slow the frames run.
Figures Launch(const Settings& s, const std::filesystem::path& folder, bool fixedSteps);
/// A data folder a child played to the hub, for a returning player's launch; the caller removes it.
std::optional<std::filesystem::path> ReturningFolder(const Settings& s);
/// The launch of a returning player in a child of its own, on a data folder a first child played to the hub.
std::optional<Figures> LaunchReturning(const Settings& s);
/// The hub's frames and the kitchen level's; with `frameLog`, each of the level's frames is written to it, as
/// `ReadFrameLog` reads it.
Figures Frames(const Settings& s, const std::filesystem::path& frameLog = {});

/// Frames played `s.plays` times, each in a child of its own: the first play's figures, each play's own longest and
/// median drawn frame (`playN_work_longest_ms`, `playN_work_median_ms`) and, when the plays stepped the same frames,
/// the level's longest and median drawn frame by each frame's least time over the plays.
std::optional<Figures> FramesOverPlays(const Settings& s);
Figures HubMemory(const Settings& s, const std::string& level);
Figures KitchenMemory(const Settings& s, const std::string& level);
Figures ManyLevels(const Settings& s);
/// Counts, under callgrind, the instructions of this thread from `true` to `false`: the first starts the
/// instrumentation, which the counted runs start without (see Counted). Nothing outside callgrind.
void CountWork(bool on);
/// Whether this build can count instructions (valgrind's headers were found) and valgrind can be run.
bool CanCount();
/// Runs `pantrova-game-bench --count WHAT` under callgrind, `folder` its data folder when given; answers the
/// instructions counted and the frames they were counted over.
/// `output`, when given, is set to the folder of callgrind's files.
std::optional<Figures> Counted(const Settings& s, const std::string& what, const std::filesystem::path& folder = {},
                               std::filesystem::path* output = nullptr);
/// The counts of the hub's frames, the kitchen's, the busiest level's frames without drawing and a returning player's
/// launch, under callgrind at once.
struct Counts {
    std::optional<Figures> hub, kitchen, level, launch;
};
Counts CountAll(const Settings& s);
/// Under callgrind, the instructions of the kitchen level's frames `s.countFrames`, each apart: prints each one's
/// count and the file that callgrind_annotate reads for it. Answers whether every frame was counted.
bool CountFrames(const Settings& s);
/// In the counted process: ends the count of one of the frames `s.countFrames`, written apart under `name`.
void CountedFrame(const Settings& s, int frame);
/// In the process callgrind runs: plays to what `s.count` names and counts its instructions, then ends the process.
[[noreturn]] void CountInProcess(const Settings& s);

/// The cuisines' first and last levels, whose kitchens' memory the bench measures.
extern const std::vector<std::string> kitchenLevels;

} // namespace game_bench
