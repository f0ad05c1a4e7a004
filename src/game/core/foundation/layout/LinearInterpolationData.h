#pragma once
#include "base/Containers.h"
#include "base/Reflect.h"

#include <string>

/// One point of a curve.
struct InterpolationPoint {
    float x = 0;
    float y = 0;

    RECORD(InterpolationPoint, x, y)
};

/// A named curve of points, x ascending.
struct LinearInterpolationData {
    std::string dataName;
    List<InterpolationPoint> values;

    RECORD(LinearInterpolationData, dataName, values)
};
