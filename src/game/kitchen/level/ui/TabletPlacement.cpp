/*
 * Swaps a HUD group's anchors, pivot and position between two layouts.
 */
#include "game/kitchen/level/ui/TabletPlacement.h"

#include "engine/ui/RectTransform.h"

REGISTER(TabletPlacement)

void TabletPlacement::Apply(bool tablet) {
    auto rect = GetComponent<RectTransform>();
    if (!rect) return;
    // Saved on the first call only: a later call may find the tablet values in the rect, and
    // saving those would lose the authored place.
    if (!remembered) {
        remembered = true;
        wideAnchorMin = rect->anchorMin;
        wideAnchorMax = rect->anchorMax;
        widePivot = rect->pivot;
        wideAt = rect->anchoredPosition;
    }
    rect->anchorMin = tablet ? anchor : wideAnchorMin;
    rect->anchorMax = tablet ? anchor : wideAnchorMax;
    rect->pivot = tablet ? pivot : widePivot;
    rect->SetAnchoredPosition(tablet ? at : wideAt);
}
