#include "game/core/foundation/layout/CanvasScalingModifier.h"

#include "base/Maths.h"
#include "engine/draw/Screen.h"

REGISTER(CanvasScalingModifier)

void CanvasScalingModifier::Awake() {
    float ratio = Screen::Width() / Screen::Height();
    bool tablet = ratio < tabCutoff;
    canvasScaler->matchWidthOrHeight = tablet ? tabFactor : phoneFactor;
    // TODO(camera): CameraController.SetCameraSettings(tablet, ratio) once the restaurant camera exists.
}
