// Atlases packed while the game runs, and sprites made at run time leaving the library again.
#include "engine/render/AtlasPacker.h"
#include "engine/render/RenderFixture.h"

#include <stdexcept>

namespace render::testing {
namespace {

constexpr Pixel Red{255, 0, 0, 255}, Green{0, 255, 0, 255}, Blue{0, 0, 255, 255};

// Every byte gets the shade, alpha included, so any channel of any texel identifies the picture.
// The cast comes first so that the product is computed in size_t rather than int.
Image Filled(int width, int height, std::uint8_t shade) {
    Image image;
    image.width = width;
    image.height = height;
    image.pixels.assign(static_cast<std::size_t>(width) * height * 4, shade);
    return image;
}

TEST(AtlasPacker, PicturesLieApartInsideTheAtlasWithTheirPixels) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> sizes;
        int maxSide;
    };
    // In the last case 508 texels and a padding of 2 on both sides come to exactly 512.
    const Case cases[] = {
        {"one picture", {{30, 20}}, 2048},
        {"mixed sizes", {{100, 40}, {8, 300}, {64, 64}, {1, 1}, {250, 12}, {64, 64}, {33, 77}}, 2048},
        {"many small ones fill rows", std::vector<std::pair<int, int>>(150, {30, 18}), 512},
        {"exactly the side with padding", {{508, 508}}, 512},
    };
    for (const auto& c : cases) {
        std::vector<Image> images;
        // Shades run from 10 upwards and never reach 0, so a picture's alpha cannot be mistaken
        // for the transparent padding checked below.
        for (std::size_t i = 0; i < c.sizes.size(); ++i)
            images.push_back(Filled(c.sizes[i].first, c.sizes[i].second, static_cast<std::uint8_t>(10 + i % 200)));
        // The pointers are taken after all images are in place; pushing more into the vector could
        // move them and leave the pointers dangling.
        std::vector<const Image*> in;
        for (const auto& image : images)
            in.push_back(&image);
        PackedImages packed = PackImages(in, c.maxSide, 2);
        ASSERT_EQ(packed.rects.size(), images.size()) << c.name;
        EXPECT_LE(packed.atlas.width, c.maxSide) << c.name;
        EXPECT_LE(packed.atlas.height, c.maxSide) << c.name;
        // A power of two shares no bits with the number below it: 512 & 511 is 0, while 600 & 599
        // is not.
        EXPECT_EQ(packed.atlas.width & (packed.atlas.width - 1), 0) << c.name;
        for (std::size_t i = 0; i < images.size(); ++i) {
            const TexelRect& r = packed.rects[i];
            EXPECT_EQ(r.width, images[i].width) << c.name;
            EXPECT_EQ(r.height, images[i].height) << c.name;
            EXPECT_GE(r.x, 2) << c.name;
            EXPECT_GE(r.y, 2) << c.name;
            EXPECT_LE(r.x + r.width + 2, packed.atlas.width) << c.name;
            EXPECT_LE(r.y + r.height + 2, packed.atlas.height) << c.name;
            // Grown by the padding, no two touch.
            TexelRect grown{r.x - 1, r.y - 1, r.width + 2, r.height + 2};
            // Starting at i + 1 compares each pair once and never a rectangle with itself.
            for (std::size_t j = i + 1; j < images.size(); ++j)
                EXPECT_FALSE(grown.Overlaps(packed.rects[j])) << c.name << ": " << i << " and " << j;
            // The first and last texels are compared, so a picture copied with a wrong offset or
            // row length shows up. Reading alpha at the far corner works because all four channels
            // hold the shade.
            EXPECT_EQ(packed.atlas.At(r.x, r.y)[0], images[i].pixels[0]) << c.name;
            EXPECT_EQ(packed.atlas.At(r.x + r.width - 1, r.y + r.height - 1)[3], images[i].pixels[0]) << c.name;
            EXPECT_EQ(packed.atlas.At(r.x - 1, r.y)[3], 0) << c.name << ": the padding is transparent";
        }
    }
}

