// The renderer's frame records, shared by its source files.
#pragma once
#include "engine/render/Renderer.h"

namespace render {

struct Renderer::Item {
    std::uint64_t key = 0; ///< Layer, order and submission packed so that one integer compare sorts.
    std::shared_ptr<const Texture> texture;
    std::uint32_t vertexStart = 0, vertexCount = 0, indexStart = 0, indexCount = 0;
    int clip = -1; ///< Innermost mask around the item, or -1.
    bool grey = false;
};

struct Renderer::Mask {
    int parent = -1;
    int depth = 1; ///< Stencil value inside the mask.
    bool inverted = false;
    float alphaCutoff = 0.1f;
    std::shared_ptr<const Texture> texture;
    std::uint32_t vertexStart = 0, vertexCount = 0, indexStart = 0, indexCount = 0;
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
