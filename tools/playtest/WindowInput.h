#pragma once
#include "base/Maths.h"

#include <string>

struct SDL_Window;

/// The display's own mouse and keyboard, for a script played in a real window: each press goes to the display
/// server as if a person had made it (through xdotool's test input), and the window receives it like any other.
/// Each call waits until the window has the event in its queue; the next frame reads it.
class WindowInput {
public:
    explicit WindowInput(SDL_Window* window) : window(window) {}

    /// Points are the game's screen pixels, measured from the bottom left.
    void Press(Vec2 point);
    void Move(Vec2 point);
    void Release(Vec2 point);
    /// An X key name, such as "Escape".
    void KeyDown(const std::string& key);
    void KeyUp(const std::string& key);

private:
    /// The point on the display, from its top left.
    void Place(Vec2 point, int& x, int& y) const;
    /// Runs xdotool with these words, then waits for an event of [first, last] in the window's queue.
    void Send(const std::string& words, unsigned first, unsigned last) const;

    SDL_Window* window;
    /// Where the display's pointer was last sent.
    int pointerX = -1, pointerY = -1;
};
