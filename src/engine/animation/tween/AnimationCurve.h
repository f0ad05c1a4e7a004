#pragma once
#include "base/Containers.h"
#include "base/Reflect.h"

/// How a curve passes between its keys.
enum class CurveMode { Linear, Smooth, Step };
ENUM_NAMES(CurveMode, Linear, Smooth, Step)

/// One key of a curve. Tangents left unset (NaN) follow the curve's mode.
struct CurveKey {
    float time = 0;
    float value = 0;
    float inTangent = __builtin_nanf("");
    float outTangent = __builtin_nanf("");

    RECORD(CurveKey, time, value, inTangent, outTangent)
};

/// A keyframed curve of one value. Before the first key and after the last it holds their values;
/// an empty curve reads 0. Keys are kept sorted by time.
class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(List<CurveKey> keys, CurveMode mode = CurveMode::Linear);
    /// A curve from (0, 0) to (1, 1) with flat ends, the usual "ease in and out" shape.
    static AnimationCurve EaseInOut(float t0 = 0, float v0 = 0, float t1 = 1, float v1 = 1);

    void AddKey(float time, float value);
    float Evaluate(float time) const;
    const List<CurveKey>& Keys() const { return keys; }
    CurveMode Mode() const { return mode; }
    void SetMode(CurveMode value) { mode = value; }
    /// The time of the last key, 0 for an empty curve.
    float Duration() const;

private:
    float OutSlope(int i) const;
    float InSlope(int i) const;

    List<CurveKey> keys;
    CurveMode mode = CurveMode::Linear;
};
