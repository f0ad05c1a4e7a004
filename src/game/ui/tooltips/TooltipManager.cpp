/*
 * Shows, places and closes tooltips from a pool that grows on demand. A show takes an idle object
 * of the wanted type or instantiates one, sets its scale, hands the arguments to its
 * TooltipController and may then close others. Which tooltips are live is not stored but read from
 * the pool by what is active in the hierarchy, so deactivating an object is enough to make it
 * reusable. Placement goes through screen coordinates to points measured from the centre of the
 * tooltip canvas.
 */
#include "game/ui/tooltips/TooltipManager.h"

#include "base/Errors.h"
#include "engine/core/Time.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Screen.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/ui/framework/presentation/camera/CameraReferenceProvider.h"
#include "game/ui/tooltips/TooltipController.h"

REGISTER(TooltipManager)

void TooltipManager::Awake() {
    // A second copy destroys its own object and leaves the first in charge; the SameAs test keeps
    // the registered instance from destroying itself.
    if (instance && !instance.SameAs(Ref(this))) {
        Destroy(ObjectRef());
        return;
    }
    instance = Ref(this);
    DontDestroyOnLoad(ObjectRef());
}

void TooltipManager::OnDestroy() {
    // A duplicate rejected in Awake is destroyed too, and without this comparison it would clear
    // the reference to the surviving service.
    if (instance.SameAs(Ref(this))) instance = {};
}

void TooltipManager::Update() {
    if (Input::GetMouseButtonDown(0)) HideTooltipImplicitly();
}

void TooltipManager::SetMainCamera(const Ref<Camera>& camera) {
    _mainCamera = camera;
    for (const auto& canvas : {tooltipCanvas, tooltipCanvasUnderUI}) {
        if (!canvas) continue;
        canvas->worldCamera = camera;
        canvas->sortingLayerName = "UI";
    }
    // Both canvases share the "UI" layer, so the order of -1 is what puts this one beneath
    // everything there with order 0 or more.
    if (tooltipCanvasUnderUI) tooltipCanvasUnderUI->sortingOrder = -1;
    if (TooltipTutorialCanvas) {
        TooltipTutorialCanvas->worldCamera = camera;
        TooltipTutorialCanvas->sortingLayerName = "UITutorial";
        TooltipTutorialCanvas->sortingOrder = 4;
    }
}

void TooltipManager::EnsureMainCamera() {
    // A camera already set is kept. While the provider or its camera is missing nothing changes,
    // and the next show or conversion tries again.
    if (_mainCamera) return;
    auto provider = UI::CameraReferenceProvider::instance;
    if (!provider || !provider->cameraRef) return;
    SetMainCamera(provider->cameraRef);
}

// The result may be empty; the callers then parent the tooltip to the manager's own object.
Ref<RectTransform> TooltipManager::ParentFor(bool isUnderUI) const {
    return isUnderUI ? tooltipCanvasUnderUIRectTrans : tooltipCanvasRectTrans;
}

Ref<Object> TooltipManager::GetTooltipPrefab(TooltipType type) const {
    switch (type) {
    case TooltipType::None: return noneTooltipPrefab;
    case TooltipType::UI: return uiTooltipPrefab;
    case TooltipType::Tutorial: return tutTooltipPrefab;
    case TooltipType::FreeSpinWheel: return freeSpinWheelTooltipPrefab;
    case TooltipType::CustomisationShare: return customisationShareTooltipPrefab;
    default: return barkTooltipPrefab;
    }
}

Ref<Object> TooltipManager::GetTooltipGameObject(TooltipType type, bool isUnderUI) {
    return TakeTooltipGameObject(type, isUnderUI, {});
}

Ref<Object> TooltipManager::TakeTooltipGameObject(TooltipType type, bool isUnderUI, const Ref<Object>& shownUnder) {
    auto parentRect = ParentFor(isUnderUI);
    auto parent = parentRect ? parentRect->ObjectRef() : ObjectRef();
    for (const auto& pooled : tooltips) {
        // Idle means inactive in the hierarchy, so an object under a switched-off parent counts as
        // idle as well.
        if (!pooled || pooled->ActiveInHierarchy()) continue;
        auto controller = pooled->GetComponent<TooltipController>();
        if (!controller || controller->tooltipType != type) continue;
        if (shownUnder && pooled->Parent().SameAs(shownUnder)) {
            // Back where its last showing left it: it stays there, last among its siblings as a move would put it,
            // rather than going to the canvas and back with every rectangle in it told of both moves.
            pooled->SetAsLastSibling();
            pooled->SetActive(true);
            return pooled;
        }
        // The object may still sit where an earlier show put it, so it is brought back to the
        // wanted canvas first. It is activated there and only then moved under `shownUnder`, the
        // same order as for a newly made one.
        pooled->SetParent(parent, false);
        pooled->SetActive(true);
        if (shownUnder) pooled->SetParent(shownUnder, false);
        return pooled;
    }
    auto made = Instantiate(GetTooltipPrefab(type), Vec3{}, 0, parent);
    made->SetActive(true);
    // Joining the pool here makes the object reusable later: with three of a type live, a fourth
    // show adds a fourth object, and later shows pick from four.
    tooltips.Add(made);
    if (shownUnder) made->SetParent(shownUnder, false);
    return made;
}

