/*
 * Once, on waking, sorts the screen into tablet or phone by its ratio of width to height and
 * passes the result to the camera and the canvas scaler.
 */
#include "game/core/foundation/layout/CanvasScalingModifier.h"

#include "base/Maths.h"
#include "engine/draw/Screen.h"
#include "game/ui/framework/presentation/camera/CameraController.h"

REGISTER(CanvasScalingModifier)

void CanvasScalingModifier::Awake() {
    float ratio = Screen::Width() / Screen::Height();
    // With the default cutoff of 1.7, a ratio of 1.33 is a tablet and 1.78 a phone.
    bool tablet = ratio < tabCutoff;
    CameraController::SetCameraSettings(tablet, ratio);
    if (canvasScaler) canvasScaler->matchWidthOrHeight = tablet ? tabFactor : phoneFactor;
}
