#include "content/AtlasBuilder.h"

#include "engine/render/Texture.h"

#include "TempFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <fstream>

namespace {

std::vector<content::RasterSprite> TestSprites() {
    std::vector<content::RasterSprite> sprites;
    for (const char* file : {"shapes/panel.svg", "shapes/block.svg", "icons/coin.svg", "icons/dot.svg"})
        sprites.push_back(content::RasteriseSvg(TestArt() / file, 1.5));
    return sprites;
}

nlohmann::json ReadJson(const std::filesystem::path& path) {
    std::ifstream in(path);
    return nlohmann::json::parse(in);
}

} // namespace

TEST(AtlasBuilder, WritesEverySpriteWithItsPixelsExtrusionAndGaps) {
    TempFolder temp;
    const auto sprites = TestSprites();
    auto written = content::WriteAtlas("kit", sprites, temp.path);
    EXPECT_EQ(written, (std::vector<std::string>{"kit.png", "kit.json"}));

    nlohmann::json json = ReadJson(temp.path / "kit.json");
    EXPECT_EQ(json["texture"], "kit.png");
    EXPECT_EQ(json["scale"], 1.5);
    content::Image page = content::ReadPng(temp.path / "kit.png");
    ASSERT_EQ(json["sprites"].size(), sprites.size());

    std::vector<bool> covered(size_t(page.Width()) * size_t(page.Height()), false);
    for (const auto& sprite : sprites) {
        SCOPED_TRACE(sprite.name);
        const nlohmann::json& entry = json["sprites"].at(sprite.name);
        int x = entry["x"], y = entry["y"], w = entry["w"], h = entry["h"];
        EXPECT_EQ(w, sprite.pixels.Width());
        EXPECT_EQ(h, sprite.pixels.Height());
        EXPECT_EQ(entry["size"], nlohmann::json({sprite.size[0], sprite.size[1]}));
        EXPECT_EQ(entry["pivot"], nlohmann::json({sprite.info.pivot[0], sprite.info.pivot[1]}));
        EXPECT_EQ(entry["border"].size(), 4u);
        const int extrude = content::AtlasLayout{}.extrude;
        for (int dy = -extrude; dy < h + extrude; ++dy)
            for (int dx = -extrude; dx < w + extrude; ++dx) {
                int sx = std::clamp(dx, 0, w - 1), sy = std::clamp(dy, 0, h - 1);
                ASSERT_EQ(page.Texel(x + dx, y + dy), sprite.pixels.Texel(sx, sy)) << dx << "," << dy;
                covered[size_t(y + dy) * size_t(page.Width()) + size_t(x + dx)] = true;
            }
        // The two texels beyond the extrusion stay clear on the right and below.
        for (int gap = extrude; gap < extrude + 2; ++gap) {
            if (x + w + gap < page.Width()) EXPECT_EQ(page.Texel(x + w + gap, y) & 0xFF, 0u);
            if (y + h + gap < page.Height()) EXPECT_EQ(page.Texel(x, y + h + gap) & 0xFF, 0u);
        }
    }
    for (int y = 0; y < page.Height(); ++y)
        for (int x = 0; x < page.Width(); ++x)
            if (!covered[size_t(y) * size_t(page.Width()) + size_t(x)]) ASSERT_EQ(page.Texel(x, y), 0u);

    EXPECT_EQ(json["sprites"]["panel"]["border"], nlohmann::json({24, 18, 22, 20}));
}

