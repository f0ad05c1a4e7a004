#include "engine/draw/DrawOrder.h"

#include "base/Containers.h"
#include "base/Errors.h"
#include "engine/core/Time.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Convert.h"
#include "engine/draw/Display.h"
#include "engine/draw/Renderable.h"
#include "engine/draw/Screen.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <utility>

namespace {

struct Unit {
    render::SortKey key;
    int sequence = 0;
    bool sortInside = false;
    std::vector<DrawOrder::Entry> entries;
};

using Watch = DrawOrder::Watch;

/// What a watched component holds now of what the collection reads.
Watch Read(Watch::Kind kind, const Component* component) {
    Watch w{kind, component};
    switch (kind) {
    case Watch::Kind::RenderableKey: w.key = static_cast<const Renderable*>(component)->SortingKey(); break;
    case Watch::Kind::SortingGroupKey: w.key = static_cast<const SortingGroup*>(component)->SortingKey(); break;
    case Watch::Kind::CanvasRoot: {
        auto* canvas = static_cast<const Canvas*>(component);
        w.key = canvas->SortingKey();
        w.camera = canvas->ViewCamera().TryGet();
        break;
    }
    case Watch::Kind::NestedCanvas: w.a = static_cast<const Canvas*>(component)->overrideSorting; break;
    case Watch::Kind::Group: {
        auto* group = static_cast<const CanvasGroup*>(component);
        w.alpha = group->alpha;
        w.a = group->ignoreParentGroups;
        w.b = group->blocksRaycasts;
        break;
    }
    case Watch::Kind::TapTarget: w.a = static_cast<const Graphic*>(component)->raycastTarget; break;
    case Watch::Kind::Mask: {
        auto* mask = static_cast<const Mask*>(component);
        w.a = mask->showMaskGraphic;
        w.b = mask->inverted;
        break;
    }
    }
    return w;
}

struct GroupState {
    float alpha = 1;
    int fade = -1;
    bool blocks = true;
};

class Collector {
public:
    std::vector<Unit> units;
    std::vector<DrawOrder::View> views;
    Ref<Camera> mainCamera;
    bool mainCameraKnown = false;
    /// The main camera's view, which every world object asks for: found once per build.
    int worldView = -1;
    /// Entries that take no taps are left out (masks stay, for the clips of those that do).
    bool hitsOnly = false;
    /// A full collection notes here each setting it reads beyond the hierarchy.
    std::vector<Watch>* watches = nullptr;
    std::vector<DrawOrder::Fade>* fades = nullptr;

    void Note(Watch::Kind kind, const Component& component) {
        if (watches) watches->push_back(Read(kind, &component));
    }

    /// Looked up once per build: the search walks every object.
    const Ref<Camera>& MainCamera() {
        if (!mainCameraKnown) mainCamera = Camera::Main();
        mainCameraKnown = true;
        return mainCamera;
    }

    int ViewFor(const Ref<Camera>& camera) {
        for (std::size_t i = 0; i < views.size(); ++i)
            if (views[i].pixels == !camera && (!camera || views[i].camera == camera)) return static_cast<int>(i);
        views.push_back({!camera, camera});
        return static_cast<int>(views.size()) - 1;
    }

    /// Units are kept between builds with their storage, so a steady frame allocates nothing.
    std::size_t used = 0;

    void Reset() {
        for (std::size_t i = 0; i < used; ++i)
            units[i].entries.clear();
        used = 0;
        views.clear();
        mainCamera.Reset();
        mainCameraKnown = false;
        worldView = -1;
    }

    Unit& NewUnit(render::SortKey key) {
        if (used == units.size()) units.emplace_back();
        Unit& u = units[used++];
        u.key = key;
        u.sequence = static_cast<int>(used);
        u.sortInside = false;
        return u;
    }

    static bool HasCollider(const Object& o) {
        for (auto& c : object_detail::ComponentsOf(o))
            if (auto* collider = ComponentCast<Collider2D>(c.get()); collider && c->IsEnabled()) return true;
        return false;
    }

