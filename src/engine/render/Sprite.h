// A named region of a texture, with the layout facts the art gives it.
#pragma once
#include "engine/render/Geometry.h"
#include "engine/render/Texture.h"

#include <memory>
#include <string>

namespace render {

/// Border widths for 9-slicing, in authored px.
struct Border {
    float left = 0, bottom = 0, right = 0, top = 0;
    bool Empty() const { return left == 0 && bottom == 0 && right == 0 && top == 0; }
};

struct Sprite {
    std::string name;
    std::shared_ptr<const Texture> texture;
    Vec2 uvMin; ///< Texture coordinates of the sprite's lower-left corner.
    Vec2 uvMax; ///< ... and of its upper-right corner.
    Vec2 size;  ///< Authored size in px at 1920x1080; layout uses this, not texels.
    Vec2 pivot{0.5f, 0.5f};
    Border border;
    /// Every texel of the sprite is opaque, as the content build found it: drawn whole at full alpha, it hides
    /// all beneath it.
    bool opaque = false;

    /// The whole of a texture as one sprite, one texel to an authored px.
    /// Render targets store rows from the bottom; this flips them upright.
    static Sprite WholeTexture(std::shared_ptr<const Texture> texture, std::string name = {});
};

} // namespace render
