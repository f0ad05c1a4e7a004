#include "engine/animation/tween/Ease.h"

#include "base/Maths.h"

#include <algorithm>
#include <cmath>

namespace {
float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float OutElastic(float t) {
    if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
    return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * (2 * Pi / 3)) + 1;
}

float InOut(float (*in)(float), float t) {
    return t < 0.5f ? in(t * 2) / 2 : 1 - in((1 - t) * 2) / 2;
}

float Power(float t, int n) {
    float r = 1;
    for (int i = 0; i < n; ++i)
        r *= t;
    return r;
}
} // namespace

float Evaluate(Ease ease, float t, float overshoot) {
    t = Clamp01(t);
    const float s = overshoot;
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1 - std::cos(t * Pi / 2);
    case Ease::OutSine: return std::sin(t * Pi / 2);
    case Ease::InOutSine: return -(std::cos(Pi * t) - 1) / 2;
    case Ease::InQuad: return Power(t, 2);
    case Ease::OutQuad: return 1 - Power(1 - t, 2);
    case Ease::InOutQuad: return t < 0.5f ? 2 * Power(t, 2) : 1 - Power(2 - 2 * t, 2) / 2;
    case Ease::InCubic: return Power(t, 3);
    case Ease::OutCubic: return 1 - Power(1 - t, 3);
    case Ease::InOutCubic: return t < 0.5f ? 4 * Power(t, 3) : 1 - Power(2 - 2 * t, 3) / 2;
    case Ease::InQuart: return Power(t, 4);
    case Ease::OutQuart: return 1 - Power(1 - t, 4);
    case Ease::InOutQuart: return t < 0.5f ? 8 * Power(t, 4) : 1 - Power(2 - 2 * t, 4) / 2;
    case Ease::InQuint: return Power(t, 5);
    case Ease::OutQuint: return 1 - Power(1 - t, 5);
    case Ease::InOutQuint: return t < 0.5f ? 16 * Power(t, 5) : 1 - Power(2 - 2 * t, 5) / 2;
    case Ease::InExpo: return t <= 0 ? 0 : std::pow(2.0f, 10 * t - 10);
    case Ease::OutExpo: return t >= 1 ? 1 : 1 - std::pow(2.0f, -10 * t);
    case Ease::InOutExpo:
        if (t <= 0 || t >= 1) return t;
        return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
    case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
    case Ease::OutCirc: return std::sqrt(1 - Power(t - 1, 2));
    case Ease::InOutCirc: return InOut([](float x) { return 1 - std::sqrt(1 - x * x); }, t);
    case Ease::InElastic: return 1 - OutElastic(1 - t);
    case Ease::OutElastic: return OutElastic(t);
    case Ease::InOutElastic: return InOut([](float x) { return 1 - OutElastic(1 - x); }, t);
    case Ease::InBack: return (s + 1) * Power(t, 3) - s * t * t;
    case Ease::OutBack: return 1 + (s + 1) * Power(t - 1, 3) + s * Power(t - 1, 2);
    case Ease::InOutBack: {
        float s2 = s * 1.525f;
        return t < 0.5f ? (Power(2 * t, 2) * ((s2 + 1) * 2 * t - s2)) / 2
                        : (Power(2 * t - 2, 2) * ((s2 + 1) * (t * 2 - 2) + s2) + 2) / 2;
    }
    case Ease::InBounce: return 1 - OutBounce(1 - t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce: return InOut([](float x) { return 1 - OutBounce(1 - x); }, t);
    case Ease::Flash: {
        // An odd number of half-waves, so that the curve closes at the end.
        const float runs = std::max(1.0f, std::round(s));
        if (t >= 1) return 1;
        return (1 - std::cos(Pi * (2 * runs - 1) * t)) / 2;
    }
    }
    return t;
}
