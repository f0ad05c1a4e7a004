#include "engine/render/Color.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <string>
#include <utility>

namespace render {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::uint8_t ToByte(float v) {
    // Rounded half away from zero, as lround rounds: for 0 <= x <= 255 that is floor(x + 0.5), and the sum in
    // double holds every bit of a float that matters to it, so the bytes are lround's without its call (particles
    // and rebuilt sprite meshes convert every vertex's colour). NaN, which lround leaves unspecified, is 0 as it
    // came out of lround here.
    float x = std::clamp(v, 0.0f, 1.0f) * 255.0f;
    if (!(x >= 0)) return 0;
    return static_cast<std::uint8_t>(static_cast<int>(static_cast<double>(x) + 0.5));
}

} // namespace

std::optional<Color> Color::FromHex(std::string_view text) {
    if (text.empty() || text[0] != '#') return std::nullopt;
    text.remove_prefix(1);
    std::array<int, 8> digits{};
    if (text.size() != 3 && text.size() != 6 && text.size() != 8) return std::nullopt;
    for (std::size_t i = 0; i < text.size(); ++i) {
        digits[i] = HexDigit(text[i]);
        if (digits[i] < 0) return std::nullopt;
    }
    if (text.size() == 3) return Color{digits[0] * 17 / 255.0f, digits[1] * 17 / 255.0f, digits[2] * 17 / 255.0f, 1};
    auto channel = [&](int i) { return (digits[i * 2] * 16 + digits[i * 2 + 1]) / 255.0f; };
    return Color{channel(0), channel(1), channel(2), text.size() == 8 ? channel(3) : 1.0f};
}

std::optional<Color> Color::FromName(std::string_view name) {
    static constexpr std::array<std::pair<std::string_view, std::uint32_t>, 12> names{{{"black", 0x000000},
                                                                                       {"white", 0xFFFFFF},
                                                                                       {"red", 0xFF0000},
                                                                                       {"green", 0x00FF00},
                                                                                       {"blue", 0x0000FF},
                                                                                       {"yellow", 0xFFFF00},
                                                                                       {"orange", 0xFF8000},
                                                                                       {"purple", 0xA020F0},
                                                                                       {"grey", 0x808080},
                                                                                       {"gray", 0x808080},
                                                                                       {"cyan", 0x00FFFF},
                                                                                       {"magenta", 0xFF00FF}}};
    std::string lower(name);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    for (auto& [n, rgb] : names)
        if (n == lower) return Rgb(rgb);
    return std::nullopt;
}

Rgba8 ToRgba8(const Color& c) {
    return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
}

} // namespace render
