#pragma once
#include "base/Maths.h"
#include "engine/ui/RectTransform.h"

namespace Tarvo::Extension {

/// Sizing operations on interface rectangles.
struct RectTransformExtension {
    /// Fills the parent.
    static RectTransform& setFullSize(RectTransform& rect);
    static Vec2 getSize(const RectTransform& rect) { return rect.Size(); }
    /// Changes the size around the pivot.
    static void setSize(RectTransform& rect, Vec2 newSize);
    /// Fills the parent, then keeps `rate` of its width along the left edge.
    static RectTransform& setSizeFromLeft(RectTransform& rect, float rate);
    static RectTransform& setSizeFromRight(RectTransform& rect, float rate);
    /// Fills the parent, then keeps `rate` of its height along the top edge.
    static RectTransform& setSizeFromTop(RectTransform& rect, float rate);
    static RectTransform& setSizeFromBottom(RectTransform& rect, float rate);
    static void setOffset(RectTransform& rect, float left, float top, float right, float bottom);
};

} // namespace Tarvo::Extension