TEST(AtlasBuilder, AStretchedSpriteKeepsItsEdgeOnAPageKeptAtTheScreensDetail) {
    // A backdrop: an opaque gradient a few texels wide that the game stretches across the whole screen, packed among
    // other sprites. The game keeps the page averaged down to the screen's detail (two thirds on a 1920x1080
    // screen, four ninths in a 1280x720 window); smooth sampling at the backdrop's edges then reads kept texels
    // that must still be wholly opaque, or what lies behind it shows through at the screen's sides.
    TempFolder temp;
    auto sprites = TestSprites();
    content::RasterSprite sky;
    sky.name = "sky";
    sky.size = {4, 256};
    sky.pixels = content::Image(6, 384);
    for (int y = 0; y < 384; ++y)
        for (int x = 0; x < 6; ++x)
            sky.pixels.SetTexel(x, y, content::Rgba(uint8_t(95 + y / 3), 200, 236, 255));
    sprites.insert(sprites.begin() + 1, sky);
    content::WriteAtlas("kit", sprites, temp.path);
    nlohmann::json json = ReadJson(temp.path / "kit.json");
    render::Image page = render::Image::Load((temp.path / "kit.png").string());

    // The region the game keeps: what the sprites cover and two texels more (SpriteLibrary::ReadPage).
    int width = 1, height = 1;
    for (const auto& [name, entry] : json["sprites"].items()) {
        width = std::max(width, int(entry["x"]) + int(entry["w"]) + 2);
        height = std::max(height, int(entry["y"]) + int(entry["h"]) + 2);
    }
    width = std::min(width, page.width);
    height = std::min(height, page.height);
    const nlohmann::json& entry = json["sprites"]["sky"];
    // Opaque to its last texel, it says so; the icons beside it have transparent corners.
    EXPECT_EQ(entry.value("opaque", false), true);
    for (const char* icon : {"coin", "dot"})
        EXPECT_FALSE(json["sprites"][icon].contains("opaque")) << icon;
    const double x = entry["x"], y = entry["y"], w = entry["w"], h = entry["h"];
    for (double detail : {1.0, 720.0 / 1080.0}) {
        SCOPED_TRACE(detail);
        double keep = detail / 1.5;
        render::FileRegion region{width, height, int(std::ceil(width * keep)), int(std::ceil(height * keep))};
        render::Image kept = render::Shrink(page, region);
        double sx = double(region.keptWidth) / width, sy = double(region.keptHeight) / height;
        // Smooth sampling at a point reads the kept texels whose centres lie within one texel of it.
        int left = int(std::floor(x * sx - 0.5)), right = int(std::floor((x + w) * sx - 0.5)) + 1;
        int top = int(std::floor(y * sy - 0.5)), bottom = int(std::floor((y + h) * sy - 0.5)) + 1;
        for (int ky = top; ky <= bottom; ++ky)
            for (int kx : {left, left + 1, right - 1, right})
                ASSERT_EQ(kept.At(kx, ky)[3], 255) << "kept texel " << kx << "," << ky;
        for (int kx = left; kx <= right; ++kx)
            for (int ky : {top, top + 1, bottom - 1, bottom})
                ASSERT_EQ(kept.At(kx, ky)[3], 255) << "kept texel " << kx << "," << ky;
    }
}

TEST(AtlasBuilder, SpillsOntoNumberedPages) {
    TempFolder temp;
    content::AtlasLayout small;
    small.maxPage = 256;
    small.extrude = 1;
    auto sprites = TestSprites();
    for (const char* name : {"panel2", "panel3"}) {
        sprites.push_back(sprites[0]);
        sprites.back().name = name;
    }
    auto written = content::WriteAtlas("kit", sprites, temp.path, small);
    ASSERT_EQ(written.size(), 4u);
    EXPECT_EQ(written[2], "kit_1.png");
    nlohmann::json first = ReadJson(temp.path / "kit.json");
    nlohmann::json second = ReadJson(temp.path / "kit_1.json");
    EXPECT_EQ(second["texture"], "kit_1.png");
    EXPECT_EQ(first["sprites"].size() + second["sprites"].size(), sprites.size());
    EXPECT_LE(content::ReadPng(temp.path / "kit_1.png").Width(), 256);
}

TEST(AtlasBuilder, RejectsASpriteLargerThanAPage) {
    TempFolder temp;
    content::AtlasLayout tiny;
    tiny.maxPage = 128;
    try {
        content::WriteAtlas("kit", TestSprites(), temp.path, tiny);
        FAIL() << "the panel should not fit";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("panel"), std::string::npos) << e.what();
    }
}
