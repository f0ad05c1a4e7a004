// The game's window and its OpenGL ES context.
#pragma once
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

struct SDL_Window;
union SDL_Event;

namespace render {

struct WindowOptions {
    std::string title = "Pantrova";
    int width = 1280; ///< Window size in screen points; the drawable may hold more pixels.
    int height = 720;
    bool fullscreen = false;
    bool resizable = true;
    /// Draws through SDL's offscreen driver: no display needed, same pixels as on screen.
    bool headless = false;
    /// Paces presentation to the display's refresh.
    bool vsync = true;
};

/// Reasons a window can't be had, each with a one-sentence message for the player.
class WindowError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct PixelSize {
    int width = 0;
    int height = 0;
    friend bool operator==(const PixelSize&, const PixelSize&) = default;
};

/// Reads a size option such as "1280x720"; nothing when it is malformed or not positive.
std::optional<PixelSize> ParseWindowSize(std::string_view text);

/// Owns SDL's video subsystem, one window and its GL context, which is current on the creating thread.
/// Only one Window may exist at a time. Throws WindowError when no display or no OpenGL ES 2+ is available.
class Window {
public:
    explicit Window(const WindowOptions& options = {});
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    PixelSize Size() const;         ///< In screen points.
    PixelSize DrawableSize() const; ///< In pixels: larger than Size() on a high-density display.
    float PixelDensity() const;     ///< Drawable pixels per screen point.
    bool Headless() const { return headless; }
    int GlMajorVersion() const { return glMajor; }

    void SetFullscreen(bool on);
    /// Shows the frame drawn; a headless window only makes the driver run the frame's work. Answers whether a
    /// picture went to the screen: not after HoldPicture.
    bool Present();
    /// The frame drawn is the picture on the screen already: the next Present leaves it there instead of swapping.
    void HoldPicture() { held = true; }
    /// Whether the frame drawn last is presented again (HoldPicture), not drawn anew.
    bool PictureHeld() const { return held; }
    /// Whether the surface drawn on still holds the last picture once it is presented: a headless window's does,
    /// a window's back buffer holds nothing defined after a swap.
    bool KeepsPicture() const { return headless; }
    /// Whether the screen asked for the window's picture again (uncovered, say) since the last call: then a frame the
    /// same as the one shown is drawn all the same.
    bool TakeExposed() { return std::exchange(exposed, false); }

    SDL_Window* Handle() const { return window; }

private:
    SDL_Window* window = nullptr;
    void* context = nullptr;
    bool headless = false;
    bool held = false;
    bool exposed = false;
    int glMajor = 0;
    static int WatchExposure(void* self, SDL_Event* event);
};

} // namespace render
