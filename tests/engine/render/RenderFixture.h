// A small off-screen window and renderer for drawing tests, with an atlas written to a temporary folder.
#pragma once
#include "engine/render/Renderer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/Window.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <memory>

namespace render::testing {

using Pixel = std::array<int, 4>;

/// Pixel-exact scenes: a 64x64 surface in pixel units, origin at the lower left.
class RenderTest : public ::testing::Test {
protected:
    static constexpr int Side = 64;

    void SetUp() override;
    void TearDown() override;

    /// Draws `scene` in a fresh frame cleared to black and reads it back.
    template <class Scene>
    Image Draw(Scene&& scene) {
        renderer->BeginFrame({0, 0, 0, 1});
        scene(*renderer);
        renderer->EndFrame();
        return renderer->ReadPixels();
    }

    /// A 16x16 solid sprite of one colour from the test atlas: "red", "green", "blue", "white".
    const Sprite& Solid(const char* name) const { return library.Find(name); }
    /// 16x16 with 4 px borders: red corners, green edges, a blue middle.
    const Sprite& Frame() const { return library.Find("frame"); }
    /// 16x16, opaque white on its left half, transparent on its right half.
    const Sprite& HalfShape() const { return library.Find("half"); }

    std::filesystem::path folder;
    std::unique_ptr<Window> window;
    std::unique_ptr<Renderer> renderer;
    SpriteLibrary library;
};

/// x, y counted from the lower left, as the pixel view places them.
Pixel At(const Image& image, int x, int y);

/// Expects each channel within `tolerance` of the wanted value.
::testing::AssertionResult Near(const Pixel& got, const Pixel& want, int tolerance = 3);

struct PixelCheck {
    int x, y;
    Pixel colour;
};
/// Expects each listed pixel (x, y from the lower left) near its colour.
void ExpectPixels(const Image& image, std::initializer_list<PixelCheck> checks);

/// The affine that puts a sprite's default rect (pivot 0.5) centred on pixel (x, y), scaled by s.
Affine Place(float x, float y, float scale = 1);

} // namespace render::testing
