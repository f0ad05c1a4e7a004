/*
 * Draws short texts into a small image and counts the pixels near a colour, to check the way from
 * markup through layout and painter to the screen. The painter takes its glyphs from a GlyphCache,
 * which rasterises them when first needed or ahead of time from a queue, and starts again when its
 * pages are full. Quads kept in a TextMesh between draws must follow a change of look, layout or
 * cache.
 */
#include "engine/render/RenderFixture.h"
#include "engine/text/TextPainter.h"

#include <chrono>

namespace render::testing {
namespace {

// Gives each test its own fonts, cache and painter on top of the render fixture. The chain is
// Quicksand for Latin, then Noto for what it lacks.
class TextDrawTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        fonts = std::make_unique<text::FontSet>();
        fonts->Add("/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf");
        fonts->Add("/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc");
        cache = std::make_unique<text::GlyphCache>(256);
        painter = std::make_unique<text::TextPainter>(*cache);
    }
    // The painter refers to the cache and so goes first; both go before the base class takes down
    // what it set up.
    void TearDown() override {
        painter.reset();
        cache.reset();
        RenderTest::TearDown();
    }

    // The text is centred in the image, so "II" puts one letter in each half and a single wide
    // character covers parts of both.
    Image DrawText(std::string_view markup, const text::TextLook& look) {
        text::LayoutOptions options;
        options.rect = {0, 0, Side, Side};
        options.fontSize = 40;
        options.horizontal = text::HorizontalAlign::Center;
        options.vertical = text::VerticalAlign::Middle;
        text::TextLayout layout = text::TextLayout::Build(text::RichText::Parse(markup), *fonts, options);
        return Draw([&](Renderer& r) { painter->Draw(r, *fonts, layout, look, {}, {}); });
    }

    /// Pixels near a colour, in the left and right halves of the image.
    static std::pair<int, int> Count(const Image& image, Pixel colour, int tolerance = 40) {
        // The halves are counted apart so that a test can tell where text was drawn, not only that
        // it was. The middle column counts as right.
        int left = 0, right = 0;
        for (int y = 0; y < Side; ++y)
            for (int x = 0; x < Side; ++x)
                if (Near(At(image, x, y), colour, tolerance)) ++(x < Side / 2 ? left : right);
        return {left, right};
    }

    std::unique_ptr<text::FontSet> fonts;
    std::unique_ptr<text::GlyphCache> cache;
    std::unique_ptr<text::TextPainter> painter;
};

constexpr Pixel White{255, 255, 255, 255}, Ink{0x4A, 0x26, 0x38, 255};

TEST_F(TextDrawTest, OutlineDrawsAnInkStrokeAroundWhiteText) {
    // The control: plain white text has no pixel near the ink colour, smoothed edges included, so
    // ink found in the outlined image comes from the stroke.
    auto [plainInk, plainInkRight] = Count(DrawText("H", {.color = {1, 1, 1, 1}}), Ink, 12);
    EXPECT_EQ(plainInk + plainInkRight, 0);
    Image outlined = DrawText("H", text::OutlinedLook());
    auto [whiteLeft, whiteRight] = Count(outlined, White, 12);
    auto [inkLeft, inkRight] = Count(outlined, Ink, 12);
    EXPECT_GT(whiteLeft + whiteRight, 50);
    EXPECT_GT(inkLeft + inkRight, 50) << "the stroke shows outside the fill";
}

TEST_F(TextDrawTest, TypedRevealShowsOnlyTheFirstCharacters) {
    text::TextLook look{.color = {1, 1, 1, 1}};
    look.visibleCharacters = 1;
    auto [left, right] = Count(DrawText("II", look), White);
    EXPECT_GT(left, 20);
    // The right half staying empty also shows that the layout is still that of both letters: the
    // one visible is not centred anew.
    EXPECT_EQ(right, 0);
    look.visibleCharacters = 0;
    auto [noneLeft, noneRight] = Count(DrawText("<u>II</u>", look), White);
    EXPECT_EQ(noneLeft + noneRight, 0) << "nothing, underline included, shows before the first character";
}

TEST_F(TextDrawTest, ColourTagsAndFallbackGlyphsReachThePixels) {
    auto [greenLeft, greenRight] = Count(DrawText("<color=#00ff00>I</color>", {}), {0, 255, 0, 255});
    EXPECT_GT(greenLeft + greenRight, 20);
    auto [kanjiLeft, kanjiRight] = Count(DrawText("日", {.color = {1, 1, 1, 1}}), White);
    EXPECT_GT(kanjiLeft, 20);
    EXPECT_GT(kanjiRight, 20);
}

TEST_F(TextDrawTest, AFullCacheStartsAgainInsteadOfGrowing) {
    text::GlyphCache small(64, 2);
    text::TextPainter smallPainter(small);
    text::LayoutOptions options;
    options.rect = {0, 0, Side, Side};
    options.fontSize = 30; // about six glyphs to a page, so the second word overflows two pages
    // The words share no character, so each of them needs new glyphs. Eight and eight make
    // sixteen, more than the twelve or so that two pages hold.
    for (const char* word : {"abcdefgh", "ijklmnop", "qrstuvwx", "I"}) {
        text::TextLayout layout = text::TextLayout::Build(text::RichText::Parse(word), *fonts, options);
        Draw([&](Renderer& r) { smallPainter.Draw(r, *fonts, layout, {}, {}, {}); });
        EXPECT_LE(small.PageCount(), 2);
    }
    // The generation moves on when the cache starts again. Without this check the page limit above
    // could hold simply because the pages never filled.
    EXPECT_GT(small.Generation(), 0);
    auto [left, right] = Count(DrawText("I", {.color = {1, 1, 1, 1}}), White);
    EXPECT_GT(left + right, 20) << "drawing still works after the cache started again";
}

