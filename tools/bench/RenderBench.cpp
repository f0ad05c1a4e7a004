// 300 moving sprites from one atlas over a full-screen background, drawn by the renderer and by the
// plainest GL ES loop that draws the same pixels. The renderer must stay within 1.5x of the plain loop.
// On Mesa's software rasteriser, LP_NUM_THREADS=0 keeps the work on one thread, which makes the
// comparison steady on a busy machine.
#include "engine/render/Gl.h"
#include "engine/render/Renderer.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

// Two benchmarks time the same picture: one goes through the renderer's BeginFrame, DrawSprite and
// EndFrame, the other fills one vertex buffer and issues two draw calls. Each builds its own
// Scene, so textures, sprite rectangles and motion are equal on both sides. The frame counter
// feeds Scene::Position, which puts frame n's sprites at the same places in both. A change to what
// one loop draws has to be made in the other too, or their times no longer compare.
constexpr int Width = 1280, Height = 720, Count = 300;

struct Scene {
    Scene() {
        render::WindowOptions options;
        options.width = Width;
        options.height = Height;
        options.headless = true;
        options.vsync = false;
        window = std::make_unique<render::Window>(options);
        renderer = std::make_unique<render::Renderer>(*window);
        render::Image atlasPixels{256, 256, std::vector<std::uint8_t>(256 * 256 * 4)};
        for (std::size_t i = 0; i < atlasPixels.pixels.size(); i += 4) {
            // Every texel has four bytes, so byte 1028 belongs to texel 257, which is column 1 of
            // row 1 and gets red 1 and green 1.
            std::size_t texel = i / 4;
            atlasPixels.pixels[i] = static_cast<std::uint8_t>(texel % 256);
            atlasPixels.pixels[i + 1] = static_cast<std::uint8_t>(texel / 256);
            atlasPixels.pixels[i + 2] = 128;
            // Since 64 divides the width of 256, this makes columns 56 to 63 of every 64
            // transparent. Each sprite spans 128 texels and so has two clear strips, which gives
            // blending something to do.
            atlasPixels.pixels[i + 3] = (texel % 64 < 56) ? 255 : 0;
        }
        atlas = std::make_shared<render::Texture>(atlasPixels);
        // The fill covers alpha as well, so the background is translucent at 200 of 255 and is
        // blended over the clear colour.
        background =
            std::make_shared<render::Texture>(render::Image{64, 36, std::vector<std::uint8_t>(64 * 36 * 4, 200)});
        for (int i = 0; i < 4; ++i) {
            render::Sprite s = render::Sprite::WholeTexture(atlas, "s" + std::to_string(i));
            // Sprite 3 gets u = 0.5 and v = 0.5, because 3 / 2 is 1 in whole numbers; the four
            // sprites take one quarter of the atlas each.
            float u = (i % 2) * 0.5f, v = (i / 2) * 0.5f; // NOLINT(bugprone-integer-division): the atlas's row
            // The minimum holds the larger v, so v falls as y rises. AddQuad relies on this when
            // it gives uvMin to the lower left corner.
            s.uvMin = {u, v + 0.5f};
            s.uvMax = {u + 0.5f, v};
            s.size = {96, 96};
            sprites.push_back(s);
        }
        backdrop = render::Sprite::WholeTexture(background, "background");
    }

    // Centres stay within 80 to 1200 across and 60 to 660 up, so a sprite reaching 48 pixels each
    // way is never cut off by the screen's edge. Adding i to the time spreads the sprites along
    // the path.
    render::Vec2 Position(int i, int frame) const {
        float t = static_cast<float>(frame) * 0.016f + static_cast<float>(i);
        return {640 + 560 * std::sin(t * 0.7f), 360 + 300 * std::cos(t * 1.3f)};
    }

    // Members are destroyed in reverse order, so the sprites and textures go before the renderer,
    // and the window goes last.
    std::unique_ptr<render::Window> window;
    std::unique_ptr<render::Renderer> renderer;
    std::shared_ptr<render::Texture> atlas, background;
    std::vector<render::Sprite> sprites;
    render::Sprite backdrop;
};

void RendererFrame(benchmark::State& state) {
    Scene scene;
    render::SpriteStyle full;
    full.rect = render::Rect{0, 0, Width, Height};
    int frame = 0;
    for (auto _ : state) { // NOLINT(clang-analyzer-deadcode.DeadStores): the benchmark's own loop
        scene.renderer->BeginFrame();
        scene.renderer->DrawSprite(scene.backdrop, full, {}, {});
        for (int i = 0; i < Count; ++i)
            scene.renderer->DrawSprite(scene.sprites[static_cast<std::size_t>(i % 4)], {},
                                       render::Affine::Translation(scene.Position(i, frame)),
                                       {render::SortingLayer::Default, 1});
        scene.renderer->EndFrame();
        // Waits until the drawing is done; otherwise the time could cover little more than
        // queueing the commands.
        glFinish();
        ++frame;
    }
    state.counters["drawCalls"] = scene.renderer->Stats().drawCalls;
}
BENCHMARK(RendererFrame)->Unit(benchmark::kMillisecond)->MinTime(2);

