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

/// An authored curve kept as a data asset.
struct LinearInterpolationDataHolder {
    LinearInterpolationData data;

    /// The file ConvertToJson writes, relative to the authoring folder.
    static constexpr const char* JsonPath = "Assets/$Main/UI/Data/LinerInterpolation.json";
    /// An authoring aid: writes the curve as indented JSON to JsonPath under the given folder. False when the file
    /// cannot be written.
    bool ConvertToJson(const std::string& folder = ".") const;

    RECORD(LinearInterpolationDataHolder, data)
};
