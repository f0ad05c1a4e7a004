#include "engine/host/GameHost.h"

#include "engine/assets/SceneLoader.h"
#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"

#include <SDL2/SDL.h>

#include <chrono>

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

bool KeyOf(SDL_Keycode code, Key& key) {
    switch (code) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: key = Key::Escape; return true;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: key = Key::Return; return true;
    case SDLK_BACKSPACE: key = Key::Backspace; return true;
    case SDLK_DELETE: key = Key::Delete; return true;
    case SDLK_LEFT: key = Key::Left; return true;
    case SDLK_RIGHT: key = Key::Right; return true;
    case SDLK_HOME: key = Key::Home; return true;
    case SDLK_END: key = Key::End; return true;
    case SDLK_TAB: key = Key::Tab; return true;
    case SDLK_SPACE: key = Key::Space; return true;
    default: return false;
    }
}
} // namespace

GameHost::GameHost(const HostOptions& o) : options(o) {
    if (hostOpen) throw HostError("The game is already running in this process.");
    if (!std::filesystem::is_directory(options.content / "scenes"))
        throw HostError("The game's data folder " + options.content.string() +
                        " is missing or incomplete; build it with make content.");
    try {
        dataFolder = std::make_unique<platform::DataFolder>(options.data.empty() ? platform::DefaultDataFolder()
                                                                                 : options.data.string());
    } catch (const std::exception& e) {
        throw HostError(e.what());
    }
    DisplayOptions d;
    d.window.width = options.width;
    d.window.height = options.height;
    d.window.fullscreen = options.fullscreen;
    d.window.headless = options.headless;
    d.window.vsync = !options.headless;
    d.content = options.content;
    try {
        display = std::make_unique<Display>(d);
    } catch (const render::WindowError& e) {
        throw HostError(WindowSentence(e.what()));
    }
    hostOpen = true;
    SceneLoader::SetContentFolder(options.content);
    Audio::Open(options.content / "audio");
}

GameHost::~GameHost() {
    Audio::Close();
    display.reset();
    dataFolder.reset();
    hostOpen = false;
}

void GameHost::SetStartScene(std::string name) {
    StartSceneName() = std::move(name);
}

const std::string& GameHost::StartScene() {
    return StartSceneName();
}

void GameHost::Start() {
    SceneManager::LoadScene(StartScene());
}

bool GameHost::PumpEvents() {
    float density = display->Window().PixelDensity();
    float height = static_cast<float>(display->Window().DrawableSize().height);
    auto point = [&](int x, int y) { return Vec2{x * density, height - y * density}; };
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
        case SDL_QUIT: Engine::Close(); return false;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button == SDL_BUTTON_LEFT) Input::PressPointer(0, point(e.button.x, e.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT) Input::ReleasePointer(0, point(e.button.x, e.button.y));
            break;
        case SDL_MOUSEMOTION: Input::MovePointer(0, point(e.motion.x, e.motion.y)); break;
        case SDL_MOUSEWHEEL: Input::Scroll({static_cast<float>(e.wheel.x), static_cast<float>(e.wheel.y)}); break;
        case SDL_TEXTINPUT: Input::TypeText(e.text.text); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            Key key;
            if (e.key.repeat == 0 && KeyOf(e.key.keysym.sym, key))
                e.type == SDL_KEYDOWN ? Input::PressKey(key) : Input::ReleaseKey(key);
            break;
        }
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
            case SDL_WINDOWEVENT_FOCUS_GAINED: Engine::SetFocus(true); break;
            case SDL_WINDOWEVENT_FOCUS_LOST: Engine::SetFocus(false); break;
            case SDL_WINDOWEVENT_MINIMIZED:
                Audio::SetPaused(true);
                Engine::SetMinimised(true);
                break;
            case SDL_WINDOWEVENT_RESTORED:
                Engine::SetMinimised(false);
                Audio::SetPaused(false);
                break;
            default: break;
            }
            break;
        default: break;
        }
    }
    return true;
}

void GameHost::Frame(float realSeconds) {
    Engine::RunFrame(realSeconds);
    if (!options.headless) display->Present();
}

int GameHost::Run() {
    using clock = std::chrono::steady_clock;
    auto last = clock::now();
    Start();
    while (PumpEvents() && !Engine::QuitRequested()) {
        auto now = clock::now();
        float seconds = std::chrono::duration<float>(now - last).count();
        last = now;
        Frame(seconds);
    }
    return 0;
}
