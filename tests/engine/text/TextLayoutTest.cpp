/*
 * Checks how text is broken into lines, sized and placed in a rectangle, and where its underlines
 * and link boxes fall. Most tests go through Lay, which parses markup and builds the layout in one
 * step. The last one shapes the text first and passes BrokenLines from Build to BuildFrom, which
 * may reuse the breaks. The y axis points up: the first line has the highest baseline, and a
 * rectangle's top is its y plus its height.
 */
#include "engine/text/TextLayout.h"

#include <gtest/gtest.h>
#include <hb.h>

#include <bit>
#include <cstdint>
#include <memory>
#include <set>

namespace text {
namespace {

// Shares one font chain among the tests, loaded before the first and deleted after the last. The
// indices FaceFor gives follow the order of adding: Quicksand 0, DejaVu 1, Noto 2.
class TextLayoutTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        fonts = new FontSet();
        fonts->Add("/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf");
        fonts->Add("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf");
        fonts->Add("/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc");
    }
    static void TearDownTestSuite() { delete fonts; }

    static TextLayout Lay(std::string_view markup, LayoutOptions options) {
        return TextLayout::Build(RichText::Parse(markup), *fonts, options);
    }
    static LayoutOptions Box(float width, float height, float size = 20) {
        LayoutOptions options;
        options.rect = {0, 0, width, height};
        options.fontSize = size;
        return options;
    }
    /// The characters of each line, as the layout placed them.
    static std::vector<std::u32string> Lines(const TextLayout& layout, const std::u32string& text) {
        // Goes from each glyph back to its character, so the text passed in must be the parsed
        // one, without tags. A character that has no glyph, such as a newline, does not appear in
        // the result.
        std::vector<std::u32string> lines;
        for (const TextLine& line : layout.lines) {
            std::u32string s;
            for (int i = line.firstGlyph; i < line.firstGlyph + line.glyphCount; ++i)
                s += text[static_cast<std::size_t>(layout.glyphs[static_cast<std::size_t>(i)].character)];
            lines.push_back(s);
        }
        return lines;
    }

    static FontSet* fonts;
};

FontSet* TextLayoutTest::fonts = nullptr;

TEST_F(TextLayoutTest, FallbackFindsAFaceForLatinCyrillicAndJapanese) {
    EXPECT_EQ(fonts->FaceFor(U'A'), 0);
    EXPECT_EQ(fonts->FaceFor(U'Ж'), 1) << "Quicksand has no Cyrillic";
    EXPECT_EQ(fonts->FaceFor(U'日'), 2);
    EXPECT_EQ(fonts->FaceFor(U'ひ'), 2);

    TextLayout layout = Lay("Hi Жук 日本", Box(1000, 100));
    // Glyph 0 is a font's mark for a missing character, so finding none, and all three faces in
    // use, shows that each script was given to a face that has it.
    std::set<int> faces;
    for (const PlacedGlyph& g : layout.glyphs) {
        EXPECT_NE(g.glyph, 0u) << "character " << g.character << " drew as a missing glyph";
        faces.insert(g.face);
    }
    EXPECT_EQ(faces, (std::set<int>{0, 1, 2}));

    // Spaces and closing marks stay with the text before them, an opening bracket goes with the text after it, so a
    // pair of brackets is drawn in one face whichever script comes before it.
    for (const char* markup : {"Жук (ru)", "日本語 (ja)", "Hi (Жук)"}) {
        SCOPED_TRACE(markup);
        RichText rich = RichText::Parse(markup);
        TextLayout pair = TextLayout::Build(rich, *fonts, Box(1000, 100));
        int open = -1, close = -1;
        for (const PlacedGlyph& g : pair.glyphs) {
            char32_t c = rich.text[static_cast<std::size_t>(g.character)];
            if (c == U'(') open = g.face;
            if (c == U')') close = g.face;
        }
        EXPECT_EQ(open, close);
    }
}