    /// The first component of type T, enabled or not, as GetComponent finds it, without making a reference: the
    /// collection asks every object for several types each frame.
    template <class T>
    static T* First(const Object& o) {
        for (auto& c : object_detail::ComponentsOf(o))
            if (T* t = object_detail::FindAs<T>(c.get())) return t;
        return nullptr;
    }

    /// Calls f for each live, enabled component of type T, without making a list.
    template <class T, class F>
    static void ForEnabled(const Object& o, F&& f) {
        for (auto& c : object_detail::ComponentsOf(o))
            if (auto* t = ComponentCast<T>(c.get()); t && c->IsEnabled()) f(*t);
    }

    /// What a world object holds that its place in the order depends on, found in one pass over its components:
    /// the first canvas and the first sorting group (enabled or not, as First finds them), and whether an enabled
    /// collider is among them. Every world object is asked each frame.
    struct WorldParts {
        Canvas* canvas = nullptr;
        SortingGroup* group = nullptr;
        bool collider = false;
    };
    static WorldParts PartsOf(const Object& o) {
        static const ComponentType* canvasType = FindComponentType(Canvas::ReflectName());
        static const ComponentType* groupType = FindComponentType(SortingGroup::ReflectName());
        static const ComponentType* colliderType = FindComponentType(Collider2D::ReflectName());
        WorldParts parts;
        bool registered = canvasType && groupType && colliderType;
        for (auto& c : object_detail::ComponentsOf(o)) {
            Component* component = c.get();
            if (!registered) {
                if (!parts.canvas) parts.canvas = ComponentCast<Canvas>(component);
                if (!parts.group) parts.group = ComponentCast<SortingGroup>(component);
                if (!parts.collider) parts.collider = ComponentCast<Collider2D>(component) && component->IsEnabled();
                continue;
            }
            // The component's type is asked once for the three questions, as ComponentCast would ask it for each.
            if (!component || component->IsDestroyed()) continue;
            const ComponentType& type = component->GetComponentType();
            if (!parts.canvas && type.Is(*canvasType)) parts.canvas = static_cast<Canvas*>(component);
            if (!parts.group && type.Is(*groupType)) parts.group = static_cast<SortingGroup*>(component);
            if (!parts.collider) parts.collider = type.Is(*colliderType) && component->IsEnabled();
        }
        return parts;
    }

    void World(Object& o, int groupUnit) {
        if (!o.ActiveInHierarchy()) return;
        WorldParts parts = PartsOf(o);
        if (parts.canvas && parts.canvas->IsEnabled()) {
            CanvasRoot(o, *parts.canvas, {});
            return;
        }
        if (groupUnit < 0)
            if (auto* g = parts.group; g && g->IsEnabled()) {
                Note(Watch::Kind::SortingGroupKey, *g);
                Unit& u = NewUnit(g->SortingKey());
                u.sortInside = true;
                groupUnit = static_cast<int>(used) - 1;
            }
        if (worldView < 0) worldView = ViewFor(MainCamera());
        int view = worldView;
        bool collider = parts.collider;
        bool any = false;
        // Without a collider a world object takes no taps.
        if (!hitsOnly || collider)
            ForEnabled<Renderable>(o, [&](Renderable& r) {
                bool takesHits = collider && !any;
                any = true;
                if (hitsOnly && !takesHits) return;
                Note(Watch::Kind::RenderableKey, r);
                DrawOrder::Entry e;
                e.renderable = Ref<Renderable>(&r);
                e.object = o.Self();
                e.key = r.SortingKey();
                e.view = view;
                e.takesHits = takesHits;
                (groupUnit >= 0 ? units[static_cast<std::size_t>(groupUnit)] : NewUnit(e.key))
                    .entries.push_back(std::move(e));
            });
        if (collider && !any) {
            DrawOrder::Entry e;
            e.kind = DrawOrder::Entry::Kind::HitOnly;
            e.object = o.Self();
            e.view = view;
            e.takesHits = true;
            (groupUnit >= 0 ? units[static_cast<std::size_t>(groupUnit)] : NewUnit(e.key))
                .entries.push_back(std::move(e));
        }
        // Collecting runs no hook, so the hierarchy holds still meanwhile.
        for (auto& child : object_detail::ChildrenOf(o))
            World(*child, groupUnit);
    }

