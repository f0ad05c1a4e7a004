#include "engine/host/GameHost.h"

#include "base/time/LaunchSteps.h"
#include "engine/animation/data/AnimationAssets.h"
#include "engine/assets/SceneLoader.h"
#include "engine/audio/Audio.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/input/SdlEvents.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"

#include <SDL2/SDL.h>

#include <chrono>
#include <thread>
#include <utility>

namespace {
std::string& StartSceneName() {
    static std::string name = "Showcase";
    return name;
}
bool hostOpen = false;

std::string WindowSentence(const std::string& message) {
    if (message.find("OpenGL ES") != std::string::npos)
        return "This machine offers no OpenGL ES 2 or newer, which the game needs to draw.";
    if (message.find("display") != std::string::npos) return "No display was found to open the game's window on.";
    return message;
}

} // namespace

GameHost::GameHost(const HostOptions& o) : options(o) {
    if (hostOpen) throw HostError("The game is already running in this process.");
    CheckContent(options.content);
    if (!options.awaitServices) TakeData();
    DisplayOptions d;
    d.window.width = options.width;
    d.window.height = options.height;
    d.window.fullscreen = options.fullscreen;
    d.window.headless = options.headless;
    d.window.vsync = !options.headless;
    d.content = options.content;
    d.drawEachFrame = options.drawEachFrame;
    try {
        display = std::make_unique<Display>(d);
    } catch (const render::WindowError& e) {
        throw HostError(WindowSentence(e.what()));
    }
    launch_steps::Mark("display");
    if (options.awaitServices) {
        auto await = std::exchange(options.awaitServices, nullptr);
        await(options);
        TakeData();
        launch_steps::Mark("services joined");
    }
    hostOpen = true;
    SceneLoader::SetContentFolder(options.content);
    AnimationAssets::SetContentFolder(options.content);
    Audio::Open(options.content / "audio");
    launch_steps::Mark("sound");
    clickSounds =
        Button::ClickSounds().Add([](const std::string& sound) { Audio::PlaySound(sound.empty() ? "click" : sound); });
}

void GameHost::TakeData() {
    if (options.sharedClock) clock = options.sharedClock;
    if (options.claimedData) {
        data = options.claimedData;
        return;
    }
    try {
        ownData = std::make_unique<platform::DataFolder>(options.data.empty() ? platform::DefaultDataFolder()
                                                                              : options.data.string());
    } catch (const std::exception& e) {
        throw HostError(e.what());
    }
    data = ownData.get();
}

GameHost::~GameHost() {
    // Before the process's exit takes the scene parser's tables down under a worker still parsing ahead.
    SceneLoader::StopParsingAhead();
    Button::ClickSounds().Remove(clickSounds);
    Audio::Close();
    display.reset();
    ownData.reset();
    hostOpen = false;
}

void GameHost::CheckContent(const std::filesystem::path& content) {
    if (!std::filesystem::is_directory(content / "scenes"))
        throw HostError("The game's data folder " + content.string() +
                        " is missing or incomplete; build it with make content.");
}

void GameHost::SetStartScene(std::string name) {
    StartSceneName() = std::move(name);
}

void GameHost::ReadAheadScene(const HostOptions& options, std::string_view name) {
    try {
        const auto& content = options.content;
        // The host reads its scenes from the same folder and keeps this parse for the scene's load.
        SceneLoader::SetContentFolder(content);
        auto sprites = SceneLoader::SpritesNamedIn(SceneLoader::ScenePath(name));
        // A real window's detail follows from the desktop it opens on: its reads learn it once it is open.
        float detail = options.headless
                           ? Display::DetailOf(static_cast<float>(options.width), static_cast<float>(options.height))
                           : 0;
        for (const auto& page : render::SpriteLibrary::TexturesOf(content / "atlases", sprites, detail))
            render::FileTexture::ReadAhead(page.texture.string(), page.region);
    } catch (const std::exception&) { // NOLINT(bugprone-empty-catch): only a head start
        // The scene reads its pictures as it is drawn.
    }
}

const std::string& GameHost::StartScene() {
    return StartSceneName();
}

void GameHost::Start() {
    SceneManager::LoadScene(StartScene());
}

bool GameHost::PumpEvents() {
    bool open = SdlEvents::Pump();
    // The game goes quiet while its window is minimised.
    bool minimised = (SDL_GetWindowFlags(display->Window().Handle()) & SDL_WINDOW_MINIMIZED) != 0;
    if (minimised != Audio::Paused()) Audio::SetPaused(minimised);
    return open;
}

void GameHost::Frame(float realSeconds) {
    if (options.beforeFrame) options.beforeFrame();
    Engine::RunFrame(realSeconds);
    presented = display->Present();
    if (options.afterFrame) options.afterFrame();
}

int GameHost::Run() {
    using clock = std::chrono::steady_clock;
    // Presenting waits for the display when the driver syncs to it; otherwise the loop waits itself.
    bool synced = SDL_GL_GetSwapInterval() != 0;
    SDL_DisplayMode mode;
    int index = SDL_GetWindowDisplayIndex(display->Window().Handle());
    int refresh =
        index >= 0 && SDL_GetCurrentDisplayMode(index, &mode) == 0 && mode.refresh_rate > 0 ? mode.refresh_rate : 60;
    auto period = std::chrono::duration_cast<clock::duration>(std::chrono::duration<double>(1.0 / refresh));
    // A frame-rate target below the display's rate slows the loop down; one above it changes nothing.
    auto slower = [refresh] { return Application::TargetFrameRate() > 0 && Application::TargetFrameRate() < refresh; };
    auto last = clock::now();
    Start();
    while (PumpEvents() && !Engine::QuitRequested()) {
        auto now = clock::now();
        float seconds = std::chrono::duration<float>(now - last).count();
        last = now;
        Frame(seconds);
        if (slower())
            std::this_thread::sleep_until(now +
                                          std::chrono::duration_cast<clock::duration>(
                                              std::chrono::duration<double>(1.0 / Application::TargetFrameRate())));
        else if (!synced || !presented)
            // A frame the same as the one shown swaps nothing, so the display does not pace it either.
            std::this_thread::sleep_until(now + period);
    }
    return 0;
}
