// The renderer's frame records, shared by its source files.
#pragma once
#include "engine/render/Renderer.h"

#include <algorithm>

namespace render {

/// A clip-space rectangle around drawings; an empty one (no vertices) overlaps nothing.
struct ClipBox {
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    bool empty = true;
    bool Overlaps(const ClipBox& o) const {
        return !empty && !o.empty && minX < o.maxX && o.minX < maxX && minY < o.maxY && o.minY < maxY;
    }
    void Add(Vec2 p) {
        if (empty) {
            *this = {p.x, p.y, p.x, p.y, false};
            return;
        }
        minX = std::min(minX, p.x), minY = std::min(minY, p.y);
        maxX = std::max(maxX, p.x), maxY = std::max(maxY, p.y);
    }
    void Add(const ClipBox& o) {
        if (!o.empty) Add(Vec2{o.minX, o.minY}), Add(Vec2{o.maxX, o.maxY});
    }
};

/// The pixels whose centres a clip-space rectangle covers, widened a little against rounding. Drawings whose
/// pixel boxes are apart share no pixel.
struct PixelBox {
    int minX = 0, minY = 0, maxX = -1, maxY = -1;
    bool Empty() const { return minX > maxX || minY > maxY; }
    bool Overlaps(const PixelBox& o) const {
        return !Empty() && !o.Empty() && minX <= o.maxX && o.minX <= maxX && minY <= o.maxY && o.minY <= maxY;
    }
    void Add(const PixelBox& o) {
        if (o.Empty()) return;
        if (Empty()) {
            *this = o;
            return;
        }
        minX = std::min(minX, o.minX), minY = std::min(minY, o.minY);
        maxX = std::max(maxX, o.maxX), maxY = std::max(maxY, o.maxY);
    }
};

struct Renderer::Item {
    std::uint64_t key = 0; ///< Layer, order and submission packed so that one integer compare sorts.
    std::shared_ptr<const Texture> texture;
    std::uint32_t vertexStart = 0, vertexCount = 0, indexStart = 0, indexCount = 0;
    int clip = -1; ///< Innermost mask around the item, or -1.
    bool grey = false;
    ClipBox box;              ///< Round its vertices in clip space.
    std::uint8_t alpha = 0;   ///< The alpha of its most opaque vertex.
    bool clippedAway = false; ///< Wholly outside its mask's shape: draws nothing.
    bool unseen = false;      ///< Wholly off the surface, or transparent at every vertex: changes no pixel.
};

struct Renderer::Mask {
    int parent = -1;
    int depth = 1; ///< Stencil value inside the mask.
    bool inverted = false;
    float alphaCutoff = 0.1f;
    std::shared_ptr<const Texture> texture;
    std::uint32_t vertexStart = 0, vertexCount = 0, indexStart = 0, indexCount = 0;
    // Set when the calls are built. Masks side by side whose drawings stay clear of each other's shapes share one
    // stencil scope: `scope` is the first of them, and the first's `scopeEnd` is one past the last.
    PixelBox shape, content;
    bool hasInner = false;
    int scope = -1, scopeEnd = -1;
};

/// Drawings of one texture, shader and mask scope that are drawn together, as a list through `nextInBatch`.
struct Renderer::Batch {
    const Texture* texture = nullptr;
    bool grey = false;
    int clip = -1;
    std::uint32_t first = 0, last = 0, vertexCount = 0;
    ClipBox box;
};

/// One draw call over a range of the frame's sorted buffers.
struct Renderer::Call {
    const Texture* texture = nullptr;
    bool stencilStep = false; ///< Writes the stencil only, with the mask program.
    bool grey = false;
    int stencilRef = 0;     ///< Content: drawn where the stencil equals this (0: no test).
    unsigned stencilOp = 0; ///< Stencil steps: what passing fragments do to the stencil.
    float alphaCutoff = 0;
    std::uint32_t vertexStart = 0, indexStart = 0, indexCount = 0;
};

} // namespace render
