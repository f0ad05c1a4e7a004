/*
 * Start returns at once if a screen flow exists; otherwise it activates each child.
 */
#include "game/kitchen/level/StandaloneKitchen.h"

#include "game/ui/framework/screenflow/ScreenFlow.h"

REGISTER(StandaloneKitchen)

void StandaloneKitchen::Start() {
    if (FindObjectOfType<Kelvane::ScreenFlow::ScreenFlow>()) return;
    for (auto& child : object().Children())
        child->SetActive(true);
}