TEST_F(TextLayoutTest, WrapsAtSpacesNewlinesAndBetweenJapaneseCharacters) {
    std::u32string latin = U"one two three four";
    TextLayout words = Lay("one two three four", Box(90, 500));
    auto lines = Lines(words, latin);
    ASSERT_GE(lines.size(), 2u);
    for (const auto& line : lines)
        EXPECT_NE(line.front(), U' ') << "lines don't start with the space they broke at";
    // The hundredth over the box's 90 allows for rounding in the sum of the advances.
    for (const TextLine& line : words.lines)
        EXPECT_LE(line.width, 90.01f);

    // The newlines take no glyph, and the second of them closes a line that holds nothing: three
    // lines, the middle one empty.
    TextLayout forced = Lay("a\n\nb", Box(500, 500));
    EXPECT_EQ(Lines(forced, U"a\n\nb"), (std::vector<std::u32string>{U"a", U"", U"b"}));
    // The y axis points up, so the earlier line has the greater baseline.
    EXPECT_GT(forced.lines[0].baseline, forced.lines[2].baseline);

    std::u32string japanese = U"今日はいい天気ですね。";
    // At size 20 a full-width character is 20 wide, so four fit in 85 and the eleven here need at
    // least three lines.
    TextLayout cjk = Lay("今日はいい天気ですね。", Box(85, 500));
    auto cjkLines = Lines(cjk, japanese);
    ASSERT_GE(cjkLines.size(), 2u);
    for (std::size_t i = 1; i < cjkLines.size(); ++i)
        EXPECT_NE(cjkLines[i].front(), U'。') << "no line starts with a full stop";

    // Korean wraps at its spaces, never inside a word.
    std::u32string korean = U"다시 시도해 주세요 연결을 확인하고";
    TextLayout hangul = Lay("다시 시도해 주세요 연결을 확인하고", Box(120, 500));
    auto koreanLines = Lines(hangul, korean);
    ASSERT_GE(koreanLines.size(), 2u);
    // Puts the lines together again with one space at each break. A break inside a word would gain
    // a space there, and the result would differ from the text.
    std::u32string rejoined;
    for (auto line : koreanLines) {
        EXPECT_NE(line.front(), U' ');
        while (!line.empty() && line.back() == U' ')
            line.pop_back();
        rejoined += (rejoined.empty() ? U"" : U" ") + line;
    }
    EXPECT_EQ(rejoined, korean) << "every line ends at a word's end";

    // The lambda is called on the spot, to switch wrapping off for this one layout. The text then
    // stays on one line and runs past the width of 90, which fits reports.
    TextLayout unwrapped = Lay("one two three four", [] {
        auto o = Box(90, 500);
        o.wrap = false;
        return o;
    }());
    EXPECT_EQ(unwrapped.lines.size(), 1u);
    EXPECT_FALSE(unwrapped.fits);
}

TEST_F(TextLayoutTest, JapaneseLinesAreEvenedSoNoLineHoldsALoneSyllable) {
    // Fifteen full-width characters fit a line; greedily the sixteenth would leave "ト！" alone on the second.
    std::u32string japanese = U"ルーレットを回して景品をゲット！";
    TextLayout layout = Lay("ルーレットを回して景品をゲット！", Box(305, 500));
    auto lines = Lines(layout, japanese);
    ASSERT_EQ(lines.size(), 2u) << "as many lines as a greedy wrap";
    // Sixteen characters on two lines come to about eight each when evened. Asking for six leaves
    // room for breaks that may not fall exactly in the middle.
    for (const auto& line : lines)
        EXPECT_GE(line.size(), 6u);
    for (const TextLine& line : layout.lines)
        EXPECT_LE(line.width, 305.01f);
    EXPECT_TRUE(layout.fits);

    // Latin text keeps its greedy wrap: the first line holds all it can.
    std::u32string latin = U"one two three four";
    // "one two three" fits in 150 and "four" is left over. Evening would have moved "three" down
    // as well.
    auto words = Lines(Lay("one two three four", Box(150, 500)), latin);
    ASSERT_EQ(words.size(), 2u);
    EXPECT_EQ(words[1], U"four");
}

