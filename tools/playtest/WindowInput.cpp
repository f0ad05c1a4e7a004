/*
 * Plays mouse and keys by running xdotool once per action, then waiting until SDL's queue holds an
 * event of the matching type. Pointer actions map their point with Place before Send; key actions
 * go straight to Send. The last pixel sent is remembered, so Move can skip a run that would give
 * no event to wait for. Failures throw PlayFailure.
 */
#include "playtest/WindowInput.h"

#include "engine/draw/Screen.h"
#include "playtest/PlayRunner.h"

#include <SDL2/SDL.h>

#include <chrono>
#include <cmath>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <vector>

extern char** environ;

// The y axis flips here. With a 1600x1200 screen in an 800x600 window at (100, 50), point (400,
// 300) becomes x = 100 + 200 = 300 and y = 50 + 900 * 0.5 = 500.
void WindowInput::Place(Vec2 point, int& x, int& y) const {
    int left = 0, top = 0, w = 1, h = 1;
    SDL_GetWindowPosition(window, &left, &top);
    SDL_GetWindowSize(window, &w, &h);
    float sx = static_cast<float>(w) / std::max(1.0f, Screen::Width());
    float sy = static_cast<float>(h) / std::max(1.0f, Screen::Height());
    x = left + static_cast<int>(std::lround(point.x * sx));
    y = top + static_cast<int>(std::lround((Screen::Height() - point.y) * sy));
}

void WindowInput::Send(const std::string& words, unsigned first, unsigned last) const {
    std::vector<std::string> args{"xdotool"};
    std::istringstream in(words);
    for (std::string word; in >> word;)
        args.push_back(word);
    std::vector<char*> argv;
    // These pointers reach into the strings of args, so args must not change until the spawn.
    for (auto& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, "xdotool", nullptr, nullptr, argv.data(), environ) != 0)
        throw PlayFailure("xdotool, which plays the mouse and keys in a window, can't be started");
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw PlayFailure("xdotool " + words + " failed");
    // The display server has the event; the window's connection reads it in a moment.
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    SDL_Event events[8];
    while (std::chrono::steady_clock::now() < until) {
        SDL_PumpEvents();
        // Peeking leaves the event queued for the game's next frame.
        if (SDL_PeepEvents(events, 8, SDL_PEEKEVENT, first, last) > 0) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    throw PlayFailure("the window got no event for xdotool " + words);
}

void WindowInput::Press(Vec2 point) {
    int x = 0, y = 0;
    Place(point, x, y);
    // Waits for the button alone, since the pointer may already be there.
    Send("mousemove " + std::to_string(x) + " " + std::to_string(y) + " mousedown 1", SDL_MOUSEBUTTONDOWN,
         SDL_MOUSEBUTTONDOWN);
    pointerX = x;
    pointerY = y;
}

void WindowInput::Move(Vec2 point) {
    int x = 0, y = 0;
    Place(point, x, y);
    // A move to where the pointer already is makes no event.
    if (x == pointerX && y == pointerY) return;
    Send("mousemove " + std::to_string(x) + " " + std::to_string(y), SDL_MOUSEMOTION, SDL_MOUSEMOTION);
    pointerX = x;
    pointerY = y;
}

void WindowInput::Release(Vec2 point) {
    Move(point);
    Send("mouseup 1", SDL_MOUSEBUTTONUP, SDL_MOUSEBUTTONUP);
}

void WindowInput::KeyDown(const std::string& key) {
    Send("keydown " + key, SDL_KEYDOWN, SDL_KEYDOWN);
}

void WindowInput::KeyUp(const std::string& key) {
    Send("keyup " + key, SDL_KEYUP, SDL_KEYUP);
}
