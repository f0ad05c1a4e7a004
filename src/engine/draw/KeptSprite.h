#pragma once
#include <cstdint>
#include <string>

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
