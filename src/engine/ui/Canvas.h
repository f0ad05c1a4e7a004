#pragma once
#include "engine/scene/Object.h"

#include "engine/render/SortKey.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

class Camera;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };
ENUM_NAMES(RenderMode, ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace)

/// The root of a tree of interface objects, drawn in hierarchy order (later siblings on top).
/// A screen-space canvas covers the screen: in screen pixels (overlay) or in the view of a camera.
/// A world-space canvas stands in the world where its object is. All take part in the one drawing order
/// by sorting layer and order; a nested canvas with `overrideSorting` takes a place of its own.
class Canvas : public Component {
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    /// For camera and world canvases; the main camera when empty.
    Ref<Camera> worldCamera;
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    bool overrideSorting = false;

    /// The canvas above this one, or empty.
    Ref<Canvas> ParentCanvas() const;
    bool IsRootCanvas() const { return !ParentCanvas(); }
    /// The outermost canvas of this one.
    Ref<Canvas> RootCanvas() const;
    /// Whether the canvas sets its own placement (screen-space roots do; world canvases don't).
    bool DrivesPlacement() const { return renderMode != RenderMode::WorldSpace; }
    /// The sorting place this canvas draws at (a nested canvas without override takes its parent's).
    render::SortKey SortingKey() const;
    /// Canvas units per screen pixel inverse: the scaler's factor (1 without a scaler).
    float ScaleFactor() const;
    /// The camera whose view this canvas is drawn in; empty for an overlay canvas.
    Ref<Camera> ViewCamera() const;
    /// The same without making a reference to each canvas on the way up (the draw order reads it for every root
    /// canvas it keeps, each frame); null for an overlay canvas.
    const Camera* ViewCameraNow() const;
    /// Screen points to the canvas's world space and back (world space is pixels for an overlay).
    Vec2 ScreenToWorld(Vec2 screen) const;
    Vec2 WorldToScreen(Vec2 world) const;

    /// Places the screen-space roots, rebuilds dirty layouts and applies every rectangle, top down.
    /// The drawing and the hit test call this; call it after changing rectangles to read positions.
    static void UpdateAll();

    AUTHORED(Canvas, renderMode, worldCamera, sortingLayerName, sortingOrder, overrideSorting)

private:
    void PlaceRoot();
    Canvas* FindParentCanvas() const;
    /// The canvas above, as ParentCanvas answers, without making a reference.
    Canvas* Above() const;
    bool KeptParentStands() const;

    /// The canvas above, as last found, kept while the hierarchy stands, and after a change while no object on the
    /// way up to it has changed itself (a parent moved, a canvas made, enabled, disabled or destroyed on one). A copy
    /// starts without it.
    struct KeptParent {
        Canvas* canvas = nullptr;
        const Object* above = nullptr; ///< The canvas's object.
        std::uint64_t structure = ~std::uint64_t{0};
        KeptParent() = default;
        KeptParent(const KeptParent&) {}
        // What is above depends on the canvas's own object, not on the fields assigned: its own stays.
        KeptParent& operator=(const KeptParent&) { return *this; } // NOLINT(bugprone-unhandled-self-assignment)
    };
    mutable KeptParent keptParent;
};

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
ENUM_NAMES(ScaleMode, ConstantPixelSize, ScaleWithScreenSize)

/// Scales a screen-space canvas to the screen: with ScaleWithScreenSize, the reference resolution
/// maps onto the screen by width, by height, or a blend (`matchWidthOrHeight` 0 width .. 1 height)
/// in logarithmic steps.
class CanvasScaler : public Component {
public:
    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    float scaleFactor = 1;
    Vec2 referenceResolution{1920, 1080};
    float matchWidthOrHeight = 0;

    float FactorFor(Vec2 screen) const;

    AUTHORED(CanvasScaler, uiScaleMode, scaleFactor, referenceResolution, matchWidthOrHeight)
};

/// Fades and blocks a subtree: `alpha` multiplies the graphics below, `interactable` false disables the
/// controls below, `blocksRaycasts` false lets taps pass through its graphics.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    AUTHORED(CanvasGroup, alpha, interactable, blocksRaycasts, ignoreParentGroups)
};

/// The canvas groups on an object and up its parents, enabled or not, nearest first: the order in which the test of
/// interaction meets them. `groups` is cleared first; an ended object has none.
void CollectCanvasGroups(const Object& object, std::vector<const CanvasGroup*>& groups);
/// Whether canvas groups met in that order let a control be used: a disabled group is passed over, one that is not
/// interactable forbids it, and one that ignores its parents ends the search.
bool GroupsAllowInteraction(std::span<const CanvasGroup* const> groups);
/// Whether controls on this object may be used, given the canvas groups above it.
bool GroupsAllowInteraction(const Object& object);

namespace canvas_detail {
/// The root canvases as the last Canvas::UpdateAll found them: every enabled canvas on an active object with no
/// enabled canvas above it, in the order of a walk of every loaded object.
const List<Ref<Canvas>>& RootCanvases();
} // namespace canvas_detail

class RectTransform;
/// A screen point in the local space of a rectangle on a canvas (through the canvas's camera).
Vec2 ScreenToLocalPoint(const RectTransform& rect, Vec2 screen);