void TooltipManager::Reserve(TooltipType type, int count) {
    for (const auto& pooled : tooltips) {
        auto controller = pooled ? pooled->GetComponent<TooltipController>() : Ref<TooltipController>{};
        // Pooled objects of the type are subtracted from the request: a count of 3 with one in the
        // pool leaves 2 to make, and with four in the pool it reaches -1 and the loop below makes
        // none.
        if (controller && controller->tooltipType == type) --count;
    }
    auto prefab = GetTooltipPrefab(type);
    if (!prefab) return;
    auto parentRect = ParentFor(false);
    auto parent = parentRect ? parentRect->ObjectRef() : ObjectRef();
    for (; count > 0; --count) {
        auto made = Instantiate(prefab, Vec3{}, 0, parent);
        // Left active, it would be listed by LiveTooltips and passed over as busy by the next
        // show.
        made->SetActive(false);
        tooltips.Add(made);
    }
}

// Does nothing while the pool has no object of this type, so Reserve or a first show has to come
// before it.
void TooltipManager::PrimeTexts(TooltipType type, const List<std::string>& keys) const {
    for (const auto& pooled : tooltips) {
        auto controller = pooled ? pooled->GetComponent<TooltipController>() : Ref<TooltipController>{};
        if (!controller || controller->tooltipType != type) continue;
        controller->PrimeTexts(keys);
        return;
    }
}

Vec3 TooltipManager::TakeShowScale() {
    // Both sides must be above 0: 1.5 and 2 give (1.5, 2, 1), while 2 and 0 give (1, 1, 1). The
    // reset below makes the next call return (1, 1, 1) unless a new size is set.
    Vec3 scale = w > 0 && h > 0 ? Vec3{w, h, 1} : Vec3{1, 1, 1};
    w = h = -1;
    return scale;
}

void TooltipManager::ShowTooltip(const TooltipArgs& args) {
    EnsureMainCamera();
    // Shown on the tutorial canvas, over everything.
    auto object = TakeTooltipGameObject(args.type, args.isUnderUI,
                                        TooltipTutorialCanvasUIRectTrans ? TooltipTutorialCanvasUIRectTrans->ObjectRef()
                                                                         : Ref<Object>{});
    // Set on every show, because a reused object still carries the scale of its previous one.
    object->transform().localScale = TakeShowScale();
    auto controller = object->GetComponent<TooltipController>();
    controller->Init(args);
    // Only a tooltip that itself closes for others makes the others close. It passes its own
    // controller so that it is not closed by its own opening.
    if (args.ifCloseOnOtherOpen) TooltipOpened(controller);
}

void TooltipManager::ShowLater(std::function<void()> show) {
    // The first request of a frame creates a batch and schedules it once; further ones in that
    // frame join through the shared pointer. Three calls in frame 100 share a batch, and a call in
    // frame 101 starts another. A show that calls ShowLater while its batch runs finds a later
    // frame number, so it does not grow the vector being looped over.
    if (!_later || _laterFrame != Time::FrameCount()) {
        _later = std::make_shared<std::vector<std::function<void()>>>();
        _laterFrame = Time::FrameCount();
        RunLater([batch = _later] {
            for (auto& each : *batch)
                Try("Showing a tooltip", each);
        });
    }
    _later->push_back(std::move(show));
}

void TooltipManager::ShowTooltipWithText(const TooltipArgs& args) {
    EnsureMainCamera();
    // This object stays on the canvas chosen by `isUnderUI`, whereas ShowTooltip moves its own
    // under the tutorial canvas when there is one.
    auto object = GetTooltipGameObject(args.type, args.isUnderUI);
    object->transform().localScale = TakeShowScale();
    auto controller = object->GetComponent<TooltipController>();
    controller->ShowWithText(args);
    if (args.ifCloseOnOtherOpen) TooltipOpened(controller);
}

