/*
 * Maps a value between two bounds to the anchors of a fill and a handle, and a pointer place back
 * to a value. Pointer input goes through FollowPointer and SetNormalizedValue to Set, which limits
 * the value, redraws and then notifies if it changed. The parts are drawn from the stored value,
 * so with whole numbers the handle moves in steps.
 */
#include "engine/ui/Slider.h"

#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

REGISTER(Slider)

namespace {
int AxisOf(SliderDirection d) {
    return d == SliderDirection::LeftToRight || d == SliderDirection::RightToLeft ? 0 : 1;
}
bool Reversed(SliderDirection d) {
    return d == SliderDirection::RightToLeft || d == SliderDirection::TopToBottom;
}
void SetAxis(Vec2& v, int axis, float x) {
    (axis == 0 ? v.x : v.y) = x;
}
} // namespace

// The bounds are sorted for the clamp because minValue may be the larger one, which makes the
// slider run downwards.
float Slider::Clamped(float v) const {
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = Clamp(v, lo, hi);
    if (wholeNumbers) v = static_cast<float>(RoundToInt(v));
    return v;
}

// Equal bounds leave no range to divide by, so they read as 0.
float Slider::NormalizedValue() const {
    if (Approximately(minValue, maxValue)) return 0;
    return InverseLerp(minValue, maxValue, value);
}

// With bounds 0 and 10 and whole numbers, 0.26 becomes 2.6 and is stored as 3.
void Slider::SetNormalizedValue(float v) {
    SetValue(Lerp(minValue, maxValue, v));
}

void Slider::SetValue(float v) {
    Set(v, true);
}

void Slider::SetValueWithoutNotify(float v) {
    Set(v, false);
}

void Slider::Set(float v, bool notify) {
    bool changed = ChangeControlValue(value, Clamped(v));
    UpdateVisuals();
    if (changed && notify) onValueChanged.Invoke(*this, value);
}

// Limits the authored value without notifying.
void Slider::OnEnable() {
    Selectable::OnEnable();
    value = Clamped(value);
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    int axis = AxisOf(direction);
    float n = NormalizedValue();
    if (fillRect) {
        Vec2 lo = fillRect->anchorMin, hi = fillRect->anchorMax;
        // At 0.3 the fill spans 0..0.3, or 0.7..1 when reversed, so it grows from the end where
        // the slider starts.
        SetAxis(lo, axis, Reversed(direction) ? 1 - n : 0);
        SetAxis(hi, axis, Reversed(direction) ? 1 : n);
        fillRect->anchorMin = lo;
        fillRect->anchorMax = hi;
        fillRect->Apply();
    }
    if (handleRect) {
        Vec2 lo = handleRect->anchorMin, hi = handleRect->anchorMax;
        float at = Reversed(direction) ? 1 - n : n;
        // Both anchors meet at one point, so the handle's size along the axis does not come from
        // the anchors.
        SetAxis(lo, axis, at);
        SetAxis(hi, axis, at);
        handleRect->anchorMin = lo;
        handleRect->anchorMax = hi;
        handleRect->Apply();
    }
}

void Slider::FollowPointer(Vec2 screen) {
    // The track is the handle's parent, else the fill's, else the slider itself.
    Ref<RectTransform> track;
    for (auto& part : {handleRect, fillRect})
        if (!track && part && part->object().Parent()) track = part->object().Parent()->GetComponent<RectTransform>();
    if (!track) track = GetComponent<RectTransform>();
    if (!track) return;
    int axis = AxisOf(direction);
    Vec2 local = ScreenToLocalPoint(*track, screen);
    Rect r = track->GetRect();
    float n = axis == 0 ? InverseLerp(r.x, r.x + r.width, local.x) : InverseLerp(r.y, r.y + r.height, local.y);
    SetNormalizedValue(Reversed(direction) ? 1 - n : n);
}

// Jumps to the pressed place, with no grip offset kept, so a drag needs nothing remembered from
// the press.
void Slider::OnPointerDown(PointerEvent& event) {
    Selectable::OnPointerDown(event);
    if (IsInteractable()) FollowPointer(event.position);
}

void Slider::OnDrag(PointerEvent& event) {
    if (IsInteractable()) FollowPointer(event.position);
}
