/*
 * Checks how a window opens with and without a display, and how a size option is parsed. The
 * display cases name a video driver that does not exist through an environment variable, which a
 * scope guard puts back afterwards. The guard is declared before the window, so the variable stays
 * changed for the window's whole life.
 */
#include "engine/render/Window.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace render {
namespace {

/// Sets an environment variable for one scope.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const char* value) : name(name) {
        // Copied into a string, because the setenv below may invalidate the pointer getenv
        // returned.
        if (const char* old = std::getenv(name)) previous = old;
        setenv(name, value, 1);
    }
    ~ScopedEnvironment() {
        // An empty optional means the variable was unset, which differs from set but empty, so it
        // is removed again.
        if (previous)
            setenv(name, previous->c_str(), 1);
        else
            unsetenv(name);
    }

private:
    // Not copied: the text must outlive the guard, as the literals passed here do.
    const char* name;
    std::optional<std::string> previous;
};

TEST(Window, HeadlessWindowHasTheAskedSizeAndAnEsContext) {
    WindowOptions options;
    options.width = 320;
    options.height = 180;
    options.headless = true;
    Window window(options);
    EXPECT_TRUE(window.Headless());
    EXPECT_EQ(window.Size(), (PixelSize{320, 180}));
    EXPECT_EQ(window.DrawableSize(), (PixelSize{320, 180}));
    EXPECT_FLOAT_EQ(window.PixelDensity(), 1);
    EXPECT_GE(window.GlMajorVersion(), 2);
}

TEST(Window, NoDisplayIsOneClearSentence) {
    ScopedEnvironment driver("SDL_VIDEODRIVER", "nosuchdisplay");
    try {
        Window window(WindowOptions{});
        FAIL() << "a window opened without a video driver";
    } catch (const WindowError& error) {
        EXPECT_STREQ(error.what(), "No display was found; run with --headless to play without one.");
    }
}

TEST(Window, SizeOptionsReadWidthByHeight) {
    EXPECT_EQ(ParseWindowSize("1280x720"), (PixelSize{1280, 720}));
    EXPECT_EQ(ParseWindowSize("720x1280"), (PixelSize{720, 1280}));
    // Refused are a missing side, a zero or negative one, a third number, an exponent and a side
    // that is too large.
    for (const char* bad : {"", "1280", "x720", "1280x", "0x720", "-5x10", "12x34x56", "1e3x2", "99999x10"})
        EXPECT_FALSE(ParseWindowSize(bad)) << bad;
}

TEST(Window, HeadlessWinsOverTheEnvironment) {
    ScopedEnvironment driver("SDL_VIDEODRIVER", "nosuchdisplay");
    WindowOptions options;
    options.headless = true;
    Window window(options);
    EXPECT_TRUE(window.Headless());
}

} // namespace
} // namespace render
