/*
 * Checks which fonts a display gathers from the fonts folder of its content, and which face of the
 * chain draws a given character. The tests fill a temporary folder with fonts copied from fixed
 * system paths, open a headless Display on it and ask its FontSet. FaceFor answers with an index
 * in the chain's order: the base face is 0, a language's fonts follow it, and DejaVu comes last.
 * Changing the language's fonts makes a new chain, which the tests notice by its address.
 */
#include "engine/draw/Display.h"
#include "engine/text/FontSet.h"
#include "engine/ui/DisplayFixture.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace {

/// A data folder holding the game's two fonts, the base face and the last resort.
void WithGameFonts(const testing_support::TempFolder& folder) {
    std::filesystem::path fonts = folder / "content/fonts";
    // copy_file does not create missing folders and throws if the target exists, so the folders
    // come first and the helper can run once for a folder.
    std::filesystem::create_directories(fonts);
    std::filesystem::copy_file("/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf", fonts / "Quicksand-Bold.ttf");
    std::filesystem::copy_file("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", fonts / "DejaVuSans-Bold.ttf");
}

TEST(GameFonts, TheDisplayFindsTheChainAtOnceAndOpensItWhenTextFirstAsks) {
    testing_support::TempFolder folder;
    std::filesystem::path fonts = folder / "content/fonts";
    std::filesystem::create_directories(fonts);
    // The folder exists but is empty, so it is the missing fonts that are refused, not a missing
    // path.
    EXPECT_THROW(text::FontSet::GameFontFiles(fonts), std::runtime_error);
    EXPECT_THROW(Display empty(HeadlessDisplayOptions(folder / "content")), std::runtime_error)
        << "a data folder without its fonts is refused as the display opens, not at the first text";

    // Copied in the other order than the chain's: the chain keeps its own.
    std::filesystem::copy_file("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", fonts / "DejaVuSans-Bold.ttf");
    std::filesystem::copy_file("/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf", fonts / "Quicksand-Bold.ttf");
    auto files = text::FontSet::GameFontFiles(fonts);
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(files[0].filename(), "Quicksand-Bold.ttf");
    EXPECT_EQ(files[1].filename(), "DejaVuSans-Bold.ttf");

    Display display(HeadlessDisplayOptions(folder / "content"));
    EXPECT_EQ(display.Fonts().Count(), 2);
    EXPECT_EQ(display.Fonts().Count(), 2) << "opened once";
    EXPECT_TRUE(display.Fonts().Face(1).HasCharacter(U'\u0416')) << "DejaVu fills in what Quicksand lacks";
}

TEST(GameFonts, AFallbackThatIsNoFontIsRefusedAsItIsAddedAndAGoodOneServesItsFirstCharacter) {
    testing_support::TempFolder folder;
    std::filesystem::path notFont = folder / "NotAFont.ttf";
    {
        // The stream is a temporary, closed at the end of this statement, so the text is on disk
        // before Add reads the file.
        std::ofstream(notFont) << "not a font";
    }
    text::FontSet fonts;
    fonts.Add("/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf");
    EXPECT_THROW(fonts.Add(notFont), std::runtime_error)
        << "a fallback is checked as it is added, not at its first use";
    // The refused file leaves no gap in the chain, which is why the DejaVu font added next gets
    // index 1.
    EXPECT_EQ(fonts.Count(), 1);
    fonts.Add("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf");
    EXPECT_EQ(fonts.FaceFor(U'a'), 0);
    EXPECT_EQ(fonts.FaceFor(U'\u0416'), 1) << "the fallback opens for the first character that asks for it";
    EXPECT_GT(fonts.Face(1).Advance(U'\u0416'), 0);
}

