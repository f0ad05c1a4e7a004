#pragma once
#include "base/Reflect.h"

/// The standard easing family. Every ease maps 0 to 0 and 1 to 1; Back and Elastic overshoot
/// in between, and Flash runs to the end and back before it stays there.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
    /// Reaches the end `overshoot` times (rounded, at least once), falling back to the start in
    /// between, each run a sine half-wave: with the default two, the end at a third, the start
    /// at two thirds and the end again at the close.
    Flash,
};
ENUM_NAMES(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InQuart,
           OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo, InCirc, OutCirc, InOutCirc,
           InElastic, OutElastic, InOutElastic, InBack, OutBack, InOutBack, InBounce, OutBounce, InOutBounce, Flash)

/// The eased progress for linear progress `t` (clamped to 0..1). `overshoot` is the Back
/// amount (1.70158 by default); Elastic uses it as its amplitude when it is 1 or more; Flash as
/// its number of runs to the end.
float Evaluate(Ease ease, float t, float overshoot = 1.70158f);
