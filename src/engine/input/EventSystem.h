#pragma once
#include "engine/scene/Object.h"

#include "base/Containers.h"
#include "base/Maths.h"

#include <map>
#include <string>

/// What a tap at a screen point would reach.
struct HitResult {
    Ref<Object> hit;        ///< The topmost object that takes taps there (a blocker counts), or empty.
    Ref<Object> receiver;   ///< The first object from `hit` upwards that handles a press or click.
    List<Ref<Object>> path; ///< `hit` and its ancestors, innermost first.
    Vec2 worldPosition;     ///< The point in the world space of `hit`.
    /// The path as "Root/Parent/Hit", or empty.
    std::string PathText() const;
};

/// `Shrunk`: scaled to nothing on an axis (a button that has not grown in yet), so neither seen nor tapped.
enum class Visibility { Visible, Missing, Inactive, NotDrawn, Transparent, Shrunk, OffScreen, Covered };
ENUM_NAMES(Visibility, Visible, Missing, Inactive, NotDrawn, Transparent, Shrunk, OffScreen, Covered)

struct VisibilityReport {
    ::Visibility state = Visibility::Missing;
    Vec2 screenCenter;     ///< Where a tap on the object would go.
    Ref<Object> coveredBy; ///< For Covered: the object on top at the centre.
};

/// Turns pointers into events on components: down, up, click, enter and exit, drags and the wheel,
/// and keeps the selected object (the one typed into). One enabled event system handles input; with
/// none, or with it disabled, taps reach no object while raw input can still be polled.
class EventSystem : public Component {
public:
    /// Movement in screen pixels before a press turns into a drag.
    float dragThreshold = 10;

    /// The first enabled event system, or empty.
    static Ref<EventSystem> Current();

    Ref<Object> CurrentSelected() const { return selected; }
    /// Selects an object (or nothing): the old one hears OnDeselect, the new one OnSelect.
    void SetSelected(const Ref<Object>& object);

    /// The hit test over the one drawing order, as the next tap at this screen point would see it.
    static HitResult HitTest(Vec2 screen);
    /// Whether an object is there to be tapped: active, drawn with some size, on screen and not covered at its
    /// centre.
    static VisibilityReport Check(const Ref<Object>& object);

    /// Dispatches this frame's pointers; the input phase calls it.
    void Process();

    AUTHORED(EventSystem, dragThreshold)

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct PointerState {
        Ref<Object> enter, press, click, drag;
        bool dragging = false;
        Vec2 pressPosition;
    };
    std::map<int, PointerState> pointers;
    Ref<Object> selected;
    /// Whether this one is enabled (between its OnEnable and OnDisable), and how many are.
    struct Enabled {
        static inline int count = 0;
        bool on = false;
        Enabled() = default;
        Enabled(const Enabled&) {}
        Enabled& operator=(const Enabled&) { return *this; }
        ~Enabled() { Set(false); }
        void Set(bool now) {
            if (now != on) count += now ? 1 : -1;
            on = now;
        }
    } enabledNow;
};
