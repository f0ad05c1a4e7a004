#pragma once
#include "base/Containers.h"
#include "base/Json.h"
#include "engine/animation/tween/AnimationCurve.h"

#include <string>
#include <string_view>

/// One animated number of an object in the animator's subtree.
struct ClipCurve {
    std::string path;      ///< Below the animator's object ("" is the object itself; "A/B").
    std::string component; ///< A registered component type; empty for the transform and `active`.
    std::string property;  ///< "localPosition.x", "localScale.y", "localRotation", "active", "color.a", "alpha"...
    AnimationCurve curve;
};

/// A text property (a sprite name) that switches at key times.
struct ClipSwap {
    std::string path;
    std::string component;
    std::string property;
    List<std::pair<float, std::string>> keys;
};

/// A call of a component operation by name when the clip passes `time`.
struct ClipEvent {
    float time = 0;
    std::string function;
    JsonValue arg;
};

/// A clip of an animator: curves, swaps and events over `length` seconds.
struct AnimationClip {
    std::string name;
    float length = 0;
    bool loop = false;
    List<ClipCurve> curves;
    List<ClipSwap> swaps;
    List<ClipEvent> events;

    /// Reads the clip format of docs/animation.md; FormatError naming `source` on a mistake.
    static AnimationClip FromJson(const JsonValue& json, std::string_view source);
};
