/*
 * Moves and zooms the camera of the restaurant and world map scenes, and pans it by touch or
 * mouse. Start picks a setting by screen ratio and current place, then sends the camera to its
 * first position. Moves and zooms run in two routines, one of each at a time: a new one replaces
 * the old, while callbacks already queued wait for the next arrival. Update turns input into moves
 * once input is enabled and no screen switch is pending.
 */
#include "game/ui/framework/presentation/camera/CameraController.h"
#include "game/events/EventManager.h"
#include "game/tutorials/ui/UITutorialManager.h"

#include "engine/core/Time.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Screen.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/foundation/widgets/TarvoStandaloneInputModule.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/persistence/ProgressionHandler.h"
#include "game/ui/framework/links/GameLink.h"
#include "game/ui/framework/screenflow/ScreenFlow.h"

#include <algorithm>
#include <utility>

REGISTER(CameraController)
REGISTER(PositionCamera)

bool CameraController::isTab = false;
float CameraController::ratio = 0;

namespace {
constexpr float arrivedDistance = 0.1f;
constexpr float quickReleaseSeconds = 0.25f;
constexpr float fixedViewSize = 12;
} // namespace

// Both values are static, and isTab is read when a setting is chosen, so this must run before
// Start; a later call does not by itself change the setting in use.
void CameraController::SetCameraSettings(bool tab, float camRatio) {
    isTab = tab;
    ratio = camRatio;
}

void CameraController::RunAll(List<Callback>& callbacks) {
    // The list is emptied before anything runs: a callback that starts another move adds to the
    // fresh list, which leaves this loop undisturbed and keeps the new callback for its own
    // arrival.
    auto due = std::exchange(callbacks, {});
    for (auto& callback : due)
        if (callback) callback();
}

void CameraController::Start() {
    QelDebug::Log(object().Name());
    if (DataProvider::instance) lastWorld = DataProvider::instance->lastEnteredWorldNumber();
    if (auto game = GameLink::instance) game->SetCameraController(Ref<CameraController>(this));
    // The rest position and zoom below come from the chosen setting, so this comes first.
    ChooseSetting();
    cameraComponent = GetComponent<Camera>();
    const auto& rest = currentSelectedSetting.restrauntInitial;
    if (!isWorld)
        StartCamera(currentSelectedSetting.GetClampedPosition(rest), rest.zoomFactor);
    else
        StartCamera(WorldTarget(), rest.zoomFactor);
}

// An event's id takes precedence over the world or cuisine id. With neither an event nor a
// DataProvider, chosenID keeps the value it had.
void CameraController::ChooseSetting() {
    if (EventManager::IsInsideEvent()) {
        chosenID = EventManager::CurrentEvent;
    } else if (auto data = DataProvider::instance) {
        chosenID = isWorld ? data->GetWorldID(data->worldNumber())
                           : data->ConvertCuisineNumberToCuisineID(data->worldNumber(), data->cuisineNumber());
    }
    currentSelectedSetting =
        settings.GetSettingFor(isWorld, isTab ? RatioSetting::S4_3 : RatioSetting::S20_9, chosenID);
}

Vec3 CameraController::WorldTarget() {
    auto data = DataProvider::instance;
    if (!data) return transform().localPosition;
    // With world 2 as both last and current, the view goes to the current cuisine. Entering 2
    // after 3 gives the right bus station, and entering 3 after 2 falls through to the furthest
    // cuisine reached.
    if (lastWorld == data->worldNumber()) return SetCameraPositionToCuisine(data->cuisineNumber());
    if (lastWorld > data->worldNumber()) return SetCameraPositionToRightBusStation();
    return SetCameraPositionToCuisine(data->GetProgressionHandler()->GetMaxReachedProgressCuisine().cuisine);
}

// Cuisines count from 0 and the preset names from 1, so cuisine 2 uses CamPosForCuisine3. A number
// outside 0 to 3 leaves the camera where it is.
Vec3 CameraController::SetCameraPositionToCuisine(int cuisine) const {
    const auto& world = currentSelectedSetting.CameraPositionForCuisines;
    switch (cuisine) {
    case 0: return world.CamPosForCuisine1;
    case 1: return world.CamPosForCuisine2;
    case 2: return world.CamPosForCuisine3;
    case 3: return world.CamPosForCuisine4;
    default: return transform().localPosition;
    }
}

