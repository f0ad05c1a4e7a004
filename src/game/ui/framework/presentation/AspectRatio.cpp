/*
 * Turns a width and height into a whole-number pair by trying multiples of their ratio, or sorts
 * the ratio into a fixed class by thresholds. The overloads all funnel into Reduce, and the float
 * versions divide the reduced pair again.
 */
#include "game/ui/framework/presentation/AspectRatio.h"

#include "base/Errors.h"
#include "engine/draw/Screen.h"

#include <cmath>

namespace {

/// The smallest multiple of the ratio that lies within half a hundredth of a whole number.
Vec2 Reduce(float ratio) {
    // For 1920 x 1080 the ratio is 1.7778; n = 1 gives 1.78 against 2, and n = 9 is the first to
    // give 16.00, so the result is {16, 9}.
    for (int n = 1;; ++n) {
        float v = ratio * static_cast<float>(n);
        double atTwoPlaces = std::nearbyint(static_cast<double>(v) * 100.0) / 100.0;
        double nearest = std::nearbyint(static_cast<double>(v));
        if (atTwoPlaces == nearest) return {static_cast<float>(atTwoPlaces), static_cast<float>(n)};
        // Ends the search for a ratio that never matches, such as NaN.
        if (n > 100000) throw ArgumentError("The aspect ratio can't be reduced", "ratio");
    }
}

float Ratio(float width, float height) {
    // Written with `!` so that a NaN height is refused too.
    if (!(height > 0)) throw ArgumentError("The height must be positive", "height");
    return width / height;
}

} // namespace

Vec2 AspectRatio::GetAspectRatio() {
    return GetAspectRatio(static_cast<int>(Screen::Width()), static_cast<int>(Screen::Height()));
}
Vec2 AspectRatio::GetAspectRatio(int width, int height) {
    return Reduce(Ratio(static_cast<float>(width), static_cast<float>(height)));
}
Vec2 AspectRatio::GetAspectRatio(Vec2 size) {
    return Reduce(Ratio(size.x, size.y));
}
Vec2 AspectRatio::GetAspectRatio(int width, int height, bool) {
    return GetAspectRatio(width, height);
}
Vec2 AspectRatio::GetAspectRatio(Vec2 size, bool) {
    return GetAspectRatio(size);
}

// The value carries the reduction's rounding: 1000 x 333 reduces to {3, 1} and gives 3.0, not
// 3.003.
float AspectRatio::GetAspectRatioAsFloat() {
    Vec2 pair = GetAspectRatio();
    return pair.x / pair.y;
}
float AspectRatio::GetAspectRatioAsFloat(int width, int height) {
    Vec2 pair = GetAspectRatio(width, height);
    return pair.x / pair.y;
}
float AspectRatio::GetAspectRatioAsFloat(Vec2 size) {
    Vec2 pair = GetAspectRatio(size);
    return pair.x / pair.y;
}
float AspectRatio::GetAspectRatioAsFloat(int width, int height, bool) {
    return GetAspectRatioAsFloat(width, height);
}
float AspectRatio::GetAspectRatioAsFloat(Vec2 size, bool) {
    return GetAspectRatioAsFloat(size);
}

Vec2 AspectRatio::GetAspectRatioByCameraAspect() {
    return ClassOfAspect(Ratio(Screen::Width(), Screen::Height()));
}

// The first threshold reached wins, so they must stay in falling order. 2340 x 1080 is 2.1667 and
// gives {39, 18}, where Reduce gives {13, 6}. Anything under 1.77, portrait included, gives {4,
// 3}.
Vec2 AspectRatio::ClassOfAspect(float aspect) {
    double wide = aspect;
    if (wide >= 2.22) return {20, 9};
    if (wide >= 2.16) return {39, 18};
    if (wide >= 2.11) return {19, 9};
    if (wide >= 2.05) return {37, 9};
    if (aspect >= 2.0f) return {18, 9};
    if (wide >= 1.77) return {16, 9};
    return {4, 3};
}
