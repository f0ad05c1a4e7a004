/*
 * Builds the scene that drawing tests run in: a headless 64 by 64 window, a renderer on it, and a
 * small sprite atlas that is painted and described here and then loaded. The atlas goes into a
 * temporary folder with a random name, which lives as long as one test. Image rows run from the
 * top while tests count y from the bottom, so the pixel checks read through At, which turns y
 * over.
 */
#include "engine/render/RenderFixture.h"

#include <cstdlib>
#include <fstream>
#include <random>

namespace render::testing {

namespace {

using Fill = std::array<std::uint8_t, 4>;

// Covers x0 up to x0 + w and y0 up to y0 + h, ends excluded, with no bounds check of its own.
void Paint(Image& image, int x0, int y0, int w, int h, Fill colour) {
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x)
            std::copy(colour.begin(), colour.end(), image.At(x, y));
}

/// Sprites sit 20 texels apart on one row, with 2 texels of space as the content build leaves.
void WriteAtlas(const std::filesystem::path& folder) {
    constexpr Fill Red{255, 0, 0, 255}, Green{0, 255, 0, 255}, Blue{0, 0, 255, 255}, White{255, 255, 255, 255};
    Image image{128, 32, std::vector<std::uint8_t>(128 * 32 * 4, 0)};
    Paint(image, 2, 2, 16, 16, Red);
    Paint(image, 22, 2, 16, 16, Green);
    Paint(image, 42, 2, 16, 16, Blue);
    Paint(image, 62, 2, 16, 16, White);
    // Painted in layers, so the order matters: green all over, blue from 4 texels in, then red 4
    // by 4 corners starting at 82 and 94.
    Paint(image, 82, 2, 16, 16, Green);
    Paint(image, 86, 6, 8, 8, Blue);
    for (int cx : {82, 94})
        for (int cy : {2, 14})
            Paint(image, cx, cy, 4, 4, Red);
    // Only 8 columns are painted while the JSON gives this sprite a width of 16, so its right half
    // is transparent.
    Paint(image, 102, 2, 8, 16, White);
    image.Save((folder / "test.png").string());
    std::ofstream json(folder / "test.json");
    json << R"({"texture":"test.png","scale":1,"sprites":{
        "red":{"x":2,"y":2,"w":16,"h":16,"pivot":[0.5,0.5],"border":[0,0,0,0],"size":[16,16],"opaque":true},
        "green":{"x":22,"y":2,"w":16,"h":16,"pivot":[0.5,0.5],"border":[0,0,0,0],"size":[16,16]},
        "blue":{"x":42,"y":2,"w":16,"h":16,"pivot":[0.5,0.5],"border":[0,0,0,0],"size":[16,16]},
        "white":{"x":62,"y":2,"w":16,"h":16,"pivot":[0.5,0.5],"border":[0,0,0,0],"size":[16,16]},
        "frame":{"x":82,"y":2,"w":16,"h":16,"pivot":[0.5,0.5],"border":[4,4,4,4],"size":[16,16]},
        "half":{"x":102,"y":2,"w":16,"h":16,"pivot":[0.5,0.5],"size":[16,16]}}})";
}

} // namespace

void RenderTest::SetUp() {
    std::random_device seed;
    folder = std::filesystem::temp_directory_path() / ("render-test-" + std::to_string(seed()));
    std::filesystem::create_directories(folder);
    WindowOptions options;
    options.width = Side;
    options.height = Side;
    options.headless = true;
    options.vsync = false;
    window = std::make_unique<Window>(options);
    renderer = std::make_unique<Renderer>(*window);
    WriteAtlas(folder);
    library.LoadAtlas(folder / "test.json");
}

void RenderTest::TearDown() {
    // Released in reverse order of creation: the renderer was built on the window, so it goes
    // first.
    library = {};
    renderer.reset();
    window.reset();
    std::filesystem::remove_all(folder);
}

Pixel At(const Image& image, int x, int y) {
    // In a 64-row image, y 0 reads row 63 and y 16 reads row 47.
    const std::uint8_t* p = image.At(x, image.height - 1 - y);
    return {p[0], p[1], p[2], p[3]};
}

::testing::AssertionResult Near(const Pixel& got, const Pixel& want, int tolerance) {
    for (int i = 0; i < 4; ++i)
        if (std::abs(got[i] - want[i]) > tolerance)
            return ::testing::AssertionFailure()
                   << "pixel (" << got[0] << "," << got[1] << "," << got[2] << "," << got[3] << ") is not near ("
                   << want[0] << "," << want[1] << "," << want[2] << "," << want[3] << ")";
    return ::testing::AssertionSuccess();
}

void ExpectPixels(const Image& image, std::initializer_list<PixelCheck> checks) {
    for (const PixelCheck& c : checks)
        EXPECT_TRUE(Near(At(image, c.x, c.y), c.colour)) << "at " << c.x << "," << c.y;
}

Affine Place(float x, float y, float scale) {
    return Affine::Trs({x, y}, 0, {scale, scale});
}

} // namespace render::testing