Vec3 CameraController::SetCameraPositionToRightBusStation() const {
    return currentSelectedSetting.CameraPositionForCuisines.camPosForRightBusStation;
}

Vec3 CameraController::SetCameraPositionToLeftBusStation() const {
    return currentSelectedSetting.CameraPositionForCuisines.camPosForLeftBusStation;
}

// Places the camera at rest at once and eases on from there. In a restaurant the target is the
// rest position itself, so the move has nothing left to do; on the world map the camera glides to
// the chosen spot.
void CameraController::StartCamera(Vec3 position, float zoom) {
    const auto& rest = currentSelectedSetting.restrauntInitial;
    transform().localPosition = currentSelectedSetting.GetClampedPosition(rest);
    // A scene without a setting for the chosen key gets one with no zoom; its camera keeps its own size.
    if (cameraComponent && rest.zoomFactor > 0) cameraComponent->orthographicSize = rest.zoomFactor;
    SetTargetAndStartCameraMove(position, {});
    if (zoom > 0) SetTargetAndStartCameraZoom(zoom, {});
}

// Callbacks already queued are not cleared; they run when a later move or zoom arrives.
void CameraController::StopCamera() {
    StopRoutine(cameraMoveRoutine);
    StopRoutine(cameraZoomRoutine);
}

void CameraController::ResetCamera() {
    StopCamera();
    const auto& rest = currentSelectedSetting.restrauntInitial;
    SetTargetAndStartCameraMove(currentSelectedSetting.GetClampedPosition(rest), {});
    SetTargetAndStartCameraZoom(rest.zoomFactor, {});
}

RoutineHandle CameraController::SetTargetAndStartCameraMove(Vec3 target, Callback callback) {
    StopRoutine(cameraMoveRoutine);
    cameraMoveRoutine = StartRoutine(MoveRoutine(target, std::move(callback)));
    return cameraMoveRoutine;
}

RoutineHandle CameraController::SetTargetAndStartCameraZoom(float target, Callback callback) {
    StopRoutine(cameraZoomRoutine);
    cameraZoomRoutine = StartRoutine(ZoomRoutine(target, std::move(callback)));
    return cameraZoomRoutine;
}

Routine CameraController::MoveRoutine(Vec3 target, Callback callback) {
    cameraMoveCallback.Add(std::move(callback));
    for (;;) {
        Vec3& p = transform().localPosition;
        // Arrival is judged on x and y; the routine never changes z.
        if (std::abs(p.x - target.x) <= arrivedDistance && std::abs(p.y - target.y) <= arrivedDistance) {
            RunAll(cameraMoveCallback);
            co_return;
        }
        // With a 0.02 s frame and a moveLerpTime of 5 the step is 0.1, so a camera 10 units away
        // moves 1. The limit of 1 keeps a long frame from overshooting.
        float step = Clamp01(Time::DeltaTime() * currentSelectedSetting.moveLerpTime);
        p.x += (target.x - p.x) * step;
        p.y += (target.y - p.y) * step;
        p.x = currentSelectedSetting.ClampX(p.x);
        Vec3 d = target - p;
        // The squared distance is compared, so callbacks can run from about 0.32 units away,
        // before the move ends: 0.3 on x alone gives 0.09. The camera goes on easing, and the
        // arrival test above later runs whatever was queued since.
        if (d.x * d.x + d.y * d.y + d.z * d.z < arrivedDistance) RunAll(cameraMoveCallback);
        co_await WaitFrame();
    }
}

Routine CameraController::ZoomRoutine(float target, Callback callback) {
    cameraZoomCallback.Add(std::move(callback));
    for (;;) {
        if (!cameraComponent) co_return;
        float& size = cameraComponent->orthographicSize;
        // A preset without a zoom (0, or not a number) keeps the size the camera has: a camera needs a positive one.
        if (!(target > 0)) {
            RunAll(cameraZoomCallback);
            co_return;
        }
        if (std::abs(size - target) <= arrivedDistance) {
            // Easing just creeps nearer, so the last 0.1 is closed in one go.
            size = target;
            RunAll(cameraZoomCallback);
            co_return;
        }
        size = Lerp(size, target, Clamp01(Time::DeltaTime() * currentSelectedSetting.zoomLerptime));
        if (std::abs(size - target) < arrivedDistance) RunAll(cameraZoomCallback);
        co_await WaitFrame();
    }
}

