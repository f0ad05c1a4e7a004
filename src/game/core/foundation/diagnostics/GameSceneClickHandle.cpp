#include "game/core/foundation/diagnostics/GameSceneClickHandle.h"

REGISTER(GameSceneClickHandle)

void GameSceneClickHandle::OnPointerClick() {
    if (interactable) clickCallBack();
}
