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

float AnimationCurve::OutSlope(int i) const {
    if (!std::isnan(keys[i].outTangent)) return keys[i].outTangent;
    if (i + 1 >= keys.Count()) return 0;
    if (mode == CurveMode::Smooth && i > 0) return Slope(keys[i - 1], keys[i + 1]);
    return mode == CurveMode::Smooth ? 0 : Slope(keys[i], keys[i + 1]);
}

float AnimationCurve::InSlope(int i) const {
    if (!std::isnan(keys[i].inTangent)) return keys[i].inTangent;
    if (i == 0) return 0;
    if (mode == CurveMode::Smooth && i + 1 < keys.Count()) return Slope(keys[i - 1], keys[i + 1]);
    return mode == CurveMode::Smooth ? 0 : Slope(keys[i - 1], keys[i]);
}

float AnimationCurve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    int i = keys.FindIndex([time](const CurveKey& k) { return k.time > time; }) - 1;
    const CurveKey& a = keys[i];
    const CurveKey& b = keys[i + 1];
    float dt = b.time - a.time;
    if (mode == CurveMode::Step || dt <= 0) return a.value;
    float t = (time - a.time) / dt;
    float m0 = OutSlope(i) * dt, m1 = InSlope(i + 1) * dt;
    float t2 = t * t, t3 = t2 * t;
    return (2 * t3 - 3 * t2 + 1) * a.value + (t3 - 2 * t2 + t) * m0 + (-2 * t3 + 3 * t2) * b.value + (t3 - t2) * m1;
}
