/*
 * Checks how an SVG becomes a sprite, first in its parts and then as a whole. ReadRootAttributes
 * turns the text's root tag into a map of attributes, and ReadSpriteInfo turns such a map and the
 * drawing's size into a pivot and a border. RasteriseSvg is then run on real files, where size,
 * pixels, pivot and error texts are compared.
 */
#include "content/SvgSprite.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>

using content::ReadRootAttributes;
using content::ReadSpriteInfo;

TEST(SvgRoot, ReadsTheRootAttributesPastTheProlog) {
    struct Case {
        const char* what;
        const char* text;
        const char* key;
        const char* value;
    } cases[] = {
        {"plain", R"(<svg width="10" data-pivot="0.5 0">)", "data-pivot", "0.5 0"},
        {"declaration and comment",
         "\xEF\xBB\xBF<?xml version=\"1.0\"?>\n<!-- <svg data-slice=\"1 1 1 1\"> -->\n"
         "<svg data-slice=\"4 3 2 1\"/>",
         "data-slice", "4 3 2 1"},
        {"doctype with a subset", "<!DOCTYPE svg [ <!ENTITY a \"b\"> ]><svg id='x'>", "id", "x"},
        {"entities and spacing", "<svg\n  title = \"a &amp; b &#65;&#x42;\"\n>", "title", "a & b AB"},
        {"prefixed name", R"(<svg:svg xmlns:svg="http://www.w3.org/2000/svg" data-pivot="1 1">)", "data-pivot", "1 1"},
    };
    // The prologs hold traps: the commented-out svg tag has its own data-slice, so a plain search
    // for the first "<svg" would return 1 1 1 1 instead of 4 3 2 1.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto attributes = ReadRootAttributes(c.text);
        // at() throws on a missing key, so the key is asserted first.
        ASSERT_TRUE(attributes.contains(c.key));
        EXPECT_EQ(attributes.at(c.key), c.value);
    }
}

TEST(SvgRoot, RejectsTextWithoutAnSvgRoot) {
    // In turn: nothing at all, a prolog with no root, an svg that is not the root, an unclosed
    // value, an unquoted value and an unclosed comment.
    for (const char* text :
         {"", "<?xml version=\"1.0\"?>", "<html><svg/></html>", "<svg width=\"3", "<svg width=3>", "<!-- open"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(ReadRootAttributes(text), std::runtime_error);
    }
}

TEST(SpriteInfo, SliceIsStoredLeftBottomRightTop) {
    content::SpriteInfo info = ReadSpriteInfo({{"data-slice", "10 20 30 40"}}, 100, 100);
    // The attribute is written left, top, right, bottom, while the border holds left, bottom,
    // right, top. The second and fourth numbers therefore change places: 10 20 30 40 becomes 10,
    // 40, 30, 20.
    EXPECT_EQ(info.border, (std::array<double, 4>{10, 40, 30, 20}));
    EXPECT_EQ(info.pivot, (std::array<double, 2>{0.5, 0.5}));

    // Commas, with or without a space, separate the numbers as well as spaces do.
    info = ReadSpriteInfo({{"data-pivot", "0.25,1"}, {"data-slice", "1.5, 0, 0, 2"}}, 10, 10);
    EXPECT_EQ(info.pivot, (std::array<double, 2>{0.25, 1}));
    EXPECT_EQ(info.border, (std::array<double, 4>{1.5, 2, 0, 0}));

    info = ReadSpriteInfo({}, 10, 10);
    EXPECT_EQ(info.border, (std::array<double, 4>{0, 0, 0, 0}));
}

TEST(SpriteInfo, RejectsFaultyValues) {
    struct Case {
        const char* key;
        const char* value;
    } cases[] = {
        {"data-slice", "1 2 3"},     {"data-slice", "1 2 3 4 5"}, {"data-slice", "-1 0 0 0"},
        {"data-slice", "60 0 50 0"}, {"data-slice", "0 30 0 25"}, {"data-slice", "1 2 three 4"},
        {"data-pivot", "0.5"},       {"data-pivot", "1.5 0"},     {"data-pivot", "0 -0.1"},
        {"data-pivot", "nan 0"},     {"data-pivot", "0.5px 0"},
    };
    // The size is 100 by 50, so opposite slices may not add up to more than that: 60 + 50 exceeds
    // the width and 30 + 25 the height, though each number alone would fit.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + "=" + c.value);
        EXPECT_THROW(ReadSpriteInfo({{c.key, c.value}}, 100, 50), std::runtime_error);
    }
}