    void CanvasRoot(Object& o, Canvas& canvas, GroupState state) {
        std::size_t index = used;
        Note(Watch::Kind::CanvasRoot, canvas);
        NewUnit(canvas.SortingKey());
        int view = ViewFor(canvas.ViewCamera());
        CanvasTree(o, index, view, state, -1, true);
    }

    void CanvasTree(Object& o, std::size_t unit, int view, GroupState state, int clip, bool root) {
        if (!o.ActiveInHierarchy()) return;
        // The first canvas and the first mask (enabled or not, as First finds them), and whether a group is among
        // them, in one pass: every object on a canvas is asked each frame.
        Canvas* nested = nullptr;
        Mask* mask = nullptr;
        bool groups = false;
        static const ComponentType* canvasType = FindComponentType(Canvas::ReflectName());
        static const ComponentType* maskType = FindComponentType(Mask::ReflectName());
        static const ComponentType* groupType = FindComponentType(CanvasGroup::ReflectName());
        bool registered = canvasType && maskType && groupType;
        for (auto& c : object_detail::ComponentsOf(o)) {
            Component* component = c.get();
            if (!registered) {
                if (!nested) nested = ComponentCast<Canvas>(component);
                if (!mask) mask = ComponentCast<Mask>(component);
                groups = groups || ComponentCast<CanvasGroup>(component);
                continue;
            }
            if (!component || component->IsDestroyed()) continue;
            const ComponentType& type = component->GetComponentType();
            if (!nested && type.Is(*canvasType)) nested = static_cast<Canvas*>(component);
            if (!mask && type.Is(*maskType)) mask = static_cast<Mask*>(component);
            groups = groups || type.Is(*groupType);
        }
        if (!root && nested && nested->IsEnabled()) {
            Note(Watch::Kind::NestedCanvas, *nested);
            if (nested->overrideSorting) {
                CanvasRoot(o, *nested, state);
                return;
            }
        }
        if (groups)
            ForEnabled<CanvasGroup>(o, [&](CanvasGroup& g) {
                Note(Watch::Kind::Group, g);
                if (g.ignoreParentGroups) state = {};
                state.alpha *= g.alpha;
                if (fades) {
                    fades->push_back({state.fade, static_cast<int>(watches->size()) - 1});
                    state.fade = static_cast<int>(fades->size()) - 1;
                }
                state.blocks = state.blocks && g.blocksRaycasts;
            });
        render::SortKey key = units[unit].key;
        if (mask && !mask->IsEnabled()) mask = nullptr;
        if (mask) Note(Watch::Kind::Mask, *mask);
        Ref<Renderable> maskShape;
        ForEnabled<Renderable>(o, [&](Renderable& r) {
            auto* graphic = ComponentCast<Graphic>(&r);
            if (graphic && state.blocks) Note(Watch::Kind::TapTarget, *graphic);
            bool takesHits = state.blocks && (graphic ? graphic->raycastTarget : HasCollider(o));
            bool shape = mask && !maskShape;
            if (shape) maskShape = Ref<Renderable>(&r);
            if (hitsOnly && !takesHits) return;
            DrawOrder::Entry e;
            e.renderable = Ref<Renderable>(&r);
            e.object = o.Self();
            e.key = key;
            e.view = view;
            e.alpha = state.alpha;
            e.fade = state.fade;
            e.clip = clip;
            e.takesHits = takesHits;
            if (shape) e.draws = mask->showMaskGraphic;
            units[unit].entries.push_back(std::move(e));
        });
        int pushed = -1;
        if (maskShape) {
            DrawOrder::Entry e;
            e.kind = DrawOrder::Entry::Kind::PushMask;
            e.renderable = maskShape;
            e.object = o.Self();
            e.key = key;
            e.view = view;
            e.inverted = mask->inverted;
            e.clip = clip;
            units[unit].entries.push_back(std::move(e));
            pushed = static_cast<int>(units[unit].entries.size()) - 1;
            clip = pushed;
        }
        for (auto& child : object_detail::ChildrenOf(o))
            CanvasTree(*child, unit, view, state, clip, false);
        if (pushed >= 0) {
            DrawOrder::Entry e;
            e.kind = DrawOrder::Entry::Kind::PopMask;
            e.object = o.Self();
            e.key = key;
            e.view = view;
            e.pushedBy = pushed;
            units[unit].entries.push_back(std::move(e));
        }
    }
};

bool Before(const Unit& a, const Unit& b) {
    if (a.key.layer != b.key.layer) return a.key.layer < b.key.layer;
    if (a.key.order != b.key.order) return a.key.order < b.key.order;
    return a.sequence < b.sequence;
}

} // namespace

