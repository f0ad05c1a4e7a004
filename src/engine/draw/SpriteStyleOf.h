// How the scene's look settings turn into the renderer's sprite style.
#pragma once
#include "base/Maths.h"
#include "engine/draw/Convert.h"
#include "engine/render/SpriteMesh.h"

/// Crops a style to its left part for a wipe: a horizontal fill from the left. A tiled rectangle is narrowed from
/// the right instead, so that its tiles stay where they are rather than one tile stretching across.
inline void ApplyWipe(render::SpriteStyle& style, bool wiped, float progress) {
    if (!wiped) return;
    if (style.mode == render::SpriteMode::Tiled && style.rect) {
        style.rect->width *= Clamp01(progress);
        return;
    }
    style.mode = render::SpriteMode::Filled;
    style.fillMethod = render::FillMethod::Horizontal;
    style.fillOrigin = render::FillOrigin::Left;
    style.fillAmount = Clamp01(progress);
}
