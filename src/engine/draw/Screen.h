#pragma once
#include "base/Maths.h"

/// The size of the surface the frame is drawn on, in pixels. Screen points have their origin at the
/// lower-left corner and y up. The display sets the size each frame; tests without a window set it.
class Screen {
public:
    static float Width();
    static float Height();
    static Vec2 Size() { return {Width(), Height()}; }
    /// Throws ArgumentError for a size that is not positive.
    static void SetSize(float width, float height);
};