Vec2 DrawOrder::View::ToWorld(Vec2 screen) const {
    if (pixels || !camera) return screen;
    return camera->ScreenToWorldPoint(screen);
}

Vec2 DrawOrder::View::ToScreen(Vec2 world) const {
    if (pixels || !camera) return world;
    return camera->WorldToScreenPoint(world);
}

Affine2 DrawOrder::View::WorldToClip() const {
    if (pixels || !camera) {
        Vec2 s = Screen::Size();
        return {2 / s.x, 0, 0, 2 / s.y, -1, -1};
    }
    return camera->View();
}

float DrawOrder::View::PixelsPerUnit() const {
    if (pixels || !camera) return 1;
    return 1 / camera->UnitsPerPixel();
}

DrawOrder DrawOrder::Build() {
    DrawOrder order;
    Build(order);
    return order;
}

void DrawOrder::Build(DrawOrder& order, bool updateLayouts) {
    if (updateLayouts) Canvas::UpdateAll();
    if (order.Current()) return;
    Collect(order, false);
}

bool DrawOrder::Current() {
    if (!collected || collectedStructure != object_detail::Structure()) return false;
    // Every watched component is still there: any that went, or was disabled, moved the structure.
    bool faded = false;
    for (Watch& w : watches) {
        Watch now = Read(w.kind, w.component);
        if (now == w) continue;
        if (w.kind != Watch::Kind::Group || now.a != w.a || now.b != w.b) return false;
        w.alpha = now.alpha;
        faded = true;
    }
    if (!faded) return true;
    // As the collection multiplies: from 1 at the canvas or a group that ignores its parents, group by group down.
    fadeScratch.resize(fades.size());
    for (std::size_t i = 0; i < fades.size(); ++i) {
        float alpha = fades[i].from < 0 ? 1 : fadeScratch[static_cast<std::size_t>(fades[i].from)];
        alpha *= watches[static_cast<std::size_t>(fades[i].watch)].alpha;
        fadeScratch[i] = alpha;
    }
    for (Entry& e : entries)
        if (e.fade >= 0) e.alpha = fadeScratch[static_cast<std::size_t>(e.fade)];
    return true;
}

void DrawOrder::BuildForHits(DrawOrder& order, bool updateLayouts) {
    if (updateLayouts) Canvas::UpdateAll();
    Collect(order, true);
}

namespace {
const DrawOrder* drawnOrder = nullptr;
std::int64_t drawnFrame = -1;
std::uint64_t drawnStructure = 0;
} // namespace

void DrawOrder::Drawn(const DrawOrder* order) {
    drawnOrder = order;
    drawnFrame = Time::FrameCount();
    drawnStructure = object_detail::Structure();
}

const DrawOrder* DrawOrder::DrawnLastFrame() {
    if (!drawnOrder || drawnFrame != Time::FrameCount() - 1 || drawnStructure != object_detail::Structure())
        return nullptr;
    return drawnOrder;
}

