// pantrova: the game.
#include "app/GameLaunch.h"
#include "engine/host/GameHost.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <filesystem>
#include <iostream>

namespace {
/// The data folder beside the build tree (build/<preset>/bin/../../content), else the installed one.
std::filesystem::path DefaultContent() {
    // On failure canonical leaves `error` set and returns an empty path, so taking its parent is
    // harmless and the relative folder is returned, to be read against the working directory.
    std::error_code error;
    auto bin = std::filesystem::canonical("/proc/self/exe", error).parent_path();
    if (error) return "build/content";
    // A candidate counts when it holds a "scenes" folder. With neither found, the build tree's
    // path is returned anyway, so the option has a definite default to show and use.
    for (auto candidate : {bin / ".." / ".." / "content", bin / ".." / "share" / "pantrova"})
        if (std::filesystem::is_directory(candidate / "scenes")) return candidate.lexically_normal();
    return (bin / ".." / ".." / "content").lexically_normal();
}

constexpr int smallestWidth = 320, smallestHeight = 240, largestSide = 16384;

/// Reads WIDTHxHEIGHT; a tall size is turned on its side, as the game is played lying down.
bool ParseSize(const std::string& text, int& width, int& height) {
    // The fourth conversion exists to catch trailing text: "1280x720" fills three and passes,
    // "1280x720p" fills four and is refused, "1280" fills one. A minus sign gets through here and
    // is left to the smallest-size check. The outputs may already be overwritten when this returns
    // false.
    char x = 0;
    char rest = 0;
    if (std::sscanf(text.c_str(), "%d%c%d%c", &width, &x, &height, &rest) != 3 || (x != 'x' && x != 'X')) return false;
    if (height > width) std::swap(width, height);
    return true;
}
} // namespace

int main(int argc, char** argv) {
    CLI::App app{"Pantrova, a restaurant time-management game."};
    app.set_version_flag("--version", std::string("pantrova ") + PANTROVA_VERSION);
    std::string data, content = DefaultContent().string(), size = "1280x720";
    bool fullscreen = false;
    app.add_option("--data", data, "the folder of your saves and settings (default: your data folder)");
    app.add_option("--content", content, "the game's built data folder")->capture_default_str();
    app.add_option("--size", size, "the window size, WIDTHxHEIGHT")->capture_default_str();
    app.add_flag("--fullscreen", fullscreen, "fill the screen");
    std::string scene;
    app.add_option("--scene", scene, "start in this developer test scene instead of the game's first one");
    int notification = -1;
    app.add_option("--notification", notification,
                   "open the game from the delivered reminder with this id, as a click on it does");
    app.footer(GameLaunch::TestScenesHelp());
    try {
        // Help and version requests also derive from CLI::ParseError, so their handlers must stand
        // before the general one, or --help would end as a usage error with status 2.
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return app.exit(e);
    } catch (const CLI::CallForVersion& e) {
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        std::cerr << "pantrova: " << e.what() << "; see pantrova --help.\n";
        return 2;
    }

    // An unknown scene name is refused with status 2 before the data folder is claimed or a window
    // opens.
    if (!scene.empty()) {
        bool known = false;
        for (const auto& test : GameLaunch::TestScenes())
            known = known || scene == test.name;
        if (!known) {
            std::cerr << "pantrova: there is no test scene \"" << scene << "\"; see pantrova --help.\n";
            return 2;
        }
    }

    HostOptions options;
    options.content = content;
    // Left empty when --data is not given; GameLaunch then takes the platform's default data
    // folder.
    options.data = data;
    options.fullscreen = fullscreen;
    if (!ParseSize(size, options.width, options.height)) {
        std::cerr << "pantrova: the size \"" << size << "\" is not WIDTHxHEIGHT, such as 1920x1080.\n";
        return 2;
    }
    // The sides are already swapped by now, so 240x320 arrives as 320x240 and is accepted, while
    // 300x300 fails on its width.
    if (options.width < smallestWidth || options.height < smallestHeight) {
        std::cerr << "pantrova: the size " << size << " is too small; the smallest window is " << smallestWidth << "x"
                  << smallestHeight << ".\n";
        return 2;
    }
    if (options.width > largestSide || options.height > largestSide) {
        std::cerr << "pantrova: the size " << size << " is too large; the largest window is " << largestSide << "x"
                  << largestSide << ".\n";
        return 2;
    }
    try {
        // `launch` lives inside the try block, so its destructor shuts the game down and saves
        // both after Run returns and when a HostError leaves the block. The reminder's id must be
        // set before LaunchGame, which reads it; -1 stands for no reminder.
        GameLaunch launch(options, GameLaunch::DefaultServed(options.content));
        if (notification >= 0) launch.OpenFromNotification(notification);
        launch.LaunchGame();
        if (!scene.empty()) GameHost::SetStartScene(scene);
        return launch.Host().Run();
    } catch (const HostError& e) {
        std::cerr << "pantrova: " << e.what() << "\n";
        return 1;
    }
}
