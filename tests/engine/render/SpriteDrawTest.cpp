/*
 * Draws small scenes with the real renderer and checks the pixels read back, the number of draw
 * calls, or both. Most scenes go through the fixture's Draw, which opens a frame, runs the scene,
 * closes it and returns the image; the statistics read afterwards belong to the latest frame, so
 * they are checked before anything else is drawn. The kept-mesh tests compare a reused mesh with
 * one built afresh from the same inputs, since the two must not be told apart. Later tests cover
 * calls made out of order and frames that need not be presented again.
 */
#include "engine/draw/KeptSprite.h"
#include "engine/render/RenderFixture.h"

#include "engine/draw/SpriteStyleOf.h"

#include <cstring>
#include <functional>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace render::testing {
namespace {

constexpr Pixel Black{0, 0, 0, 255}, Red{255, 0, 0, 255}, Green{0, 255, 0, 255}, Blue{0, 0, 255, 255},
    White{255, 255, 255, 255};

// A style with a rect places the sprite by that rect alone; tests that pass an empty style get the
// sprite's own size about its pivot instead.
SpriteStyle InRect(Rect rect, SpriteMode mode = SpriteMode::Simple) {
    SpriteStyle style;
    style.rect = rect;
    style.mode = mode;
    return style;
}

TEST_F(RenderTest, SlicedKeepsCornersAndBordersUnstretched) {
    // The 16 px sprite grows to 64 px, yet its borders stay 4 px wide, so x 7 at mid-height is
    // already in the blue middle. Borders stretched with the rest would reach 16 px and show green
    // there.
    Image image = Draw([&](Renderer& r) { r.DrawSprite(Frame(), InRect({0, 0, 64, 64}, SpriteMode::Sliced), {}, {}); });
    // Corners, edges, and just inside the 4 px borders, where a stretched corner would still show.
    ExpectPixels(image, {{1, 1, Red},
                         {2, 61, Red},
                         {62, 62, Red},
                         {61, 2, Red},
                         {32, 1, Green},
                         {1, 32, Green},
                         {7, 32, Blue},
                         {32, 32, Blue}});

    // Here 16 texels cover 64 px, 4 px each, so the red corner reaches 16 px and takes in (7, 7),
    // which is blue when sliced.
    Image simple = Draw([&](Renderer& r) { r.DrawSprite(Frame(), InRect({0, 0, 64, 64}), {}, {}); });
    EXPECT_TRUE(Near(At(simple, 7, 7), Red)) << "a simple sprite stretches its corners";
}

TEST_F(RenderTest, SlicedBordersShrinkWhenTheRectIsSmallerThanThem) {
    // Two 4 px borders need 8 px and the rect has 4, so each shrinks to 2 px: pixels 0 and 1
    // belong to one corner, 2 and 3 to the opposite one. Nothing may spill past the rect, which
    // (5, 5) checks.
    Image image = Draw([&](Renderer& r) { r.DrawSprite(Frame(), InRect({0, 0, 4, 4}, SpriteMode::Sliced), {}, {}); });
    EXPECT_TRUE(Near(At(image, 0, 0), Red));
    EXPECT_TRUE(Near(At(image, 3, 3), Red));
    EXPECT_TRUE(Near(At(image, 5, 5), Black));
}

TEST_F(RenderTest, TiledRepeatsAtAuthoredSize) {
    // A 16 px tile over 40 px: frames at 0, 16 and a cropped one at 32; each frame's corner is red.
    Image image = Draw([&](Renderer& r) {
        SpriteStyle style = InRect({0, 0, 40, 16}, SpriteMode::Tiled);
        // A copy without borders, so that the whole 16 px picture is the tile and not just its
        // middle.
        Sprite plain = Frame();
        plain.border = {};
        r.DrawSprite(plain, style, {}, {});
    });
    // One pixel into each tile: 0 + 1, 16 + 1 and 32 + 1. The last tile is only 8 px wide, but
    // cropping keeps its left corner at full size.
    for (int x : {1, 17, 33})
        EXPECT_TRUE(Near(At(image, x, 1), Red)) << x;
    // The blue middles sit 8 px into the first two tiles, at 8 and 24; 42 is past the 40 px rect.
    EXPECT_TRUE(Near(At(image, 8, 8), Blue));
    EXPECT_TRUE(Near(At(image, 24, 8), Blue));
    EXPECT_TRUE(Near(At(image, 42, 8), Black));
}

TEST_F(RenderTest, AWipedTiledRectCropsItsTilesFromTheRight) {
    // Half of the 40 px above: the frames at 0 and 16 stay where they were and the second is cut at 20; one tile
    // stretched over the uncovered part would show no frame corner at 17.
    Image image = Draw([&](Renderer& r) {
        SpriteStyle style = InRect({0, 0, 40, 16}, SpriteMode::Tiled);
        // Applied once the rect is set, since it is that rect's 40 px that half a wipe brings down
        // to 20.
        ApplyWipe(style, true, 0.5f);
        Sprite plain = Frame();
        plain.border = {};
        r.DrawSprite(plain, style, {}, {});
    });
    // x 17 is one pixel into the second tile: red at y 1 in its corner, green at y 8 on its left
    // edge. x 24 would be that tile's blue middle, but it lies past the cut at 20.
    ExpectPixels(image, {{1, 1, Red}, {17, 1, Red}, {17, 8, Green}, {8, 8, Blue}, {24, 8, Black}});
}

TEST_F(RenderTest, LinearFillsCoverTheirAmountFromTheOrigin) {
    struct Case {
        FillMethod method;
        FillOrigin origin;
        std::pair<int, int> filled, empty;
    };
    // Half of 64 px ends at 32. Each filled point lies 10 px from its origin's side, and each
    // empty point is beyond the middle from there: 40 for the left and bottom origins, 20 for the
    // right and top ones.
    for (const Case& c : {Case{FillMethod::Horizontal, FillOrigin::Left, {10, 32}, {40, 32}},
                          Case{FillMethod::Horizontal, FillOrigin::Right, {54, 32}, {20, 32}},
                          Case{FillMethod::Vertical, FillOrigin::Bottom, {32, 10}, {32, 40}},
                          Case{FillMethod::Vertical, FillOrigin::Top, {32, 54}, {32, 20}}}) {
        Image image = Draw([&](Renderer& r) {
            SpriteStyle style = InRect({0, 0, 64, 64}, SpriteMode::Filled);
            style.fillMethod = c.method;
            style.fillOrigin = c.origin;
            style.fillAmount = 0.5f;
            r.DrawSprite(Solid("white"), style, {}, {});
        });
        EXPECT_TRUE(Near(At(image, c.filled.first, c.filled.second), White));
        EXPECT_TRUE(Near(At(image, c.empty.first, c.empty.second), Black));
    }
}

TEST_F(RenderTest, RadialFillSweepsFromItsOrigin) {
    // One sprite filled by angle about the centre of the surface, starting straight up; each call
    // draws a frame of its own.
    auto radial = [&](float amount, bool clockwise) {
        return Draw([&](Renderer& r) {
            SpriteStyle style = InRect({0, 0, 64, 64}, SpriteMode::Filled);
            style.fillMethod = FillMethod::Radial360;
            style.fillOrigin = FillOrigin::Top;
            style.fillAmount = amount;
            style.fillClockwise = clockwise;
            r.DrawSprite(Solid("white"), style, {}, {});
        });
    };
    // A clockwise quarter from the top covers just the upper right quadrant, so its neighbours on
    // both sides stay black.
    Image quarter = radial(0.25f, true);
    EXPECT_TRUE(Near(At(quarter, 48, 48), White));
    EXPECT_TRUE(Near(At(quarter, 16, 48), Black));
    EXPECT_TRUE(Near(At(quarter, 48, 16), Black));

    // The sweep goes on through the lower right and lower left, leaving the upper left as the one
    // empty quadrant.
    Image threeQuarters = radial(0.75f, true);
    for (auto [x, y] : {std::pair{48, 48}, {48, 16}, {16, 16}})
        EXPECT_TRUE(Near(At(threeQuarters, x, y), White));
    EXPECT_TRUE(Near(At(threeQuarters, 16, 48), Black));

    // The same quarter swept the other way is the mirror image: upper left filled, upper right
    // empty.
    Image counter = radial(0.25f, false);
    EXPECT_TRUE(Near(At(counter, 16, 48), White));
    EXPECT_TRUE(Near(At(counter, 48, 48), Black));

    // An eighth is 45 degrees, which on a square ends at the corner. From the centre (32, 32), the
    // point (40, 60) is 8 across and 28 up, about 16 degrees from the top and inside; (60, 40) is
    // about 74 degrees and outside.
    Image eighth = radial(0.125f, true);
    EXPECT_TRUE(Near(At(eighth, 40, 60), White)) << "above the diagonal to the top-right corner";
    EXPECT_TRUE(Near(At(eighth, 60, 40), Black)) << "below it";

    // The point is straight above the centre, where the sweep begins, so even a sliver left by a
    // zero amount would show.
    Image none = radial(0, true);
    EXPECT_TRUE(Near(At(none, 32, 40), Black));
}

TEST_F(RenderTest, TintGreyAndAlphaChangeColours) {
    Image image = Draw([&](Renderer& r) {
        SpriteStyle tinted = InRect({0, 0, 16, 16});
        tinted.color = {1, 0.5f, 0, 1};
        r.DrawSprite(Solid("white"), tinted, {}, {});
        SpriteStyle grey = InRect({16, 0, 16, 16});
        grey.grey = 1;
        r.DrawSprite(Solid("red"), grey, {}, {});
        SpriteStyle faded = InRect({32, 0, 16, 16});
        faded.color.a = 0.5f;
        r.DrawSprite(Solid("white"), faded, {}, {});
    });
    // The tint multiplies: white by 1, 0.5 and 0 gives 255, about 128 and 0.
    EXPECT_TRUE(Near(At(image, 8, 8), {255, 128, 0, 255}));
    // Full grey puts the colour's brightness in all three channels; pure red weighs about 0.3, and
    // 0.299 of 255 is 76.
    EXPECT_TRUE(Near(At(image, 24, 8), {76, 76, 76, 255}));
    // Half-transparent white over the black clear gives half of 255, and the surface itself stays
    // opaque.
    EXPECT_TRUE(Near(At(image, 40, 8), {128, 128, 128, 255}));
}

TEST_F(RenderTest, SpritesArePlacedByPivotAndTransform) {
    Image image = Draw([&](Renderer& r) {
        // No rect, so the 16 px sprite is centred on its pivot and covers 24 to 40 both ways: 25
        // and 38 are inside, 22 is outside.
        r.DrawSprite(Solid("red"), {}, Place(32, 32), {});
        // Halved to 8 px about (8, 56), it covers y 52 to 60. The quarter turn keeps a centred
        // square in place, and at full size y 61 would be green.
        r.DrawSprite(Solid("green"), {}, Affine::Trs({8, 56}, 90, {0.5f, 0.5f}), {});
    });
    ExpectPixels(image, {{25, 25, Red}, {38, 38, Red}, {22, 22, Black}, {8, 56, Green}, {8, 61, Black}});
}

TEST_F(RenderTest, OneSequenceOrdersLayersThenOrderThenSubmission) {
    Image image = Draw([&](Renderer& r) {
        // Left column: UI above Default though submitted first; an unknown layer is Default.
        r.DrawSprite(Solid("blue"), InRect({0, 0, 16, 16}), {}, SortKey::Named("UI", -5));
        // An order of 100 does not lift this over the blue at -5, because layers are compared
        // before orders.
        r.DrawSprite(Solid("red"), InRect({0, 0, 16, 16}), {}, SortKey::Named("Default", 100));
        r.DrawSprite(Solid("green"), InRect({0, 16, 16, 16}), {}, SortKey::Named("Tutorial", 0));
        // Submitted later and with a far higher order, it still goes under the green, since
        // falling back to Default puts it in a lower layer.
        r.DrawSprite(Solid("red"), InRect({0, 16, 16, 16}), {}, SortKey::Named("NoSuchLayer", 999));
        // Same layer: higher order on top; same key: later submission on top.
        r.DrawSprite(Solid("green"), InRect({16, 0, 16, 16}), {}, {SortingLayer::Default, 2});
        // Submitted after the green but with a lower order, so it is drawn first and covered.
        r.DrawSprite(Solid("red"), InRect({16, 0, 16, 16}), {}, {SortingLayer::Default, 1});
        r.DrawSprite(Solid("red"), InRect({32, 0, 16, 16}), {}, {});
        r.DrawSprite(Solid("blue"), InRect({32, 0, 16, 16}), {}, {});
        // Submitted first and with the lower order, yet UITutorial ranks above Tutorial, so the
        // green stays on top.
        r.DrawSprite(Solid("green"), InRect({48, 0, 16, 16}), {}, {SortingLayer::UITutorial, 0});
        r.DrawSprite(Solid("red"), InRect({48, 0, 16, 16}), {}, {SortingLayer::Tutorial, 50});
    });
    ExpectPixels(image, {{8, 8, Blue}, {8, 24, Green}, {24, 8, Green}, {40, 8, Blue}, {56, 8, Green}});
}

TEST_F(RenderTest, OneAtlasDrawsInOneCallAndTextureChangesSplitBatches) {
    Draw([&](Renderer& r) {
        // Alternating sprites do not alternate textures: red and blue are regions of the same
        // atlas, so the overlapping squares can share one call in submission order.
        for (int i = 0; i < 300; ++i)
            r.DrawSprite(Solid(i % 2 ? "red" : "blue"), {},
                         // NOLINTNEXTLINE(bugprone-integer-division): whole rows of five
                         Place(static_cast<float>(i % 64), static_cast<float>(i / 5)), {});
    });
    EXPECT_EQ(renderer->Stats().drawCalls, 1);
    EXPECT_EQ(renderer->Stats().items, 300);

    auto other = std::make_shared<Texture>(4, 4);
    Draw([&](Renderer& r) {
        r.DrawSprite(Solid("red"), {}, Place(8, 8), {SortingLayer::Default, 0});
        // A mesh with no vertices and no indices is accepted and must not raise the count below.
        r.DrawMesh(other, {}, {}, {}, {});
        r.DrawSprite(Sprite::WholeTexture(other), {}, Place(8, 8), {SortingLayer::Default, 1});
        r.DrawSprite(Solid("blue"), {}, Place(8, 8), {SortingLayer::Default, 2});
        r.DrawSprite(Solid("green"), {}, Place(8, 8), {SortingLayer::Default, 3});
    });
    // All the sprites overlap at (8, 8), so none may pass another: red, then the other texture,
    // then blue and green together in the atlas again.
    EXPECT_EQ(renderer->Stats().drawCalls, 3);
}

TEST_F(RenderTest, AFrameOfMoreVerticesThanOneCallTakesDrawsItsLastDrawingsWhereTheyAre) {
    // Sixteen-bit indices reach 65,536 vertices: the drawings past them go in a call of their own, and what counts
    // their vertices there must not wrap onto the first ones (red, in the corner).
    constexpr int Quads = 17000;
    // 17,000 quads of four make 68,000 vertices, and 65,536 hold 16,384 quads. The blue ones are
    // the last eight, so they fall well into the second call.
    Image image = Draw([&](Renderer& r) {
        for (int i = 0; i < Quads - 8; ++i)
            r.DrawSprite(Solid("red"), InRect({0, 0, 1, 1}), {}, {});
        for (int i = 0; i < 8; ++i)
            r.DrawSprite(Solid("blue"), InRect({8.0f * i, 32, 8, 8}), {}, {});
    });
    EXPECT_EQ(renderer->Stats().drawCalls, 2);
    // Splitting the frame must neither drop a vertex nor count one twice.
    EXPECT_EQ(renderer->Stats().vertices, Quads * 4);
    // The blue row is sampled at its first, fifth and last squares; wrapped indices would draw red
    // corner quads and leave these black.
    ExpectPixels(image, {{0, 0, Red}, {4, 36, Blue}, {36, 36, Blue}, {60, 36, Blue}, {30, 10, Black}});
}

TEST_F(RenderTest, WhiteAlphaTexelsDrawAsWhiteRgbaCoverageDoes) {
    // Glyph coverage held as grey and alpha must sample as the RGBA texels of the same white coverage, between texels
    // too, tinted and greyed; the texels around a glyph are transparent black in both.
    constexpr int N = 4;
    std::vector<std::uint8_t> rgba(N * N * 4, 0), greyAlpha(N * N * 2, 0);
    for (int i = 0; i < N * N; ++i) {
        if (i % N == 0) continue; // a column left empty, as the padding between glyphs is
        // Runs up to 15 * 17 = 255, so each texel written has its own coverage and a swapped or
        // shifted one shows.
        auto coverage = static_cast<std::uint8_t>(i * 17);
        // Uncovered texels keep zero colour as well as zero alpha in both buffers, which matters
        // once sampling mixes neighbours.
        rgba[i * 4] = rgba[i * 4 + 1] = rgba[i * 4 + 2] = 255;
        rgba[i * 4 + 3] = coverage;
        greyAlpha[i * 2] = 255;
        greyAlpha[i * 2 + 1] = coverage;
    }
    auto asRgba = std::make_shared<Texture>(N, N);
    asRgba->Update(0, 0, N, N, rgba);
    auto asGreyAlpha = std::make_shared<Texture>(N, N, true, Texture::Texels::WhiteAlpha);
    asGreyAlpha->Update(0, 0, N, N, greyAlpha);
    // Four bytes a texel is 64 bytes where this texture takes 32. The pictures below are drawn
    // from it afterwards, so the refused update must also leave its texels alone.
    EXPECT_THROW(asGreyAlpha->Update(0, 0, N, N, rgba), std::invalid_argument);
    // Grey is tried at both ends because it works on the sampled colour, which the two textures
    // hold in different forms.
    for (float grey : {0.0f, 1.0f}) {
        SpriteStyle style = InRect({0, 0, Side, Side});
        style.color = {0.2f, 0.9f, 0.5f, 0.8f};
        style.grey = grey;
        auto draw = [&](const std::shared_ptr<Texture>& texture) {
            return Draw([&](Renderer& r) { r.DrawSprite(Sprite::WholeTexture(texture), style, {}, {}); });
        };
        Image want = draw(asRgba), got = draw(asGreyAlpha);
        // The loop below indexes both images by the size of one, so a mismatch has to end the test
        // here.
        ASSERT_EQ(got.pixels.size(), want.pixels.size());
        // Counted rather than compared whole, so a failure prints one number and not 16,384 bytes.
        // No tolerance is allowed.
        int differing = 0;
        for (std::size_t i = 0; i < want.pixels.size(); ++i)
            differing += got.pixels[i] != want.pixels[i];
        EXPECT_EQ(differing, 0) << "grey " << grey;
        // Two blank pictures would match as well. This point lies in the last texel, with full
        // coverage, where ungreyed green comes to 255 * 0.9 * 0.8, about 184.
        EXPECT_GT(At(want, Side - 8, 8)[1], 100) << "the picture shows the coverage";
    }
}

TEST_F(RenderTest, DrawingsApartShareABatchAcrossOtherTexturesAndOverlapsKeepTheirOrder) {
    // Alternating textures in drawing order, side by side: each texture's drawings join one batch.
    auto other = std::make_shared<Texture>(Image{1, 1, {255, 255, 255, 255}});
    // Squares 8 px wide that touch but do not overlap, so drawing all the reds and then all the
    // whites gives the same picture as the order of the keys.
    auto row = [&](Renderer& r) {
        for (int i = 0; i < 8; ++i) {
            SortKey key{SortingLayer::Default, i};
            if (i % 2)
                r.DrawSprite(Sprite::WholeTexture(other), InRect({8.0f * i, 0, 8, 8}), {}, key);
            else
                r.DrawSprite(Solid("red"), InRect({8.0f * i, 0, 8, 8}), {}, key);
        }
    };
    Image image = Draw(row);
    EXPECT_EQ(renderer->Stats().drawCalls, 2);
    ExpectPixels(image, {{4, 4, Red}, {12, 4, White}, {60, 4, White}});

    // A drawing over one of another texture stays above it, whatever batch it could have joined.
    image = Draw([&](Renderer& r) {
        row(r);
        // Covers the second square, a white one, so it cannot join the reds drawn before the
        // whites and needs a later atlas batch.
        r.DrawSprite(Solid("blue"), InRect({8, 0, 8, 8}), {}, {SortingLayer::Default, 20});
        r.DrawSprite(Solid("green"), InRect({0, 32, 8, 8}), {}, {SortingLayer::Default, 21});
        // Lies over part of the green, so it cannot go back to the earlier batch of its own
        // texture.
        r.DrawSprite(Sprite::WholeTexture(other), InRect({0, 32, 4, 4}), {}, {SortingLayer::Default, 22});
    });
    // The calls are the reds, the whites, blue with green, and the small white square on top.
    EXPECT_EQ(renderer->Stats().drawCalls, 4);
    ExpectPixels(image, {{12, 4, Blue}, {2, 34, White}, {6, 38, Green}, {4, 4, Red}});
}

TEST_F(RenderTest, DrawingsThatChangeNoPixelTakeNoCallNorSplitABatch) {
    // A transparent cover of another texture between two drawings of one atlas, and a drawing off the surface: the
    // atlas's drawings still share one call, and the picture is the same as without them.
    auto other = std::make_shared<Texture>(Image{1, 1, {255, 255, 255, 255}});
    // Covers the whole surface, so if it took part in the overlap test it would keep red and blue
    // from sharing a batch.
    SpriteStyle clear = InRect({0, 0, Side, Side});
    clear.color.a = 0;
    auto scene = [&](Renderer& r, bool unseen) {
        r.DrawSprite(Solid("red"), InRect({0, 0, 16, 16}), {}, {SortingLayer::Default, 0});
        if (unseen) {
            r.DrawSprite(Sprite::WholeTexture(other), clear, {}, {SortingLayer::Default, 1});
            // Starts at x 68, past the right edge; the next one spans y -20 to -12, below the
            // bottom.
            r.DrawSprite(Sprite::WholeTexture(other), InRect({Side + 4, 0, 8, 8}), {}, {SortingLayer::Default, 2});
            r.DrawSprite(Sprite::WholeTexture(other), InRect({0, -20, 8, 8}), {}, {SortingLayer::Default, 3});
        }
        r.DrawSprite(Solid("blue"), InRect({8, 8, 16, 16}), {}, {SortingLayer::Default, 4});
    };
    Image without = Draw([&](Renderer& r) { scene(r, false); });
    // Drawn second on purpose: the statistics below are those of the last frame, the one with the
    // unseen drawings.
    Image with = Draw([&](Renderer& r) { scene(r, true); });
    EXPECT_EQ(renderer->Stats().drawCalls, 1);
    // Items count what was submitted, so the three unseen drawings are included although they cost
    // no call.
    EXPECT_EQ(renderer->Stats().items, 5);
    EXPECT_EQ(with.pixels, without.pixels);
    ExpectPixels(with, {{4, 4, Red}, {12, 12, Blue}, {40, 40, Black}});
}

TEST_F(RenderTest, RenderTextureCanBeDrawnAsAnUprightSprite) {
    auto target = std::make_shared<RenderTexture>(32, 32);
    // Frames go to a texture through this overload, so the scene is written out here and not
    // passed to Draw, which draws on the window.
    renderer->BeginFrame(*target, {0, 0, 0, 0});
    renderer->DrawSprite(Solid("red"), InRect({0, 16, 32, 16}), {}, {});
    renderer->DrawSprite(Solid("blue"), InRect({0, 0, 32, 16}), {}, {});
    renderer->EndFrame();
    // Read from the target itself first, so that a wrong picture in the texture is told apart from
    // a wrong way up when it is drawn.
    Image direct = renderer->ReadPixels(*target);
    EXPECT_TRUE(Near(At(direct, 16, 24), Red));

    Image image =
        Draw([&](Renderer& r) { r.DrawSprite(Sprite::WholeTexture(target), InRect({0, 0, 64, 64}), {}, {}); });
    // The texture doubles in size, so the red that filled y 16 to 32 of it now fills 32 to 64;
    // upside down, the two colours would trade places.
    EXPECT_TRUE(Near(At(image, 32, 48), Red));
    EXPECT_TRUE(Near(At(image, 32, 16), Blue));
}

TEST_F(RenderTest, ScreenshotsSaveAsPngAndJpeg) {
    Image image = Draw([&](Renderer& r) { r.DrawSprite(Solid("green"), InRect({0, 0, 32, 64}), {}, {}); });
    for (const char* name : {"shot.png", "shot.jpg"}) {
        std::string path = (folder / name).string();
        image.Save(path);
        Image back = Image::Load(path);
        ASSERT_EQ(back.width, Side);
        // JPEG loses detail, hence the wider tolerance, and both points are far from the edge at x
        // 32, where its errors gather.
        EXPECT_TRUE(Near(At(back, 10, 10), Green, 8)) << name;
        EXPECT_TRUE(Near(At(back, 50, 10), Black, 8)) << name;
    }
    // Saving does not create the folder, and the failure must reach the caller.
    EXPECT_THROW(image.Save((folder / "missing" / "shot.png").string()), std::runtime_error);
}

// Compares raw bytes, which is stricter than comparing values: 0 and -0 count as different. Sizes
// come first, so memcmp never reads past the shorter mesh.
bool SameMesh(const std::vector<Vertex>& a, const std::vector<Vertex>& b) {
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(Vertex)) == 0;
}

