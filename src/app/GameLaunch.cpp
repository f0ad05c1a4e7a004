#include "app/GameLaunch.h"

#include "base/time/LaunchSteps.h"
#include "game/core/GameBootstrap.h"

#include <cstdlib>
#include <future>
#include <iostream>

namespace {
const char* const buildVersion = PANTROVA_VERSION;
// The support chat's account of this build; the desktop's chat answers locally and takes any account.
const char* const supportAppKey = "PANTROVA_app_6f3c2a9d41b84e07a5d2c19e8b7f4a30";
const char* const supportDomain = "pantrova.support.example";
const char* const supportAppId = "Pantrova_platform_3e9a7c41-5b2d-4f86-9d10-a8c64e2b7f95";
} // namespace

std::filesystem::path GameLaunch::DefaultServed(const std::filesystem::path& content) {
    // A build tree keeps its built data in a folder below the checkout (build/content, build/release/test-content)
    // and the served sources in content/served of the checkout: the nearest folder above that has them.
    auto absolute = std::filesystem::absolute(content).lexically_normal();
    for (auto folder = absolute.parent_path(); !folder.empty(); folder = folder.parent_path()) {
        auto source = folder / "content" / "served";
        if (std::filesystem::is_directory(source)) return source;
        if (folder == folder.parent_path()) break;
    }
    return content / "served";
}

GameLaunch::GameLaunch(HostOptions options, const std::filesystem::path& served, std::optional<std::string> backendUrl,
                       std::string notifier) {
    launch_steps::Clear();
    launch_steps::Mark("launch");
    // Before the services claim the data folder and start the local server.
    GameHost::CheckContent(options.content);
    // The splash's pictures are read while the services and the window start.
    GameHost::ReadAheadScene(options, GameBootstrap::StartScene);
    launch_steps::Mark("read-ahead started");
    local::DesktopServicesOptions desktop;
    desktop.contentFolder = options.content.string();
    desktop.servedFolder = served.string();
    desktop.backendUrl = std::move(backendUrl);
    desktop.notifier = std::move(notifier);
    // The key of the sign-in tokens is a setting of the machine, shared with a server that several games use.
    if (const char* key = std::getenv("PANTROVA_SIGN_IN_KEY")) desktop.signInKey = key;
    // The data folder is claimed before the window opens, so that a second copy of the game on it is refused
    // without showing one.
    try {
        desktop.claimedData = std::make_shared<platform::DataFolder>(
            options.data.empty() ? platform::DefaultDataFolder() : options.data.string());
    } catch (const std::exception& e) {
        throw HostError(e.what());
    }
    launch_steps::Mark("data folder claimed");
    // The rest of the services start on a thread of their own while the window opens; nothing reads them until
    // the host has waited for them, once the window is open. A host that fails before that still waits for them
    // (the future's end), and they end with it.
    auto starting = std::async(std::launch::async, [desktop = std::move(desktop)]() mutable {
        auto made = std::make_unique<local::DesktopServices>(std::move(desktop));
        launch_steps::Mark("services started");
        return made;
    });
    options.awaitServices = [this, &starting](HostOptions& hosted) {
        try {
            services = starting.get();
        } catch (const std::exception& e) {
            throw HostError(e.what());
        }
        for (auto& problem : services->Problems())
            std::cerr << "pantrova: " << problem << "\n";
        hosted.claimedData = &services->Data();
        hosted.sharedClock = &services->Clock();
    };
    options.beforeFrame = [this] { services->Poll(); };
    options.afterFrame = [this] {
        if (auto failed = services->Save(); !failed.empty()) std::cerr << "pantrova: " << failed << "\n";
    };
    host = std::make_unique<GameHost>(options);
    launch_steps::Mark("host");
}

void GameLaunch::LaunchGame() {
    // The store, the video and the sign-ins ask the player through dialogs drawn in the game's window.
    services->UseDialogs(dialogs);
    GamePlatform platform;
    platform.services.files = &services->Data().Files();
    platform.services.content = &services->Content();
    platform.services.http = &services->Http();
    platform.services.reachability = &services->Reachability();
    platform.services.device = &services->Device();
    platform.services.preferences = &services->Preferences();
    platform.services.clipboard = &services->Clipboard();
    platform.services.fileStorage = &services->FileStorage();
    platform.services.clock = &services->Clock();
    platform.services.appVersion = appVersion.empty() ? std::string(buildVersion) : appVersion;
    platform.services.backendUrl = services->BackendUrl();
    platform.services.gameToken = services->GameToken();
    // The backend takes the launch logs too, unless the server-log settings name another address.
    platform.services.defaultLogServerUrl = services->BackendUrl() + "api/logs";
    platform.analytics.service = &services->Analytics();
    platform.analytics.crashes = &services->Crashes();
    platform.analytics.attribution = &services->Attribution();
    platform.analytics.social = &services->SocialEvents();
    platform.remoteConfig = &services->RemoteConfig();
    platform.store = &services->Store();
    platform.rewardedVideo = &services->RewardedVideo();
    platform.social = &services->Social();
    platform.games = &services->Games();
    platform.inAppReview = &services->Review();
    services->Update().SetInstalledVersion(platform.services.appVersion);
    platform.inAppUpdate = &services->Update();
    platform.supportChat = &services->Support();
    platform.pushMessaging = &services->Push();
    if (openedFromNotification) services->Notifications().OpenFrom(*openedFromNotification);
    platform.localNotifications = &services->Notifications();
    platform.supportAppKey = supportAppKey;
    platform.supportDomain = supportDomain;
    platform.supportAppId = supportAppId;
    platform.credentials = &services->Credentials();
    platform.contentDelivery = &services->ContentDelivery();
    GameBootstrap::Launch(platform);
    launch_steps::Mark("game launched");
}

GameLaunch::~GameLaunch() {
    GameBootstrap::Shutdown();
    host.reset();
    if (auto failed = services->Save(); !failed.empty()) std::cerr << "pantrova: " << failed << "\n";
}

const std::vector<GameLaunch::TestScene>& GameLaunch::TestScenes() {
    static const std::vector<TestScene> scenes = {
        {"StoryTester", "plays any story conversation, chosen in its list or by world, cuisine and level"},
        {"AchievementTest", "keys fire canned gameplay events into the challenges and achievements"},
        {"WheelTest", "a prize wheel run by physics; Stop or X lets it come to rest"},
        {"MemoryTest", "the device's memory figures"},
        {"SkeletonTest", "plays and stops a skeletal animation"},
        {"LevelTableTest", "reads a level table and logs every level's guests"},
        {"HudMocks", "simplified head-up display controls: banner, goals, combo bar, timer"},
    };
    return scenes;
}

std::string GameLaunch::TestScenesHelp() {
    std::string text = "Developer test scenes, for --scene NAME:\n";
    for (const auto& scene : TestScenes())
        text +=
            std::string("  ") + scene.name + std::string(18 - std::string(scene.name).size(), ' ') + scene.about + "\n";
    return text;
}
