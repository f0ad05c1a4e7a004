#pragma once
#include "base/Event.h"
#include "engine/scene/Object.h"
#include "game/ui/framework/presentation/camera/CameraSettings.h"

#include <functional>

class Camera;
namespace Kelvane::ScreenFlow {
class ScreenFlow;
}

/// Drives the orthographic camera of the restaurant or the world map: pans under the finger within the limits
/// of the setting in force, glides to presets with their zoom, and reports each move and zoom through callbacks
/// that all run when the latest move or zoom ends. A move ends near its target without snapping; a zoom ends
/// exactly on it.
class CameraController : public Component {
public:
    using Callback = std::function<void()>;

    static bool isTab;
    static float ratio;
    /// The device shape for every camera started later.
    static void SetCameraSettings(bool tab, float camRatio);

    void EnableCameraInput() { inputEnabled = true; }
    void DisableCameraInput() { inputEnabled = false; }
    void EnableCameraInputAndSetPostion();
    void CameraRestPosition(Callback moveCallback, Callback zoomCallback);
    void BackToResturant(Callback callback);
    void MoveToInitialRestraunt(Callback moveCallback);
    void MoveToKitchen(Callback moveCallback);
    void MoveToFloorTile(Callback moveCallback);
    void MoveToTable(Callback moveCallback);
    void MoveToCeilingLamp(Callback moveCallback);
    void MoveToCurtain(Callback moveCallback);
    void MoveToWallPaint(Callback moveCallback);
    void MoveToPoster(Callback moveCallback);
    void MoveTo(Vec3 target, Callback moveCallback);
    void MoveToDirection(Vec3 target, float panningSpeed, Callback moveCallback);
    void OnPanSpeedChanged(float value) { currentSelectedSetting.PanSpeed = value; }
    void StartCamera(Vec3 position, float zoom);
    void StopCamera();
    void ResetCamera();
    RoutineHandle SetTargetAndStartCameraMove(Vec3 target, Callback callback);
    RoutineHandle SetTargetAndStartCameraZoom(float target, Callback callback);
    Vec3 SetCameraPositionToCuisine(int cuisine) const;
    Vec3 SetCameraPositionToRightBusStation() const;
    Vec3 SetCameraPositionToLeftBusStation() const;
    /// Whether the pointer that pans is over the interface.
    bool IsMouseOverUI() const;

    Ref<Camera> cameraComponent;
    Vec3 startTouchPosition;
    int panFingerId = 0;
    bool isWorld = false;
    AspectList settings;
    AspectSettings currentSelectedSetting;
    RoutineHandle cameraMoveRoutine;
    RoutineHandle cameraZoomRoutine;
    List<Callback> cameraMoveCallback;
    List<Callback> cameraZoomCallback;
    bool inputEnabled = true;
    int lastWorld = 0;
    int touchThreshold = 0;
    bool touchstartedOnUI = false;
    std::string chosenID;
    float startTime = 0;

protected:
    void Start() override;
    void Update() override;

private:
    Routine MoveRoutine(Vec3 target, Callback callback);
    Routine ZoomRoutine(float target, Callback callback);
    void MoveToPreset(const CamPosition& position, float zoom, Callback moveCallback);
    /// The decor spots keep the restaurant zoom.
    void MoveToSpot(const CamPosition& spot, Callback moveCallback);
    void HandleTouch();
    void HandleMouse();
    void Pan(Vec3 delta, bool drag, Vec2 panningTouch);
    void ChooseSetting();
    Vec3 WorldTarget();
    static void RunAll(List<Callback>& callbacks);

    Ref<Kelvane::ScreenFlow::ScreenFlow> screenFlow;

    AUTHORED(CameraController, isWorld, settings)
};

/// Sets the main camera's size for the scenes that show a fixed view.
class PositionCamera : public Component {
protected:
    void Start() override;
    AUTHORED(PositionCamera)
};
