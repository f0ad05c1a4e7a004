/*
 * Compares position and size number by number, a difference equal to the tolerance still passing,
 * and returns a gtest result that prints both rectangles on failure. A NaN fails, since no
 * comparison with it holds.
 */
#include "engine/ui/UiFixture.h"

#include <cmath>

::testing::AssertionResult RectNear(const Rect& got, const Rect& want, float tolerance) {
    if (std::fabs(got.x - want.x) <= tolerance && std::fabs(got.y - want.y) <= tolerance &&
        std::fabs(got.width - want.width) <= tolerance && std::fabs(got.height - want.height) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "rect (" << got.x << ", " << got.y << ", " << got.width << " x "
                                         << got.height << ") is not (" << want.x << ", " << want.y << ", " << want.width
                                         << " x " << want.height << ")";
}
