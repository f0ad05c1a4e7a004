/*
 * Passes a pointer click on to the registered callbacks while the component is interactable.
 */
#include "game/core/foundation/diagnostics/GameSceneClickHandle.h"

REGISTER(GameSceneClickHandle)

void GameSceneClickHandle::OnPointerClick(PointerEvent&) {
    if (interactable) clickCallBack();
}