TEST_F(TextLayoutTest, AWordLongerThanTheLineBreaksBetweenLetters) {
    // There is no space to break at, so the break falls inside the word. No line may come out
    // empty, or breaking would not get any further through the text.
    TextLayout layout = Lay("abcdefghijklmnop", Box(50, 500));
    EXPECT_GE(layout.lines.size(), 3u);
    for (const TextLine& line : layout.lines)
        EXPECT_GT(line.glyphCount, 0);
}

TEST_F(TextLayoutTest, AlignsLinesInTheRect) {
    struct Case {
        HorizontalAlign h;
        VerticalAlign v;
        float leftShare, topShare; ///< Of the slack left beside and above the line.
    };
    for (const Case& c : {Case{HorizontalAlign::Left, VerticalAlign::Top, 0, 0},
                          Case{HorizontalAlign::Center, VerticalAlign::Middle, 0.5f, 0.5f},
                          Case{HorizontalAlign::Right, VerticalAlign::Bottom, 1, 1}}) {
        LayoutOptions options = Box(300, 200);
        options.horizontal = c.h;
        options.vertical = c.v;
        TextLayout layout = Lay("Hello", options);
        const TextLine& line = layout.lines.at(0);
        EXPECT_NEAR(line.left, (300 - line.width) * c.leftShare, 0.01f);
        // A line's box is its line height, with the glyphs' ascent and descent centred in it.
        float boxTop = line.baseline + line.ascent + (layout.extent.y - line.ascent - line.descent) / 2;
        // The rectangle's top is at 200, so 200 - boxTop is the gap above the line. With one line
        // the extent's height is the line height: at 24 the slack is 176, and a middle line has 88
        // above it.
        EXPECT_NEAR(200 - boxTop, (200 - layout.extent.y) * c.topShare, 0.01f);
    }
}

// A full-width mark's cell is partly empty ("！" stands in its middle, "。" and "」" in its left half, "「" in its
// right half): a centred or right-aligned line sets its ink, so "無料スピン！" does not lean left in its bubble.
TEST_F(TextLayoutTest, FullWidthMarksAtTheLineEndsAreAlignedByTheirInk) {
    struct Case {
        const char* text;
        HorizontalAlign h;
    };
    for (const Case& c : {Case{"無料スピン！", HorizontalAlign::Center}, Case{"「ようこそ」", HorizontalAlign::Center},
                          Case{"できた。", HorizontalAlign::Right}, Case{"Hello!", HorizontalAlign::Center}}) {
        SCOPED_TRACE(c.text);
        LayoutOptions options = Box(300, 60, 30);
        options.horizontal = c.h;
        TextLayout layout = Lay(c.text, options);
        const TextLine& line = layout.lines.at(0);
        const PlacedGlyph& first = layout.glyphs.front();
        const PlacedGlyph& last = layout.glyphs.back();
        hb_glyph_extents_t a{}, b{};
        // The extents are asked of the font itself, apart from the layout, so the ink edges below
        // do not rest on the layout's own figures.
        ASSERT_TRUE(hb_font_get_glyph_extents(fonts->Face(first.face).Shaper(), first.glyph, &a));
        ASSERT_TRUE(hb_font_get_glyph_extents(fonts->Face(last.face).Shaper(), last.glyph, &b));
        // The bearing is in font units and is scaled by size over units per em: 100 units of 1000
        // at size 30 are 3, added to the pen's position.
        float inkLeft = first.pen.x + a.x_bearing * first.size / fonts->Face(first.face).UnitsPerEm();
        float inkRight = last.pen.x + (b.x_bearing + b.width) * last.size / fonts->Face(last.face).UnitsPerEm();
        // The Japanese cases begin with a byte outside ASCII, so the first byte is enough to tell
        // the Latin case.
        bool latin = c.text[0] == 'H';
        // Equal gaps on both sides mean that the two edges add up to the width of 300, as 40 and
        // 260 do.
        if (c.h == HorizontalAlign::Center && !latin) EXPECT_NEAR(inkLeft + inkRight, 300, 1.0f);
        if (c.h == HorizontalAlign::Right) EXPECT_NEAR(inkRight, 300, 0.5f);
        // Latin text keeps its cells: only the marks' blank is taken out, and the size and fit stay as they were.
        if (latin) EXPECT_NEAR(line.left, (300 - line.width) / 2, 0.01f);
        EXPECT_TRUE(layout.fits);
    }
}