TEST_F(TextDrawTest, KeptQuadsFollowTheLookTheLayoutAndTheCache) {
    text::LayoutOptions options;
    options.rect = {0, 0, Side, Side};
    options.fontSize = 40;
    auto layoutOf = [&](const char* word) {
        return text::TextLayout::Build(text::RichText::Parse(word), *fonts, options);
    };
    text::TextLayout left = layoutOf("II"), wide = layoutOf("IIIIIIIIIIII");
    // One mesh is handed to all the draws below, so what an earlier draw kept is there for the
    // next to reuse or to rebuild.
    text::TextMesh kept;
    // The version stands for the layout: the caller must pass a new number with a changed layout,
    // as 2 does for the wide one below.
    auto draw = [&](const text::TextLayout& layout, std::uint64_t version, const text::TextLook& look) {
        return Draw([&](Renderer& r) { painter->Draw(r, *fonts, layout, version, look, {}, {}, kept); });
    };
    text::TextLook white{.color = {1, 1, 1, 1}};
    auto [whiteLeft, whiteRight] = Count(draw(left, 1, white), White);
    EXPECT_GT(whiteLeft, 20);
    EXPECT_EQ(whiteRight, 0);
    text::TextLook green{.color = {0, 1, 0, 1}};
    // Same layout and version as before, so the look alone must be enough to renew the kept quads.
    auto [greenLeft, greenRight] = Count(draw(left, 1, green), {0, 255, 0, 255});
    EXPECT_GT(greenLeft, 20) << "a new colour";
    auto [wideLeft, wideRight] = Count(draw(wide, 2, green), {0, 255, 0, 255});
    EXPECT_GT(wideRight, 20) << "a new layout";
    // Layout, version and look stay the same from here, so only the emptied cache tells the
    // painter that the kept quads point at glyphs no longer on its pages.
    cache->Clear();
    auto [afterLeft, afterRight] = Count(draw(wide, 2, green), {0, 255, 0, 255});
    EXPECT_GT(afterRight, 20) << "the cache started again";
}

TEST_F(TextDrawTest, TextScaledPastTheLargestGlyphSizeStillDraws) {
    text::GlyphCache large(2048);
    text::TextPainter largePainter(large);
    text::LayoutOptions options;
    options.rect = {0, 0, Side, Side};
    options.fontSize = 40;
    text::TextLayout layout = text::TextLayout::Build(text::RichText::Parse("I"), *fonts, options);
    text::TextLook look{.color = {1, 1, 1, 1}};
    look.rasterScale = 40; // 1600 px glyphs, as a popping bubble has for a frame
    // Only getting through without an exception is asked for here; no pixels are looked at.
    EXPECT_NO_THROW(Draw([&](Renderer& r) { largePainter.Draw(r, *fonts, layout, look, {}, {}); }));
}

TEST_F(TextDrawTest, PrimedGlyphsAreRasterisedAheadAFewAtATimeAndDrawTheSame) {
    text::LayoutOptions options;
    options.rect = {0, 0, Side, Side};
    options.fontSize = 40;
    text::TextLayout layout = text::TextLayout::Build(text::RichText::Parse("Goal 12"), *fonts, options);
    text::TextLook look = text::OutlinedLook();
    // Drawn with the fixture's own cache, still empty. Its pixels and its count of rasterised
    // glyphs are the measure for the second cache, which is filled ahead.
    Image drawnCold = Draw([&](Renderer& r) { painter->Draw(r, *fonts, layout, look, {}, {}); });
    long cold = cache->Rasterised();
    ASSERT_GT(cold, 8) << "outline and fill of six letters";

    text::GlyphCache ahead(256);
    text::TextPainter aheadPainter(ahead);
    aheadPainter.Prime(*fonts, layout, look);
    aheadPainter.Prime(*fonts, layout, look);
    EXPECT_EQ(ahead.Rasterised(), 0) << "priming only queues";
    EXPECT_EQ(static_cast<long>(ahead.QueuedAhead()), cold) << "each glyph once, however often primed";
    // The budget of ten seconds is ample, so the count is the limit here; in the next call the
    // budget is zero and is the limit instead.
    EXPECT_EQ(ahead.RasteriseAhead(3, std::chrono::seconds(10)), 3) << "at most the count asked for";
    // Even with no time left one glyph is done, so a caller with a tight budget still gets through
    // the queue in the end.
    EXPECT_EQ(ahead.RasteriseAhead(100, std::chrono::microseconds(0)), 1) << "the budget spent, it stops";
    // A result of 0 means the queue is empty, which ends the loop.
    while (ahead.RasteriseAhead(4, std::chrono::seconds(10)) > 0) {
    }
    EXPECT_EQ(ahead.QueuedAhead(), 0u);
    EXPECT_EQ(ahead.Rasterised(), cold);
    Image drawnAhead = Draw([&](Renderer& r) { aheadPainter.Draw(r, *fonts, layout, look, {}, {}); });
    EXPECT_EQ(ahead.Rasterised(), cold) << "the drawing finds every glyph rasterised";
    EXPECT_EQ(drawnAhead.pixels, drawnCold.pixels);

    // New letters, so that the queue holds something for Clear to empty; the glyphs of "Goal 12"
    // are rasterised already.
    aheadPainter.Prime(*fonts, text::TextLayout::Build(text::RichText::Parse("xyz"), *fonts, options), look);
    ahead.Clear();
    EXPECT_EQ(ahead.QueuedAhead(), 0u) << "a font chain changed: queued faces may be others now";
}

} // namespace
} // namespace render::testing
