#include "game/core/foundation/scroll/ScrollRectExtension.h"

#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>

const RectTransform& ScrollRectExtension::View(const ScrollRect& scrollRect) {
    if (scrollRect.viewport) return *scrollRect.viewport;
    return *scrollRect.GetComponent<RectTransform>();
}

Rect ScrollRectExtension::TransformBoundsTo(const Ref<RectTransform>& source, const Transform& target) {
    if (!source) return {};
    Vec2 min{INFINITY, INFINITY}, max{-INFINITY, -INFINITY};
    for (Vec2 corner : source->GetWorldCorners()) {
        Vec2 local = target.InverseTransformPoint(corner);
        min = {std::min(min.x, local.x), std::min(min.y, local.y)};
        max = {std::max(max.x, local.x), std::max(max.y, local.y)};
    }
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

float ScrollRectExtension::NormalizeScrollDistance(const Ref<ScrollRect>& scrollRect, int axis, float distance) {
    const auto& view = View(*scrollRect);
    Rect viewRect = view.GetRect();
    Rect content = TransformBoundsTo(scrollRect->content, view.transform());
    float range = axis == 0 ? content.width - viewRect.width : content.height - viewRect.height;
    return distance / range;
}

void ScrollRectExtension::GetCenterPosition(const Ref<ScrollRect>& scrollRect, const Ref<RectTransform>& target,
                                            float& final, int& current, int& finalt) {
    const auto& view = View(*scrollRect);
    float viewCentre = view.GetRect().Center().y;
    float targetCentre = TransformBoundsTo(target, view.transform()).Center().y;
    float position = scrollRect->VerticalNormalizedPosition();
    final = Clamp01(position - NormalizeScrollDistance(scrollRect, 1, viewCentre - targetCentre));
    current = static_cast<int>(std::round(position * 100));
    finalt = static_cast<int>(std::round(final * 100));
}

void ScrollRectExtension::ScrollDecorToCenter(const Ref<ScrollRect>& scrollRect, const Ref<RectTransform>& target) {
    float final = 0;
    int current = 0, finalt = 0;
    GetCenterPosition(scrollRect, target, final, current, finalt);
    scrollRect->SetVerticalNormalizedPosition(final);
}

Routine ScrollRectExtension::ScrollToCeneter(Ref<ScrollRect> scrollRect, Ref<RectTransform> target) {
    float final = 0;
    int current = 0, finalt = 0;
    GetCenterPosition(scrollRect, target, final, current, finalt);
    while (std::round(scrollRect->VerticalNormalizedPosition() * 100) != std::round(final * 100)) {
        scrollRect->SetVerticalNormalizedPosition(
            MoveTowards(scrollRect->VerticalNormalizedPosition(), final, Time::DeltaTime()));
        co_await WaitFrame();
    }
}