TEST(KeptSpriteMeshTest, EveryInputOfTheMeshBuildsItAgain) {
    Sprite sprite;
    sprite.uvMin = {0, 0};
    sprite.uvMax = {1, 1};
    sprite.size = {16, 16};
    SpriteStyle style;
    style.mode = SpriteMode::Filled;
    style.fillMethod = FillMethod::Radial360;
    style.fillOrigin = FillOrigin::Bottom;
    // A partial fill, since at a full one neither the origin nor the direction would change the
    // shape.
    style.fillAmount = 0.6f;
    // Each change alters the mesh a fresh build makes; the kept mesh must follow every one of them.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"uv min", [&] { sprite.uvMin.x = 0.25f; }},
        {"uv max", [&] { sprite.uvMax.y = 0.75f; }},
        {"size", [&] { sprite.size.x = 32; }},
        {"pivot", [&] { sprite.pivot.x = 0; }},
        {"pixel scale", [&] { style.pixelScale = 2; }},
        {"fill amount", [&] { style.fillAmount = 0.3f; }},
        {"clockwise", [&] { style.fillClockwise = false; }},
        {"fill origin", [&] { style.fillOrigin = FillOrigin::Left; }},
        {"colour", [&] { style.color.g = 0.5f; }},
        {"grey", [&] { style.grey = 1; }},
        {"rect", [&] { style.rect = Rect{0, 0, 40, 20}; }},
        {"fill method", [&] { style.fillMethod = FillMethod::Horizontal; }},
        {"mode", [&] { style.mode = SpriteMode::Sliced; }},
        {"border", [&] { sprite.border.left = 4; }},
        {"top border", [&] { sprite.border.top = 4; }},
        {"alpha", [&] { style.color.a = 0.5f; }},
    };
    // One kept mesh goes through all the changes, which pile up in list order. That order matters:
    // the radial inputs change while the fill is radial, size and pivot before a rect replaces
    // them, and the borders once the mode is Sliced.
    KeptSpriteMesh kept;
    std::vector<Vertex> before, fresh;
    std::vector<std::uint16_t> indices;
    for (const auto& [name, change] : changes) {
        // Brings the kept mesh up to date with the state before the change, so the second update
        // has something out of date to replace.
        kept.Update(sprite, style);
        // A copy, because the next update rewrites the kept vertices.
        before = kept.Vertices();
        change();
        fresh.clear();
        indices.clear();
        BuildSpriteMesh(sprite, style, fresh, indices);
        // Guards the test itself: if the change made no difference to a fresh mesh, a stale kept
        // mesh would pass unnoticed.
        ASSERT_FALSE(SameMesh(before, fresh)) << name << " should change the mesh";
        kept.Update(sprite, style);
        EXPECT_TRUE(SameMesh(kept.Vertices(), fresh)) << name;
        EXPECT_EQ(kept.Indices(), indices) << name;
    }
}