TEST(GameFonts, ALanguageFontStandsRightAfterTheBaseFontAndReplacesTheLastOne) {
    testing_support::TempFolder folder;
    WithGameFonts(folder);
    Display display(HeadlessDisplayOptions(folder / "content"));
    // Kept as an address to compare with later, never to read through: the chain behind it may be
    // gone once the language's fonts change.
    const text::FontSet* before = &display.Fonts();
    EXPECT_EQ(display.Fonts().FaceFor(U'\u0416'), 1) << "DejaVu draws Cyrillic while no language font is in use";

    display.UseLanguageFonts({"/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf"});
    ASSERT_EQ(display.Fonts().Count(), 3);
    EXPECT_NE(&display.Fonts(), before) << "a new chain, so that every label lays out again";
    EXPECT_EQ(display.Fonts().FaceFor(U'\u0416'), 1) << "the language's font comes before the last resort";
    EXPECT_EQ(display.Fonts().FaceFor(U'a'), 0) << "Latin stays with the game's font";

    // Taken after the change to Russian. Asking for the same list again must give this very chain
    // back, or labels would lay out again for nothing.
    const text::FontSet* russian = &display.Fonts();
    display.UseLanguageFonts({"/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf"});
    EXPECT_EQ(&display.Fonts(), russian) << "the same font again changes nothing";
    display.UseLanguageFonts({});
    EXPECT_EQ(display.Fonts().Count(), 2) << "back to English: no language font";
}

TEST(GameFonts, CyrillicInAJapaneseChainDrawsAtItsOwnWidthNotAFullWidthCell) {
    testing_support::TempFolder folder;
    WithGameFonts(folder);
    Display display(HeadlessDisplayOptions(folder / "content"));
    display.UseLanguageFonts({"/usr/share/fonts/truetype/motoya-l-maruberi/MTLmr3m.ttf"});
    const auto& chain = display.Fonts();
    ASSERT_EQ(chain.Count(), 3);
    // The two assertions first prove the premise: the Japanese face has the letter and gives it
    // the width of an ideographic space. FaceFor must therefore pass over face 1 because of the
    // width, not because the letter is missing.
    for (char32_t letter : {U'\u0443', U'\u0416', U'\u03B1'}) {
        ASSERT_TRUE(chain.Face(1).HasCharacter(letter));
        ASSERT_FLOAT_EQ(chain.Face(1).Advance(letter), chain.Face(1).Advance(U'\u3000'))
            << "the Japanese face draws Cyrillic and Greek in full-width cells";
        EXPECT_EQ(chain.FaceFor(letter), 2) << "a language name such as \"Русский\" is drawn by DejaVu";
    }
    // A kanji fills a whole cell too, but that is its natural width, so the rule for letters must
    // not push it on to DejaVu.
    EXPECT_EQ(chain.FaceFor(U'\u65E5'), 1) << "kanji stay with the language's face";
    EXPECT_EQ(chain.FaceFor(U'a'), 0);
}

TEST(GameFonts, CyrillicTakesTheRoundedFaceBeforeTheLastResort) {
    // Quicksand has no Cyrillic; DejaVu draws it much heavier, so "Русский" stood out among the other names.
    testing_support::TempFolder folder;
    WithGameFonts(folder);
    // This font is optional in the folder: the other tests open a display without it and get a
    // chain of two, here it makes three with Comfortaa in the middle.
    std::filesystem::copy_file("/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf",
                               folder / "content/fonts/Comfortaa-Bold.ttf");
    Display display(HeadlessDisplayOptions(folder / "content"));
    ASSERT_EQ(display.Fonts().Count(), 3);
    EXPECT_EQ(display.Fonts().FaceFor(U'\u0420'), 1) << "Comfortaa draws the Cyrillic";
    EXPECT_EQ(display.Fonts().FaceFor(U'a'), 0) << "Latin stays with Quicksand";
    // A check mark, found in neither of the first two faces, shows that the added face does not
    // cut off the last resort.
    EXPECT_EQ(display.Fonts().FaceFor(U'\u2713'), 2) << "what neither has goes on to DejaVu";
}

} // namespace
