/*
 * Reads a curve in both directions with one search: GetY passes the lists as they are, GetX passes
 * them swapped. The search expects its first list to ascend, so GetX needs ascending y values as
 * well as the ascending x values GetY needs. The data holder writes its authored points out as
 * JSON.
 */
#include "game/core/foundation/layout/LinearInterpolation.h"

#include "base/Json.h"
#include "game/core/foundation/logging/Console.h"

#include <filesystem>
#include <fstream>

namespace UI {

LinearInterpolation::LinearInterpolation(const List<float>& x, const List<float>& y) {
    if (x.size() != y.size()) {
        ConsoleError("x and y list length must be same");
        return;
    }
    if (x.empty()) {
        ConsoleError("x and y list length must be greater than 0");
        return;
    }
    xValues = x;
    yValues = y;
}

LinearInterpolation::LinearInterpolation(const LinearInterpolationData& data) {
    for (const auto& point : data.values) {
        xValues.push_back(point.x);
        yValues.push_back(point.y);
    }
}

// Finds the first segment that holds the value and interpolates within it. For points (0, 0), (10,
// 100) and (20, 400), the value 15 falls in the second segment: 100 + 5 * (300 / 10) = 250.
float LinearInterpolation::Interpolate(const List<float>& from, const List<float>& to, float value) {
    if (from.empty()) throw InvalidOperationError("The curve has no points");
    if (value <= from.front()) return to.front();
    if (value >= from.back()) return to.back();
    for (std::size_t i = 0; i + 1 < from.size(); ++i) {
        // Returning on an exact match gives the first of several equal points its own result, and
        // a segment of zero width is never divided by.
        if (value == from[i]) return to[i];
        if (value < from[i + 1]) return to[i] + (value - from[i]) * ((to[i + 1] - to[i]) / (from[i + 1] - from[i]));
    }
    throw InvalidOperationError("No segment of the curve holds the value");
}

float LinearInterpolation::GetY(float x) const {
    return Interpolate(xValues, yValues, x);
}

float LinearInterpolation::GetX(float y) const {
    return Interpolate(yValues, xValues, y);
}

} // namespace UI

bool LinearInterpolationDataHolder::ConvertToJson(const std::string& folder) const {
    std::error_code error;
    auto path = std::filesystem::path(folder) / JsonPath;
    // The error is not looked at here: if the folder is missing, opening the file fails and the
    // method returns false.
    std::filesystem::create_directories(path.parent_path(), error);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out << WriteJson(ToJsonValue(data), 4);
    return static_cast<bool>(out);
}
