/*
 * Sizes interface rectangles through their anchors, offsets and pivot, and tests them in screen
 * space. The four edge methods share FromEdge, which builds on setFullSize. The screen methods
 * look up the root canvas first, because its render mode and camera decide whether a screen
 * position can be worked out.
 */
#include "game/core/foundation/layout/RectTransformExtension.h"

#include "engine/draw/Camera.h"
#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"

namespace Tarvo::Extension {

namespace {
/// Fills the parent, then anchors to one edge with the given pivot, keeping `rate` of the full size on `axis`.
RectTransform& FromEdge(RectTransform& rect, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, int axis, float rate) {
    // Filling the parent first makes Size the parent's size; it has to be read before the anchors
    // change.
    RectTransformExtension::setFullSize(rect);
    Vec2 full = rect.Size();
    rect.anchorMin = anchorMin;
    rect.anchorMax = anchorMax;
    rect.pivot = pivot;
    // Axis 0 is the width and 1 the height; the other axis stays stretched over the parent. A rate
    // of 0.25 from the left in a parent of 800 by 600 gives 200 by 600.
    rect.SetSizeWithCurrentAnchors(axis, rate * (axis == 0 ? full.x : full.y));
    return rect;
}

// Goes from the nearest canvas above to its root, so a nested canvas is not the one asked for mode
// and camera. Null when there is no canvas.
Ref<Canvas> CanvasOf(const RectTransform& rect) {
    auto canvas = rect.GetComponentInParent<Canvas>();
    return canvas ? canvas->RootCanvas() : canvas;
}
} // namespace

RectTransform& RectTransformExtension::setFullSize(RectTransform& rect) {
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 1};
    // With the anchors on the parent's corners, sizeDelta is the difference from the parent's
    // size, so zero means equal.
    rect.SetSizeDelta({0, 0});
    rect.pivot = {0.5f, 0.5f};
    return rect;
}

void RectTransformExtension::setSize(RectTransform& rect, Vec2 newSize) {
    // The change is split by the pivot, which keeps the pivot point in place: 40 more in width
    // with a pivot x of 0.25 moves the left edge out by 10 and the right edge by 30.
    Vec2 change = newSize - rect.Size();
    rect.SetOffsetMin(rect.OffsetMin() - Vec2{change.x * rect.pivot.x, change.y * rect.pivot.y});
    rect.SetOffsetMax(rect.OffsetMax() + Vec2{change.x * (1 - rect.pivot.x), change.y * (1 - rect.pivot.y)});
}

RectTransform& RectTransformExtension::setSizeFromLeft(RectTransform& rect, float rate) {
    return FromEdge(rect, {0, 0}, {0, 1}, {0, 1}, 0, rate);
}
RectTransform& RectTransformExtension::setSizeFromRight(RectTransform& rect, float rate) {
    return FromEdge(rect, {1, 0}, {1, 1}, {1, 1}, 0, rate);
}
RectTransform& RectTransformExtension::setSizeFromTop(RectTransform& rect, float rate) {
    return FromEdge(rect, {0, 1}, {1, 1}, {0, 1}, 1, rate);
}
RectTransform& RectTransformExtension::setSizeFromBottom(RectTransform& rect, float rate) {
    return FromEdge(rect, {0, 0}, {1, 0}, {0, 0}, 1, rate);
}

void RectTransformExtension::setOffset(RectTransform& rect, float left, float top, float right, float bottom) {
    rect.SetOffsetMin({left, top});
    rect.SetOffsetMax({right, bottom});
}

bool RectTransformExtension::inScreenRect(const RectTransform& rect, Vec2 screenPoint) {
    auto canvas = CanvasOf(rect);
    if (canvas && canvas->renderMode == RenderMode::ScreenSpaceCamera && !canvas->worldCamera) return false;
    Vec2 local = ScreenToLocalPoint(rect, screenPoint);
    return rect.GetRect().Contains(local);
}

bool RectTransformExtension::inScreenRect(const RectTransform& rect, const RectTransform& other) {
    Rect a = getScreenRect(rect), b = getScreenRect(other);
    // The comparisons are strict, so rectangles that only touch do not overlap: with one ending at
    // x 100 and the other starting there, 100 < 100 fails.
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

Rect RectTransformExtension::getScreenRect(const RectTransform& rect) {
    auto canvas = CanvasOf(rect);
    // An overlay canvas is drawn without a camera, so only the other modes need one here.
    if (!canvas || (canvas->renderMode != RenderMode::ScreenSpaceOverlay && !canvas->ViewCamera())) return {0, 0, 0, 0};
    auto corners = rect.GetWorldCorners();
    Vec2 bottomLeft = canvas->WorldToScreen(corners[0]), topRight = canvas->WorldToScreen(corners[2]);
    return {bottomLeft.x, bottomLeft.y, topRight.x - bottomLeft.x, topRight.y - bottomLeft.y};
}

} // namespace Tarvo::Extension
