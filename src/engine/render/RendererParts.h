// The renderer's frame records, shared by its source files.
#pragma once
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace render {

/// A clip-space rectangle around drawings; an empty one (no vertices) overlaps nothing.
struct ClipBox {
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    bool empty = true;
    void Add(Vec2 p) {
        if (empty) {
            *this = {p.x, p.y, p.x, p.y, false};
            return;
        }
        minX = std::min(minX, p.x), minY = std::min(minY, p.y);
        maxX = std::max(maxX, p.x), maxY = std::max(maxY, p.y);
    }
    /// Whether two boxes, neither empty, overlap.
    bool Meets(const ClipBox& o) const { return minX < o.maxX && o.minX < maxX && minY < o.maxY && o.minY < maxY; }
    /// Takes in another box; neither is empty.
    void Widen(const ClipBox& o) {
        minX = std::min(minX, o.minX), minY = std::min(minY, o.minY);
        maxX = std::max(maxX, o.maxX), maxY = std::max(maxY, o.maxY);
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

/// Writes `n` indices, each moved by `by` (to 16 bits: the sums wrap). Asked for every drawing submitted and every run
/// drawn, mostly of a few indices (six for a quad): eight at a time, then four, two and one, with no loop set up for
/// the few.
inline void MoveIndices(const std::uint16_t* in, std::size_t n, std::uint16_t by, std::uint16_t* out) {
    auto move = [&]<class Lanes>(Lanes, std::size_t at) {
        Lanes v;
        std::memcpy(&v, in + at, sizeof v);
        v += by;
        std::memcpy(out + at, &v, sizeof v);
    };
    using Eight = std::uint16_t __attribute__((vector_size(16)));
    using Four = std::uint16_t __attribute__((vector_size(8)));
    using Two = std::uint16_t __attribute__((vector_size(4)));
    std::size_t i = 0;
#pragma clang loop unroll(disable)
    for (; i + 8 <= n; i += 8)
        move(Eight{}, i);
    if (i + 4 <= n) move(Four{}, i), i += 4;
    if (i + 2 <= n) move(Two{}, i), i += 2;
    if (i < n) out[i] = static_cast<std::uint16_t>(in[i] + by);
}

/// Copies `n` vertices. Asked for every kept drawing submitted and every run drawn, mostly of a quad's four or a sliced
/// sprite's sixteen: fewer than 32 are copied inline, in moves of sixteen bytes, where a call to the C library's copy
/// cost more than the copying; more go to it.
[[gnu::always_inline]] inline void CopyVertices(const Vertex* in, std::size_t n, Vertex* out) {
    if (n >= 32) {
        std::memcpy(out, in, n * sizeof(Vertex));
        return;
    }
    using Lane = float __attribute__((vector_size(16)));
    // Two vertices are three lanes.
    auto pairs = [&](std::size_t count) {
        for (std::size_t i = 0; i < 3 * count; ++i) {
            Lane v;
            std::memcpy(&v, reinterpret_cast<const char*>(in) + 16 * i, sizeof v);
            std::memcpy(reinterpret_cast<char*>(out) + 16 * i, &v, sizeof v);
        }
        in += 2 * count, out += 2 * count;
    };
    if (n & 16) pairs(8);
    if (n & 8) pairs(4);
    if (n & 4) pairs(2);
    if (n & 2) pairs(1);
    if (n & 1) *out = *in;
}

struct Renderer::Item {
    std::uint64_t key = 0; ///< Layer, order and submission packed so that one integer compare sorts.
    std::shared_ptr<const Texture> texture;
    std::uint32_t vertexStart = 0, vertexCount = 0, indexStart = 0, indexCount = 0;
    int clip = -1; ///< Innermost mask around the item, or -1.
    bool grey = false;
    ClipBox box;            ///< Round its vertices in clip space.
    std::uint8_t alpha = 0; ///< The alpha of its most opaque vertex.
    /// Wholly off the surface, transparent at every vertex or wholly outside its mask's shape: changes no pixel.
    bool unseen = false;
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
