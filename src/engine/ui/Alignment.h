#pragma once
#include "base/Reflect.h"

/// A place in a box: labels align their text by it, layout groups their children.
enum class Alignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
ENUM_NAMES(Alignment, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter,
           LowerRight)

/// 0, 0.5 or 1: from the left for the horizontal axis, from the top for the vertical one.
inline float AlignmentFraction(Alignment a, int axis) {
    int i = static_cast<int>(a);
    return (axis == 0 ? i % 3 : i / 3) * 0.5f;
}
