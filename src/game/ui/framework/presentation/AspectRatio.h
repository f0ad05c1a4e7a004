#pragma once
#include "base/Maths.h"

/// Names the shape of the screen as a small whole-number pair or as a phone class. Authored per-shape overrides
/// are matched exactly against these pairs, so the reduction and the class table are part of the data.
class AspectRatio {
public:
    /// The screen's own size.
    static Vec2 GetAspectRatio();
    static Vec2 GetAspectRatio(int width, int height);
    static Vec2 GetAspectRatio(Vec2 size);
    /// The flag only asked for diagnostics; it changes no result.
    static Vec2 GetAspectRatio(int width, int height, bool debug);
    static Vec2 GetAspectRatio(Vec2 size, bool debug);

    static float GetAspectRatioAsFloat();
    static float GetAspectRatioAsFloat(int width, int height);
    static float GetAspectRatioAsFloat(Vec2 size);
    static float GetAspectRatioAsFloat(int width, int height, bool debug);
    static float GetAspectRatioAsFloat(Vec2 size, bool debug);

    /// The phone class of the main camera's aspect.
    static Vec2 GetAspectRatioByCameraAspect();
    /// The phone class of a given aspect (width / height).
    static Vec2 ClassOfAspect(float aspect);
};
