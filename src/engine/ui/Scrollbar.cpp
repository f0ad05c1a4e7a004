/*
 * Converts between a value of 0..1 and a handle that covers `size` of its track, leaving 1 - size
 * for it to travel. Pointer places become track shares in AlongTrack, then values through
 * SetValue, which clamps, places the handle and notifies. A linked scroll view comes in through
 * SetSize and SetValueFromContent instead.
 */
#include "engine/ui/Scrollbar.h"

#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"

#include <algorithm>

REGISTER(Scrollbar)

namespace {
// Anchors grow rightwards and upwards, so these two directions need their shares mirrored.
bool Reversed(ScrollbarDirection d) {
    return d == ScrollbarDirection::RightToLeft || d == ScrollbarDirection::TopToBottom;
}
void SetAxis(Vec2& v, int axis, float x) {
    (axis == 0 ? v.x : v.y) = x;
}
} // namespace

int Scrollbar::Axis() const {
    return direction == ScrollbarDirection::LeftToRight || direction == ScrollbarDirection::RightToLeft ? 0 : 1;
}

void Scrollbar::SetValue(float v) {
    Set(v, true);
}

void Scrollbar::SetValueWithoutNotify(float v) {
    Set(v, false);
}

// Has no upper clamp, unlike Set, so listeners can see the pull past the start; UpdateVisuals
// clamps for the handle.
void Scrollbar::SetValueFromContent(float v) {
    bool changed = ChangeControlValue(value, std::max(0.0f, v));
    UpdateVisuals();
    if (changed) onValueChanged.Invoke(*this, value);
}

void Scrollbar::SetSize(float s) {
    s = Clamp01(s);
    if (size == s) return;
    size = s;
    UpdateVisuals();
}

void Scrollbar::Set(float v, bool notify) {
    bool changed = ChangeControlValue(value, Clamp01(v));
    UpdateVisuals();
    if (changed && notify) onValueChanged.Invoke(*this, value);
}

// Brings authored values into range without notifying.
void Scrollbar::OnEnable() {
    Selectable::OnEnable();
    value = Clamp01(value);
    size = Clamp01(size);
    UpdateVisuals();
}

void Scrollbar::UpdateVisuals() {
    if (!handleRect) return;
    int axis = Axis();
    // Value 0.5 and size 0.2 give a start of 0.4 and anchors 0.4..0.6. Reversed, value 0.25 starts
    // at 0.2, mirrored to 0.6..0.8.
    float start = Clamp01(value) * (1 - size);
    if (Reversed(direction)) start = 1 - start - size;
    Vec2 lo = handleRect->anchorMin, hi = handleRect->anchorMax;
    SetAxis(lo, axis, start);
    SetAxis(hi, axis, start + size);
    handleRect->anchorMin = lo;
    handleRect->anchorMax = hi;
    handleRect->Apply();
}

Ref<RectTransform> Scrollbar::Track() const {
    if (handleRect && handleRect->object().Parent())
        return handleRect->object().Parent()->GetComponent<RectTransform>();
    return GetComponent<RectTransform>();
}

float Scrollbar::AlongTrack(Vec2 screen) const {
    auto track = Track();
    if (!track) return 0;
    Vec2 local = ScreenToLocalPoint(*track, screen);
    Rect r = track->GetRect();
    float n = Axis() == 0 ? InverseLerp(r.x, r.x + r.width, local.x) : InverseLerp(r.y, r.y + r.height, local.y);
    return Reversed(direction) ? 1 - n : n;
}

void Scrollbar::OnPointerDown(PointerEvent& event) {
    Selectable::OnPointerDown(event);
    if (!IsInteractable()) return;
    float at = AlongTrack(event.position);
    float start = value * (1 - size);
    if (at >= start && at <= start + size) {
        // Held on the handle: it follows from where it was taken.
        grab = at - start;
        return;
    }
    // A press on the track pages one handle length towards the press.
    grab = size / 2;
    // A full-length handle has nowhere to go, and the next line would divide by zero. At size 0.2
    // the page is 0.25 in value, which is 0.2 of the track.
    if (size >= 1) return;
    float page = size / (1 - size);
    SetValue(value + (at < start ? -page : page));
}

// Takes the grip anew, as the press may have paged the handle. A press point off the handle holds
// it by its middle.
void Scrollbar::OnBeginDrag(PointerEvent& event) {
    if (!IsInteractable()) return;
    float at = AlongTrack(event.pressPosition);
    float start = value * (1 - size);
    grab = at >= start && at <= start + size ? at - start : size / 2;
}

void Scrollbar::OnDrag(PointerEvent& event) {
    if (!IsInteractable() || size >= 1) return;
    float start = AlongTrack(event.position) - grab;
    // Pointer at 0.5, grip 0.1 and size 0.2 give 0.4 / 0.8, a value of 0.5.
    SetValue(start / (1 - size));
}
