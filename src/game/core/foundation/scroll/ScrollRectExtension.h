#pragma once
#include "base/Maths.h"
#include "engine/routines/Routine.h"
#include "engine/ui/ScrollRect.h"

/// Centring a child of a vertical scroll view.
class ScrollRectExtension {
public:
    /// Scrolls smoothly, a whole scroll range per second at most, until the target is centred.
    static Routine ScrollToCeneter(Ref<ScrollRect> scrollRect, Ref<RectTransform> target);
    /// Centres the target at once.
    static void ScrollDecorToCenter(const Ref<ScrollRect>& scrollRect, const Ref<RectTransform>& target);
    /// The centring vertical position, and the current and final positions in hundredths.
    static void GetCenterPosition(const Ref<ScrollRect>& scrollRect, const Ref<RectTransform>& target, float& final,
                                  int& current, int& finalt);
    /// A distance along an axis as a share of the scrollable range.
    static float NormalizeScrollDistance(const Ref<ScrollRect>& scrollRect, int axis, float distance);
    /// The box in the target's local space that holds the source's four corners; empty without a source.
    static Rect TransformBoundsTo(const Ref<RectTransform>& source, const Transform& target);

private:
    static const RectTransform& View(const ScrollRect& scrollRect);
};
