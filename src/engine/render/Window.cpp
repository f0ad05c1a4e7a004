#include "engine/render/Window.h"

#include "engine/render/Gl.h"

#include <SDL2/SDL.h>

#include <charconv>
#include <cstdlib>
#include <string_view>
#include <utility>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <dlfcn.h>
#include <link.h>
#define PANTROVA_LEAK_CHECKED 1
#endif
#endif

namespace render {

namespace {

#ifdef PANTROVA_LEAK_CHECKED
/// The graphics driver keeps some of what it allocates for the life of the process, held by its own globals; once
/// it is unloaded at the window's end the leak checker would find those allocations held by nothing. Every library
/// loaded now stays loaded, so that the checker sees them held.
void KeepLibrariesLoaded() {
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void*) {
            if (info->dlpi_name && *info->dlpi_name)
                (void)dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
}
#endif

void RequestEsContext(int major) {
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, major);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
}

bool VideoDriverIsOffscreen() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && std::string_view(driver) == "offscreen";
}

} // namespace

void CheckGl(const char* what) {
    GLenum error = glGetError();
    if (error != GL_NO_ERROR)
        throw std::runtime_error(std::string(what) + " failed with OpenGL error " + std::to_string(error) + ".");
}

Window::Window(const WindowOptions& options) {
    // Overrides the environment too, so that a headless run never opens a real window.
    if (options.headless) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    int failed = SDL_InitSubSystem(SDL_INIT_VIDEO);
    // The choice of driver holds for this window only.
    if (options.headless) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (failed != 0) throw WindowError("No display was found; run with --headless to play without one.");
    headless = VideoDriverIsOffscreen();
    // SDL falls back to its offscreen driver when it finds no display; a windowed run must say so
    // instead of drawing where nobody sees it. Asking for the driver by environment is a headless run.
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    if (headless && !options.headless && !(asked && std::string_view(asked) == "offscreen")) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw WindowError("No display was found; run with --headless to play without one.");
    }

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (headless) flags |= SDL_WINDOW_HIDDEN;

    // ES 3 first for its better drivers; the renderer only needs what ES 2 offers.
    for (int major : {3, 2}) {
        RequestEsContext(major);
        window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                  options.height, flags);
        if (!window) continue;
        context = SDL_GL_CreateContext(window);
        if (context) {
            glMajor = major;
            break;
        }
        SDL_DestroyWindow(window);
        window = nullptr;
    }
    if (!context) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw WindowError("This machine offers no OpenGL ES 2 or newer, which the game needs to draw.");
    }
    SDL_GL_MakeCurrent(window, context);
    // Adaptive sync first, then plain vsync; a driver that refuses both simply runs unpaced.
    if (options.vsync && SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
    if (!options.vsync) SDL_GL_SetSwapInterval(0);
    SDL_AddEventWatch(WatchExposure, this);
}

int Window::WatchExposure(void* self, SDL_Event* event) {
    auto* shown = static_cast<Window*>(self);
    if (event->type == SDL_WINDOWEVENT && event->window.event == SDL_WINDOWEVENT_EXPOSED &&
        event->window.windowID == SDL_GetWindowID(shown->window))
        shown->exposed = true;
    return 1;
}

Window::~Window() {
#ifdef PANTROVA_LEAK_CHECKED
    KeepLibrariesLoaded();
#endif
    SDL_DelEventWatch(WatchExposure, this);
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::optional<PixelSize> ParseWindowSize(std::string_view text) {
    auto x = text.find('x');
    if (x == std::string_view::npos) return std::nullopt;
    PixelSize size;
    auto read = [](std::string_view part, int& out) {
        auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), out);
        return error == std::errc() && end == part.data() + part.size() && out > 0 && out <= 16384;
    };
    if (!read(text.substr(0, x), size.width) || !read(text.substr(x + 1), size.height)) return std::nullopt;
    return size;
}

PixelSize Window::Size() const {
    PixelSize s;
    SDL_GetWindowSize(window, &s.width, &s.height);
    return s;
}

PixelSize Window::DrawableSize() const {
    PixelSize s;
    SDL_GL_GetDrawableSize(window, &s.width, &s.height);
    return s;
}

float Window::PixelDensity() const {
    PixelSize points = Size();
    return points.width > 0 ? static_cast<float>(DrawableSize().width) / points.width : 1.0f;
}

void Window::SetFullscreen(bool on) {
    SDL_SetWindowFullscreen(window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

bool Window::Present() {
    if (std::exchange(held, false)) return false;
    // Nobody sees a headless frame, and it stays readable for pictures; but the driver must still be made to
    // run the frame's work, or a software driver keeps every frame's buffers until one enormous flush.
    if (headless) {
        glFlush();
        return true;
    }
    SDL_GL_SwapWindow(window);
    return true;
}

} // namespace render
