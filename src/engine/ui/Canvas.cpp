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

/// One object of a canvas tree whose rectangle or layout group the frame's pass visits, in the order of a walk down
/// the tree (parents first, siblings in order).
struct Placed {
    RectTransform* rect = nullptr; ///< The first rectangle, as GetComponent finds it.
    LayoutGroup* group = nullptr;  ///< The first layout group.
    Canvas* canvas = nullptr;      ///< The first canvas.
    /// The entry of the parent, when the parent has a rectangle: this one is placed in that; -1 otherwise.
    int parent = -1;
};

/// The visit of every rectangle under the root canvases, kept while the hierarchy stands still: a walk down the
/// trees finds the same objects, components and parents until something comes, goes, is shown, hidden, enabled,
/// disabled or moved in the hierarchy, and each of those changes the structure count. Only the fields (anchors,
/// sizes, positions) change from frame to frame, and every pass reads them as they are.
struct Placement {
    std::vector<Placed> placed;
    std::vector<Rect> rects;
    std::uint64_t structure = ~std::uint64_t{0};
    int search = -1;

    void Collect(Object& o, int parent) {
        if (!o.ActiveInHierarchy()) return;
        Placed p;
        for (auto& c : object_detail::ComponentsOf(o)) {
            if (!p.rect) p.rect = object_detail::FindAs<RectTransform>(c.get());
            if (!p.group) p.group = object_detail::FindAs<LayoutGroup>(c.get());
            if (!p.canvas) p.canvas = object_detail::FindAs<Canvas>(c.get());
        }
        p.parent = parent;
        int own = -1;
        if (p.rect || p.group) {
            placed.push_back(p);
            if (p.rect) own = static_cast<int>(placed.size()) - 1;
        }
        for (auto& child : object_detail::ChildrenOf(o))
            Collect(*child, own);
    }

    /// `search` counts the searches for the roots: a new list of roots is visited afresh.
    void Refresh(const List<Ref<Canvas>>& roots, int rootsSearch) {
        if (structure == object_detail::Structure() && search == rootsSearch) return;
        structure = object_detail::Structure();
        search = rootsSearch;
        placed.clear();
        for (auto& c : roots)
            if (auto* canvas = c.TryGet()) Collect(canvas->object(), -1);
        rects.resize(placed.size());
    }

    /// Applies every rectangle, each measured once and handed to its children, and marks the layout groups whose
    /// rectangle changed size.
    void Apply() {
        for (std::size_t i = 0; i < placed.size(); ++i) {
            const Placed& p = placed[i];
            const Rect* parentRect = p.parent >= 0 ? &rects[static_cast<std::size_t>(p.parent)] : nullptr;
            if (p.rect) {
                p.rect->Apply(parentRect, p.canvas);
                rects[i] = parentRect ? p.rect->RectIn(*parentRect) : p.rect->GetRect();
            }
            if (p.group) {
                if (p.rect)
                    p.group->MarkIfResized({rects[i].width, rects[i].height});
                else
                    p.group->MarkIfResized();
            }
        }
    }
};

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
    // Called each frame for the roots alone, which is what ScaleFactor and ViewCamera would look up the parents for.
    RectTransform* rt = nullptr;
    for (auto& c : object_detail::ComponentsOf(object())) {
        rt = object_detail::FindAs<RectTransform>(c.get());
        if (rt) break;
    }
    if (!rt) rt = object().AddComponent<RectTransform>().TryGet();
    if (!DrivesPlacement()) return;
    auto scaler = GetComponent<CanvasScaler>();
    float s = scaler && scaler->IsEnabled() ? scaler->FactorFor(Screen::Size()) : 1;
    if (!(s > 0)) s = 1;
    Vec2 screen = Screen::Size();
    auto& t = transform();
    t.localRotation = 0;
    Ref<Camera> camera;
    if (renderMode == RenderMode::ScreenSpaceCamera) camera = worldCamera ? worldCamera : Camera::Main();
    if (camera) {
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
    static int searches = 0;
    if (searched != object_detail::Structure()) {
        searched = object_detail::Structure();
        ++searches;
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
    // Placing a root may give it a rectangle, and a layout's work may change the hierarchy: the visit is looked over
    // before each pass.
    static Placement placement;
    placement.Refresh(roots, searches);
    placement.Apply();
    // With no layout rebuilt nothing moved since the first pass, and a second would give the same rectangles.
    if (LayoutRebuilder::RebuildDirty() == 0) return;
    placement.Refresh(roots, searches);
    placement.Apply();
}

float CanvasScaler::FactorFor(Vec2 screen) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor;
    if (!(referenceResolution.x > 0) || !(referenceResolution.y > 0) || !(screen.x > 0) || !(screen.y > 0)) return 1;
    float logWidth = std::log2(screen.x / referenceResolution.x);
    float logHeight = std::log2(screen.y / referenceResolution.y);
    return std::exp2(LerpUnclamped(logWidth, logHeight, Clamp01(matchWidthOrHeight)));
}

bool GroupsAllowInteraction(const Object& object) {
    // Asked each frame for every control: the walk up makes no reference and no list.
    for (const Object* o = object.Ended() ? nullptr : &object; o; o = ObjectAccess::LiveParent(*o)) {
        for (auto& c : object_detail::ComponentsOf(*o)) {
            auto* g = object_detail::FindAs<CanvasGroup>(c.get());
            if (!g || !g->IsEnabled()) continue;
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
