/*
 * Small maths helpers for easing, signed angles and rotation, and a colour parser that takes
 * either a name or hexadecimal digits. They keep no changing state, and the parser writes its
 * result only once the whole text has been accepted.
 */
#include "base/Angles.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <utility>

float SmoothStep(float a, float b, float t) {
    t = Clamp01(t);
    // With a = 10, b = 20 and t = 0.25 the weight is 0.0625 * 2.5 = 0.15625, giving 11.5625.
    t = t * t * (3.0f - 2.0f * t);
    return a + (b - a) * t;
}

float SignedAngle(Vec2 from, Vec2 to) {
    float cross = from.x * to.y - from.y * to.x;
    float dot = from.x * to.x + from.y * to.y;
    // A zero vector has no direction. atan2 with two zeros could still give 180 degrees, depending
    // on their signs, so this case is answered first. Lengths need no normalising, as they scale
    // both terms alike.
    if (cross == 0 && dot == 0) return 0;
    return std::atan2(cross, dot) * Rad2Deg;
}

Vec2 Rotate(Vec2 v, float degrees) {
    float r = degrees * Deg2Rad;
    float cs = std::cos(r), sn = std::sin(r);
    return {v.x * cs - v.y * sn, v.x * sn + v.y * cs};
}

namespace {

// The digit's value, or -1 for any other character, which the parser uses to refuse the text.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

} // namespace

bool TryParseHtmlColor(std::string_view text, Color& out) {
    if (text.empty()) return false;
    if (text[0] != '#') {
        static constexpr std::pair<std::string_view, std::uint32_t> names[] = {
            {"black", 0x000000FF},     {"white", 0xFFFFFFFF},  {"red", 0xFF0000FF},    {"green", 0x00FF00FF},
            {"blue", 0x0000FFFF},      {"yellow", 0xFFEB04FF}, {"cyan", 0x00FFFFFF},   {"magenta", 0xFF00FFFF},
            {"grey", 0x808080FF},      {"gray", 0x808080FF},   {"orange", 0xFFA500FF}, {"purple", 0xA020F0FF},
            {"lime", 0x00FF00FF},      {"brown", 0xA52A2AFF},  {"navy", 0x000080FF},   {"maroon", 0x800000FF},
            {"olive", 0x808000FF},     {"teal", 0x008080FF},   {"silver", 0xC0C0C0FF}, {"darkblue", 0x0000A0FF},
            {"lightblue", 0xADD8E6FF}, {"clear", 0x00000000}};
        std::string lower(text);
        for (auto& c : lower)
            c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        for (const auto& [name, rgba] : names)
            if (name == lower) {
                // Red sits in the top byte and alpha in the lowest: orange, 0xFFA500FF, becomes 1,
                // 165/255, 0, 1.
                out = {((rgba >> 24) & 0xFF) / 255.0f, ((rgba >> 16) & 0xFF) / 255.0f, ((rgba >> 8) & 0xFF) / 255.0f,
                       (rgba & 0xFF) / 255.0f};
                return true;
            }
        return false;
    }
    text.remove_prefix(1);
    auto n = text.size();
    if (n != 3 && n != 4 && n != 6 && n != 8) return false;
    int digits[8] = {};
    for (std::size_t i = 0; i < n; ++i) {
        digits[i] = HexValue(text[i]);
        if (digits[i] < 0) return false;
    }
    // Alpha stays 1 when the text has no digits for it. In the short form a digit stands for
    // itself doubled, hence the factor 17: '8' gives 136, the same as "88".
    float parts[4] = {1, 1, 1, 1};
    bool shortForm = n <= 4;
    for (std::size_t i = 0; i < (shortForm ? n : n / 2); ++i)
        parts[i] = shortForm ? static_cast<float>(digits[i] * 17) / 255.0f
                             : static_cast<float>(digits[2 * i] * 16 + digits[2 * i + 1]) / 255.0f;
    out = {parts[0], parts[1], parts[2], parts[3]};
    return true;
}
