#pragma once
#include "base/Event.h"
#include "base/Maths.h"
#include "base/Reflect.h"

#include <string>
#include <vector>

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position; ///< Screen point, pixels from the lower left.
    Vec2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

/// Keys the game reads. Escape is also the device's back key; developer test scenes read digits and letters.
enum class Key {
    Escape,
    Return,
    Backspace,
    Delete,
    Left,
    Right,
    Home,
    End,
    Tab,
    Space,
    X,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    A,
    C,
    I,
    L,
    O,
    Q,
    S,
    U,
    Z,
    LeftAlt,
    Count
};
ENUM_NAMES(Key, Escape, Return, Backspace, Delete, Left, Right, Home, End, Tab, Space, X, Alpha1, Alpha2, Alpha3,
           Alpha4, Alpha5, A, C, I, L, O, Q, S, U, Z, LeftAlt)

/// The state of pointers and keys for this frame. The mouse is touch 0 (its left button is button 0);
/// the accelerometer reads zero. What the window, a test or a playtest driver feeds in takes effect
/// at the next frame's input phase, so a press shows for a whole frame even if released at once.
class Input {
public:
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vec2 MousePosition();
    static Vec2 MouseScrollDelta();
    static int TouchCount();
    /// IndexError outside 0..TouchCount()-1.
    static Touch GetTouch(int index);
    static std::vector<Touch> Touches();
    static bool GetKey(Key key);
    static bool GetKeyDown(Key key);
    static bool GetKeyUp(Key key);
    static Vec3 Acceleration() { return {}; }
    /// Text typed in this frame.
    static const std::string& InputString();
    /// Whether anything asks for typed text (an input field has focus).
    static bool TextInputActive();
    static void SetTextInputActive(bool on);

    // Feeding: from the window's events, or injected by tests and the playtest driver.
    static void PressPointer(int id, Vec2 screen);
    static void MovePointer(int id, Vec2 screen);
    static void ReleasePointer(int id, Vec2 screen);
    /// Press and release at one point: down in the next frame, up in the one after.
    static void InjectTap(Vec2 screen, int id = 0);
    static void Scroll(Vec2 delta);
    static void PressKey(Key key);
    static void ReleaseKey(Key key);
    static void TypeText(std::string text);
    /// Forgets every pointer, key and queued input.
    static void Reset();

    /// Takes in what was fed since the last frame; the frame's input phase calls it.
    static void BeginFrame();
    /// Runs right after BeginFrame in the input phase: the event system listens here.
    static Event<>& PointerPhase();

    struct Pointer {
        int id = 0;
        Vec2 position;
        Vec2 delta;
        bool down = false;
        bool pressed = false;  ///< Went down this frame.
        bool released = false; ///< Went up this frame.
        bool known = false;    ///< Has a position (the mouse before any click, a finger while down).
    };
    /// Pointers with a position this frame, in id order.
    static std::vector<Pointer> Pointers();
    /// The same, written over `out`, whose storage is kept.
    static void Pointers(std::vector<Pointer>& out);
};
