#pragma once
#include "base/Containers.h"
#include "base/Reflect.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Object.h"

#include <string>

class SpriteRenderer;

/// One sprite to put on a renderer: the sprite's name among the built-in sprites and the renderer to fill.
struct ShotRendererData {
    std::string spritePath;
    Ref<SpriteRenderer> spriteRenderer;

    RECORD(ShotRendererData, spritePath, spriteRenderer)
};

/// Fills a set of sprite renderers with their sprites when its object is shown, one a frame, and empties the
/// listed renderers again when it is hidden, so that pictures of a view that is not shown hold no sprite.
class ShotLoadHandler : public Component {
public:
    /// Emptied when the object is hidden.
    List<Ref<SpriteRenderer>> spriteRenderers;
    /// Filled in order when the object is shown; a name the built-in sprites lack leaves its renderer as it was.
    List<ShotRendererData> nextShotRenderers;

    AUTHORED(ShotLoadHandler, spriteRenderers, nextShotRenderers)

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine LoadSprites();
};
