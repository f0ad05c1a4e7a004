#include "content/AtlasBuilder.h"

#include "TempFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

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
        for (int dy = -1; dy <= h; ++dy)
            for (int dx = -1; dx <= w; ++dx) {
                int sx = std::clamp(dx, 0, w - 1), sy = std::clamp(dy, 0, h - 1);
                ASSERT_EQ(page.Texel(x + dx, y + dy), sprite.pixels.Texel(sx, sy)) << dx << "," << dy;
                covered[size_t(y + dy) * size_t(page.Width()) + size_t(x + dx)] = true;
            }
        // The two texels beyond the extrusion stay clear on the right and below.
        for (int gap = 1; gap <= 2; ++gap) {
            if (x + w + gap < page.Width()) EXPECT_EQ(page.Texel(x + w + gap, y) & 0xFF, 0u);
            if (y + h + gap < page.Height()) EXPECT_EQ(page.Texel(x, y + h + gap) & 0xFF, 0u);
        }
    }
    for (int y = 0; y < page.Height(); ++y)
        for (int x = 0; x < page.Width(); ++x)
            if (!covered[size_t(y) * size_t(page.Width()) + size_t(x)]) ASSERT_EQ(page.Texel(x, y), 0u);

    EXPECT_EQ(json["sprites"]["panel"]["border"], nlohmann::json({24, 18, 22, 20}));
}

TEST(AtlasBuilder, SpillsOntoNumberedPages) {
    TempFolder temp;
    content::AtlasLayout small;
    small.maxPage = 256;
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
