#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace content {

/// What the hub draws of a cuisine's atlas, told from the scene files: the hub shows the kitchen's scene from the
/// restaurant front, so it draws the pictures that the scene's `Restaurant` and `RestaurantGuests` objects name,
/// with the templates they use (the front's decor and every choice of it) and the dishes the seated guests are
/// served (the cuisine's foods named there, each with its pictures). The scene is the one whose front uses a
/// template of the cuisine's folder, `cuisines/<atlas>/`.
struct FrontSprites {
    /// Names that may be sprites; the atlas keeps those it has.
    std::set<std::string> names;
    /// The files read: the scene, its templates, the foods. Empty when no scene belongs to the atlas.
    std::vector<std::filesystem::path> sources;
};

FrontSprites FrontSpritesOf(const std::filesystem::path& source, const std::string& atlas);

} // namespace content
