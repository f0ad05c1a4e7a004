#include "game/core/foundation/layout/RectTransformExtension.h"

namespace Tarvo::Extension {

namespace {
/// Fills the parent, then anchors to one edge with the given pivot, keeping `rate` of the full size on `axis`.
RectTransform& FromEdge(RectTransform& rect, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, int axis, float rate) {
    RectTransformExtension::setFullSize(rect);
    Vec2 full = rect.Size();
    rect.anchorMin = anchorMin;
    rect.anchorMax = anchorMax;
    rect.pivot = pivot;
    rect.SetSizeWithCurrentAnchors(axis, rate * (axis == 0 ? full.x : full.y));
    return rect;
}
} // namespace

RectTransform& RectTransformExtension::setFullSize(RectTransform& rect) {
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 1};
    rect.SetSizeDelta({0, 0});
    rect.pivot = {0.5f, 0.5f};
    return rect;
}

void RectTransformExtension::setSize(RectTransform& rect, Vec2 newSize) {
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

} // namespace Tarvo::Extension