TEST_F(TextLayoutTest, AutoSizePicksTheLargestSizeThatFits) {
    LayoutOptions options = Box(200, 40);
    options.autoSize = true;
    options.minSize = 8;
    options.maxSize = 60;
    // Above the largest size allowed, so the first text passes the comparison; the longer second
    // text must then come out smaller than the first.
    float previous = 1000;
    for (const char* text : {"Hi", "A much longer sentence that needs a smaller size"}) {
        TextLayout chosen = Lay(text, options);
        EXPECT_TRUE(chosen.fits) << text;
        EXPECT_LT(chosen.fontSize, previous) << text;
        previous = chosen.fontSize;
        // The same box at a fixed size 5% above the chosen one must overflow, so the choice is
        // less than 5% short of the largest size that fits.
        LayoutOptions larger = options;
        larger.autoSize = false;
        larger.fontSize = chosen.fontSize * 1.05f;
        EXPECT_FALSE(Lay(text, larger).fits) << "5% larger overflows: " << text;
    }

    // Four hundred letters cannot go into 200 by 40 at size 10. That is no error: the layout is
    // still built at the minimum, and fits tells the caller that it overflows.
    options.maxSize = 12;
    options.minSize = 10;
    TextLayout floor = Lay(std::string(400, 'x'), options);
    EXPECT_FLOAT_EQ(floor.fontSize, 10) << "text that never fits stays at the minimum";
    EXPECT_FALSE(floor.fits);

    // The box would take a larger letter, so here the maximum is the limit and not the space.
    options.maxSize = 20;
    EXPECT_FLOAT_EQ(Lay("i", options).fontSize, 20) << "short text takes the maximum";
}

TEST_F(TextLayoutTest, TagsChangeSizeAndMonospaceAdvances) {
    TextLayout sized = Lay("a<size=200%>a</size>", Box(500, 200));
    ASSERT_EQ(sized.glyphs.size(), 2u);
    EXPECT_FLOAT_EQ(sized.glyphs[1].size, 2 * sized.glyphs[0].size);
    EXPECT_NEAR(sized.glyphs[1].advance, 2 * sized.glyphs[0].advance, 0.01f);

    // The two letters differ in natural width, so equal advances of 30 can only come from the tag.
    TextLayout mono = Lay("<mspace=30>il</mspace>", Box(500, 200));
    ASSERT_EQ(mono.glyphs.size(), 2u);
    EXPECT_FLOAT_EQ(mono.glyphs[0].advance, 30);
    EXPECT_FLOAT_EQ(mono.glyphs[1].advance, 30);
}

TEST_F(TextLayoutTest, LinkHitTestFindsTheLinkUnderAPoint) {
    TextLayout layout = Lay(R"(Go to <link="shop">the shop</link> now)", Box(1000, 100));
    ASSERT_EQ(layout.links.size(), 1u);
    const render::Rect& box = layout.links[0].box;
    EXPECT_EQ(layout.LinkAt({box.x + box.width / 2, box.y + box.height / 2}), "shop");
    // Same height as the hit above, so only the horizontal distance from the box makes these two
    // points miss.
    EXPECT_FALSE(layout.LinkAt({box.x - 5, box.y + box.height / 2}));
    EXPECT_FALSE(layout.LinkAt({box.Right() + 5, box.y + box.height / 2}));

    // A box around both lines would also catch points beside the words, so the link gets a box for
    // each line.
    TextLayout wrapped = Lay(R"(<link="a">one two</link>)", Box(50, 100));
    EXPECT_EQ(wrapped.links.size(), 2u) << "a link broken over two lines has a box on each";
}