void TooltipManager::TooltipOpened(const Ref<TooltipController>& controller) {
    for (const auto& live : LiveTooltips())
        if (!live.SameAs(controller) && live->IfCloseOnOtherOpen()) live->OtherOpenClose();
}

// Each call builds a separate list, so callers can close tooltips while looping over it, even if a
// close leads to another show and the pool grows.
List<Ref<TooltipController>> TooltipManager::LiveTooltips() const {
    List<Ref<TooltipController>> live;
    for (const auto& pooled : tooltips) {
        if (!pooled || !pooled->ActiveInHierarchy()) continue;
        if (auto controller = pooled->GetComponent<TooltipController>()) live.Add(controller);
    }
    return live;
}

void TooltipManager::HideTooltipImplicitly() {
    // Raised before the pool is walked and regardless of `holdTutorialTooltips`, which spares only
    // pooled tutorial tooltips.
    TriggerHideToolTips();
    for (const auto& live : LiveTooltips())
        if (!holdTutorialTooltips || live->tooltipType != TooltipType::Tutorial) live->ClickClose();
}

void TooltipManager::HideAllTooltipForcefully() {
    try {
        for (const auto& live : LiveTooltips())
            live->ForcedClose();
    } catch (const std::exception& error) {
        QelDebug::Log(Format("HideAllTooltipForcefully {0}", error.what()));
    }
}

void TooltipManager::HideTooltip(TooltipType type) {
    for (const auto& live : LiveTooltips())
        if (live->tooltipType == type) live->ForcedClose();
}

void TooltipManager::HideScreenTooltips() {
    for (const auto& live : LiveTooltips())
        if (live->tooltipType != TooltipType::Tutorial) live->ForcedClose();
}

void TooltipManager::TooltipAnimComplete() {
    // Calling an empty std::function throws, so this test is what allows having no listener.
    if (_tooltipAnimComplete) _tooltipAnimComplete();
}

void TooltipManager::TooltipCloseAnimStart() {
    if (_tooltipCloseAnimStart) _tooltipCloseAnimStart();
}

Vec2 TooltipManager::WorldToCanvas(Vec3 position) {
    EnsureMainCamera();
    // The fallback camera is not stored, so a later call still looks for the provider's one. With
    // no camera at all, x and y are taken as screen coordinates.
    auto camera = _mainCamera ? _mainCamera : Camera::Main();
    Vec2 world{position.x, position.y};
    return ScreenToCanvas(camera ? camera->WorldToScreenPoint(world) : world);
}

Vec2 TooltipManager::TargetToCanvas(const Ref<Object>& target, Vec3 offset) {
    auto canvas = target->GetComponent<RectTransform>() ? target->GetComponentInParent<Canvas>() : Ref<Canvas>{};
    // On this path the offset is in world units and is added before the projection.
    if (!canvas) return WorldToCanvas(target->transform().Position() + offset);
    // An interface target placed in this frame has its transform only after the rectangles are applied.
    Canvas::UpdateAll();
    // The offset is in the target canvas's units, as the layouts are: it shrinks and grows with the canvas, so that a
    // bubble stands beside its button at every window size.
    auto at = target->transform().Position() + offset * canvas->RootCanvas()->ScaleFactor();
    // The target's canvas may differ from the tooltip canvas, so the point goes to the screen
    // first and from there to the tooltip canvas. At a scale factor of 1.5, an offset of 10 has
    // moved it by 15.
    return ScreenToCanvas(canvas->RootCanvas()->WorldToScreen(Vec2{at.x, at.y}));
}

Vec2 TooltipManager::ScreenToCanvas(Vec2 screen) {
    auto canvasRect = tooltipCanvas ? tooltipCanvas->GetComponent<RectTransform>() : Ref<RectTransform>{};
    auto size = canvasRect ? canvasRect->Size() : Screen::Size();
    // These public sizes are refreshed on every conversion and hold the values of the latest one.
    cw = size.x;
    ch = size.y;
    cw2 = cw / 2;
    ch2 = ch / 2;
    // On a 1000 by 500 screen with a 2000 by 1000 canvas, the point (250, 500) becomes (0.25, 1)
    // and then (-500, 500); the screen centre becomes (0, 0).
    Vec2 viewport{screen.x / Screen::Width(), screen.y / Screen::Height()};
    return {viewport.x * cw - cw2, viewport.y * ch - ch2};
}
