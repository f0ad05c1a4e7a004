/*
 * Checks that a piecewise linear curve can be read from x to y and back, and that it cannot be
 * read without points.
 */
#include "game/core/foundation/layout/LinearInterpolation.h"

#include <gtest/gtest.h>

TEST(LinearInterpolation, ReadsTheCurveBothWaysAndHoldsItsEnds) {
    UI::LinearInterpolation curve(LinearInterpolationData{"gems", {{0, 0}, {10, 100}, {20, 120}}});
    struct Case {
        float x, y;
    };
    // Between 10 and 20 the slope is 2, so x 15 gives 100 + 5 × 2 = 110.
    for (auto c : {Case{-5, 0}, Case{5, 50}, Case{10, 100}, Case{15, 110}, Case{25, 120}})
        EXPECT_FLOAT_EQ(curve.GetY(c.x), c.y) << c.x;
    EXPECT_FLOAT_EQ(curve.GetX(110), 15);
    EXPECT_FLOAT_EQ(curve.GetX(-1), 0);
}

TEST(LinearInterpolation, RefusesUnequalOrEmptyLists) {
    UI::LinearInterpolation unequal({1, 2}, {1});
    EXPECT_TRUE(unequal.xValues.empty());
    EXPECT_THROW(unequal.GetY(1), InvalidOperationError);
    UI::LinearInterpolation empty({}, {});
    EXPECT_THROW(empty.GetX(0), InvalidOperationError);
}