TEST_F(TextLayoutTest, UnderlinesSpanTheirGlyphs) {
    TextLayout layout = Lay("a <u>bc</u> d", Box(1000, 100));
    ASSERT_EQ(layout.underlines.size(), 1u);
    const GlyphSpan& span = layout.underlines[0];
    EXPECT_EQ(span.glyphCount, 2);
    // With y pointing up, a top no higher than the baseline means that the underline lies beneath
    // the letters.
    EXPECT_LT(span.box.Top(), layout.lines[0].baseline + 0.01f);
    // The glyphs are a, space, b, c, space, d, so b and c are numbers 2 and 3. The line is as wide
    // as those two advances, without the spaces around them.
    EXPECT_NEAR(span.box.width, layout.glyphs[2].advance + layout.glyphs[3].advance, 0.01f);
}

/// Whether two layouts are the same to the bit: every glyph, line, span and size.
void ExpectSame(const TextLayout& a, const TextLayout& b) {
    // Comparing bits is stricter than ==, which takes 0 and -0 for equal, and it shows the
    // slightest difference in rounding.
    auto bits = [](float f) { return std::bit_cast<std::uint32_t>(f); };
    // The counts must agree before the loops index both layouts. A failed ASSERT leaves this
    // helper only; the calling test goes on to its next comparison.
    ASSERT_EQ(a.glyphs.size(), b.glyphs.size());
    for (std::size_t i = 0; i < a.glyphs.size(); ++i) {
        const PlacedGlyph &x = a.glyphs[i], &y = b.glyphs[i];
        EXPECT_TRUE(x.face == y.face && x.glyph == y.glyph && bits(x.size) == bits(y.size) &&
                    bits(x.pen.x) == bits(y.pen.x) && bits(x.pen.y) == bits(y.pen.y) &&
                    bits(x.advance) == bits(y.advance) && x.character == y.character && x.style == y.style)
            << "glyph " << i;
    }
    ASSERT_EQ(a.lines.size(), b.lines.size());
    for (std::size_t i = 0; i < a.lines.size(); ++i) {
        const TextLine &x = a.lines[i], &y = b.lines[i];
        EXPECT_TRUE(bits(x.baseline) == bits(y.baseline) && bits(x.ascent) == bits(y.ascent) &&
                    bits(x.descent) == bits(y.descent) && bits(x.left) == bits(y.left) &&
                    bits(x.width) == bits(y.width) && bits(x.blankStart) == bits(y.blankStart) &&
                    bits(x.blankEnd) == bits(y.blankEnd) && x.firstGlyph == y.firstGlyph &&
                    x.glyphCount == y.glyphCount)
            << "line " << i;
    }
    // Underlines and links are lists of the same span type, so one loop serves both. The pairs
    // hold pointers and copy nothing.
    for (auto spans : {std::pair{&a.underlines, &b.underlines}, std::pair{&a.links, &b.links}}) {
        ASSERT_EQ(spans.first->size(), spans.second->size());
        for (std::size_t i = 0; i < spans.first->size(); ++i) {
            const GlyphSpan &x = (*spans.first)[i], &y = (*spans.second)[i];
            EXPECT_TRUE(bits(x.box.x) == bits(y.box.x) && bits(x.box.y) == bits(y.box.y) &&
                        bits(x.box.width) == bits(y.box.width) && bits(x.box.height) == bits(y.box.height) &&
                        x.firstGlyph == y.firstGlyph && x.glyphCount == y.glyphCount && x.link == y.link)
                << "span " << i;
        }
    }
    EXPECT_EQ(bits(a.fontSize), bits(b.fontSize));
    EXPECT_EQ(bits(a.extent.x), bits(b.extent.x));
    EXPECT_EQ(bits(a.extent.y), bits(b.extent.y));
    EXPECT_EQ(a.fits, b.fits);
    EXPECT_EQ(a.linkIds, b.linkIds);
    EXPECT_EQ(a.characterCount, b.characterCount);
}