TEST(AtlasPacker, RefusesWhatDoesNotFitOrHasNoPixels) {
    Image big = Filled(600, 600, 1), none;
    // A picture larger than the side is a length_error, while one without pixels, below, is an
    // invalid_argument, so callers can tell the two apart.
    EXPECT_THROW(PackImages({&big}, 512, 2), std::length_error);
    Image a = Filled(300, 300, 1), b = Filled(300, 300, 2), c = Filled(300, 300, 3);
    // Side by side the three need 3 * 300 + 4 * 2 = 908 texels, which fits 1024. In 512 not even
    // two fit next to each other.
    EXPECT_NO_THROW(PackImages({&a, &b, &c}, 1024, 2));
    EXPECT_THROW(PackImages({&a, &b, &c}, 512, 2), std::length_error) << "three of them do not fit 512";
    EXPECT_THROW(PackImages({&none}, 512, 2), std::invalid_argument);
    // An empty list is no error and gives no rectangles.
    EXPECT_EQ(PackImages({}, 512, 2).rects.size(), 0u);
}

// The sprites of the test atlas, packed anew into one texture, draw as they did from their page.
TEST_F(RenderTest, RepackedSpritesDrawFromTheNewTexture) {
    // Names pair with sprites by position, so the results below are indexed in this order.
    std::vector<const Sprite*> sprites{&Solid("red"), &Solid("green"), &Solid("blue")};
    RepackedSprites repacked = RepackSprites(sprites, {"packed/red", "packed/green", "packed/blue"});
    ASSERT_EQ(repacked.sprites.size(), 3u);
    ASSERT_TRUE(repacked.texture);
    EXPECT_NE(repacked.texture, Solid("red").texture);
    for (const auto& sprite : repacked.sprites) {
        EXPECT_EQ(sprite.texture, repacked.texture);
        EXPECT_EQ(sprite.size, Solid("red").size);
    }
    EXPECT_EQ(repacked.sprites[1].name, "packed/green");
    EXPECT_EQ(SpritePixels(Solid("green")).width, 16);

    Image image = Draw([&](Renderer& r) {
        r.DrawSprite(repacked.sprites[0], {}, Place(12, 32), {});
        r.DrawSprite(repacked.sprites[1], {}, Place(32, 32), {});
        r.DrawSprite(repacked.sprites[2], {}, Place(52, 32), {});
    });
    // The sprites are 16 pixels wide, so the one at (12, 32) covers 4 to 20 and 24 to 40. The
    // points (5, 25) and (39, 39) lie just inside opposite corners, where wrong texture
    // coordinates would show first.
    ExpectPixels(image, {{12, 32, Red}, {5, 25, Red}, {32, 32, Green}, {39, 39, Green}, {52, 32, Blue}});

    Sprite uploaded = Sprite::WholeTexture(repacked.texture, "uploaded");
    EXPECT_THROW(RepackSprites({&uploaded}, {"again"}), std::invalid_argument) << "no file to read its pixels from";
    // Three sprites with one name are refused, since every sprite needs its own.
    EXPECT_THROW(RepackSprites(sprites, {"one"}), std::invalid_argument);
}

TEST_F(RenderTest, ARunTimeSpriteCanBeReplacedAndRemovedButAnAtlasSpriteStays) {
    // This is a copy, so changing it does not touch the library until Add or Replace is called.
    Sprite made = Solid("red");
    made.name = "made";
    library.Add(made);
    // The texture and both corners change together, because the coordinates mean a place on that
    // particular texture.
    made.texture = Solid("blue").texture;
    made.uvMin = Solid("blue").uvMin;
    made.uvMax = Solid("blue").uvMax;
    library.Replace(made);
    EXPECT_EQ(library.Find("made").uvMin, Solid("blue").uvMin);
    // Taken while "made" is still in the library, hence one less after the removal.
    std::size_t count = library.Count();

    EXPECT_TRUE(library.Remove("made"));
    EXPECT_EQ(library.TryFind("made"), nullptr);
    EXPECT_EQ(library.Count(), count - 1);
    EXPECT_FALSE(library.Remove("made")) << "gone already";
    EXPECT_NO_THROW(library.Add(made)) << "its name is free again";

    // Removing an atlas sprite returns false and leaves it in place, whereas replacing one throws.
    EXPECT_FALSE(library.Remove("green"));
    EXPECT_NE(library.TryFind("green"), nullptr);
    Sprite atlas = Solid("green");
    EXPECT_THROW(library.Replace(atlas), std::invalid_argument);
}

} // namespace
} // namespace render::testing
