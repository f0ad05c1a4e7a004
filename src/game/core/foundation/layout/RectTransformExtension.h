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
    /// Whether the screen point lies in the rectangle. A camera canvas needs its camera: without one, false.
    static bool inScreenRect(const RectTransform& rect, Vec2 screenPoint);
    /// Whether the screen rectangles of the two overlap.
    static bool inScreenRect(const RectTransform& rect, const RectTransform& other);
    /// The rectangle in screen coordinates, from its bottom-left and top-right corners through the canvas camera;
    /// empty when the canvas has no camera.
    static Rect getScreenRect(const RectTransform& rect);
};

} // namespace Tarvo::Extension