// A label lays its text out for its height at a width, then in its rectangle of that width: the second takes the
// lines the first broke, and must come out as a layout made afresh would, whatever the rectangle's height and the
// alignment. Lines broken at another width, size, spacing or wrapping are not taken, nor by an auto-sized layout.
TEST_F(TextLayoutTest, LinesBrokenForOneLayoutMakeTheSameLayoutInAnotherRectangleOfThatWidth) {
    // The three texts bring in an underline, a forced newline with Japanese wrapping, and a link
    // beside a change of size, so the reused lines must carry all of these.
    for (const char* markup :
         {"A guest who waited long enough for <u>this</u> dish", "一行目\nもう一つの長い行がここに続きます",
          R"(Go to <link="shop">the shop</link>, <size=150%>now</size>!)"}) {
        SCOPED_TRACE(markup);
        auto shaped = std::make_shared<const ShapedText>(RichText::Parse(markup), *fonts);
        // The height of a million stands for no limit, as when only the text's height is wanted.
        // placed has the same width and size, so it differs in nothing that moves a break and may
        // take the lines.
        LayoutOptions fitted = Box(180, 1e6f, 24);
        LayoutOptions placed = Box(180, 130, 24);
        placed.horizontal = HorizontalAlign::Center;
        placed.vertical = VerticalAlign::Middle;
        // These five each depart from placed in something that can move the breaks. Taking the
        // lines from fitted would give a wrong layout, so BuildFrom has to break the text again.
        LayoutOptions otherWidth = placed, otherSize = placed, otherSpacing = placed, unwrapped = placed,
                      autoSized = placed;
        otherWidth.rect.width = 240;
        otherSize.fontSize = 20;
        otherSpacing.lineSpacing = 1.2f;
        unwrapped.wrap = false;
        autoSized.autoSize = true;
        autoSized.minSize = 12;
        autoSized.maxSize = 48;
        for (const LayoutOptions& options : {placed, otherWidth, otherSize, otherSpacing, unwrapped, autoSized}) {
            // New for each round, because BuildFrom empties the lines it takes.
            BrokenLines lines;
            // Filling the lines must not alter the first layout either, so it is compared with a
            // plain Build, which keeps nothing.
            ExpectSame(TextLayout::Build(shaped, fitted, lines), TextLayout::Build(*shaped, fitted));
            // Whether the lines were taken or broken afresh, the result is held to the same
            // measure: a plain Build with the same options.
            ExpectSame(TextLayout::BuildFrom(shaped, options, lines), TextLayout::Build(*shaped, options));
        }
        // Lines of another text of the same width are not taken either, nor lines already taken.
        auto other = std::make_shared<const ShapedText>(RichText::Parse("Short"), *fonts);
        BrokenLines lines;
        // The options are the ones used above, so only the text tells these lines from usable
        // ones.
        TextLayout::Build(other, fitted, lines);
        ExpectSame(TextLayout::BuildFrom(shaped, placed, lines), TextLayout::Build(*shaped, placed));
        // Overwrites the lines of the other text with this one's, so that the next call has
        // something to take.
        TextLayout::Build(shaped, fitted, lines);
        // Called for its effect on the lines; the layout it returns is not needed.
        TextLayout::BuildFrom(shaped, placed, lines);
        EXPECT_FALSE(lines.lines);
        LayoutOptions lower = placed;
        // Differs from placed in alignment only, so the lines would have suited it. As they have
        // been taken, BuildFrom meets an empty BrokenLines and must break the text itself.
        lower.vertical = VerticalAlign::Bottom;
        ExpectSame(TextLayout::BuildFrom(shaped, lower, lines), TextLayout::Build(*shaped, lower));
    }
}

} // namespace
} // namespace text