TEST(SvgRaster, DrawsAtTheBuildScaleWithStraightAlpha) {
    content::RasterSprite block = content::RasteriseSvg(TestArt() / "shapes/block.svg", 1.5);
    EXPECT_EQ(block.name, "block");
    EXPECT_EQ(block.size, (std::array<double, 2>{40, 30}));
    // The size stays in the drawing's own units while the pixels follow the scale: 40 * 1.5 = 60
    // and 30 * 1.5 = 45.
    EXPECT_EQ(block.pixels.Width(), 60);
    EXPECT_EQ(block.pixels.Height(), 45);
    EXPECT_EQ(block.pixels.Texel(30, 20), content::Rgba(0xF7, 0x70, 0x5A, 0xFF));
    EXPECT_EQ(block.info.pivot, (std::array<double, 2>{0.5, 0}));

    // A viewBox smaller than the size scales the drawing up; fractional sizes round up.
    content::RasterSprite coin = content::RasteriseSvg(TestArt() / "icons/coin.svg", 1.5);
    EXPECT_EQ(coin.pixels.Width(), 96);
    EXPECT_EQ(coin.pixels.Texel(48, 48), content::Rgba(0xFF, 0xCB, 0x3D, 0xFF));
    // A texel packs red in the highest byte and alpha in the lowest, so this corner is fully
    // transparent.
    EXPECT_EQ(coin.pixels.Texel(0, 0) & 0xFF, 0u);
    content::RasterSprite dot = content::RasteriseSvg(TestArt() / "icons/dot.svg", 1.5);
    EXPECT_EQ(dot.pixels.Width(), 16);
    EXPECT_EQ(dot.pixels.Height(), 11);

    // Half-covered edge texels keep the ink colour rather than darkening towards black.
    int checked = 0;
    // Walks down the middle column from the top and tests the first partly covered texel, then
    // stops. With colour multiplied by alpha, a red of 0x4A (74) at half cover would read about
    // 37, far outside the tolerance of 6.
    for (int y = 0; y < 96; ++y) {
        uint32_t t = coin.pixels.Texel(48, y);
        if ((t & 0xFF) < 64 || (t & 0xFF) > 250) continue;
        EXPECT_NEAR(int(t >> 24), 0x4A, 6);
        EXPECT_NEAR(int((t >> 16) & 0xFF), 0x26, 6);
        EXPECT_NEAR(int((t >> 8) & 0xFF), 0x38, 6);
        ++checked;
        break;
    }
    // Without this the test would pass when the column holds no partly covered texel.
    EXPECT_EQ(checked, 1);
}

TEST(SvgRaster, NamesTheFileInItsErrors) {
    TempFolder temp;
    std::ofstream(temp.path / "broken.svg")
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\"><rect";
    std::ofstream(temp.path / "sliced.svg") << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\" "
                                               "data-slice=\"8 0 8 0\"/>";
    // One file is cut off inside a tag, one has slices of 8 + 8 on a width of 10, and one does not
    // exist. The three faults arise at different stages, yet each message must hold the file's
    // name.
    for (const char* name : {"broken.svg", "sliced.svg", "missing.svg"}) {
        try {
            content::RasteriseSvg(temp.path / name, 1.5);
            ADD_FAILURE() << name << " was accepted";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(name), std::string::npos) << e.what();
        }
    }
}
