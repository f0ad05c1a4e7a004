// What a component implements to hear the pointer. The event system finds, for each kind of event,
// the first object up the hierarchy from the one hit that has an enabled component of that kind.
#pragma once
#include "base/Handle.h"
#include "base/Maths.h"

class Object;
class Camera;

/// One pointer (the mouse is pointer 0, each finger another) as an event sees it.
struct PointerEvent {
    int pointerId = 0;
    Vec2 position;      ///< Screen point, pixels from the lower left.
    Vec2 delta;         ///< Movement since the last frame, in screen pixels.
    Vec2 pressPosition; ///< Where the pointer went down.
    /// The hit point in the world space of what was hit (screen pixels on an overlay canvas).
    Vec2 worldPosition;
    Vec2 scrollDelta;
    bool dragging = false;
    Ref<Object> hit;          ///< The topmost object under the pointer.
    Ref<Object> pointerPress; ///< The object that took the press.
    Ref<Object> pointerDrag;  ///< The object that is dragged.
    /// Set by a handler to say it dealt with the event.
    bool used = false;
};

class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    /// False lets the event pass on to the next object up, as if this one had no handler.
    virtual bool AcceptsPointer() const { return true; }
};

class PointerDownHandler : public virtual PointerHandler {
public:
    virtual void OnPointerDown(PointerEvent& event) = 0;
};
class PointerUpHandler : public virtual PointerHandler {
public:
    virtual void OnPointerUp(PointerEvent& event) = 0;
};
/// A press and release over the same object, without a drag taken by another in between.
class PointerClickHandler : public virtual PointerHandler {
public:
    virtual void OnPointerClick(PointerEvent& event) = 0;
};
/// Enter also fires when a held pointer slides onto the object, for swipes.
class PointerEnterHandler : public virtual PointerHandler {
public:
    virtual void OnPointerEnter(PointerEvent& event) = 0;
};
class PointerExitHandler : public virtual PointerHandler {
public:
    virtual void OnPointerExit(PointerEvent& event) = 0;
};
class BeginDragHandler : public virtual PointerHandler {
public:
    virtual void OnBeginDrag(PointerEvent& event) = 0;
};
class DragHandler : public virtual PointerHandler {
public:
    virtual void OnDrag(PointerEvent& event) = 0;
};
class EndDragHandler : public virtual PointerHandler {
public:
    virtual void OnEndDrag(PointerEvent& event) = 0;
};
class ScrollHandler : public virtual PointerHandler {
public:
    virtual void OnScroll(PointerEvent& event) = 0;
};
/// The selected object (an input field being typed in) hears when it gains and loses selection.
class SelectHandler : public virtual PointerHandler {
public:
    virtual void OnSelect() = 0;
    virtual void OnDeselect() = 0;
};
