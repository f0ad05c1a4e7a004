#pragma once
#include "base/Containers.h"
#include "base/Event.h"
#include "engine/scene/Object.h"
#include "game/ui/tooltips/TooltipTypes.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class Camera;
class Canvas;
class RectTransform;
class TooltipController;

/// The one tooltip service: owns the tooltip canvases and a pool of tooltip objects per kind, shows a tooltip at
/// an object, and hides tooltips by kind, implicitly (any touch) or all at once. Pooled objects are reused for the
/// life of the game and never destroyed by it. Callers read `instance` at the time of use; it is empty until the
/// service starts.
class TooltipManager : public Component {
public:
    static inline Ref<TooltipManager> instance;

    /// Raised by every implicit hide; tooltips that live outside this service close with it.
    Event<> TriggerHideToolTips;

    Ref<Canvas> tooltipCanvas;
    Ref<Canvas> TooltipTutorialCanvas;
    Ref<Canvas> tooltipCanvasUnderUI;
    Ref<RectTransform> tooltipCanvasRectTrans;
    Ref<RectTransform> tooltipCanvasUnderUIRectTrans;
    Ref<RectTransform> TooltipTutorialCanvasUIRectTrans;
    Ref<Object> noneTooltipPrefab;
    Ref<Object> barkTooltipPrefab;
    Ref<Object> uiTooltipPrefab;
    Ref<Object> tutTooltipPrefab;
    Ref<Object> freeSpinWheelTooltipPrefab;
    Ref<Object> customisationShareTooltipPrefab;

    /// Every tooltip object ever made, live or idle.
    List<Ref<Object>> tooltips;
    float cw = 0, ch = 0, cw2 = 0, ch2 = 0;
    /// Scale of the next tooltip shown; unset while either is 0 or less. A showing takes it, and the one after
    /// it is drawn at its own size again: a tour's bubble, scaled for the map, would otherwise blow up every
    /// later bubble, such as the free spin's under the hub's gem counter, across the screen.
    float w = -1, h = -1;

    void ShowTooltip(const TooltipArgs& args);
    /// Runs `show` at the start of a later frame (Component::RunLater), with every other asked for in this frame and
    /// in the order asked: for bubbles that can wait out a busy frame. Those of one frame open in one frame, so that
    /// they close one another as they would have opened at once.
    void ShowLater(std::function<void()> show);
    /// The plain translation of the key, on the normal or under-interface canvas.
    void ShowTooltipWithText(const TooltipArgs& args);
    void HideTooltipImplicitly();
    /// While set, a tap anywhere closes no tutorial tooltip: the lesson it belongs to waits under the pause screen.
    bool holdTutorialTooltips = false;
    /// Never throws: a failure is logged.
    void HideAllTooltipForcefully();
    void HideTooltip(TooltipType type);
    /// Closes every live tooltip a screen opened and keeps the lessons' own, which point into whatever is on top.
    void HideScreenTooltips();

    /// A single listener each; a new one replaces the previous.
    void RegisterTooltipClosed(std::function<void()> listener) { _tooltipAnimComplete = std::move(listener); }
    void UnRegisterTooltipClosed() { _tooltipAnimComplete = {}; }
    void RegisterTooltipCloseStart(std::function<void()> listener) { _tooltipCloseAnimStart = std::move(listener); }
    void UnRegisterTooltipCloseStartListener() { _tooltipCloseAnimStart = {}; }
    void TooltipAnimComplete();
    void TooltipCloseAnimStart();

    /// The scale a showing takes: the one set for it, else none; either way the next showing is unscaled.
    Vec3 TakeShowScale();
    void SetWidthHeightTootlTip(float width, float height) {
        w = width;
        h = height;
    }
    /// The canvas point of a world position, from the centre of the normal canvas.
    Vec2 WorldToCanvas(Vec3 position);
    /// The canvas point of a target: an interface object by its own canvas, a scene object by the camera.
    Vec2 TargetToCanvas(const Ref<Object>& target, Vec3 offset);

    Ref<Object> GetTooltipGameObject(TooltipType type, bool isUnderUI);
    /// Makes idle tooltips of that kind until the pool holds `count` of them, live or idle: made while a scene
    /// loads, so that a showing takes one instead of instantiating it in the frame it shows.
    void Reserve(TooltipType type, int count);
    /// Queues for rasterising ahead the glyphs of these texts as a bubble of that kind shows them, growing in and
    /// out (`TooltipController::PrimeTexts`); the pooled bubbles are alike, so one of them stands for all.
    void PrimeTexts(TooltipType type, const List<std::string>& keys) const;
    Ref<Object> GetTooltipPrefab(TooltipType type) const;
    /// Starts the exit of every other live tooltip that closes when another opens.
    void TooltipOpened(const Ref<TooltipController>& controller);

    Ref<Camera> MainCamera() const { return _mainCamera; }
    void SetMainCamera(const Ref<Camera>& camera);

    /// The live tooltip objects (active in the hierarchy), in pool order.
    List<Ref<TooltipController>> LiveTooltips() const;

    AUTHORED(TooltipManager, tooltipCanvas, TooltipTutorialCanvas, tooltipCanvasUnderUI, tooltipCanvasRectTrans,
             tooltipCanvasUnderUIRectTrans, TooltipTutorialCanvasUIRectTrans, noneTooltipPrefab, barkTooltipPrefab,
             uiTooltipPrefab, tutTooltipPrefab, freeSpinWheelTooltipPrefab, customisationShareTooltipPrefab)
    FIELD_MARKS(TooltipManager, Required(tooltipCanvas), Required(TooltipTutorialCanvas),
                Required(TooltipTutorialCanvasUIRectTrans), Required(barkTooltipPrefab), Required(uiTooltipPrefab),
                Required(tutTooltipPrefab))

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    void EnsureMainCamera();
    Vec2 ScreenToCanvas(Vec2 screen);
    Ref<RectTransform> ParentFor(bool isUnderUI) const;
    /// An idle pooled object of that kind (a new one when none is idle), shown. With `shownUnder`, it ends under that
    /// parent; one already there stays, as the last of its siblings.
    Ref<Object> TakeTooltipGameObject(TooltipType type, bool isUnderUI, const Ref<Object>& shownUnder);

    Ref<Camera> _mainCamera;
    /// The showings asked for later in the frame `_laterFrame`, shared with the piece of work that runs them.
    std::shared_ptr<std::vector<std::function<void()>>> _later;
    std::int64_t _laterFrame = -1;
    std::function<void()> _tooltipAnimComplete;
    std::function<void()> _tooltipCloseAnimStart;
};
