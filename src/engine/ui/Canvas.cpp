#include "engine/ui/Canvas.h"

#include "engine/core/Engine.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Screen.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

REGISTER(Canvas)
REGISTER(CanvasScaler)
REGISTER(CanvasGroup)

namespace {

/// Applies the rectangles of `o` and its subtree; `parentRect` is the rectangle of the parent of `o` when that has
/// one. Each rectangle is measured once and handed to the children.
void ApplyTree(Object& o, const Rect* parentRect) {
    if (!o.ActiveInHierarchy()) return;
    // The first rectangle and the first layout group, as GetComponent finds them, in one pass and without making
    // references: every object on a canvas is asked each frame, and applying a rectangle ends nothing.
    RectTransform* rt = nullptr;
    LayoutGroup* group = nullptr;
    for (auto& c : object_detail::ComponentsOf(o)) {
        if (!rt) rt = object_detail::FindAs<RectTransform>(c.get());
        if (!group) group = object_detail::FindAs<LayoutGroup>(c.get());
    }
    Rect own;
    if (rt) {
        rt->Apply(parentRect);
        own = parentRect ? rt->RectIn(*parentRect) : rt->GetRect();
    }
    if (group) {
        if (rt)
            group->MarkIfResized({own.width, own.height});
        else
            group->MarkIfResized();
    }
    for (auto& child : object_detail::ChildrenOf(o))
        ApplyTree(*child, rt ? &own : nullptr);
}

void ApplyTree(Object& o) {
    ApplyTree(o, nullptr);
}

// Rectangles and layouts are brought up to date every frame before drawing, also when nothing draws.
[[maybe_unused]] const bool updatesEachFrame = [] {
    Engine::DrawPhase().Add([] { Canvas::UpdateAll(); });
    return true;
}();

} // namespace

Ref<Canvas> Canvas::ParentCanvas() const {
    for (auto p = object().Parent(); p; p = p->Parent())
        if (auto c = p->GetComponent<Canvas>(); c && c->IsEnabled()) return c;
    return {};
}

Ref<Canvas> Canvas::RootCanvas() const {
    Ref<Canvas> root(const_cast<Canvas*>(this));
    while (auto p = root->ParentCanvas())
        root = p;
    return root;
}

render::SortKey Canvas::SortingKey() const {
    if (!overrideSorting)
        if (auto parent = ParentCanvas()) return parent->SortingKey();
    return render::SortKey::Named(sortingLayerName, sortingOrder);
}

float Canvas::ScaleFactor() const {
    if (!IsRootCanvas()) return RootCanvas()->ScaleFactor();
    if (renderMode == RenderMode::WorldSpace) return 1;
    auto scaler = GetComponent<CanvasScaler>();
    return scaler && scaler->IsEnabled() ? scaler->FactorFor(Screen::Size()) : 1;
}

Ref<Camera> Canvas::ViewCamera() const {
    Ref<Canvas> root = RootCanvas();
    if (root->renderMode == RenderMode::ScreenSpaceOverlay) return {};
    return root->worldCamera ? root->worldCamera : Camera::Main();
}

Vec2 Canvas::ScreenToWorld(Vec2 screen) const {
    auto camera = ViewCamera();
    return camera ? camera->ScreenToWorldPoint(screen) : screen;
}

Vec2 Canvas::WorldToScreen(Vec2 world) const {
    auto camera = ViewCamera();
    return camera ? camera->WorldToScreenPoint(world) : world;
}

void Canvas::PlaceRoot() {
    auto rt = GetComponent<RectTransform>();
    if (!rt) rt = object().AddComponent<RectTransform>();
    if (!DrivesPlacement()) return;
    float s = ScaleFactor();
    if (!(s > 0)) s = 1;
    Vec2 screen = Screen::Size();
    auto& t = transform();
    t.localRotation = 0;
    if (renderMode == RenderMode::ScreenSpaceCamera && ViewCamera()) {
        auto camera = ViewCamera();
        float unit = camera->UnitsPerPixel() * s;
        Vec3 at = camera->transform().Position();
        t.SetPosition({at.x, at.y, t.Position().z});
        t.SetRotation(0);
        t.localScale = {unit, unit, 1};
    } else {
        t.SetPosition({screen.x / 2, screen.y / 2, 0});
        t.localScale = {s, s, 1};
    }
    rt->anchorMin = rt->anchorMax = rt->pivot = {0.5f, 0.5f};
    rt->sizeDelta = screen / s;
    rt->anchoredPosition = t.localPosition.XY();
}

void Canvas::UpdateAll() {
    // Kept between calls so that a steady frame allocates nothing.
    static List<Ref<Canvas>> roots;
    // The roots are searched again only when something the search can see has changed.
    static std::uint64_t searched = ~std::uint64_t{0};
    if (searched != object_detail::Structure()) {
        searched = object_detail::Structure();
        roots.clear();
        object_detail::ForEachObject(false, [&](Object& o) {
            for (auto& c : object_detail::ComponentsOf(o))
                if (auto* canvas = ComponentCast<Canvas>(c.get());
                    canvas && canvas->IsActiveAndEnabled() && canvas->IsRootCanvas())
                    roots.Add(Ref<Canvas>(canvas));
            return true;
        });
    }
    // A layout's own work may end a canvas: a root that ended is passed over.
    for (auto& c : roots)
        if (auto* canvas = c.TryGet()) canvas->PlaceRoot();
    for (auto& c : roots)
        if (auto* canvas = c.TryGet()) ApplyTree(canvas->object());
    // With no layout rebuilt nothing moved since the first pass, and a second would give the same rectangles.
    if (LayoutRebuilder::RebuildDirty() == 0) return;
    for (auto& c : roots)
        if (auto* canvas = c.TryGet()) ApplyTree(canvas->object());
}

float CanvasScaler::FactorFor(Vec2 screen) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor;
    if (!(referenceResolution.x > 0) || !(referenceResolution.y > 0) || !(screen.x > 0) || !(screen.y > 0)) return 1;
    float logWidth = std::log2(screen.x / referenceResolution.x);
    float logHeight = std::log2(screen.y / referenceResolution.y);
    return std::exp2(LerpUnclamped(logWidth, logHeight, Clamp01(matchWidthOrHeight)));
}

bool GroupsAllowInteraction(const Object& object) {
    for (auto o = const_cast<Object&>(object).Self(); o; o = o->Parent()) {
        for (auto& g : o->GetComponents<CanvasGroup>()) {
            if (!g->IsEnabled()) continue;
            if (!g->interactable) return false;
            if (g->ignoreParentGroups) return true;
        }
    }
    return true;
}

Vec2 ScreenToLocalPoint(const RectTransform& rect, Vec2 screen) {
    auto canvas = rect.GetComponentInParent<Canvas>();
    Vec2 world = canvas ? canvas->ScreenToWorld(screen) : screen;
    Affine2 m = rect.transform().LocalToWorld();
    if (m.Determinant() == 0) return {};
    return m.Inverse().Apply(world);
}
