// Every sprite of the built atlases, found by its asset name.
#pragma once
#include "engine/render/Sprite.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace render {

class SpriteLibrary {
public:
    /// Reads one atlas page description and its texture, which lies beside it.
    /// Throws on a malformed file or a sprite name already known from another page.
    void LoadAtlas(const std::filesystem::path& jsonFile);
    /// Reads every *.json atlas page of a folder, in name order.
    void LoadFolder(const std::filesystem::path& folder);

    /// Adds a sprite made at run time (a downloaded picture). Throws when the name is already known.
    void Add(Sprite sprite);
    /// Throws std::out_of_range naming the sprite when it is unknown.
    const Sprite& Find(std::string_view name) const;
    const Sprite* TryFind(std::string_view name) const;
    std::size_t Count() const { return sprites.size(); }

private:
    std::map<std::string, Sprite, std::less<>> sprites;
};

} // namespace render
