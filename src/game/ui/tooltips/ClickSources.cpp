/*
 * Turns pointer clicks on interface elements and on sprites into one virtual `Clicked` call, which
 * the relays use to raise an event and the others to show a tooltip or log.
 */
#include "game/ui/tooltips/ClickSources.h"

#include "game/core/foundation/logging/QelDebug.h"
#include "game/kitchen/level/GameManager.h"

REGISTER(UIClickListener)
REGISTER(SpriteClickListener)
REGISTER(UIClickRelay)
REGISTER(SpriteClickRelay)
REGISTER(UIClickShowTooltip)
REGISTER(SpriteClickShowTooltip)
REGISTER(OverlayClick)

void UIClickListener::OnPointerClick(PointerEvent&) {
    Clicked();
}

void SpriteClickListener::OnPointerClick(PointerEvent&) {
    Clicked();
}

void UIClickRelay::Clicked() {
    listenerFunction.Invoke(*this, tooltip);
}

void SpriteClickRelay::Clicked() {
    listenerFunction.Invoke(*this, tooltip);
}

void UIClickShowTooltip::Clicked() {
    auto manager = GameManager::instance;
    // The skip needs both the tooltip's mark and a level manager that ignores back presses;
    // without a manager the tooltip shows.
    if (tooltip->skipForTutorial && manager && manager->ignoreBackForTutorial) return;
    tooltip->ShowTooltip();
}

void SpriteClickShowTooltip::Clicked() {
    tooltip->ShowTooltip();
}

void OverlayClick::Clicked() {
    QelDebug::Log("You clicked the magic box");
}