TEST(KeptSpriteTest, ANameDifferingInAnyByteIsAnotherName) {
    // Names are compared a word at a time, the last word overlapping the one before: a difference anywhere, at any
    // length, must show.
    for (std::size_t n = 0; n <= 26; ++n) {
        std::string kept;
        for (std::size_t i = 0; i < n; ++i)
            kept += static_cast<char>('a' + i % 26);
        // Adding an empty string makes a separate string, so equality has to come from the
        // characters and not from a shared address.
        EXPECT_TRUE(SameName(kept, kept + "")) << n;
        // A name that merely begins with the other is a different one.
        EXPECT_FALSE(SameName(kept, kept + "z")) << n;
        for (std::size_t i = 0; i < n; ++i) {
            std::string other = kept;
            // An underscore is not among the letters used, so this is a real difference at each
            // position.
            other[i] = '_';
            EXPECT_FALSE(SameName(kept, other)) << n << " at " << i;
        }
    }
}

TEST_F(RenderTest, AKeptDrawingLooksAsAFreshOneWhateverChangedSinceTheLast) {
    // A kept drawing copies its vertices in clip space while neither its mesh nor their map changed; every other
    // change must place them again.
    auto target = std::make_shared<RenderTexture>(16, 16);
    // Nothing is drawn into the target; the clear alone gives it one half-transparent colour,
    // enough for the step that swaps textures.
    renderer->BeginFrame(*target, {0.2f, 0.6f, 1, 0.5f});
    renderer->EndFrame();
    // A copy, so that changing its texture later leaves the library's sprite as it was.
    Sprite sprite = Solid("green");
    SpriteStyle style = InRect({0, 0, 16, 16});
    style.color = {1, 1, 1, 0.5f};
    Affine world = Affine::Translation({4, 4});
    std::optional<Affine> view;
    // Changes pile up from step to step. "unchanged" is the step where the held vertices can be
    // used again as they are; the ones after it each alter a single input.
    const std::pair<const char*, std::function<void()>> steps[] = {
        {"first", [] {}},
        {"unchanged", [] {}},
        {"moved", [&] { world = Affine::Translation({30, 10}); }},
        {"turned", [&] { world = Affine::Trs({30, 30}, 30, {1, 1}); }},
        {"recoloured", [&] { style.color = {0.5f, 0.5f, 1, 0.25f}; }},
        {"another sprite", [&] { sprite = Solid("red"); }},
        // Same texture coordinates, so the same mesh, but colours that the renderer premultiplies.
        {"a premultiplied texture", [&] { sprite.texture = target; }},
        {"another view", [&] { view = Affine::Scale({1.0f / 32, 1.0f / 32}); }},
    };
    KeptSpriteMesh kept;
    Image before;
    for (const auto& [name, change] : steps) {
        change();
        // With a kept mesh it draws through that, with null it builds the mesh anew; all else in
        // the two frames is the same.
        auto draw = [&](KeptSpriteMesh* keep) {
            return Draw([&](Renderer& r) {
                if (view) r.SetView(*view);
                if (keep)
                    r.DrawSprite(sprite, style, world, {}, *keep);
                else
                    r.DrawSprite(sprite, style, world, {});
            });
        };
        // The kept mesh was last drawn in the step before, so it arrives here holding that step's
        // vertices.
        Image fresh = draw(nullptr), got = draw(&kept);
        EXPECT_TRUE(got.pixels == fresh.pixels) << name;
        // The first step has no picture before it and the second must not differ; any other step
        // has to show, or a stale drawing could pass.
        if (std::string_view(name) != "first" && std::string_view(name) != "unchanged")
            EXPECT_FALSE(fresh.pixels == before.pixels) << name << " should change the picture";
        before = fresh;
    }
}

