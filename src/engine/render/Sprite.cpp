#include "engine/render/Sprite.h"

#include <stdexcept>

namespace render {

Sprite Sprite::WholeTexture(std::shared_ptr<const Texture> texture, std::string name) {
    if (!texture) throw std::invalid_argument("A sprite needs a texture.");
    Sprite sprite;
    sprite.name = std::move(name);
    sprite.size = {static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
    // Image rows run from the top, so the lower-left corner is at v = 1; render targets are upright in GL.
    bool bottomUp = dynamic_cast<const RenderTexture*>(texture.get()) != nullptr;
    sprite.uvMin = {0, bottomUp ? 0.0f : 1.0f};
    sprite.uvMax = {1, bottomUp ? 1.0f : 0.0f};
    sprite.texture = std::move(texture);
    return sprite;
}

} // namespace render
