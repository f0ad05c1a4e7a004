/*
 * Collects fed input in a queue and turns it into state that stays the same for a whole frame. The
 * feeding functions only append events. BeginFrame clears the one-frame flags, then applies the
 * queue in order and keeps back events that would hide a press or release within the same frame.
 * The query functions read the result, so they see nothing new until the next BeginFrame. All of
 * them share the single State behind S().
 */
#include "engine/input/Input.h"

#include "base/Errors.h"
#include "engine/core/Engine.h"

#include <algorithm>
#include <array>
#include <map>

namespace {

// The kind decides which fields count: point is a screen position for pointer events but the wheel
// movement for Scroll. The feeding functions fill these by position, so the order of the members
// matters.
struct Fed {
    enum class Kind { Press, Move, Release, Scroll, KeyDown, KeyUp, Text } kind;
    int id = 0;
    Vec2 point;
    Key key = Key::Escape;
    std::string text;
};

// down lasts from press to release, while pressed and released are cleared by the next BeginFrame.
struct KeyState {
    bool down = false, pressed = false, released = false;
};

struct State {
    std::vector<Fed> queue;
    std::map<int, Input::Pointer> pointers;
    std::array<KeyState, static_cast<std::size_t>(Key::Count)> keys{};
    Vec2 scroll;
    std::string typed;
    bool textInput = false;
};

// Built on first use, so code that runs during static initialisation can already reach it.
State& S() {
    static State s;
    return s;
}

KeyState& KeyOf(Key key) {
    auto i = static_cast<std::size_t>(key);
    // Key::Count is itself rejected, and a negative value becomes a huge index that fails here
    // too.
    if (i >= S().keys.size()) throw ArgumentError("Unknown key", "key");
    return S().keys[i];
}

void MoveTo(Input::Pointer& p, int id, Vec2 point) {
    p.id = id;
    // Several moves in one frame add up: from x 10, moves to 13 and then 15 give a delta of 3 + 2
    // = 5. A first position has nothing to be measured from and adds zero.
    p.delta += p.known ? point - p.position : Vec2{};
    p.position = point;
    p.known = true;
}

/// Applies one fed event; false when it must wait for the next frame.
bool ApplyFed(const Fed& f) {
    auto& s = S();
    switch (f.kind) {
    case Fed::Kind::Press: {
        auto& p = s.pointers[f.id];
        // Waiting lets BeginFrame drop a lifted finger first, so a new touch with the same id
        // starts without a delta from the old one.
        if (p.released) return false;
        MoveTo(p, f.id, f.point);
        // A repeated press while already down only moves the pointer.
        if (!p.down) p.pressed = true;
        p.down = true;
        return true;
    }
    case Fed::Kind::Move: {
        auto& p = s.pointers[f.id];
        if (p.released) return false;
        MoveTo(p, f.id, f.point);
        return true;
    }
    case Fed::Kind::Release: {
        auto& p = s.pointers[f.id];
        // A press shows for one whole frame before its release.
        if (p.pressed) return false;
        MoveTo(p, f.id, f.point);
        if (p.down) p.released = true;
        p.down = false;
        return true;
    }
    case Fed::Kind::Scroll: s.scroll += f.point; return true;
    case Fed::Kind::KeyDown: {
        auto& k = KeyOf(f.key);
        // Down, up, down, up of one key fed together take four frames, one event in each.
        if (k.released) return false;
        if (!k.down) k.pressed = true;
        k.down = true;
        return true;
    }
    case Fed::Kind::KeyUp: {
        auto& k = KeyOf(f.key);
        if (k.pressed) return false;
        if (k.down) k.released = true;
        k.down = false;
        return true;
    }
    case Fed::Kind::Text: s.typed += f.text; return true;
    }
    return true;
}

void Feed(Fed f) {
    S().queue.push_back(std::move(f));
}

// Looks up without inserting, so asking about an unseen pointer adds no entry.
const Input::Pointer* Find(int id) {
    auto it = S().pointers.find(id);
    return it == S().pointers.end() ? nullptr : &it->second;
}

// The value is unused; initialising it registers the handler. BeginFrame must come first so that
// pointer listeners see this frame's state.
[[maybe_unused]] const bool installed = [] {
    Engine::InputPhase().Add([] {
        Input::BeginFrame();
        Input::PointerPhase()();
    });
    return true;
}();

} // namespace

