// How the scene's look settings turn into the renderer's sprite style.
#pragma once
#include "base/Maths.h"
#include "engine/draw/Convert.h"
#include "engine/render/SpriteMesh.h"

/// Crops a style to its left part for a wipe: a horizontal fill from the left.
inline void ApplyWipe(render::SpriteStyle& style, bool wiped, float progress) {
    if (!wiped) return;
    style.mode = render::SpriteMode::Filled;
    style.fillMethod = render::FillMethod::Horizontal;
    style.fillOrigin = render::FillOrigin::Left;
    style.fillAmount = Clamp01(progress);
}
