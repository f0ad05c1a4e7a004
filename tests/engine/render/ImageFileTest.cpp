#include "engine/render/Texture.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <png.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace render::testing {
namespace {

/// A PNG of `format` written by libpng from `channels` bytes a texel.
void WritePng(const std::string& path, png_uint_32 format, int width, int height,
              const std::vector<std::uint8_t>& texels) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.format = format;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    ASSERT_NE(png_image_write_to_file(&image, path.c_str(), 0, texels.data(), 0, nullptr), 0) << image.message;
}

TEST(ImageFile, EveryKindOfPngReadsAsTheSameRgbaBytes) {
    // The atlas pages' own kind (RGBA) and RGB are read directly, the others through SDL_image: all give RGBA.
    struct Case {
        const char* name;
        png_uint_32 format;
        int channels;
    };
    const Case cases[] = {{"rgba", PNG_FORMAT_RGBA, 4},
                          {"rgb", PNG_FORMAT_RGB, 3},
                          {"gray", PNG_FORMAT_GRAY, 1},
                          {"gray-alpha", PNG_FORMAT_GA, 2}};
    testing_support::TempFolder folder;
    constexpr int width = 5, height = 3;
    for (const Case& c : cases) {
        std::vector<std::uint8_t> texels;
        std::vector<std::uint8_t> expected;
        for (int i = 0; i < width * height; ++i) {
            std::uint8_t v[4] = {static_cast<std::uint8_t>(17 * i), static_cast<std::uint8_t>(255 - 9 * i),
                                 static_cast<std::uint8_t>(3 * i + 40), static_cast<std::uint8_t>(200 - 11 * i)};
            texels.insert(texels.end(), v, v + c.channels);
            bool gray = c.channels < 3, alpha = c.channels % 2 == 0;
            for (int k = 0; k < 3; ++k)
                expected.push_back(gray ? v[0] : v[k]);
            expected.push_back(alpha ? v[c.channels - 1] : 255);
        }
        std::string path = folder / (std::string(c.name) + ".png");
        WritePng(path, c.format, width, height, texels);
        Image read = Image::Load(path);
        EXPECT_EQ(read.width, width) << c.name;
        EXPECT_EQ(read.height, height) << c.name;
        EXPECT_EQ(read.pixels, expected) << c.name;
    }
}

TEST(ImageFile, ADamagedOrMissingFileIsRefusedWithItsName) {
    testing_support::TempFolder folder;
    constexpr int side = 64;
    std::vector<std::uint8_t> noise;
    std::uint32_t seed = 3;
    for (int i = 0; i < side * side * 4; ++i) {
        seed = seed * 1664525u + 1013904223u;
        noise.push_back(static_cast<std::uint8_t>(seed >> 24));
    }
    std::string whole = folder / "whole.png", cut = folder / "cut.png";
    WritePng(whole, PNG_FORMAT_RGBA, side, side, noise);
    EXPECT_EQ(Image::Load(whole).pixels, noise);
    // The header and the first rows stay; the rest of the pixels are gone.
    std::filesystem::copy_file(whole, cut);
    std::filesystem::resize_file(cut, std::filesystem::file_size(whole) / 2);
    for (const std::string& path : {cut, folder / "absent.png"}) {
        try {
            Image::Load(path);
            ADD_FAILURE() << path << " was read";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
        }
    }
}

TEST(ImageFile, APageKeptSmallerIsTheSameWhenShrunkAsItIsRead) {
    // Tall enough that the rows are read in several parts, at ratios whose source rows straddle the parts' edges,
    // a region short of the file's edges, and one that keeps only a handful of rows.
    testing_support::TempFolder folder;
    constexpr int width = 61, height = 1203;
    std::vector<std::uint8_t> noise;
    std::uint32_t seed = 11;
    for (int i = 0; i < width * height * 4; ++i) {
        seed = seed * 1664525u + 1013904223u;
        noise.push_back(static_cast<std::uint8_t>(seed >> 24));
    }
    std::string page = folder / "page.png";
    WritePng(page, PNG_FORMAT_RGBA, width, height, noise);
    Image whole = Image::Load(page);
    for (FileRegion region : {FileRegion{61, 1203, 41, 802}, FileRegion{60, 1200, 23, 517}, FileRegion{61, 1203, 5, 3},
                              FileRegion{61, 1203, 61, 1000}}) {
        Image read = FileTexture::ReadKept(page, region);
        Image shrunk = Shrink(whole, region, 1);
        EXPECT_EQ(read.width, region.keptWidth);
        EXPECT_EQ(read.height, region.keptHeight);
        EXPECT_EQ(read.pixels, shrunk.pixels) << region.keptWidth << "x" << region.keptHeight;
    }
    // A damaged page is still refused, with its name, though its first rows read.
    std::string cut = folder / "cut.png";
    std::filesystem::copy_file(page, cut);
    std::filesystem::resize_file(cut, std::filesystem::file_size(page) * 3 / 4);
    try {
        FileTexture::ReadKept(cut, {61, 1203, 41, 802});
        ADD_FAILURE() << "the damaged page was read";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find(cut), std::string::npos) << e.what();
    }
}

} // namespace
} // namespace render::testing
