#pragma once

#include "content/Image.h"

#include <array>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace content {

/// The attributes of the root <svg> element of an SVG text, entities decoded.
/// Throws std::runtime_error when the text has no root <svg> element.
std::map<std::string, std::string> ReadRootAttributes(std::string_view svgText);

/// What the art says about a sprite besides its pixels, in authored px.
struct SpriteInfo {
    std::array<double, 4> border{}; ///< left, bottom, right, top
    std::array<double, 2> pivot{0.5, 0.5};
};

/// Reads data-slice="left top right bottom" and data-pivot="x y" from root attributes, checking them
/// against the authored size. Throws std::runtime_error with a sentence that names the fault.
SpriteInfo ReadSpriteInfo(const std::map<std::string, std::string>& attributes, double width, double height);

/// One rasterised sprite: `size` in authored px, `pixels` at the build scale.
struct RasterSprite {
    std::string name;
    std::array<double, 2> size{};
    SpriteInfo info;
    Image pixels;
};

/// Loads an SVG file and draws it at `scale` texels per authored px.
RasterSprite RasteriseSvg(const std::filesystem::path& path, double scale);

} // namespace content
