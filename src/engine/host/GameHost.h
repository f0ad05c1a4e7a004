#pragma once
#include "base/time/WallClock.h"
#include "engine/draw/Display.h"
#include "platform/files/DataFolder.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

struct HostOptions {
    /// The built data folder (atlases, fonts, audio, scenes ...).
    std::filesystem::path content;
    /// The player's writable folder, claimed while the host runs; empty: the default folder.
    std::filesystem::path data;
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    /// Draws off screen, for tools: no display is needed.
    bool headless = false;
    /// False: frames are drawn only when asked (`Screen().DrawFrame()`), as a tool does before a picture.
    bool drawEachFrame = true;
    /// A data folder already claimed by the caller, used instead of claiming `data`; it must outlive the host.
    platform::DataFolder* claimedData = nullptr;
    /// The wall clock the caller's services run on, used instead of the host's own; it must outlive the host.
    AdjustableClock* sharedClock = nullptr;
    /// Called once, as soon as the window is open and before the host takes `claimedData` and `sharedClock`: a
    /// caller whose services start on another thread while the window opens waits for them here and sets those.
    /// What it throws ends the host's making. Unset, the host takes them (or claims `data`) before the window.
    std::function<void(HostOptions&)> awaitServices;
    /// Called at the start of every frame, before the engine's input, and at its end after drawing.
    std::function<void()> beforeFrame;
    std::function<void()> afterFrame;
};

/// A reason the game can't start, in one sentence for the player.
class HostError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Runs the game in a window: the display, sound, scene files, window events and the frame loop.
/// The game names its first scene with SetStartScene; until it does, the engine's showcase opens.
/// One host at a time.
class GameHost {
public:
    /// Throws HostError when the content folder is missing or no window can be had.
    explicit GameHost(const HostOptions& options);
    ~GameHost();
    GameHost(const GameHost&) = delete;
    GameHost& operator=(const GameHost&) = delete;

    /// Throws HostError when `content` is not a built data folder.
    static void CheckContent(const std::filesystem::path& content);

    static void SetStartScene(std::string name);
    /// Starts reading the atlas pages that a scene file of the data folder names, on worker threads, before a host
    /// exists: a launch calls it first, so that its first scene's pictures are read while the services and the
    /// window start. A scene or page that does not read is left to the scene's own loading, which reports it.
    /// An off-screen host's pages keep a detail known before its window opens: their reads keep only that from
    /// their first row.
    static void ReadAheadScene(const HostOptions& options, std::string_view name);
    static const std::string& StartScene();

    /// Loads the start scene; it is in place after the next frame.
    void Start();
    /// Feeds window events to input and the engine; false once the window is closed.
    bool PumpEvents();
    /// One frame in which `realSeconds` passed, drawn and presented.
    void Frame(float realSeconds);
    /// Pumps, runs and presents frames paced to the display until the game quits.
    int Run();

    Display& Screen() { return *display; }
    const HostOptions& Options() const { return options; }
    platform::DataFolder& Data() { return *data; }
    /// The game's wall clock; tools move it.
    AdjustableClock& Clock() { return *clock; }

private:
    /// Takes the caller's data folder and clock, or claims its own folder.
    void TakeData();

    HostOptions options;
    std::unique_ptr<platform::DataFolder> ownData;
    platform::DataFolder* data = nullptr;
    std::unique_ptr<Display> display;
    AdjustableClock ownClock;
    AdjustableClock* clock = &ownClock;
    ListenerId clickSounds = 0;
    /// Whether the last frame put a picture on the screen (see Display::Present).
    bool presented = true;
};
