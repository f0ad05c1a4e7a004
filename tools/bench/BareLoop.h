#pragma once
#include "base/Maths.h"

#include <vector>

namespace render {
struct Sprite;
}

/// The same picture as the engine's benchmark scene drawn with nothing but OpenGL ES: one
/// shader, one buffer, one draw call of textured quads. The yardstick for the engine's cost.
class BareLoop {
public:
    struct Quad {
        Vec2 centre;
        Vec2 size;
        Vec2 uvMin, uvMax;
    };
    BareLoop(unsigned texture, int width, int height);
    ~BareLoop();
    BareLoop(const BareLoop&) = delete;
    BareLoop& operator=(const BareLoop&) = delete;

    /// Draws the quads, in pixels from the lower left, and waits for the GPU.
    void Draw(const std::vector<Quad>& quads, unsigned background, const Quad& backgroundQuad);

private:
    void Emit(const Quad& q);

    unsigned program = 0, buffer = 0, indices = 0, texture = 0;
    int width, height;
    int position = -1, uv = -1;
    std::vector<float> vertices;
    std::vector<unsigned short> order;
};
