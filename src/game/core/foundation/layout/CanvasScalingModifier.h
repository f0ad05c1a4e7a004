#pragma once
#include "engine/ui/Canvas.h"

/// Chooses how the interface and the game camera fit the screen's shape: a ratio of width to height below tabCutoff
/// is a tablet. Without a canvas scaler only the camera's shape is set.
class CanvasScalingModifier : public Component {
public:
    Ref<CanvasScaler> canvasScaler;
    float tabCutoff = 1.7f;
    float tabFactor = 0;
    float phoneFactor = 1;

protected:
    void Awake() override;

    AUTHORED(CanvasScalingModifier, canvasScaler, tabCutoff, tabFactor, phoneFactor)
};