void CameraController::EnableCameraInputAndSetPostion() {
    inputEnabled = true;
    CameraRestPosition({}, {});
}

// Restores height and zoom but keeps the current x, so the view does not slide sideways. On the
// world map it returns without running either callback.
void CameraController::CameraRestPosition(Callback moveCallback, Callback zoomCallback) {
    if (isWorld) return;
    const auto& rest = currentSelectedSetting.restrauntInitial;
    Vec3 clamped = currentSelectedSetting.GetClampedPosition(rest);
    Vec3 here = transform().localPosition;
    SetTargetAndStartCameraMove({here.x, clamped.y, here.z}, std::move(moveCallback));
    SetTargetAndStartCameraZoom(rest.zoomFactor, std::move(zoomCallback));
}

void CameraController::BackToResturant(Callback callback) {
    // The world map has no restaurant to go back to: whoever waits for the move goes on at once.
    if (isWorld) {
        if (callback) callback();
        return;
    }
    Ref<CameraController> self(this);
    // The stages follow one another: height and zoom go to rest, the zoom is requested once more,
    // and then the sideways move begins. The caller's callback is handed on to that last move and
    // runs on its arrival.
    CameraRestPosition({}, [self, callback] {
        if (!self) return;
        self->SetTargetAndStartCameraZoom(self->currentSelectedSetting.restrauntInitial.zoomFactor, [self, callback] {
            if (self) self->MoveToInitialRestraunt(callback);
        });
    });
}

void CameraController::MoveToPreset(const CamPosition& position, float zoom, Callback moveCallback) {
    SetTargetAndStartCameraMove(currentSelectedSetting.GetClampedPosition(position), std::move(moveCallback));
    SetTargetAndStartCameraZoom(zoom, {});
}

// Spots are shown at the rest zoom, whatever zoom they carry themselves; MoveToKitchen passes its
// own instead.
void CameraController::MoveToSpot(const CamPosition& spot, Callback moveCallback) {
    MoveToPreset(spot, currentSelectedSetting.restrauntInitial.zoomFactor, std::move(moveCallback));
}

void CameraController::MoveToInitialRestraunt(Callback c) {
    MoveToPreset(currentSelectedSetting.restrauntInitial, currentSelectedSetting.restrauntInitial.zoomFactor,
                 std::move(c));
}
void CameraController::MoveToKitchen(Callback c) {
    MoveToPreset(currentSelectedSetting.kitchenInitial, currentSelectedSetting.kitchenInitial.zoomFactor, std::move(c));
}
void CameraController::MoveToFloorTile(Callback c) {
    MoveToSpot(currentSelectedSetting.floorInitial, std::move(c));
}
void CameraController::MoveToTable(Callback c) {
    MoveToSpot(currentSelectedSetting.tableInitial, std::move(c));
}
void CameraController::MoveToCeilingLamp(Callback c) {
    MoveToSpot(currentSelectedSetting.ceilingInitial, std::move(c));
}
void CameraController::MoveToCurtain(Callback c) {
    MoveToSpot(currentSelectedSetting.curtainInitial, std::move(c));
}
void CameraController::MoveToWallPaint(Callback c) {
    MoveToSpot(currentSelectedSetting.wallPaintInitial, std::move(c));
}
void CameraController::MoveToPoster(Callback c) {
    MoveToSpot(currentSelectedSetting.posterInitial, std::move(c));
}

// Slides sideways: y and z stay as they are, and x is clamped before the move starts.
void CameraController::MoveTo(Vec3 target, Callback moveCallback) {
    const auto& s = currentSelectedSetting;
    Vec3 here = transform().localPosition;
    float x = s.ClampX(target.x, 1);
    SetTargetAndStartCameraMove({x, here.y, here.z}, std::move(moveCallback));
}

void CameraController::MoveToDirection(Vec3 target, float panningSpeed, Callback moveCallback) {
    auto& s = currentSelectedSetting;
    // The speed is written into the setting in use, so it also governs the moves after this one.
    s.moveLerpTime = panningSpeed;
    float x = s.ClampX(target.x, 1);
    SetTargetAndStartCameraMove({x, target.y, transform().localPosition.z}, std::move(moveCallback));
}

