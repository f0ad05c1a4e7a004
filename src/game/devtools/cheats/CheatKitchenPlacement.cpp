/*
 * Watches each frame whether a kitchen level runs and acts only when that changes. On the way in
 * it records the current placement and applies the kitchen or tablet one; on the way out it
 * restores the record.
 */
#include "game/devtools/cheats/CheatKitchenPlacement.h"

#include "engine/draw/Screen.h"
#include "engine/ui/RectTransform.h"
#include "game/kitchen/level/GameManager.h"

REGISTER(CheatKitchenPlacement)

bool CheatKitchenPlacement::KitchenLevelRuns() {
    auto* game = GameManager::instance.TryGet();
    return game && game->isGameStart;
}

void CheatKitchenPlacement::Update() {
    auto rect = GetComponent<RectTransform>();
    if (!rect) return;
    bool kitchen = KitchenLevelRuns();
    // Without this the next frame would record the kitchen placement as the hub's, and the
    // original would be lost.
    if (kitchen == inKitchen) return;
    inKitchen = kitchen;
    if (kitchen) {
        hub = Placement{rect->anchorMin, rect->anchorMax, rect->pivot, rect->anchoredPosition,
                        object().transform().localScale};
        // A 4:3 screen, at about 1.33, counts as a tablet. A height of zero is tested first, to
        // avoid the division, and counts as not a tablet.
        bool tablet = Screen::Height() > 0 && Screen::Width() / Screen::Height() < 1.7f;
        Vec2 anchor = tablet ? tabletAnchor : kitchenAnchor;
        rect->anchorMin = rect->anchorMax = rect->pivot = anchor;
        rect->SetAnchoredPosition(tablet ? tabletAt : kitchenAt);
        object().transform().localScale = {kitchenScale, kitchenScale, 1};
    } else if (hub) {
        // The anchors and pivot go back before the position, which is measured relative to them.
        rect->anchorMin = hub->anchorMin;
        rect->anchorMax = hub->anchorMax;
        rect->pivot = hub->pivot;
        rect->SetAnchoredPosition(hub->at);
        object().transform().localScale = hub->scale;
    }
}