TEST_F(RenderTest, MisuseThrows) {
    // No frame has been opened yet.
    EXPECT_THROW(renderer->DrawSprite(Solid("red"), {}, {}, {}), std::logic_error);
    // A kept sprite whose vertices are held from the frame before still needs an open frame.
    KeptSpriteMesh kept;
    renderer->BeginFrame();
    // Fills the kept mesh inside a proper frame, so the next call outside one has vertices ready
    // and could skip the usual path.
    renderer->DrawSprite(Solid("red"), {}, {}, {}, kept);
    renderer->EndFrame();
    EXPECT_THROW(renderer->DrawSprite(Solid("red"), {}, {}, {}, kept), std::logic_error);
    renderer->BeginFrame();
    // The refused call must leave the first frame open, as the checks after it rely on it.
    EXPECT_THROW(renderer->BeginFrame(), std::logic_error);
    // No mask has been pushed in this frame.
    EXPECT_THROW(renderer->PopMask(), std::logic_error);
    const std::array<std::uint16_t, 3> bad{0, 1, 7};
    const std::array<Vertex, 3> three{};
    // Index 7 points past the three vertices, and it must be caught when submitted, before it
    // reaches a draw call.
    EXPECT_THROW(renderer->DrawMesh(renderer->White(), three, bad, {}, {}), std::out_of_range);
    renderer->PushMask(Solid("white"), {}, {});
    // A frame cannot end with a mask still pushed.
    EXPECT_THROW(renderer->EndFrame(), std::logic_error);
    EXPECT_THROW(library.Find("nothing"), std::out_of_range);
}

