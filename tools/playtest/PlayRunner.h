#pragma once
#include "playtest/PlayScript.h"
#include "playtest/PlayWorld.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <vector>

class DataProvider;
class Film;
class GameHost;
class Object;
class WindowInput;
namespace stranger {
class Pace;
class Watch;
} // namespace stranger
struct Vec2;
namespace platform {
class HttpClient;
class ServiceControl;
} // namespace platform

struct PlayOptions {
    std::string shots = ".";
    std::uint32_t seed = 1;
    /// The local services' switchboard and network switch, for `service` and `network`.
    platform::ServiceControl* control = nullptr;
    platform::HttpClient* http = nullptr;
    /// The analytics log of the local reporting, read by the `event` condition once `settleReports` has run.
    std::string analyticsLog;
    /// Waits for the lines the game has reported to be in the analytics log.
    std::function<void()> settleReports;
    /// Waits for the platform's preferences (the language chosen among them) to be on disk, before a kill.
    std::function<void()> settlePreferences;
    /// The run's own copy of the files the local server serves, which `serve` changes.
    std::string served;
    /// The events sent to the attribution service, read by the same conditions.
    std::string attributionLog;
    /// The local server's database, when the game runs one.
    std::string serverRecords;
    /// The access tokens the game holds now (the backend's and the social network's), for `token-logged`.
    std::function<std::vector<std::string>()> heldTokens;
    /// Sends a push message to the installation playing, through the backend; `done` gets whether it was taken.
    std::function<void(const std::string& title, const std::string& body, std::function<void(bool)> done)> push;
    /// Whether the device holds a reminder under the id in that state ("pending", "delivered" or "shown", which is
    /// delivered and handed to the desktop), of that type when the type is not empty.
    std::function<bool(int id, const std::string& state, const std::string& type)> notification;
    /// Whether a `device` line may hand over to another installation.
    bool switchable = false;
    /// The folders of the game's own log files and of the local reporting's files.
    std::vector<std::string> logFolders;
    /// When set, the save as it stands after each frame that changed it: a line with its fingerprint is added to
    /// this file, and "<file>.last" holds the whole set, so that a check after a kill can tell whether the save on
    /// disk is one the game reached.
    std::string saveLog;
    /// Played in a real window: taps and keys go through the display's own mouse and keyboard.
    bool window = false;
    /// The game's built data folder and the content network's source folder, where `fit-languages` reads every
    /// language's texts and fonts.
    std::string content;
    std::string servedSource;
    /// Each `shot` also lists the misfits of `fit-languages list`, each followed by the picture's name.
    bool fitLanguagesAtShots = false;
    /// The game's very first launch on a new save, with the chef's onboarding. Without it a new save starts as one
    /// whose player has been past that first launch, and the hub opens.
    bool firstLaunch = false;
    /// Plays as a stranger: a pause of one to three seconds before each tap, the autoplay reads the bubbles of tours
    /// and lessons, and the stranger's checks run after every frame.
    bool stranger = false;
};

/// What carries over to the process that goes on after a restart or a kill.
struct PlayCarry {
    std::int64_t clockShiftTicks = 0;
    std::vector<std::string> allowedErrors;
    /// Service name and mode as written in the script, in the order set.
    std::vector<std::pair<std::string, std::string>> services;
    bool networkOn = true;
    /// The version the game runs as, from a `version` line; empty for the build's own.
    std::string appVersion;
    /// The delivered reminder the next process is opened from, from an `open-notification` line; -1 for none.
    int openNotification = -1;
    std::string Save() const;
    static PlayCarry Load(const std::string& text);
};

/// A line that does not hold, with the reason.
class PlayFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Plays script lines against a running game, a frame being 1/60 s of game and real time.
class PlayRunner {
public:
    enum class Outcome { Done, Failed, Restart, Kill, Device };

    PlayRunner(GameHost& host, PlayOptions options, PlayCarry& carry);
    ~PlayRunner();

    /// Runs from lines[next] on; leaves `next` at the line after a restart or kill.
    Outcome Run(const std::vector<PlayLine>& lines, std::size_t& next);
    /// The same for lines that may fail without it being a fault (whether they hold now): a failure is answered
    /// quietly, with no picture of the screen drawn for it and nothing written.
    Outcome Try(const std::vector<PlayLine>& lines, std::size_t& next);
    /// Runs frames until the start scene is in place.
    void Settle();
    /// Goes on after another installation played: the clock, the services and the network as the carry holds them.
    void Resume();
    /// The installation that a `device` line asked for.
    const std::string& NextDevice() const { return nextDevice; }
    /// Before Settle: loads the save and puts the player at the level `levelId` ("W01_C02_L051"), as one who has
    /// won every level before it: the earlier cuisines of its world and its own earlier levels count as won.
    void StartAtLevel(const std::string& levelId);

