#pragma once
#include <functional>
#include <memory>
#include <string_view>

namespace render {
struct Sprite;
class SpriteLibrary;
} // namespace render

/// Where skeletons and particles find their sprites by asset name. The app points it at the
/// loaded atlases; tests may give a function of their own.
class AnimationSprites {
public:
    using Lookup = std::function<const render::Sprite*(std::string_view name)>;
    static void Use(std::shared_ptr<const render::SpriteLibrary> library);
    static void Use(Lookup lookup);
    /// The sprite, or nullptr when it is unknown or no sprites are set.
    static const render::Sprite* Find(std::string_view name);
};