void Input::BeginFrame() {
    auto& s = S();
    // Fingers lifted last frame are gone; the mouse stays where it was.
    for (auto it = s.pointers.begin(); it != s.pointers.end();) {
        auto& p = it->second;
        if (p.released && p.id != 0) {
            it = s.pointers.erase(it);
            continue;
        }
        p.pressed = p.released = false;
        p.delta = {};
        ++it;
    }
    for (auto& k : s.keys)
        k.pressed = k.released = false;
    s.scroll = {};
    s.typed.clear();
    auto queue = std::move(s.queue);
    s.queue.clear();
    std::vector<Fed> later;
    std::vector<int> heldPointers;
    std::vector<Key> heldKeys;
    // Typing is one stream: text typed after a key that waits (a second Backspace in the same frame) waits
    // behind it, and keys typed after waiting text wait too, so a fast typist's edits land in their order.
    bool typingHeld = false;
    for (auto& f : queue) {
        // Once one event of a pointer or key waits, the later ones of the same wait behind it.
        bool pointerEvent = f.kind == Fed::Kind::Press || f.kind == Fed::Kind::Move || f.kind == Fed::Kind::Release;
        bool keyEvent = f.kind == Fed::Kind::KeyDown || f.kind == Fed::Kind::KeyUp;
        bool textEvent = f.kind == Fed::Kind::Text;
        // A KeyUp waits only behind its own key, not behind held typing.
        bool held = (pointerEvent && std::ranges::find(heldPointers, f.id) != heldPointers.end()) ||
                    (keyEvent && std::ranges::find(heldKeys, f.key) != heldKeys.end()) || (textEvent && typingHeld) ||
                    (keyEvent && f.kind == Fed::Kind::KeyDown && typingHeld);
        // A held event must not reach ApplyFed, which would change the state out of order.
        if (held || !ApplyFed(f)) {
            if (pointerEvent) heldPointers.push_back(f.id);
            if (keyEvent) heldKeys.push_back(f.key);
            if (keyEvent || textEvent) typingHeld = true;
            later.push_back(std::move(f));
        }
    }
    // Waiting events go ahead of whatever is fed before the next frame.
    s.queue = std::move(later);
}

Event<>& Input::PointerPhase() {
    static Event<> e;
    return e;
}

bool Input::GetMouseButton(int button) {
    auto p = button == 0 ? Find(0) : nullptr;
    return p && p->down;
}
bool Input::GetMouseButtonDown(int button) {
    auto p = button == 0 ? Find(0) : nullptr;
    return p && p->pressed;
}
bool Input::GetMouseButtonUp(int button) {
    auto p = button == 0 ? Find(0) : nullptr;
    return p && p->released;
}
Vec2 Input::MousePosition() {
    auto p = Find(0);
    return p ? p->position : Vec2{};
}
Vec2 Input::MouseScrollDelta() {
    return S().scroll;
}

std::vector<Touch> Input::Touches() {
    std::vector<Touch> touches;
    for (auto& [id, p] : S().pointers) {
        // A hovering mouse is no touch, but a lifted finger still counts in its release frame.
        if (!p.down && !p.released) continue;
        TouchPhase phase = p.pressed                            ? TouchPhase::Began
                           : p.released                         ? TouchPhase::Ended
                           : (p.delta.x != 0 || p.delta.y != 0) ? TouchPhase::Moved
                                                                : TouchPhase::Stationary;
        touches.push_back({id, p.position, p.delta, phase});
    }
    return touches;
}
int Input::TouchCount() {
    return static_cast<int>(Touches().size());
}
// The index is a place in this frame's list, ordered by id, and not a finger id.
Touch Input::GetTouch(int index) {
    auto touches = Touches();
    if (index < 0 || index >= static_cast<int>(touches.size()))
        throw IndexError("No touch " + std::to_string(index) + " of " + std::to_string(touches.size()));
    return touches[static_cast<std::size_t>(index)];
}

bool Input::GetKey(Key key) {
    return KeyOf(key).down;
}
bool Input::GetKeyDown(Key key) {
    return KeyOf(key).pressed;
}
bool Input::GetKeyUp(Key key) {
    return KeyOf(key).released;
}
// The next BeginFrame clears this string, so copy it to keep the text longer.
const std::string& Input::InputString() {
    return S().typed;
}
bool Input::TextInputActive() {
    return S().textInput;
}
void Input::SetTextInputActive(bool on) {
    S().textInput = on;
}

void Input::PressPointer(int id, Vec2 screen) {
    Feed({Fed::Kind::Press, id, screen});
}
void Input::MovePointer(int id, Vec2 screen) {
    Feed({Fed::Kind::Move, id, screen});
}
void Input::ReleasePointer(int id, Vec2 screen) {
    Feed({Fed::Kind::Release, id, screen});
}
void Input::InjectTap(Vec2 screen, int id) {
    PressPointer(id, screen);
    ReleasePointer(id, screen);
}
void Input::Scroll(Vec2 delta) {
    Feed({Fed::Kind::Scroll, 0, delta});
}
void Input::PressKey(Key key) {
    Feed({Fed::Kind::KeyDown, 0, {}, key});
}
void Input::ReleaseKey(Key key) {
    Feed({Fed::Kind::KeyUp, 0, {}, key});
}
void Input::TypeText(std::string text) {
    // Escape only fills the place before the text; it is not read for this kind.
    Feed({Fed::Kind::Text, 0, {}, Key::Escape, std::move(text)});
}

void Input::Reset() {
    // Whether text is wanted is set directly rather than fed, so it outlives the reset.
    bool textInput = S().textInput;
    S() = State{};
    S().textInput = textInput;
}

std::vector<Input::Pointer> Input::Pointers() {
    std::vector<Pointer> out;
    Pointers(out);
    return out;
}

void Input::Pointers(std::vector<Pointer>& out) {
    out.clear();
    for (auto& [id, p] : S().pointers)
        if (p.known) out.push_back(p);
}
