#pragma once
#include "engine/host/GameHost.h"
#include "local/DesktopServices.h"
#include "local/dialogs/DrawnDialogs.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

/// The game on this desktop: the desktop services, the host on their data folder and clock, and, from
/// LaunchGame, the game on them. The services poll at the start of every frame and save at its end and when this ends.
/// One at a time in a process.
class GameLaunch {
public:
    /// The developer test scenes, each tried alone with --scene NAME, and what each holds.
    struct TestScene {
        const char* name;
        const char* about;
    };
    static const std::vector<TestScene>& TestScenes();
    /// The test scenes as a help text, one a line.
    static std::string TestScenesHelp();

    /// `served`: the files the local server serves. Throws HostError with a sentence for the player.
    /// With a backend address the game uses that backend and starts no local server of its own. `notifier` is the
    /// program that shows a due reminder on the desktop.
    GameLaunch(HostOptions options, const std::filesystem::path& served,
               std::optional<std::string> backendUrl = std::nullopt, std::string notifier = "notify-send");
    ~GameLaunch();
    GameLaunch(const GameLaunch&) = delete;
    GameLaunch& operator=(const GameLaunch&) = delete;

    /// The game reports this version instead of the build's, as an installation updated to it; before LaunchGame.
    void RunAs(std::string version) { appVersion = std::move(version); }
    /// The game opens as the player's click on the delivered reminder with this id opens it; before LaunchGame.
    void OpenFromNotification(int id) { openedFromNotification = id; }
    /// Installs the services in the game and creates its long-lived objects; once, before the first frame.
    void LaunchGame();

    GameHost& Host() { return *host; }
    local::DesktopServices& Services() { return *services; }

    /// The folder the local server serves, beside the game's built data folder in a build tree, else inside it.
    static std::filesystem::path DefaultServed(const std::filesystem::path& content);

private:
    /// Before the services, which ask through them until they end.
    local::DrawnDialogs dialogs;
    std::unique_ptr<local::DesktopServices> services;
    std::unique_ptr<GameHost> host;
    /// Empty for the build's own version.
    std::string appVersion;
    std::optional<int> openedFromNotification;
};
