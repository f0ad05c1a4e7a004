#pragma once

#include "content/SvgSprite.h"

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace content {

/// How sprites sit on a page: each is surrounded by `extrude` texels repeating its edge, and
/// extruded sprites lie `spacing` transparent texels apart. The game keeps a page at no more detail than the screen
/// shows, averaged down (to two thirds on a 1920x1080 screen, under half in a 1280x720 window): the extrusion is
/// wide enough that the kept texels smooth sampling reads at a sprite's edge are still of the sprite's own edge,
/// so a sprite stretched across the screen lets nothing behind it show through at its sides.
struct AtlasLayout {
    double scale = 1.5;
    int extrude = 4;
    int spacing = 2;
    int maxPage = 4096;
};

/// Packs rasterised sprites into pages and writes <dir>/<atlas>.png and .json, then
/// <atlas>_1.png and so on for overflow pages. The sprites named in `apart` (when the atlas has others too) are packed
/// on pages of their own, the first ones, and the rest after them, so that a screen that draws only those reads none
/// of the rest. Returns the file names written, relative to `dir`.
std::vector<std::string> WriteAtlas(const std::string& atlas, const std::vector<RasterSprite>& sprites,
                                    const std::filesystem::path& dir, const AtlasLayout& layout = {},
                                    const std::set<std::string>& apart = {});

} // namespace content
