#include "game/core/foundation/diagnostics/ShotLoadHandler.h"

#include "engine/draw/Display.h"
#include "engine/draw/SpriteRenderer.h"

REGISTER(ShotLoadHandler)

void ShotLoadHandler::OnEnable() {
    StartRoutine(LoadSprites());
}

void ShotLoadHandler::OnDisable() {
    for (const auto& renderer : spriteRenderers)
        if (renderer) renderer->sprite.clear();
}

Routine ShotLoadHandler::LoadSprites() {
    for (int i = 0; i < nextShotRenderers.Count(); ++i) {
        // The sprite is asked for without blocking: it is put on at the next frame.
        co_await WaitFrame();
        const auto& entry = nextShotRenderers[i];
        auto* display = Display::Current();
        if (!display || !entry.spriteRenderer || !display->Sprites().TryFind(entry.spritePath)) continue;
        entry.spriteRenderer->sprite = entry.spritePath;
    }
}
