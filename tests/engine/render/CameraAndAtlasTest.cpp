#include "engine/render/RenderFixture.h"

#include <fstream>

namespace render::testing {
namespace {

TEST(OrthoCamera, SizeIsHalfTheHeightAndYPointsUp) {
    OrthoCamera camera{{10, 5}, 2, 1};
    Affine view = camera.View(2);
    EXPECT_EQ(view.Apply({10, 5}), (Vec2{0, 0}));
    EXPECT_EQ(view.Apply({10, 7}), (Vec2{0, 1}));
    EXPECT_EQ(view.Apply({14, 5}), (Vec2{1, 0})) << "twice as wide as high";
    camera.zoom = 2;
    EXPECT_EQ(camera.View(2).Apply({10, 6}), (Vec2{0, 1}));

    Vec2 world = camera.ScreenToWorld({0, 0}, 200, 100);
    EXPECT_FLOAT_EQ(world.x, 8);
    EXPECT_FLOAT_EQ(world.y, 6) << "the top-left pixel is the top-left of the view";
    Vec2 back = camera.WorldToScreen(world, 200, 100);
    EXPECT_NEAR(back.x, 0, 1e-4f);
    EXPECT_NEAR(back.y, 0, 1e-4f);
    EXPECT_THROW(OrthoCamera({}, 0, 1).View(1), std::invalid_argument);
}

TEST_F(RenderTest, CameraPlacesWorldSprites) {
    Image image = Draw([&](Renderer& r) {
        // 64 px show 4 world units, so a 16 px sprite at a pixel scale of 1/16 is one unit: 16 px.
        r.SetCamera({{2, 2}, 2, 1});
        SpriteStyle style;
        style.pixelScale = 1.0f / 16;
        r.DrawSprite(Solid("red"), style, Affine::Translation({1, 1}), {});
        r.DrawSprite(Solid("green"), style, Affine::Trs({3, 3}, 0, {-1, 1}), {});
    });
    EXPECT_TRUE(Near(At(image, 16, 16), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(At(image, 48, 48), {0, 255, 0, 255})) << "a mirrored sprite still draws";
    EXPECT_TRUE(Near(At(image, 26, 16), {0, 0, 0, 255}));
}

TEST_F(RenderTest, AtlasSpritesKeepTheirFacts) {
    const Sprite& frame = Frame();
    EXPECT_EQ(frame.name, "frame");
    EXPECT_EQ(frame.size, (Vec2{16, 16}));
    EXPECT_FLOAT_EQ(frame.border.left, 4);
    EXPECT_FLOAT_EQ(frame.uvMin.x, 82.0f / 128);
    EXPECT_FLOAT_EQ(frame.uvMin.y, 18.0f / 32) << "the lower edge is the larger row";
    EXPECT_EQ(library.Count(), 6u);
}

TEST_F(RenderTest, BadAtlasFilesAreRefused) {
    struct Case {
        const char* name;
        const char* json;
    };
    for (const Case& c : {Case{"duplicate", R"({"texture":"test.png","sprites":{"red":{"x":0,"y":0,"w":4,"h":4}}})"},
                          Case{"outside", R"({"texture":"test.png","sprites":{"big":{"x":100,"y":0,"w":40,"h":4}}})"},
                          Case{"no texture", R"({"texture":"none.png","sprites":{}})"},
                          Case{"not json", R"({"texture":"test.png","sprites":{)"},
                          Case{"bad scale", R"({"texture":"test.png","scale":0,"sprites":{}})"},
                          Case{"no sprites", R"({"texture":"test.png","sprites":[]})"}}) {
        std::filesystem::path file = folder / (std::string(c.name) + ".json");
        std::ofstream(file) << c.json;
        EXPECT_THROW(library.LoadAtlas(file), std::runtime_error) << c.name;
    }
    EXPECT_EQ(library.Count(), 6u) << "a refused page adds nothing";
    EXPECT_THROW(Texture(1 << 20, 4), std::invalid_argument);
}

} // namespace
} // namespace render::testing
