#pragma once
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

class Display;
namespace render {
struct Sprite;
}

/// A sprite that one drawable finds by name, kept between its drawings: Display::FindSprite searches for it again
/// only when the name, the display or the display's sprites have changed since.
struct KeptSprite {
    std::string name;
    const Display* display = nullptr;
    std::uint64_t version = 0;
    const render::Sprite* sprite = nullptr;
};

/// Whether a kept name is this one. Asked for every sprite, image and skeleton slot drawn, each frame, of names mostly
/// longer than eight bytes and nearly always the same: compared eight bytes at a time in place, the last eight
/// overlapping those before, without a call.
inline bool SameName(const std::string& kept, std::string_view name) {
    const std::size_t n = name.size();
    if (kept.size() != n) return false;
    const char* a = kept.data();
    const char* b = name.data();
    auto word = [](const char* at) {
        std::uint64_t w;
        std::memcpy(&w, at, sizeof w);
        return w;
    };
    if (n < 8) {
        for (std::size_t i = 0; i < n; ++i)
            if (a[i] != b[i]) return false;
        return true;
    }
    for (std::size_t i = 0; i + 8 < n; i += 8)
        if (word(a + i) != word(b + i)) return false;
    return word(a + n - 8) == word(b + n - 8);
}
