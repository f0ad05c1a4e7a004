// The renderer's copy of a drawing's vertices, made in pieces by the count's bits below 32 and by the C library's
// copy above: every count copies its vertices whole, in order, and writes nothing past them.
#include "engine/render/RendererParts.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

render::Vertex Numbered(int i) {
    render::Vertex v;
    v.position = {static_cast<float>(i), -static_cast<float>(i)};
    v.uv = {0.5f * static_cast<float>(i), 2.0f};
    v.color = {static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(i * 3), 7, 255};
    v.grey = static_cast<std::uint8_t>(i % 5);
    return v;
}

bool SameVertex(const render::Vertex& a, const render::Vertex& b) {
    return a.position.x == b.position.x && a.position.y == b.position.y && a.uv.x == b.uv.x && a.uv.y == b.uv.y &&
           a.color.r == b.color.r && a.color.g == b.color.g && a.color.b == b.color.b && a.color.a == b.color.a &&
           a.grey == b.grey;
}

TEST(VertexCopy, EveryCountIsCopiedWholeAndNothingPastIt) {
    for (std::size_t n = 0; n <= 40; ++n) {
        std::vector<render::Vertex> from;
        for (std::size_t i = 0; i < n + 1; ++i)
            from.push_back(Numbered(static_cast<int>(i) + 1));
        // One vertex before and after the copy's room stands guard.
        const render::Vertex guard = Numbered(-9);
        std::vector<render::Vertex> to(n + 2, guard);
        render::CopyVertices(from.data(), n, to.data() + 1);
        EXPECT_TRUE(SameVertex(to[0], guard)) << n;
        for (std::size_t i = 0; i < n; ++i)
            EXPECT_TRUE(SameVertex(to[i + 1], from[i])) << n << " at " << i;
        EXPECT_TRUE(SameVertex(to[n + 1], guard)) << n;
    }
}

} // namespace
