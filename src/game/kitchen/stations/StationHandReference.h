#pragma once
#include "base/Containers.h"
#include "base/Maths.h"
#include "base/Reflect.h"
#include "engine/scene/Object.h"

/// Where a tutorial hand points at this object: an offset (with overrides per screen aspect ratio), mirroring and
/// a turn; the hand is mirrored once more near the right edge of a narrow screen.
class StationHandReference : public Component {
public:
    struct AspectRatioSpecific {
        /// The ratio as width and height terms, such as (16, 9).
        Vec2 aspectRatio;
        Vec2 offset;
        /// Both terms equal those of the screen's ratio in lowest terms.
        bool CompareAspectRatio() const;
        RECORD(AspectRatioSpecific, aspectRatio, offset)
    };

    List<AspectRatioSpecific> aspectRatioSpecific;
    Vec2 offset;
    bool flipHorizontally = false;
    bool flipVertically = false;
    float angleOfRotationYAxis = 0;
    float x = 1;
    float y = 1;

    Vec2 GetHandOffset();
    void FlipHandXY(const Ref<Object>& hand);
    void HandFlipForSpecificScreenSize(const Ref<Object>& hand);
    void RotateAroundYAxis(const Ref<Object>& hand);
    static void ScaleChange(const Ref<Object>& target, float sx, float sy, float sz);
    /// The screen's aspect ratio in lowest terms, such as (16, 9) for 1920 × 1080.
    static Vec2 ScreenAspectRatio();

    AUTHORED(StationHandReference, aspectRatioSpecific, offset, flipHorizontally, flipVertically, angleOfRotationYAxis)
};
