#pragma once
#include "base/Containers.h"
#include "game/core/foundation/layout/LinearInterpolationData.h"

namespace UI {

/// A piecewise linear curve over authored points, read in both directions: the currency conversions.
class LinearInterpolation {
public:
    List<float> xValues;
    List<float> yValues;

    /// Lists of different or zero length are refused with a console error and leave the curve without points.
    LinearInterpolation(const List<float>& x, const List<float>& y);
    explicit LinearInterpolation(const LinearInterpolationData& data);

    /// The first or last y outside the ends; InvalidOperationError when there are no points or no segment holds x
    /// (a value that is not a number).
    float GetY(float x) const;
    /// The same with the roles of the lists swapped.
    float GetX(float y) const;

private:
    static float Interpolate(const List<float>& from, const List<float>& to, float value);
};

} // namespace UI
