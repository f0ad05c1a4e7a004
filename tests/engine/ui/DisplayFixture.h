// A headless display for interface scenes that draw or lay out text: the built content when it exists,
// else the system's copies of the game fonts and no atlas.
#pragma once
#include "engine/draw/Display.h"
#include "engine/ui/UiFixture.h"

#include <array>
#include <filesystem>
#include <memory>

/// A 64x64 display without a window that draws only when asked, on the given data folder.
inline DisplayOptions HeadlessDisplayOptions(const std::filesystem::path& content = {}) {
    DisplayOptions options;
    options.window.width = 64;
    options.window.height = 64;
    options.window.headless = true;
    options.window.vsync = false;
    options.drawEachFrame = false;
    options.content = content;
    return options;
}

class DisplayTest : public UiTest {
protected:
    void SetUp() override {
        const auto content = std::filesystem::path(PANTROVA_SOURCE_DIR) / "build" / "content";
        DisplayOptions options = HeadlessDisplayOptions();
        if (std::filesystem::exists(content / "atlases")) options.content = content;
        display = std::make_unique<Display>(options);
        if (display->Fonts().Count() == 0) {
            display->Fonts().Add("/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf");
            display->Fonts().Add("/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc");
        }
    }
    void TearDown() override {
        UiTest::TearDown();
        display.reset();
    }
    /// x, y from the lower left.
    static std::array<int, 4> At(const render::Image& image, int x, int y) {
        const std::uint8_t* p = image.At(x, image.height - 1 - y);
        return {p[0], p[1], p[2], p[3]};
    }
    std::unique_ptr<Display> display;
};
