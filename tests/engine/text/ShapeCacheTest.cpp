/*
 * Checks the cache that keeps shaped texts for one font chain at a time. The tests compare the
 * results themselves, so equal means the very shape kept, not one that merely looks the same. A
 * shape is dropped when the cache is full, when the chain gains a face or when another chain asks.
 */
#include "engine/text/ShapeCache.h"
#include "engine/text/FontSet.h"
#include "engine/text/TextLayout.h"

#include <gtest/gtest.h>

namespace {

constexpr const char* Quicksand = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf";
constexpr const char* DejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// The box is a million units wide, so nothing wraps and the extent is the text's natural width.
float Width(const text::ShapedText& shaped) {
    text::LayoutOptions options;
    options.rect = {0, 0, 1e6f, 1e6f};
    options.fontSize = 32;
    return text::TextLayout::Build(shaped, options).extent.x;
}

TEST(ShapeCache, ATextAskedForAgainIsTheShapeKeptAndTheLeastRecentGoesFirst) {
    text::FontSet fonts;
    fonts.Add(Quicksand);
    text::ShapeCache cache(2);
    auto yum = cache.Shape("Yum!", fonts);
    EXPECT_EQ(cache.Shape("Yum!", fonts), yum);
    auto clock = cache.Shape("5:16", fonts);
    EXPECT_NE(clock, yum);
    EXPECT_EQ(cache.Shape("Yum!", fonts), yum) << "asked for again, it is the most recent";
    // With room for two, this third text pushes out 5:16, since Yum! was asked for after it.
    cache.Shape("5:15", fonts);
    EXPECT_EQ(cache.Count(), 2u);
    // Asked before 5:16, because shaping that one again needs a place and pushes another text out.
    EXPECT_EQ(cache.Shape("Yum!", fonts), yum);
    EXPECT_NE(cache.Shape("5:16", fonts), clock) << "the least recently asked for went";
}

TEST(ShapeCache, AnotherChainOrAFaceAddedShapesTheTextAgainWithTheFontsAsTheyStand) {
    text::FontSet english;
    english.Add(Quicksand);
    text::ShapeCache cache;
    // Quicksand has no Cyrillic: the face added draws it, and the text measures otherwise.
    const std::string text = "Жук";
    auto before = cache.Shape(text, english);
    english.Add(DejaVu);
    auto after = cache.Shape(text, english);
    EXPECT_NE(after, before);
    EXPECT_NE(Width(*after), Width(*before));

    // As many faces as the first chain: only which chain it is tells them apart.
    text::FontSet other;
    other.Add(DejaVu);
    other.Add(Quicksand);
    auto shaped = cache.Shape(text, other);
    EXPECT_EQ(&shaped->Fonts(), &other) << "a shape refers to the chain it was made with";
    EXPECT_EQ(cache.Count(), 1u) << "the other chain's shapes went";
}

} // namespace
