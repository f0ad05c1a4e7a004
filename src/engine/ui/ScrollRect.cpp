/*
 * Turns drags, wheel steps and scrollbar moves into changes of the content's anchored position,
 * and keeps that position within the view. Input handlers move the content at once. LateUpdate
 * then adds the spring and the glide, measures the drag speed, reports a changed position and
 * brings the bars into step. The limits all rest on the content and the view measured in the
 * view's own space, from which CalculateOffset finds the shift that closes a gap at an edge. The
 * `dragging` flag decides who owns the motion: while it is set, LateUpdate reads the speed instead
 * of applying it.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <cmath>
#include <limits>
#include <optional>

REGISTER(ScrollRect)

namespace {

float& At(Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float At(const Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

/// The map from `from`'s space into `to`'s. Through the local maps between them when `to` is an ancestor of `from`,
/// so that an ancestor above both collapsed to nothing (a popup growing in from a zero scale) leaves it measurable;
/// otherwise through the world, empty when `to` is collapsed itself.
std::optional<Affine2> MapInto(const Transform& from, const Object& to) {
    // Each step up the hierarchy multiplies its local map on the left, so a point goes through the
    // innermost map first. The walk tests for `to` before adding a map, which leaves the scale of
    // `to` itself out of the result.
    Affine2 m;
    for (const Object* o = &from.object(); o; o = o->Parent().TryGet()) {
        if (o == &to) return m;
        const Transform& t = o->transform();
        m = Affine2::Compose(t.localPosition.XY(), t.localRotation, t.localScale.XY()) * m;
    }
    Affine2 world = to.transform().LocalToWorld();
    // The finite test is needed beside the zero test: a NaN determinant compares unequal to 0 and
    // would otherwise reach Inverse().
    if (world.Determinant() == 0 || !std::isfinite(world.Determinant())) return std::nullopt;
    return world.Inverse() * from.LocalToWorld();
}

/// A critically damped spring towards `target`.
float SmoothDamp(float current, float target, float& speed, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime;
    float x = omega * dt;
    float e = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (speed + omega * change) * dt;
    speed = (speed - omega * temp) * e;
    float result = target + (change + temp) * e;
    // No overshoot past the target.
    if ((target - current > 0) == (result > target)) {
        result = target;
        speed = dt > 0 ? (result - target) / dt : 0;
    }
    return result;
}

} // namespace

// Adds a rectangle to the object if it has none, so callers get a reference without a null test.
// Although const, it can therefore change the object.
RectTransform& ScrollRect::View() const {
    if (viewport) return *viewport;
    auto own = GetComponent<RectTransform>();
    if (!own) own = object().AddComponent<RectTransform>();
    return *own;
}

ScrollRect::Bounds ScrollRect::ViewBounds() const {
    Rect r = View().GetRect();
    return {r.Min(), r.Max()};
}

// Gives the content's box in the view's space, comparable with ViewBounds(). With no content or no
// usable map it returns the view's bounds, which read as nothing hidden and nothing to correct.
ScrollRect::Bounds ScrollRect::ContentBounds() const {
    if (!content) return ViewBounds();
    content->Apply();
    auto toView = MapInto(content->transform(), View().object());
    if (!toView) return ViewBounds();
    Bounds b{{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()},
             {std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()}};
    Rect r = content->GetRect();
    // All four corners are mapped because a rotated content can have its extremes at any of them.
    for (Vec2 corner :
         {Vec2{r.x, r.y}, Vec2{r.x, r.y + r.height}, Vec2{r.x + r.width, r.y + r.height}, Vec2{r.x + r.width, r.y}}) {
        Vec2 p = toView->Apply(corner);
        b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y)};
        b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y)};
    }
    // Content smaller than the view counts as view-sized, grown about the content's pivot.
    Bounds view = ViewBounds();
    Vec2 pivot = content->pivot;
    for (int axis = 0; axis < 2; ++axis) {
        // With a view 100 high, content 40 high and a pivot at y = 1, the excess of 60 all goes
        // below: the minimum drops by 60 and the top stays. A short list with its pivot at the top
        // thus rests against the top of the view.
        float excess = At(view.Size(), axis) - At(b.Size(), axis);
        if (excess > 0) {
            At(b.min, axis) -= excess * At(pivot, axis);
            At(b.max, axis) += excess * (1 - At(pivot, axis));
        }
    }
    return b;
}

// The correction that would be needed if the content moved by `delta`; zero means it still covers
// the view. With a view of 0..100 and content of -50..150, a delta of 70 puts the lower edge at 20
// and gives -20. An axis that does not scroll gets 0, and the 0.001 slack keeps rounding errors
// from counting as a gap.
Vec2 ScrollRect::CalculateOffset(Vec2 delta) const {
    Vec2 offset;
    if (movementType == MovementType::Unrestricted || !content) return offset;
    Bounds c = ContentBounds(), v = ViewBounds();
    for (int axis = 0; axis < 2; ++axis) {
        if (!(axis == 0 ? horizontal : vertical)) continue;
        float lo = At(c.min, axis) + At(delta, axis), hi = At(c.max, axis) + At(delta, axis);
        if (lo > At(v.min, axis) + 0.001f)
            At(offset, axis) = At(v.min, axis) - lo;
        else if (hi < At(v.max, axis) - 0.001f)
            At(offset, axis) = At(v.max, axis) - hi;
    }
    return offset;
}

// Resistance that grows with the pull and stays below one view size. In a view of 100, a pull of
// 100 yields 1 - 1/1.55, about 35 units. The sign follows `over`, and a view without size yields
// 0.
float ScrollRect::RubberDelta(float over, float viewSize) {
    if (!(viewSize > 0)) return 0;
    return (1 - 1 / (std::fabs(over) * 0.55f / viewSize + 1)) * viewSize * (over < 0 ? -1.0f : 1.0f);
}

void ScrollRect::SetContentPosition(Vec2 position) {
    if (!content) return;
    Vec2 now = content->anchoredPosition;
    if (!horizontal) position.x = now.x;
    if (!vertical) position.y = now.y;
    if (position != now) content->SetAnchoredPosition(position);
}

// A press halts a glide. Content pulled past an edge still springs back, since LateUpdate acts on
// the offset even at zero velocity.
void ScrollRect::OnPointerDown(PointerEvent&) {
    velocity = {};
}

void ScrollRect::OnBeginDrag(PointerEvent& event) {
    if (!content || !IsActiveAndEnabled()) return;
    // From where the finger went down, so the content keeps under it past the drag threshold.
    pointerStart = ScreenToLocalPoint(View(), event.pressPosition);
    content->Apply();
    contentStart = content->anchoredPosition;
    dragging = true;
}

void ScrollRect::OnDrag(PointerEvent& event) {
    if (!dragging || !content || !IsActiveAndEnabled()) return;
    Vec2 local = ScreenToLocalPoint(View(), event.position);
    // Worked out from the start of the drag, not from the last position, so the rubber resistance
    // is not applied again on top of itself with each event.
    Vec2 position = contentStart + (local - pointerStart);
    content->Apply();
    Vec2 offset = CalculateOffset(position - content->anchoredPosition);
    // This puts the content at its edge, where Clamped leaves it. Elastic then gives part of the
    // pull back: 100 past the edge in a view of 100 has an offset of -100, and the content ends
    // about 35 past it.
    position += offset;
    if (movementType == MovementType::Elastic) {
        Vec2 viewSize = ViewBounds().Size();
        for (int axis = 0; axis < 2; ++axis)
            if (At(offset, axis) != 0) At(position, axis) -= RubberDelta(At(offset, axis), At(viewSize, axis));
    }
    SetContentPosition(position);
}

// The velocity gathered during the drag is kept, and the next LateUpdate glides on with it.
void ScrollRect::OnEndDrag(PointerEvent&) {
    dragging = false;
}

void ScrollRect::OnScroll(PointerEvent& event) {
    if (!content || !IsActiveAndEnabled()) return;
    Vec2 delta = event.scrollDelta;
    // Wheel up shows what is above: the content moves down.
    delta.y = -delta.y;
    // With a single scrolling axis, the larger of the two wheel components drives it, so a
    // sideways wheel also scrolls a vertical list.
    if (vertical && !horizontal) {
        if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
        delta.x = 0;
    }
    if (horizontal && !vertical) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
        delta.y = 0;
    }
    content->Apply();
    Vec2 position = content->anchoredPosition + delta * scrollSensitivity;
    // Elastic content may be wheeled past its end here; LateUpdate springs it back.
    if (movementType == MovementType::Clamped) position += CalculateOffset(position - content->anchoredPosition);
    SetContentPosition(position);
}

void ScrollRect::LateUpdate() {
    if (!content) return;
    // A view scaled to nothing (a popup growing in from zero) has no bounds to keep the content in yet.
    float det = View().transform().LocalToWorld().Determinant();
    if (det == 0 || !std::isfinite(det)) return;
    content->Apply();
    float dt = Time::UnscaledDeltaTime();
    Vec2 offset = CalculateOffset({});
    Vec2 now = content->anchoredPosition;
    if (!dragging && dt > 0 && (offset != Vec2{} || velocity != Vec2{})) {
        Vec2 position = now;
        for (int axis = 0; axis < 2; ++axis) {
            if (movementType == MovementType::Elastic && At(offset, axis) != 0) {
                float speed = At(velocity, axis);
                At(position, axis) = SmoothDamp(At(now, axis), At(now, axis) + At(offset, axis), speed, elasticity, dt);
                // Speeds under one unit a second are dropped so that the motion comes to rest
                // instead of creeping on.
                if (std::fabs(speed) < 1) speed = 0;
                At(velocity, axis) = speed;
            } else if (inertia) {
                // Raising the rate to `dt` makes the slowdown independent of the frame rate: at
                // 0.135, a speed of 1000 is about 367 after half a second, in however many frames.
                At(velocity, axis) *= std::pow(decelerationRate, dt);
                if (std::fabs(At(velocity, axis)) < 1) At(velocity, axis) = 0;
                At(position, axis) += At(velocity, axis) * dt;
            } else {
                At(velocity, axis) = 0;
            }
        }
        if (movementType == MovementType::Clamped) position += CalculateOffset(position - now);
        SetContentPosition(position);
    }
    Vec2 after = content->anchoredPosition;
    // Blends the measured speed in over several frames, a fifth of it at a `dt` of 0.02, so one
    // uneven frame before the release does not set the whole glide.
    if (dragging && inertia && dt > 0 && hasPrevious) {
        Vec2 fresh = (after - previousPosition) / dt;
        velocity = Lerp(velocity, fresh, dt * 10);
    }
    // The first pass has nothing to compare with, so it records the position without an event.
    if (hasPrevious && after != previousPosition) onValueChanged.Invoke(*this, NormalizedPosition());
    previousPosition = after;
    hasPrevious = true;
    UpdateScrollbars();
}

void ScrollRect::OnEnable() {
    ListenToScrollbars(true);
}

void ScrollRect::OnDisable() {
    ListenToScrollbars(false);
    velocity = {};
    dragging = false;
}

// Removes the old listener before adding one, so repeated calls do not stack up listeners on a
// bar.
void ScrollRect::ListenToScrollbars(bool listen) {
    auto link = [&](const Ref<Scrollbar>& bar, ListenerId& id, int axis) {
        if (id && bar) bar->onValueChanged.Remove(id);
        id = 0;
        if (listen && bar)
            id = bar->onValueChanged.Add(*this, [this, axis](float value) {
                if (content && !syncingScrollbars) SetNormalizedPosition(value, axis);
            });
    };
    link(horizontalScrollbar, horizontalListener, 0);
    link(verticalScrollbar, verticalListener, 1);
}

void ScrollRect::UpdateScrollbars() {
    if (!content || (!horizontalScrollbar && !verticalScrollbar)) return;
    Bounds c = ContentBounds(), v = ViewBounds();
    auto sync = [&](const Ref<Scrollbar>& bar, int axis) {
        if (!bar) return;
        float whole = At(c.Size(), axis);
        bar->SetSize(whole > 0 ? Clamp01(At(v.Size(), axis) / whole) : 1);
        bar->SetValueFromContent(axis == 0 ? HorizontalNormalizedPosition() : VerticalNormalizedPosition());
    };
    // SetValueFromContent notifies the bar's listeners, this one among them. Without the flag,
    // that call would move the content again and clear its velocity.
    syncingScrollbars = true;
    sync(horizontalScrollbar, 0);
    sync(verticalScrollbar, 1);
    syncingScrollbars = false;
}

float ScrollRect::HorizontalNormalizedPosition() {
    Bounds c = ContentBounds(), v = ViewBounds();
    float hidden = c.Size().x - v.Size().x;
    if (hidden <= 0.001f) return v.min.x > c.min.x + 0.001f ? 1.0f : 0.0f;
    // Content of -50..250 in a view of 0..100 hides 200, of which 50 lies before the view: 0.25.
    return (v.min.x - c.min.x) / hidden;
}

float ScrollRect::VerticalNormalizedPosition() {
    Bounds c = ContentBounds(), v = ViewBounds();
    float hidden = c.Size().y - v.Size().y;
    if (hidden <= 0.001f) {
        // Content shorter than the view: pulled down past its top, it reads above 1 by the share of the view.
        float pulled = v.max.y - c.max.y;
        if (pulled > 0.001f && v.Size().y > 0.001f) return 1.0f + pulled / v.Size().y;
        return v.min.y > c.min.y + 0.001f ? 1.0f : 0.0f;
    }
    return (v.min.y - c.min.y) / hidden;
}

// Reverses the reading above: 0.25 of a hidden 200 wants the content's minimum 50 below the
// view's. It does not consult `horizontal` or `vertical`, so a locked axis can still be set from
// here. A real move ends any glide.
void ScrollRect::SetNormalizedPosition(float value, int axis) {
    if (!content) return;
    Bounds c = ContentBounds(), v = ViewBounds();
    float hidden = At(c.Size(), axis) - At(v.Size(), axis);
    float wantedMin = At(v.min, axis) - value * hidden;
    float move = wantedMin - At(c.min, axis);
    if (std::fabs(move) <= 0.001f) return;
    Vec2 position = content->anchoredPosition;
    At(position, axis) += move;
    content->SetAnchoredPosition(position);
    velocity = {};
}
