#pragma once
#include "engine/render/Color.h"
#include "engine/render/Geometry.h"

#include <cstdint>

namespace render {

/// What the GPU receives for each corner. 24 bytes; the grey amount (0..255) blends towards luminance.
struct Vertex {
    Vec2 position;
    Vec2 uv;
    Rgba8 color;
    std::uint8_t grey = 0;
    std::uint8_t padding[3]{};
};
static_assert(sizeof(Vertex) == 24);

} // namespace render