void DrawOrder::Collect(DrawOrder& order, bool hitsOnly) {
    static Collector c;
    static std::vector<std::size_t> sorted;
    c.Reset();
    c.hitsOnly = hitsOnly;
    order.watches.clear();
    order.fades.clear();
    order.collected = !hitsOnly;
    order.collectedStructure = object_detail::Structure();
    c.watches = hitsOnly ? nullptr : &order.watches;
    c.fades = hitsOnly ? nullptr : &order.fades;
    object_detail::ForEachRoot([&](Object& root) { c.World(root, -1); });
    // Units differ in sequence, so this order is total and an unstable sort keeps it.
    sorted.clear();
    for (std::size_t i = 0; i < c.used; ++i)
        sorted.push_back(i);
    std::sort(sorted.begin(), sorted.end(),
              [&](std::size_t a, std::size_t b) { return Before(c.units[a], c.units[b]); });
    order.entries.clear();
    order.views.assign(c.views.begin(), c.views.end());
    order.mainCamera = c.MainCamera();
    for (std::size_t i : sorted) {
        Unit& unit = c.units[i];
        if (unit.sortInside) {
            StableSort(unit.entries.begin(), unit.entries.end(), [](const Entry& a, const Entry& b) {
                if (a.key.layer != b.key.layer) return a.key.layer < b.key.layer;
                return a.key.order < b.key.order;
            });
            for (auto& e : unit.entries)
                e.key = unit.key;
        }
        int base = static_cast<int>(order.entries.size());
        // The unit's entries are cleared before the next build: they move rather than copy.
        for (auto& e : unit.entries) {
            Entry& moved = order.entries.emplace_back(std::move(e));
            if (moved.clip >= 0) moved.clip += base;
            if (moved.pushedBy >= 0) moved.pushedBy += base;
        }
    }
    // A kept order answers the hover's hit test frame after frame: the colliders it asks are found once.
    order.colliders.clear();
    if (!hitsOnly)
        for (Entry& e : order.entries) {
            if (!e.takesHits || !e.object) continue;
            e.firstCollider = static_cast<int>(order.colliders.size());
            for (auto& c : object_detail::ComponentsOf(*e.object))
                if (auto* collider = ComponentCast<Collider2D>(c.get())) order.colliders.push_back(collider);
            e.colliderCount = static_cast<int>(order.colliders.size()) - e.firstCollider;
        }
}

std::size_t DrawOrder::FirstShown() const {
    // Each view's map is worked out once for all its entries (nothing changes it while they are asked); a view past
    // the room kept here is worked out for each.
    constexpr std::size_t room = 16;
    Affine2 toClip[room];
    bool known[room] = {};
    auto worldToClip = [&](int view) {
        auto v = static_cast<std::size_t>(view);
        if (v >= room) return views[v].WorldToClip();
        if (!known[v]) {
            toClip[v] = views[v].WorldToClip();
            known[v] = true;
        }
        return toClip[v];
    };
    // The topmost cover outside every mask hides all before it: a mask opened before it is closed before it too.
    for (std::size_t i = entries.size(); i-- > 0;) {
        const Entry& e = entries[i];
        if (e.kind == Entry::Kind::Draw && e.draws && e.clip < 0 && e.renderable &&
            e.renderable->Covers(worldToClip(e.view), e.alpha))
            return i;
    }
    return 0;
}