bool CameraController::IsMouseOverUI() const {
    auto under = Tarvo::TarvoStandaloneInputModule::SceneObjectUnderPointer(Input::TouchCount() > 0 ? panFingerId : -1);
    if (!under) return false;
    // An object counts as interface when its root carries a Canvas; other scene objects do not
    // block panning.
    return static_cast<bool>(under->Root()->GetComponent<Canvas>());
}

void CameraController::Update() {
    if (!inputEnabled) return;
    if (!screenFlow) screenFlow = FindObjectOfType<Kelvane::ScreenFlow::ScreenFlow>();
    if (screenFlow && screenFlow->isSwitchPending()) return;
    if (Input::TouchCount() > 0)
        HandleTouch();
    else if (Input::GetMouseButton(0))
        HandleMouse();
}

void CameraController::HandleTouch() {
    Touch touch = Input::GetTouch(0);
    Vec3 at{touch.position.x, touch.position.y, 0};
    switch (touch.phase) {
    case TouchPhase::Began:
        // The finger is taken first, so that the interface test looks under this touch and not the last one.
        panFingerId = touch.fingerId;
        touchstartedOnUI = IsMouseOverUI();
        startTime = Time::GameTime();
        startTouchPosition = at;
        touchThreshold = 0;
        break;
    case TouchPhase::Moved:
        if (touch.fingerId != panFingerId || touchstartedOnUI) break;
        Pan(startTouchPosition - at, true, touch.position);
        ++touchThreshold;
        break;
    case TouchPhase::Ended:
        if (touch.fingerId != panFingerId) break;
        // A quick release still pans by the distance not yet used. Dragging moves the start point
        // along, so that distance runs from the last handled move, or from the first contact when
        // there was none.
        if (!touchstartedOnUI && Time::GameTime() - startTime < quickReleaseSeconds)
            Pan(startTouchPosition - at, false, touch.position);
        touchstartedOnUI = false;
        break;
    default: break;
    }
    auto tours = UITutorialManager::instance.TryGet();
    if (tours && tours->cameraMoveInProgressForTutorial && touch.phase == TouchPhase::Began) {
        // The old speed is kept on the tutorial manager before it is overwritten. At 100, a frame
        // of 0.01 s or longer gives a full step of 1, so a move covers its whole distance in one
        // frame.
        tours->originalCameraMoveLerpTime = currentSelectedSetting.moveLerpTime;
        currentSelectedSetting.moveLerpTime = 100;
    }
}

void CameraController::HandleMouse() {
    Vec2 mouse = Input::MousePosition();
    if (Input::GetMouseButtonDown(0)) {
        touchstartedOnUI = IsMouseOverUI();
        startTouchPosition = {mouse.x, mouse.y, 0};
    }
    // The start point stays where the button went down, so holding the mouse away from it keeps
    // the camera moving.
    if (!touchstartedOnUI) Pan(startTouchPosition - Vec3{mouse.x, mouse.y, 0}, false, mouse);
}

void CameraController::Pan(Vec3 delta, bool drag, Vec2 panningTouch) {
    // The distance is start minus current, so dragging left moves the camera right. Dragging 100
    // pixels left on a screen 1000 wide gives 0.1; with a PanSpeed of 20 the target lies 2 units
    // to the right of an unrotated, unscaled camera.
    Vec2 viewport{delta.x / Screen::Width(), delta.y / Screen::Height()};
    Vec2 offset = viewport * currentSelectedSetting.PanSpeed;
    float x = transform().TransformPoint(offset).x;
    Vec3 rest = currentSelectedSetting.GetClampedPosition(currentSelectedSetting.restrauntInitial);
    // Height and depth come from the rest position, so a pan runs sideways. The x is not clamped
    // here; the move routine does that at each step.
    SetTargetAndStartCameraMove({x, rest.y, rest.z}, {});
    // The next delta is measured from the touch that pans, found by its finger id.
    if (drag) startTouchPosition = {panningTouch.x, panningTouch.y, 0};
}

void PositionCamera::Start() {
    // Applied once at start; without a main camera nothing happens.
    if (auto camera = Camera::Main()) camera->orthographicSize = fixedViewSize;
}
