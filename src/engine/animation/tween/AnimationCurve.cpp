#include "engine/animation/tween/AnimationCurve.h"

#include <cmath>

AnimationCurve::AnimationCurve(List<CurveKey> keyList, CurveMode mode) : keys(std::move(keyList)), mode(mode) {
    keys.Sort([](const CurveKey& a, const CurveKey& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    return AnimationCurve({{t0, v0, 0, 0}, {t1, v1, 0, 0}}, CurveMode::Smooth);
}

void AnimationCurve::AddKey(float time, float value) {
    int at = keys.FindIndex([time](const CurveKey& k) { return k.time > time; });
    keys.Insert(at < 0 ? keys.Count() : at, CurveKey{time, value});
}

float AnimationCurve::Duration() const {
    return keys.empty() ? 0 : keys.back().time;
}

namespace {
float Slope(const CurveKey& a, const CurveKey& b) {
    float dt = b.time - a.time;
    return dt > 0 ? (b.value - a.value) / dt : 0;
}
} // namespace

// Asked by Evaluate for a key that exists, whose neighbours each reads only where they exist: read in place.
float AnimationCurve::OutSlope(int i) const {
    const CurveKey* k = keys.data();
    if (!std::isnan(k[i].outTangent)) return k[i].outTangent;
    if (i + 1 >= keys.Count()) return 0;
    if (mode == CurveMode::Smooth && i > 0) return Slope(k[i - 1], k[i + 1]);
    return mode == CurveMode::Smooth ? 0 : Slope(k[i], k[i + 1]);
}

float AnimationCurve::InSlope(int i) const {
    const CurveKey* k = keys.data();
    if (!std::isnan(k[i].inTangent)) return k[i].inTangent;
    if (i == 0) return 0;
    if (mode == CurveMode::Smooth && i + 1 < keys.Count()) return Slope(k[i - 1], k[i + 1]);
    return mode == CurveMode::Smooth ? 0 : Slope(k[i - 1], k[i]);
}

float AnimationCurve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // Asked for every particle at every drawing: the keys are read in place. Past the first key and before the
    // last, a later key exists unless the time is NaN, which the checked read below refuses as it always has.
    const CurveKey* k = keys.data();
    const auto n = static_cast<int>(keys.size());
    int i = 1;
    while (i < n && !(k[i].time > time))
        ++i;
    if (i == n) return keys[-2].value;
    --i;
    const CurveKey& a = k[i];
    const CurveKey& b = k[i + 1];
    float dt = b.time - a.time;
    if (mode == CurveMode::Step || dt <= 0) return a.value;
    float t = (time - a.time) / dt;
    float m0 = OutSlope(i) * dt, m1 = InSlope(i + 1) * dt;
    float t2 = t * t, t3 = t2 * t;
    return (2 * t3 - 3 * t2 + 1) * a.value + (t3 - 2 * t2 + t) * m0 + (-2 * t3 + 3 * t2) * b.value + (t3 - t2) * m1;
}