    /// The screen, the open popups, and every visible text and tappable object with its rectangle.
    std::string Dump() const;

private:
    Outcome RunLines(const std::vector<PlayLine>& lines, std::size_t& next);
    void Execute(const PlayLine& line);
    /// Writes the contact sheet of the film under way, if any, and stops it.
    void EndFilm();
    /// Every language the manifest names with its file, and the fonts each is drawn with.
    const std::vector<play_world::LanguageTexts>& LanguagesToFit() const;
    bool Holds(const std::vector<std::string>& words, std::size_t from) const;
    void Frames(int count);
    /// Once start-up is done, unless the script plays the very first launch: the launch counts as a later one.
    void PassFirstLaunch();
    void CheckErrors();
    void LogSave();
    void Tap(const std::vector<std::string>& words);
    /// The pointer and the back key, injected or, in a window, through the display.
    void Press(Vec2 point);
    void Move(Vec2 point);
    void Release(Vec2 point);
    void PressBack(bool down);
    void TapAt(float x, float y);
    /// As a stranger, runs frames until the pause since the last tap is over.
    void HumanPause();
    /// As a stranger, starts the pause before the next tap.
    void Pressed();
    /// Presses and releases at a screen point (from the lower left), which `tap again` taps once more.
    void TapScreen(Vec2 point);
    /// A coordinate of a script in pixels, or as a share of the screen's extent ("25%"); none when it is neither.
    std::optional<float> Coordinate(const std::string& word, float extent) const;
    float NeedCoordinate(const std::string& word, float extent, const char* what) const;
    /// The count from 1 at w[at] for the nth object of a name; 0 when the line ends before it.
    int Ordinal(const std::vector<std::string>& w, std::size_t at) const;
    void Drag(float x1, float y1, float x2, float y2);
    void Back();
    void Monkey(int taps);
    /// Plays the kitchen for `seconds` by taps alone, judging from the screen.
    void Autoplay(float seconds);
    void Background(double seconds);
    void SetService(const std::string& name, const std::string& mode);
    void SetNetwork(bool on);
    /// Puts the save at a level of a cuisine (W02_C04_L081), as if every level before it had been won.
    void StartAt(const std::string& levelId, bool beforeAvatar = false);
    void MarkHubToursShown(DataProvider& provider, int world, int cuisine, int level);
    /// The rules of the avatar's tours for that onboarding state count as fired.
    void MarkAvatarToursShown(DataProvider& provider, int onboardState);
    /// Puts the save at the first conversation of a story episode, with the conversation to play.
    void StartStoryAt(const std::string& episode, const std::string& conversation, const std::string& stars);
    /// Puts an achievement of the save at a tier (from 1) with that much counted towards it, the stars of the tiers
    /// before it lit, as a player who has collected those tiers; ready to collect when the count reaches the target.
    void SetAchievement(const std::string& name, const std::string& tier, const std::string& count);
    /// Enters the live event that runs and shows its screen over the interface shown; `levelWon` comes back from
    /// a won level of it.
    void ShowEventScreen(bool levelWon);
    void PutInsideEvent(const std::string& name, const std::string& won, bool pass);
    void OpenPopup(const std::string& name);
    /// Removes a file of the writable data folder, or every file directly inside a folder of it.
    void DeleteData(const std::string& path);
    void DamageData(const std::string& path, const std::string& how);
    /// The analytics events of that name with every KEY=VALUE parameter of `wanted`.
    void Serve(const PlayLine& line, const std::string& path, const std::string& file);
    /// Sends a push message to the installation playing and runs frames until the backend has taken it.
    void Push(const std::string& title, const std::string& body);
    int EventCount(const std::string& name, const std::vector<std::string>& wanted) const;
    /// Rows of the local server's database: launch metrics named `text`, or saved device profiles.
    std::int64_t ServerRowCount(const char* sql, const std::string& text) const;
    /// Whether a token the game holds is written in a log file, a reporting file or a log line the local server
    /// received. Fails when the game holds no token.
    bool TokenLogged() const;
    void Shot(const std::string& name) const;
    std::string Stats() const;
    float Number(const std::string& word, const char* what) const;

    GameHost& host;
    PlayOptions options;
    /// Whether a failed line is reported, with a picture of the screen and the scene's tree (not while trying).
    bool reportFailures = true;
    PlayCarry& carry;
    std::mutex errorsMutex;
    std::vector<std::string> errors; // logged and not yet checked
    bool checkingErrors = false;     // from the script's first line on
    std::mt19937 monkeyRandom;
    std::string nextDevice;
    std::int64_t framesRun = 0;
    double frameSeconds = 0;
    std::uint64_t loggedSave = 0;
    std::unique_ptr<WindowInput> window;
    /// Where the last tap went, in screen points.
    std::optional<Vec2> lastTap;
    /// The filmstrip under way, from a `film` line.
    std::unique_ptr<Film> film;
    /// A stranger's pace and checks, and the frame of the last tap.
    std::unique_ptr<stranger::Pace> pace;
    std::unique_ptr<stranger::Watch> watch;
    std::int64_t lastPressFrame = 0;
    int pauseFrames = 0;
    /// The start-up whose launch was counted as a later one (a reload after a sign-in starts up again).
    const void* firstLaunchPassed = nullptr;
};
