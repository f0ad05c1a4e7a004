/*
 * Checks the fame bar's text, ratio and fill width, computed from points, points required and the
 * two end widths.
 */
#include "game/ui/hub/FameBar.h"

#include <gtest/gtest.h>

namespace {

TEST(FameBar, FillsBetweenItsEndsAndReadsFullPastTheLastLevel) {
    // Half of the way from 20 to 220: 20 + 0.5 * 200 = 120.
    auto half = FameBar::For(15, 30, 20, 220);
    EXPECT_EQ(half.ratioText, "15/30");
    EXPECT_FLOAT_EQ(half.width, 120);
    EXPECT_TRUE(half.fillShown);

    auto over = FameBar::For(45, 30, 20, 220);
    EXPECT_FLOAT_EQ(over.ratio, 1);
    EXPECT_FLOAT_EQ(over.width, 220);

    // A negative width tells the caller to leave the foreground's size alone.
    auto empty = FameBar::For(0, 30, 20, 220);
    EXPECT_FALSE(empty.fillShown);
    EXPECT_LT(empty.width, 0) << "the foreground keeps its size";

    // Zero or less required means there is no further level.
    for (int required : {0, -1}) {
        auto full = FameBar::For(80, required, 20, 220);
        EXPECT_TRUE(full.full);
        EXPECT_FLOAT_EQ(full.width, 220);
    }
}

} // namespace
