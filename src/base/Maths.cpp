/*
 * Holds the arithmetic that needs a check or a tie rule. A singular transform, a float outside the
 * int range or a zero divisor raises an error, while Normalized and InverseLerp fall back to zero.
 * The float-to-int conversions widen to double, round there and share one range check. The
 * functions keep no state between calls.
 */
#include "base/Maths.h"

#include "base/Errors.h"

#include <charconv>
#include <climits>
#include <limits>

Vec2 Vec2::Normalized() const {
    float len = Length();
    return len > 1e-5f ? *this / len : Vec2{};
}

Color Color::FromHex(std::string_view hex) {
    if (!hex.empty() && hex[0] == '#') hex.remove_prefix(1);
    if (hex.size() != 6 && hex.size() != 8) throw FormatError("Bad colour \"" + std::string(hex) + "\"");
    float parts[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i < hex.size() / 2; ++i) {
        unsigned v = 0;
        auto [p, ec] = std::from_chars(hex.data() + 2 * i, hex.data() + 2 * i + 2, v, 16);
        // Both digits must be consumed: in "1g" parsing succeeds but stops after the 1, which only
        // the pointer check catches. With six digits the loop leaves alpha at 1.
        if (ec != std::errc() || p != hex.data() + 2 * i + 2)
            throw FormatError("Bad colour \"" + std::string(hex) + "\"");
        parts[i] = static_cast<float>(v) / 255.0f;
    }
    return {parts[0], parts[1], parts[2], parts[3]};
}

Affine2 Affine2::Inverse() const {
    float det = Determinant();
    if (det == 0 || !std::isfinite(det)) throw ArgumentError("The transform cannot be inverted");
    float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    // The translation is undone after the inverted linear part: scale 2 with tx 6 gives scale 0.5
    // with tx -3.
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

namespace {
int CheckedInt(double v, float original) {
    // The test comes before the cast, since casting an out-of-range value is undefined. Double
    // holds both int limits exactly; float would round INT_MAX up to 2147483648.
    if (!std::isfinite(v) || v < static_cast<double>(INT_MIN) || v > static_cast<double>(INT_MAX))
        throw ArgumentError("The number " + std::to_string(original) + " has no integer value");
    return static_cast<int>(v);
}
} // namespace

int RoundToInt(float f) {
    double v = f;
    double r = std::floor(v + 0.5);
    // 2.5 first becomes 3, which is odd, so it drops to 2; 3.5 becomes 4 and stays.
    if (r - v == 0.5 && std::fmod(r, 2.0) != 0) r -= 1; // a half goes to the even neighbour
    return CheckedInt(r, f);
}
int FloorToInt(float f) {
    return CheckedInt(std::floor(static_cast<double>(f)), f);
}
int CeilToInt(float f) {
    return CheckedInt(std::ceil(static_cast<double>(f)), f);
}

Color Lerp(Color a, Color b, float t) {
    t = Clamp01(t);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

float InverseLerp(float a, float b, float v) {
    return a == b ? 0.0f : Clamp01((v - a) / (b - a));
}

float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

bool Approximately(float a, float b) {
    // The tolerance grows with the larger magnitude, about 0.001 at 1000, and has a fixed floor so
    // that values near zero can still match.
    return std::fabs(b - a) <
           std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), std::numeric_limits<float>::epsilon() * 8);
}

int Divide(int a, int b) {
    if (b == 0) throw DivideByZeroError("Attempted to divide by zero.");
    // The quotient would be 2147483648, one more than an int holds.
    if (a == INT_MIN && b == -1) throw ArgumentError("Arithmetic operation resulted in an overflow.");
    return a / b;
}
std::int64_t Divide(std::int64_t a, std::int64_t b) {
    if (b == 0) throw DivideByZeroError("Attempted to divide by zero.");
    if (a == std::numeric_limits<std::int64_t>::min() && b == -1)
        throw ArgumentError("Arithmetic operation resulted in an overflow.");
    return a / b;
}
int Remainder(int a, int b) {
    if (b == 0) throw DivideByZeroError("Attempted to divide by zero.");
    // Answered without dividing, because INT_MIN % -1 is undefined although the remainder is
    // mathematically 0.
    if (b == -1) return 0;
    return a % b;
}