void DrawOrder::Draw(Display& display) {
    // Drawing only reads the rectangles: each is found current once for all the drawings below it.
    rect_detail::Steady steady;
    auto& renderer = display.Renderer();
    auto& pushed = pushedScratch;
    pushed.assign(entries.size(), false);
    int currentView = -1;
    float pixelsPerUnit = 1;
    hidden = FirstShown();
    for (std::size_t i = hidden; i < entries.size(); ++i) {
        Entry& e = entries[i];
        if (e.kind == Entry::Kind::HitOnly) continue;
        if (e.kind == Entry::Kind::PopMask) {
            if (pushed[static_cast<std::size_t>(e.pushedBy)]) renderer.PopMask();
            continue;
        }
        if (!e.renderable || (e.kind == Entry::Kind::Draw && !e.draws)) continue;
        if (e.view != currentView) {
            currentView = e.view;
            const View& view = views[static_cast<std::size_t>(e.view)];
            renderer.SetView(ToRender(view.WorldToClip()));
            pixelsPerUnit = view.PixelsPerUnit();
        }
        DrawContext context{renderer, display, e.key, e.alpha, pixelsPerUnit};
        try {
            if (e.kind == Entry::Kind::PushMask)
                pushed[i] = e.renderable->PushAsMask(context, e.inverted);
            else
                e.renderable->Draw(context);
        } catch (...) {
            LogCurrentException("Drawing " + e.object->Name());
        }
    }
}

bool DrawOrder::Takes(const Entry& e, Vec2 world) const {
    if (!e.object) return false;
    bool colliders = false;
    if (e.firstCollider >= 0 && collectedStructure == object_detail::Structure()) {
        auto first = static_cast<std::size_t>(e.firstCollider);
        for (std::size_t i = first; i < first + static_cast<std::size_t>(e.colliderCount); ++i) {
            const Collider2D* collider = this->colliders[i];
            if (!collider->IsEnabled()) continue;
            colliders = true;
            if (collider->OverlapPoint(world)) return true;
        }
        return !colliders && e.renderable && e.renderable->Contains(world);
    }
    // Asked of every entry under a pointer each frame: a search without a list.
    for (auto& c : object_detail::ComponentsOf(*e.object)) {
        auto* collider = ComponentCast<Collider2D>(c.get());
        if (!collider || !c->IsEnabled()) continue;
        colliders = true;
        if (collider->OverlapPoint(world)) return true;
    }
    if (colliders || !e.renderable) return false;
    return e.renderable->Contains(world);
}

bool DrawOrder::InsideClips(int entry, Vec2 screen) const {
    for (int clip = entries[static_cast<std::size_t>(entry)].clip; clip >= 0;
         clip = entries[static_cast<std::size_t>(clip)].clip) {
        const Entry& m = entries[static_cast<std::size_t>(clip)];
        Vec2 world = views[static_cast<std::size_t>(m.view)].ToWorld(screen);
        bool inside = m.renderable && m.renderable->Contains(world);
        if (inside == m.inverted) return false;
    }
    return true;
}

template <class F>
void DrawOrder::ForEachHit(Vec2 screen, F&& f) const {
    // The tests only read the rectangles: each is found current once for all the entries below it.
    rect_detail::Steady steady;
    // Neighbouring entries mostly share a view: its world point is found once for the run of them.
    int lastView = -1;
    Vec2 world;
    for (std::size_t i = entries.size(); i-- > 0;) {
        const Entry& e = entries[i];
        if (!e.takesHits || (e.kind != Entry::Kind::Draw && e.kind != Entry::Kind::HitOnly)) continue;
        if (e.view != lastView) {
            lastView = e.view;
            world = views[static_cast<std::size_t>(e.view)].ToWorld(screen);
        }
        if (!Takes(e, world) || !InsideClips(static_cast<int>(i), screen)) continue;
        if (!f(Hit{e.object, world, static_cast<int>(i)})) return;
    }
}

std::vector<DrawOrder::Hit> DrawOrder::HitAll(Vec2 screen) const {
    std::vector<Hit> hits;
    ForEachHit(screen, [&](Hit hit) {
        hits.push_back(std::move(hit));
        return true;
    });
    return hits;
}

DrawOrder::Hit DrawOrder::HitTop(Vec2 screen) const {
    // The first hit is the topmost: the rest need not be tested.
    Hit top;
    ForEachHit(screen, [&](Hit hit) {
        top = std::move(hit);
        return false;
    });
    return top;
}