const char* PlainVertex = R"(
attribute vec2 a_position;
attribute vec2 a_uv;
varying vec2 v_uv;
void main() { v_uv = a_uv; gl_Position = vec4(a_position, 0.0, 1.0); }
)";
const char* PlainFragment = R"(
precision mediump float;
uniform sampler2D u_texture;
varying vec2 v_uv;
void main() { gl_FragColor = texture2D(u_texture, v_uv); }
)";

GLuint PlainProgram() {
    auto compile = [](GLenum type, const char* source) {
        GLuint shader = glCreateShader(type);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        return shader;
    };
    GLuint program = glCreateProgram();
    glAttachShader(program, compile(GL_VERTEX_SHADER, PlainVertex));
    glAttachShader(program, compile(GL_FRAGMENT_SHADER, PlainFragment));
    // Locations take effect only at linking, so both are bound first. They match the 0 and 1 that
    // PlainGlFrame passes to glVertexAttribPointer.
    glBindAttribLocation(program, 0, "a_position");
    glBindAttribLocation(program, 1, "a_uv");
    glLinkProgram(program);
    return program;
}

// The attribute pointers depend on this layout: a stride of 16 bytes, with u and v starting at
// byte 8.
struct PlainVertexData {
    float x, y, u, v;
};

void AddQuad(std::vector<PlainVertexData>& out, float x0, float y0, float x1, float y1, float u0, float v0, float u1,
             float v1) {
    // Maps pixels to clip space: 0 becomes -1, 640 becomes 0 and 1280 becomes 1.
    auto clipX = [](float x) { return x / Width * 2 - 1; };
    auto clipY = [](float y) { return y / Height * 2 - 1; };
    PlainVertexData a{clipX(x0), clipY(y0), u0, v0}, b{clipX(x1), clipY(y0), u1, v0}, c{clipX(x1), clipY(y1), u1, v1},
        d{clipX(x0), clipY(y1), u0, v1};
    // Two triangles share the diagonal from a to c, so every quad adds six vertices.
    out.insert(out.end(), {a, b, c, a, c, d});
}

void PlainGlFrame(benchmark::State& state) {
    Scene scene;
    // Has to follow the Scene, whose window brings the GL context these calls need.
    GLuint program = PlainProgram();
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    std::vector<PlainVertexData> quads;
    int frame = 0;
    for (auto _ : state) { // NOLINT(clang-analyzer-deadcode.DeadStores): the benchmark's own loop
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, Width, Height);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        quads.clear();
        // The background goes in first and takes vertices 0 to 5; the draw calls below count on
        // that.
        AddQuad(quads, 0, 0, Width, Height, 0, 1, 1, 0);
        for (int i = 0; i < Count; ++i) {
            render::Vec2 p = scene.Position(i, frame);
            const render::Sprite& s = scene.sprites[static_cast<std::size_t>(i % 4)];
            AddQuad(quads, p.x - 48, p.y - 48, p.x + 48, p.y + 48, s.uvMin.x, s.uvMin.y, s.uvMax.x, s.uvMax.y);
        }
        glUseProgram(program);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glBindBuffer(GL_ARRAY_BUFFER, buffer);
        // Uploads 301 quads, which is 1806 vertices or 28,896 bytes, anew each frame because the
        // sprites move.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(quads.size() * sizeof(PlainVertexData)), quads.data(),
                     GL_STREAM_DRAW);
        glEnableVertexAttribArray(0);
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(PlainVertexData), nullptr);
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(PlainVertexData),
                              reinterpret_cast<const void*>(2 * sizeof(float)));
        glBindTexture(GL_TEXTURE_2D, scene.background->Name());
        glDrawArrays(GL_TRIANGLES, 0, 6);
        glBindTexture(GL_TEXTURE_2D, scene.atlas->Name());
        // The other 1800 vertices share the atlas, so a single call draws all the sprites.
        glDrawArrays(GL_TRIANGLES, 6, static_cast<GLsizei>(quads.size() - 6));
        glFinish();
        ++frame;
    }
    glDeleteBuffers(1, &buffer);
    glDeleteProgram(program);
}
BENCHMARK(PlainGlFrame)->Unit(benchmark::kMillisecond)->MinTime(2);

} // namespace
