/*
 * Checks the markup parser and the UTF-8 decoder under it. RichText::Parse takes the tags out and
 * leaves the plain characters, with a style index for each of them in styleOf that points into
 * styles. The tests therefore address styles by the position in the stripped text, not in the
 * markup. Links are numbered through the links list, and a style's link is an index into it.
 */
#include "engine/text/RichText.h"

#include <gtest/gtest.h>

namespace text {
namespace {

// Both lookups use at, so a character without a style, or a style index out of range, throws and
// fails the test instead of reading past the end.
const TextStyle& StyleAt(const RichText& rich, std::size_t i) {
    return rich.styles.at(static_cast<std::size_t>(rich.styleOf.at(i)));
}

TEST(RichText, TagsStyleTheirCharactersAndVanish) {
    RichText rich =
        RichText::Parse("a<color=#ff0000>b<size=50%>c</size></color><u>d</u><b>e</b><mspace=2em>f</mspace>g");
    EXPECT_EQ(rich.text, U"abcdefg");
    EXPECT_FALSE(StyleAt(rich, 0).color);
    EXPECT_EQ(StyleAt(rich, 1).color, render::Color::Rgb(0xFF0000));
    EXPECT_EQ(StyleAt(rich, 2).color, render::Color::Rgb(0xFF0000));
    // The c stands inside both tags: it keeps the outer colour and takes 50% as a scale of 0.5.
    EXPECT_FLOAT_EQ(StyleAt(rich, 2).sizeScale, 0.5f);
    EXPECT_FLOAT_EQ(StyleAt(rich, 3).sizeScale, 1);
    EXPECT_TRUE(StyleAt(rich, 3).underline);
    EXPECT_TRUE(StyleAt(rich, 4).bold);
    EXPECT_FALSE(StyleAt(rich, 4).underline);
    EXPECT_FLOAT_EQ(StyleAt(rich, 5).monospace, 2);
    EXPECT_TRUE(StyleAt(rich, 5).monospaceInEm);
    // Equal to a default style, so none of the closed tags before it leaves anything behind.
    EXPECT_EQ(StyleAt(rich, 6), TextStyle{});
}

TEST(RichText, ColourFormsAndNesting) {
    // The short form <#00ff00> is closed by </color> like the long one: the first </color> ends
    // the red, the second the green.
    RichText rich =
        RichText::Parse("<#00ff00>a<color=red>b</color>c</color><color=\"#0000FF\">d</color><size=30>e</size>");
    EXPECT_EQ(rich.text, U"abcde");
    EXPECT_EQ(StyleAt(rich, 0).color, render::Color::Rgb(0x00FF00));
    EXPECT_EQ(StyleAt(rich, 1).color, render::Color::Rgb(0xFF0000));
    EXPECT_EQ(StyleAt(rich, 2).color, render::Color::Rgb(0x00FF00)) << "closing restores the outer colour";
    EXPECT_EQ(StyleAt(rich, 3).color, render::Color::Rgb(0x0000FF));
    // A size without a percent sign is absolute, so the 26 passed in as the base size does not
    // matter.
    EXPECT_FLOAT_EQ(StyleAt(rich, 4).SizeFor(26), 30);
}

TEST(RichText, LinksGetIdsInOrderOfAppearance) {
    RichText rich = RichText::Parse(R"(<link="shop">Shop</link> or <link=help>?</link> <link="shop">!</link>)");
    EXPECT_EQ(rich.text, U"Shop or ? !");
    // Three links but two ids: the second link to shop shares id 0 with the first, so the ! at
    // index 10 has link 0.
    ASSERT_EQ(rich.links, (std::vector<std::string>{"shop", "help"}));
    EXPECT_EQ(StyleAt(rich, 0).link, 0);
    // Index 4 is the space after Shop; -1 means no link.
    EXPECT_EQ(StyleAt(rich, 4).link, -1);
    EXPECT_EQ(StyleAt(rich, 8).link, 1);
    EXPECT_EQ(StyleAt(rich, 10).link, 0);

    RichText url =
        RichText::Parse(R"(<#7f7fe5><u><link="https://a.example/p?x=1&y=2">https://a...</link></u></color>)");
    EXPECT_EQ(url.text, U"https://a...");
    ASSERT_EQ(url.links, (std::vector<std::string>{"https://a.example/p?x=1&y=2"}));
    EXPECT_TRUE(StyleAt(url, 0).underline);
    EXPECT_EQ(StyleAt(url, 0).link, 0);
    EXPECT_EQ(StyleAt(url, 0).color, render::Color::Rgb(0x7F7FE5));
}

TEST(RichText, WhatIsNotATagStaysAsWritten) {
    // An unknown tag, or a known one with a bad value, stays as text. A stray closing tag of a
    // known kind vanishes, and in "<<b>x" the first bracket stays while the second opens a real
    // tag.
    for (auto [markup, text] : {std::pair{"1 < 2 > 0", U"1 < 2 > 0"},
                                {"<i>x</i>", U"<i>x</i>"},
                                {"<color=nocolour>x", U"<color=nocolour>x"},
                                {"<size=-3>x", U"<size=-3>x"},
                                {"a</b>b", U"ab"},
                                {"<<b>x", U"<x"},
                                {"open <", U"open <"}}) {
        EXPECT_EQ(RichText::Parse(markup).text, text) << markup;
    }
}

TEST(RichText, DecodesUtf8AndReplacesBadBytes) {
    EXPECT_EQ(DecodeUtf8("Ж日本🍕"), U"Ж日本🍕");
    // The literal is split because b is a hex digit and would be read into the escape before it. A
    // bad byte gives one mark of its own, so a three-byte character cut after two bytes gives two.
    EXPECT_EQ(DecodeUtf8("a\xFF"
                         "b\xE6\x97"),
              U"a\uFFFDb\uFFFD\uFFFD");
    EXPECT_EQ(DecodeUtf8("\xED\xA0\x80"), U"\uFFFD\uFFFD\uFFFD") << "surrogates are not characters";
    // The first two bytes are an overlong slash, the other four would be U+110000: 2 + 4 = 6
    // marks.
    EXPECT_EQ(DecodeUtf8("\xC0\xAF\xF4\x90\x80\x80"), std::u32string(6, U'\uFFFD'))
        << "nor are overlong forms and values past U+10FFFF";
}

} // namespace
} // namespace text
