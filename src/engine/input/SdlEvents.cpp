/*
 * Drains SDL's queue in one call and turns each event into calls on Input, Engine or Application.
 * Mouse positions pass through ToScreen, while finger positions are scaled in place, so both reach
 * Input in pixels counted from the bottom edge. Key codes pass through KeyOf and finger ids
 * through FingerId. Between calls only the last text input setting is remembered.
 */
#include "engine/input/SdlEvents.h"

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/draw/Screen.h"
#include "engine/input/Input.h"

#include <SDL.h>

namespace {

/// Window coordinates (points, from the top) to screen pixels from the bottom.
Vec2 ToScreen(SDL_Window* window, int x, int y) {
    // Both sizes start at 1 and are held to at least 1 below, so neither a null window nor one of
    // zero size leads to a division by zero.
    int w = 1, h = 1;
    if (window) SDL_GetWindowSize(window, &w, &h);
    float sx = Screen::Width() / static_cast<float>(std::max(1, w));
    float sy = Screen::Height() / static_cast<float>(std::max(1, h));
    // SDL counts y downwards, the screen upwards. With a window of 800 x 600 points on a screen of
    // 1600 x 1200 pixels, the point (100, 150) becomes (200, 1200 - 300) = (200, 900).
    return {static_cast<float>(x) * sx, Screen::Height() - static_cast<float>(y) * sy};
}

// For a code without a mapping `key` is left untouched, so callers may read it only after a true
// result. Several codes may share one key: Android's back button acts as Escape, and the keypad's
// Enter as Return.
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
    case SDLK_x: key = Key::X; return true;
    case SDLK_1: key = Key::Alpha1; return true;
    case SDLK_2: key = Key::Alpha2; return true;
    case SDLK_3: key = Key::Alpha3; return true;
    case SDLK_4: key = Key::Alpha4; return true;
    case SDLK_5: key = Key::Alpha5; return true;
    case SDLK_a: key = Key::A; return true;
    case SDLK_c: key = Key::C; return true;
    case SDLK_i: key = Key::I; return true;
    case SDLK_l: key = Key::L; return true;
    case SDLK_o: key = Key::O; return true;
    case SDLK_q: key = Key::Q; return true;
    case SDLK_s: key = Key::S; return true;
    case SDLK_u: key = Key::U; return true;
    case SDLK_z: key = Key::Z; return true;
    case SDLK_LALT: key = Key::LeftAlt; return true;
    default: return false;
    }
}

// Keeping 30 bits makes the cast to int non-negative and leaves room for the added 1. Finger 0
// becomes pointer 1, so no finger takes the mouse's 0.
int FingerId(SDL_FingerID finger) {
    // Fingers follow the mouse, which is pointer 0.
    return 1 + static_cast<int>(finger & 0x3FFFFFFF);
}

} // namespace

bool SdlEvents::Pump() {
    bool open = true;
    // What SDL was last told, so that text input is started or stopped only when Input's answer
    // changes and not on every call.
    static bool textInput = false;
    if (Input::TextInputActive() != textInput) {
        textInput = Input::TextInputActive();
        textInput ? SDL_StartTextInput() : SDL_StopTextInput();
    }
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        SDL_Window* window = SDL_GetWindowFromID(e.window.windowID);
        switch (e.type) {
        case SDL_QUIT:
            Engine::Close();
            // The loop goes on after a quit, so events queued behind it are still delivered before
            // false is returned.
            open = false;
            break;
        case SDL_APP_LOWMEMORY: Application::RaiseLowMemory(); break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) Engine::SetFocus(true);
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Engine::SetFocus(false);
            if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) Engine::SetMinimised(true);
            if (e.window.event == SDL_WINDOWEVENT_RESTORED) Engine::SetMinimised(false);
            break;
        case SDL_MOUSEMOTION:
            // SDL also reports touches as mouse events under this id. They are dropped here and
            // for the buttons below, or one touch would act as pointer 0 as well as its own
            // finger.
            if (e.motion.which != SDL_TOUCH_MOUSEID)
                Input::MovePointer(0, ToScreen(SDL_GetWindowFromID(e.motion.windowID), e.motion.x, e.motion.y));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            {
                Vec2 at = ToScreen(SDL_GetWindowFromID(e.button.windowID), e.button.x, e.button.y);
                e.type == SDL_MOUSEBUTTONDOWN ? Input::PressPointer(0, at) : Input::ReleasePointer(0, at);
            }
            break;
        case SDL_MOUSEWHEEL: Input::Scroll({static_cast<float>(e.wheel.x), static_cast<float>(e.wheel.y)}); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: {
            // Touch positions come as fractions of the window from its top, so the window's size
            // isn't needed: y = 0.25 on a screen 1000 pixels high gives 750.
            Vec2 at{e.tfinger.x * Screen::Width(), (1 - e.tfinger.y) * Screen::Height()};
            int id = FingerId(e.tfinger.fingerId);
            if (e.type == SDL_FINGERDOWN) Input::PressPointer(id, at);
            if (e.type == SDL_FINGERUP) Input::ReleasePointer(id, at);
            if (e.type == SDL_FINGERMOTION) Input::MovePointer(id, at);
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            Key key;
            // A held key sends further key-down events with `repeat` set; skipping them gives
            // Input one press per hold. `key` has no value until KeyOf returns true.
            if (e.key.repeat == 0 && KeyOf(e.key.keysym.sym, key))
                e.type == SDL_KEYDOWN ? Input::PressKey(key) : Input::ReleaseKey(key);
            break;
        }
        // Typed characters arrive as UTF-8 text apart from the key events, so one keystroke can
        // reach Input both as a key and as text.
        case SDL_TEXTINPUT: Input::TypeText(e.text.text); break;
        default: break;
        }
        (void)window;
    }
    return open;
}
