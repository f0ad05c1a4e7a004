#include "engine/render/RenderFixture.h"

namespace render::testing {
namespace {

constexpr Pixel Black{0, 0, 0, 255}, Red{255, 0, 0, 255};

SpriteStyle InRect(Rect rect) {
    SpriteStyle style;
    style.rect = rect;
    return style;
}

void FillScreen(Renderer& r, const Sprite& sprite) {
    r.DrawSprite(sprite, InRect({0, 0, 64, 64}), {}, {});
}

/// Which of the four 32x32 quadrants show red: lower-left, lower-right, upper-left, upper-right.
std::array<bool, 4> Quadrants(const Image& image) {
    std::array<bool, 4> red{};
    int i = 0;
    for (auto [x, y] : {std::pair{16, 16}, {48, 16}, {16, 48}, {48, 48}}) {
        Pixel p = At(image, x, y);
        red[i++] = p[0] > 128;
    }
    return red;
}

} // namespace

TEST_F(RenderTest, MasksClipNestAndInvert) {
    const Sprite& white = Solid("white");
    struct Case {
        const char* name;
        std::function<void(Renderer&)> masks;
        int pops;
        std::array<bool, 4> red;
    };
    auto left = [&](Renderer& r, bool inverted) { r.PushMask(white, InRect({0, 0, 32, 64}), {}, inverted); };
    auto bottom = [&](Renderer& r, bool inverted) { r.PushMask(white, InRect({0, 0, 64, 32}), {}, inverted); };
    std::vector<Case> cases{
        {"left", [&](Renderer& r) { left(r, false); }, 1, {true, false, true, false}},
        {"left, then bottom", [&](Renderer& r) { left(r, false), bottom(r, false); }, 2, {true, false, false, false}},
        {"not left", [&](Renderer& r) { left(r, true); }, 1, {false, true, false, true}},
        {"left, not bottom", [&](Renderer& r) { left(r, false), bottom(r, true); }, 2, {false, false, true, false}},
        {"not left, not bottom", [&](Renderer& r) { left(r, true), bottom(r, true); }, 2, {false, false, false, true}},
    };
    for (const Case& c : cases) {
        Image image = Draw([&](Renderer& r) {
            c.masks(r);
            FillScreen(r, Solid("red"));
            for (int i = 0; i < c.pops; ++i)
                r.PopMask();
        });
        EXPECT_EQ(Quadrants(image), c.red) << c.name;
    }
}

TEST_F(RenderTest, DrawingsAfterAMaskIsPoppedAreNotClipped) {
    Image image = Draw([&](Renderer& r) {
        r.PushMask(Solid("white"), InRect({0, 0, 32, 64}), {});
        r.PushMask(Solid("white"), InRect({0, 0, 64, 32}), {});
        r.PopMask();
        r.DrawSprite(Solid("red"), InRect({0, 0, 64, 32}), {}, {});
        r.PopMask();
        r.DrawSprite(Solid("red"), InRect({0, 32, 64, 32}), {}, {});
    });
    EXPECT_EQ(Quadrants(image), (std::array<bool, 4>{true, false, true, true}));
}

TEST_F(RenderTest, SiblingsWithMaskedInsidesShareTheirOtherBatchesAcrossTheMasks) {
    // Three panels side by side, each a frame with a masked inside in another texture: the frames make one
    // batch across the masks between them; a drawing over the first inside still comes above it.
    constexpr Pixel White{255, 255, 255, 255}, Blue{0, 0, 255, 255};
    auto inside = std::make_shared<Texture>(Image{1, 1, {255, 255, 255, 255}});
    Image image = Draw([&](Renderer& r) {
        for (int i = 0; i < 3; ++i) {
            float x = 20.0f * static_cast<float>(i);
            r.DrawSprite(Solid("red"), InRect({x, 0, 16, 64}), {}, {});
            r.PushMask(Solid("white"), InRect({x, 0, 16, 32}), {});
            r.DrawSprite(Sprite::WholeTexture(inside), InRect({x, 0, 16, 64}), {}, {});
            r.PopMask();
        }
        r.DrawSprite(Solid("blue"), InRect({0, 0, 8, 64}), {}, {});
    });
    // One call for the frames; the masks side by side share one scope, raised once, so the insides make one call; one
    // for the drawing on top, which draws without the stencil, so the scope is not lowered before it.
    EXPECT_EQ(renderer->Stats().drawCalls, 4);
    ExpectPixels(image, {{4, 16, Blue},
                         {4, 48, Blue},
                         {12, 16, White},
                         {12, 48, Red},
                         {44, 16, White},
                         {44, 48, Red},
                         {18, 16, Black}});
}

TEST_F(RenderTest, AMaskIsLoweredBeforeUnmaskedDrawingsOnlyWhenALaterMaskFollows) {
    // The left mask's inside, then an unmasked drawing, then a mask on the right half whose inside reaches across the
    // whole width: the left mask must have been lowered, or that inside would show over its shape too.
    constexpr Pixel Green{0, 255, 0, 255}, Blue{0, 0, 255, 255};
    Image image = Draw([&](Renderer& r) {
        r.PushMask(Solid("white"), InRect({0, 0, 32, 64}), {});
        r.DrawSprite(Solid("red"), InRect({0, 0, 64, 32}), {}, {});
        r.PopMask();
        r.DrawSprite(Solid("blue"), InRect({0, 32, 64, 32}), {}, {});
        r.PushMask(Solid("white"), InRect({32, 0, 32, 64}), {});
        r.DrawSprite(Solid("green"), InRect({0, 40, 64, 8}), {}, {});
        r.PopMask();
        r.DrawSprite(Solid("blue"), InRect({0, 56, 64, 8}), {}, {});
    });
    ExpectPixels(image, {{16, 16, Red}, {48, 16, Black}, {16, 44, Blue}, {48, 44, Green}, {16, 60, Blue}});
}

TEST_F(RenderTest, MasksSideBySideKeepTheirOwnScopesWhenADrawingReachesAnothersShape) {
    // A bar slid left inside the second mask reaches over the first mask's shape: it must stay clipped to its own.
    // A bar slid wholly out of the third mask draws nothing, and still keeps the third apart from the second.
    Image image = Draw([&](Renderer& r) {
        r.PushMask(Solid("white"), InRect({0, 0, 16, 32}), {});
        r.PopMask();
        r.PushMask(Solid("white"), InRect({20, 0, 16, 32}), {});
        r.DrawSprite(Solid("red"), InRect({4, 0, 32, 32}), {}, {});
        r.PopMask();
        r.PushMask(Solid("white"), InRect({40, 0, 16, 32}), {});
        r.DrawSprite(Solid("green"), InRect({24, 0, 16, 32}), {}, {});
        r.DrawSprite(Solid("blue"), InRect({40, 0, 16, 32}), {}, {});
        r.PopMask();
    });
    ExpectPixels(image, {{12, 16, Black}, {28, 16, Red}, {38, 16, Black}, {48, 16, {0, 0, 255, 255}}});
    // The first mask holds nothing and is never raised; one step raises the scope the other two share, and one call
    // draws both their insides (the frame's end needs no step down).
    EXPECT_EQ(renderer->Stats().drawCalls, 2);
}

TEST_F(RenderTest, MasksKeepTheirScopeWhenSortingInterleavesThem) {
    // The masked drawing sorts after an unmasked one submitted later; each keeps its own clip.
    Image image = Draw([&](Renderer& r) {
        r.PushMask(Solid("white"), InRect({0, 0, 32, 64}), {});
        r.DrawSprite(Solid("red"), InRect({0, 0, 64, 64}), {}, {SortingLayer::UI, 0});
        r.PopMask();
        r.DrawSprite(Solid("green"), InRect({0, 0, 64, 64}), {}, {});
    });
    EXPECT_TRUE(Near(At(image, 16, 32), Red));
    EXPECT_TRUE(Near(At(image, 48, 32), {0, 255, 0, 255}));
}

TEST_F(RenderTest, RotatedAndAlphaTestedMasksFollowTheirShape) {
    Image rotated = Draw([&](Renderer& r) {
        // A 32 px square turned 45 degrees about the centre: a diamond reaching 22.6 px out.
        SpriteStyle square = InRect({-16, -16, 32, 32});
        r.PushMask(Solid("white"), square, Affine::Trs({32, 32}, 45, {1, 1}));
        FillScreen(r, Solid("red"));
        r.PopMask();
    });
    EXPECT_TRUE(Near(At(rotated, 32, 32), Red));
    EXPECT_TRUE(Near(At(rotated, 32, 52), Red));
    EXPECT_TRUE(Near(At(rotated, 18, 18), Black)) << "the square's corner is cut off";

    Image shaped = Draw([&](Renderer& r) {
        r.PushMask(HalfShape(), InRect({0, 0, 64, 64}), {});
        FillScreen(r, Solid("red"));
        r.PopMask();
    });
    EXPECT_EQ(Quadrants(shaped), (std::array<bool, 4>{true, false, true, false}));
}

} // namespace render::testing