TEST_F(RenderTest, AFrameTheSameAsTheOneShownIsPresentedAgainAndAnyChangeIsDrawn) {
    // A texture of the test's own, so that its texels can change under the same draw calls.
    auto painted = std::make_shared<Texture>(1, 1);
    auto paint = [&](std::uint8_t r, std::uint8_t g, std::uint8_t b) {
        std::vector<std::uint8_t> texel{r, g, b, 255};
        painted->Update(0, 0, 1, 1, texel);
    };
    paint(0, 0, 255);
    std::vector<Vertex> quad(4);
    for (int i = 0; i < 4; ++i) {
        // The corners run (40, 40), (56, 40), (56, 56), (40, 56), and the two triangles share the
        // diagonal from the first to the third.
        quad[i].position = {i % 3 == 0 ? 40.0f : 56.0f, i < 2 ? 40.0f : 56.0f};
        quad[i].uv = {0.5f, 0.5f};
        quad[i].color = {255, 255, 255, 255};
    }
    const std::vector<std::uint16_t> corners{0, 1, 2, 0, 2, 3};
    float redAt = 16;
    Color clear{0, 0, 0, 1};
    // Submits the same calls each time; only the position, the texels and the clear colour can
    // differ. It returns the picture and whether the window was presented anew.
    auto frame = [&] {
        renderer->BeginFrame(clear);
        renderer->DrawSprite(Solid("red"), InRect({redAt - 8, 8, 16, 16}), {}, {});
        renderer->DrawMesh(painted, quad, corners, {}, {});
        renderer->EndFrame();
        return std::make_pair(renderer->ReadPixels(), window->Present());
    };
    struct Step {
        const char* what;
        std::function<void()> change;
        bool presented;
        // Held by value: a list's backing array would end with the statement that made the step.
        std::vector<PixelCheck> pixels;
    };
    // Each step starts from the state the last one left, so a step that changes nothing repeats
    // the frame just shown. Even then the pixels are checked, as the picture must still be there
    // to read. When only the texels change, the draw calls are identical, so comparing those alone
    // would miss it.
    const std::vector<Step> steps = {
        {"the first frame", [] {}, true, {{16, 16, Red}, {48, 48, Blue}, {36, 16, Black}}},
        {"the same again", [] {}, false, {{16, 16, Red}, {48, 48, Blue}, {36, 16, Black}}},
        {"a sprite moved", [&] { redAt = 36; }, true, {{16, 16, Black}, {36, 16, Red}, {48, 48, Blue}}},
        {"the same again", [] {}, false, {{16, 16, Black}, {36, 16, Red}, {48, 48, Blue}}},
        {"a texture's texels changed", [&] { paint(0, 255, 0); }, true, {{36, 16, Red}, {48, 48, Green}}},
        {"another clear colour", [&] { clear = {1, 1, 1, 1}; }, true, {{16, 16, White}, {48, 48, Green}}},
        {"the same again", [] {}, false, {{16, 16, White}, {36, 16, Red}, {48, 48, Green}}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        auto [image, presented] = frame();
        EXPECT_EQ(presented, step.presented);
        // Checks go one at a time because ExpectPixels takes an initializer list, which cannot be
        // made from a vector.
        for (const PixelCheck& check : step.pixels)
            ExpectPixels(image, {check});
    }
    // A frame drawn into a target between two frames on the window changes nothing of what the window shows.
    RenderTexture target(8, 8);
    renderer->BeginFrame(target);
    renderer->DrawSprite(Solid("green"), InRect({0, 0, 8, 8}), {}, {});
    renderer->EndFrame();
    auto [image, presented] = frame();
    // The last window frame had the same content, so it still counts as shown although another
    // frame was drawn in between.
    EXPECT_FALSE(presented);
    ExpectPixels(image, {{16, 16, White}, {36, 16, Red}, {48, 48, Green}});
}

} // namespace
} // namespace render::testing
