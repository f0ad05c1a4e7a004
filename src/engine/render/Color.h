// Colours with float channels in 0..1, straight (not premultiplied) alpha.
#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace render {

struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    friend bool operator==(const Color&, const Color&) = default;

    static constexpr Color Rgb(std::uint32_t rgb, float alpha = 1) {
        return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, alpha};
    }
    /// Reads "#rgb", "#rrggbb" or "#rrggbbaa"; nothing for anything else.
    static std::optional<Color> FromHex(std::string_view text);
    /// The basic colour names rich text accepts (red, white, ...), case-insensitive.
    static std::optional<Color> FromName(std::string_view name);
};

/// A colour packed as four bytes, as vertices carry it.
struct Rgba8 {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
    friend bool operator==(const Rgba8&, const Rgba8&) = default;
};

Rgba8 ToRgba8(const Color& c);

} // namespace render
