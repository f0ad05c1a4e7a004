#include "engine/draw/DrawOrder.h"

#include "base/Containers.h"
#include "engine/core/Time.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Renderable.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <bit>
#include <iterator>
#include <utility>

namespace {

struct Unit {
    render::SortKey key;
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
        w.camera = canvas->ViewCameraNow();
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

/// Whether a watched component holds what the watch read, as `Read(w.kind, w.component) == w` answers: only the
/// fields the kind reads are compared, without making a watch. Inline: a collection after a change reads every watch
/// of the pieces it keeps.
[[gnu::always_inline]] inline bool Holds(const Watch& w) {
    switch (w.kind) {
    case Watch::Kind::RenderableKey: return static_cast<const Renderable*>(w.component)->SortingKey() == w.key;
    case Watch::Kind::SortingGroupKey: return static_cast<const SortingGroup*>(w.component)->SortingKey() == w.key;
    case Watch::Kind::CanvasRoot: {
        auto* canvas = static_cast<const Canvas*>(w.component);
        return canvas->SortingKey() == w.key && canvas->ViewCameraNow() == w.camera;
    }
    case Watch::Kind::NestedCanvas: return static_cast<const Canvas*>(w.component)->overrideSorting == w.a;
    case Watch::Kind::Group: {
        auto* group = static_cast<const CanvasGroup*>(w.component);
        return group->alpha == w.alpha && group->ignoreParentGroups == w.a && group->blocksRaycasts == w.b;
    }
    case Watch::Kind::TapTarget: return static_cast<const Graphic*>(w.component)->raycastTarget == w.a;
    case Watch::Kind::Mask: {
        auto* mask = static_cast<const Mask*>(w.component);
        return mask->showMaskGraphic == w.a && mask->inverted == w.b;
    }
    }
    return false;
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
        int view = FindView(camera);
        Ask(view);
        return view;
    }

    int FindView(const Ref<Camera>& camera) {
        for (std::size_t i = 0; i < views.size(); ++i)
            if (views[i].pixels == !camera && (!camera || views[i].camera == camera)) return static_cast<int>(i);
        views.push_back({!camera, camera});
        return static_cast<int>(views.size()) - 1;
    }

    /// A full collection notes here what each object of a canvas tree gave, and takes again from `oldPiece` (with the
    /// entries and units of `was`) what the last one noted for the piece being walked, where it still stands.
    std::vector<DrawOrder::Branch>* branches = nullptr;
    DrawOrder::Previous* was = nullptr;
    /// The last collection's entries, which stay in the order's own until it is laid out.
    std::vector<DrawOrder::Entry>* lastEntries = nullptr;
    DrawOrder::Piece* oldPiece = nullptr;
    /// Where the walk of the piece stands among its last records of the canvases met on world objects.
    std::size_t oldCursor = 0;
    /// The collector's unit that the piece being walked made first: its records count their units from there.
    std::size_t unitStart = 0;
    /// Set when a group kept with a branch faded since.
    bool faded = false;

    /// Among the records [cursor, to), taken a subtree at a time, the one of this object; the cursor moves past it.
    DrawOrder::Branch* FindOld(const Object& o, std::size_t& cursor, std::size_t to) {
        if (!oldPiece) return nullptr;
        for (std::size_t i = cursor; i < to; i += oldPiece->branches[i].below + 1)
            if (oldPiece->branches[i].object == &o) {
                cursor = i + oldPiece->branches[i].below + 1;
                return &oldPiece->branches[i];
            }
        return nullptr;
    }

    /// Takes the entries, watches, fades and records of an object of a canvas tree from the last collection, when
    /// its subtree stands, nothing it read changed and it is walked in the same: the same a walk would give.
    bool TakeAgain(Object& o, DrawOrder::Branch& b, std::size_t unit, int view, const GroupState& state, int clip) {
        if (b.whole || b.key != units[unit].key ||
            std::bit_cast<std::uint32_t>(b.alpha) != std::bit_cast<std::uint32_t>(state.alpha) ||
            b.blocks != state.blocks || (b.outerFade < 0) != (state.fade < 0) || (b.outerClip < 0) != (clip < 0))
            return false;
        const DrawOrder::View& then = was->views[static_cast<std::size_t>(b.view)];
        const DrawOrder::View& now = views[static_cast<std::size_t>(view)];
        if (then.pixels != now.pixels || then.camera != now.camera) return false;
        if (object_detail::Subtree(o) != b.stamp) return false;
        bool groupFaded = false;
        for (std::size_t i = b.firstWatch; i < b.firstWatch + b.watchCount; ++i) {
            const Watch& w = oldPiece->watches[i];
            if (Holds(w)) continue;
            Watch read = Read(w.kind, w.component);
            if (w.kind != Watch::Kind::Group || read.a != w.a || read.b != w.b) return false;
            groupFaded = true;
        }
        faded = faded || groupFaded;
        Unit& u = units[unit];
        std::size_t offset = u.entries.size();
        int watchShift = static_cast<int>(watches->size()) - static_cast<int>(b.firstWatch);
        int fadeShift = static_cast<int>(fades->size()) - static_cast<int>(b.firstFade);
        auto fadeNow = [&](int f) {
            return f < 0 ? -1 : f < static_cast<int>(b.firstFade) ? state.fade : f + fadeShift;
        };
        auto within = [&](int at) { return static_cast<int>(offset) + at - static_cast<int>(b.offset); };
        auto clipNow = [&](int c) { return c < 0 ? -1 : c < static_cast<int>(b.offset) ? clip : within(c); };
        for (std::size_t i = b.firstWatch; i < b.firstWatch + b.watchCount; ++i) {
            Watch& w = watches->emplace_back(oldPiece->watches[i]);
            if (w.kind == Watch::Kind::Group) w.alpha = static_cast<const CanvasGroup*>(w.component)->alpha;
        }
        for (std::size_t i = b.firstFade; i < b.firstFade + b.fadeCount; ++i) {
            DrawOrder::Fade f = oldPiece->fades[i];
            fades->push_back({fadeNow(f.from), f.watch + watchShift});
        }
        // The order's entries count their fades among all the pieces'; the piece's are counted from its first.
        auto oldFades = static_cast<int>(oldPiece->firstFade);
        std::size_t base = was->units[oldPiece->firstUnit + b.unit].first;
        for (std::size_t k = base + b.offset; k < base + b.offset + b.count; ++k) {
            DrawOrder::Entry& e = u.entries.emplace_back(std::move((*lastEntries)[k]));
            if (e.clip >= 0) e.clip = clipNow(e.clip - static_cast<int>(base));
            if (e.pushedBy >= 0) e.pushedBy = within(e.pushedBy - static_cast<int>(base));
            e.fade = fadeNow(e.fade < 0 ? -1 : e.fade - oldFades);
            e.view = view;
            e.firstCollider = -1;
            e.colliderCount = 0;
        }
        std::size_t at = static_cast<std::size_t>(&b - oldPiece->branches.data());
        for (std::size_t i = at; i <= at + b.below; ++i) {
            DrawOrder::Branch& r = branches->emplace_back(oldPiece->branches[i]);
            r.unit = unit - unitStart;
            r.offset = static_cast<std::size_t>(within(static_cast<int>(r.offset)));
            r.outerClip = clipNow(r.outerClip);
            r.outerFade = fadeNow(r.outerFade);
            r.firstWatch = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(r.firstWatch) + watchShift);
            r.firstFade = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(r.firstFade) + fadeShift);
            r.view = view;
        }
        return true;
    }

    /// The views the walk of one piece asks for, in the order it first asks, from `askedFrom` on; none when null.
    std::vector<int>* asked = nullptr;
    std::size_t askedFrom = 0;
    /// The world view once this piece has asked for it, -1 before.
    int askedWorld = -1;

    void Ask(int view) {
        if (!asked) return;
        for (std::size_t i = askedFrom; i < asked->size(); ++i)
            if ((*asked)[i] == view) return;
        asked->push_back(view);
    }

    void StartPiece(std::vector<int>* views) {
        asked = views;
        askedFrom = views ? views->size() : 0;
        askedWorld = -1;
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
        StartPiece(nullptr);
    }

    Unit& NewUnit(render::SortKey key) {
        if (used == units.size()) units.emplace_back();
        Unit& u = units[used++];
        u.key = key;
        u.sortInside = false;
        return u;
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
    /// collider is among them (and any collider). Every world object is asked each frame.
    struct WorldParts {
        Canvas* canvas = nullptr;
        SortingGroup* group = nullptr;
        bool collider = false;
        bool anyCollider = false;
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
                if (ComponentCast<Collider2D>(component)) {
                    parts.anyCollider = true;
                    parts.collider = parts.collider || component->IsEnabled();
                }
                continue;
            }
            // The component's type is asked once for the three questions, as ComponentCast would ask it for each.
            if (!component || component->IsDestroyed()) continue;
            const ComponentType& type = component->GetComponentType();
            if (!parts.canvas && type.Is(*canvasType)) parts.canvas = static_cast<Canvas*>(component);
            if (!parts.group && type.Is(*groupType)) parts.group = static_cast<SortingGroup*>(component);
            if (type.Is(*colliderType)) {
                parts.anyCollider = true;
                parts.collider = parts.collider || component->IsEnabled();
            }
        }
        return parts;
    }

    /// Objects walked so far in this collection.
    std::size_t walked = 0;

    /// Whether a walk of the object stays on plain world objects there: it is shown and holds no enabled canvas or
    /// sorting group, so its children are walked as they would be from a root of their own.
    static bool Plain(const Object& o) {
        if (!o.ActiveInHierarchy()) return false;
        WorldParts parts = PartsOf(o);
        return !(parts.canvas && parts.canvas->IsEnabled()) && !(parts.group && parts.group->IsEnabled());
    }

    /// Walks a world object and, with `below`, its subtree.
    void World(Object& o, int groupUnit, bool below = true) {
        if (!o.ActiveInHierarchy()) return;
        ++walked;
        WorldParts parts = PartsOf(o);
        if (parts.canvas && parts.canvas->IsEnabled()) {
            CanvasRoot(o, *parts.canvas, {}, FindOld(o, oldCursor, oldPiece ? oldPiece->branches.size() : 0));
            return;
        }
        if (groupUnit < 0)
            if (auto* g = parts.group; g && g->IsEnabled()) {
                Note(Watch::Kind::SortingGroupKey, *g);
                Unit& u = NewUnit(g->SortingKey());
                u.sortInside = true;
                groupUnit = static_cast<int>(used) - 1;
            }
        if (worldView < 0) worldView = FindView(MainCamera());
        if (askedWorld != worldView) {
            Ask(worldView);
            askedWorld = worldView;
        }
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
                e.colliders = parts.anyCollider;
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
        if (!below) return;
        // Collecting runs no hook, so the hierarchy holds still meanwhile.
        for (auto& child : object_detail::ChildrenOf(o))
            World(*child, groupUnit);
    }

    void CanvasRoot(Object& o, Canvas& canvas, GroupState state, DrawOrder::Branch* old) {
        std::size_t index = used;
        Note(Watch::Kind::CanvasRoot, canvas);
        NewUnit(canvas.SortingKey());
        int view = ViewFor(canvas.ViewCamera());
        CanvasTree(o, index, view, state, -1, true, old);
    }

    void CanvasTree(Object& o, std::size_t unit, int view, GroupState state, int clip, bool root,
                    DrawOrder::Branch* old) {
        if (!o.ActiveInHierarchy()) return;
        ++walked;
        if (old && !root && TakeAgain(o, *old, unit, view, state, clip)) return;
        // Its record comes before those below it; what it gave is known once they are made.
        std::size_t record = branches ? branches->size() : 0;
        std::size_t unitsBefore = used;
        if (branches) {
            DrawOrder::Branch b;
            b.object = &o;
            b.stamp = object_detail::Subtree(o);
            b.key = units[unit].key;
            b.view = view;
            b.alpha = state.alpha;
            b.blocks = state.blocks;
            b.outerFade = state.fade;
            b.outerClip = clip;
            b.unit = unit - unitStart;
            b.offset = units[unit].entries.size();
            b.firstWatch = watches->size();
            b.firstFade = fades->size();
            branches->push_back(b);
        }
        Walk(o, unit, view, state, clip, root, old);
        if (branches) {
            DrawOrder::Branch& b = (*branches)[record];
            // A lifted canvas (this one, or one below) makes a unit of its own, which a record of one run cannot
            // hold: such a record only leads to those below it.
            b.whole = b.whole || root || used != unitsBefore;
            if (!b.whole) b.count = units[unit].entries.size() - b.offset;
            b.watchCount = watches->size() - b.firstWatch;
            b.fadeCount = fades->size() - b.firstFade;
            b.below = branches->size() - record - 1;
        }
    }

    void Walk(Object& o, std::size_t unit, int view, GroupState state, int clip, bool root, DrawOrder::Branch* old) {
        // The first canvas and the first mask (enabled or not, as First finds them), whether a group is among them
        // and whether a collider is (and an enabled one), in one pass: every object on a canvas is asked each frame.
        Canvas* nested = nullptr;
        Mask* mask = nullptr;
        bool groups = false, colliders = false, enabledCollider = false;
        static const ComponentType* canvasType = FindComponentType(Canvas::ReflectName());
        static const ComponentType* maskType = FindComponentType(Mask::ReflectName());
        static const ComponentType* groupType = FindComponentType(CanvasGroup::ReflectName());
        static const ComponentType* colliderType = FindComponentType(Collider2D::ReflectName());
        bool registered = canvasType && maskType && groupType && colliderType;
        for (auto& c : object_detail::ComponentsOf(o)) {
            Component* component = c.get();
            if (!registered) {
                if (!nested) nested = ComponentCast<Canvas>(component);
                if (!mask) mask = ComponentCast<Mask>(component);
                groups = groups || ComponentCast<CanvasGroup>(component);
                if (ComponentCast<Collider2D>(component)) {
                    colliders = true;
                    enabledCollider = enabledCollider || component->IsEnabled();
                }
                continue;
            }
            if (!component || component->IsDestroyed()) continue;
            const ComponentType& type = component->GetComponentType();
            if (!nested && type.Is(*canvasType)) nested = static_cast<Canvas*>(component);
            if (!mask && type.Is(*maskType)) mask = static_cast<Mask*>(component);
            groups = groups || type.Is(*groupType);
            if (type.Is(*colliderType)) {
                colliders = true;
                enabledCollider = enabledCollider || component->IsEnabled();
            }
        }
        if (!root && nested && nested->IsEnabled()) {
            Note(Watch::Kind::NestedCanvas, *nested);
            if (nested->overrideSorting) {
                // Its record is the lifted canvas's own: the one made for it here is dropped.
                if (branches) branches->pop_back();
                CanvasRoot(o, *nested, state, old);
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
            bool takesHits = state.blocks && (graphic ? graphic->raycastTarget : enabledCollider);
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
            e.colliders = colliders;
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
        std::size_t cursor = 0, to = 0;
        if (old) {
            cursor = static_cast<std::size_t>(old - oldPiece->branches.data()) + 1;
            to = cursor + old->below;
        }
        for (auto& child : object_detail::ChildrenOf(o))
            CanvasTree(*child, unit, view, state, clip, false, FindOld(*child, cursor, to));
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

} // namespace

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
    watchesRead = false;
    // Every watched component is still there while the structure stands: any that went, or was disabled, moved it.
    if (!collected || collectedStructure != object_detail::Structure()) return false;
    bool faded = false, stale = false;
    for (std::size_t at : watched) {
        Piece& piece = kept.pieces[at];
        for (Watch& w : piece.watches) {
            if (Holds(w)) continue;
            Watch now = Read(w.kind, w.component);
            if (w.kind != Watch::Kind::Group || now.a != w.a || now.b != w.b) {
                // The piece that read it is walked again; the rest are kept.
                piece.stale = true;
                stale = true;
                continue;
            }
            w.alpha = now.alpha;
            faded = true;
        }
    }
    if (faded) Refade();
    watchesRead = true;
    return !stale;
}

void DrawOrder::Refade() {
    // As the collection multiplies: from 1 at the canvas or a group that ignores its parents, group by group down.
    std::size_t count = kept.pieces.empty() ? 0 : kept.pieces.back().firstFade + kept.pieces.back().fades.size();
    fadeScratch.resize(count);
    for (const Piece& piece : kept.pieces)
        for (std::size_t i = 0; i < piece.fades.size(); ++i) {
            const Fade& f = piece.fades[i];
            float alpha = f.from < 0 ? 1 : fadeScratch[piece.firstFade + static_cast<std::size_t>(f.from)];
            alpha *= piece.watches[static_cast<std::size_t>(f.watch)].alpha;
            fadeScratch[piece.firstFade + i] = alpha;
        }
    for (Entry& e : entries)
        if (e.fade >= 0) e.alpha = fadeScratch[static_cast<std::size_t>(e.fade)];
}

void DrawOrder::BuildForHits(DrawOrder& order, bool updateLayouts) {
    if (updateLayouts) Canvas::UpdateAll();
    Collect(order, true);
}

namespace {
DrawOrder* drawnOrder = nullptr;
std::int64_t drawnFrame = -1;
std::uint64_t drawnStructure = 0;
} // namespace

void DrawOrder::Drawn(DrawOrder* order) {
    drawnOrder = order;
    drawnFrame = Time::FrameCount();
    drawnStructure = object_detail::Structure();
}

DrawOrder* DrawOrder::DrawnForTheLastFrame() {
    return drawnFrame == Time::FrameCount() - 1 ? drawnOrder : nullptr;
}

const DrawOrder* DrawOrder::DrawnLastFrame() {
    if (!drawnOrder || drawnFrame != Time::FrameCount() - 1 || drawnStructure != object_detail::Structure())
        return nullptr;
    return drawnOrder;
}

void DrawOrder::Collect(DrawOrder& order, bool hitsOnly) {
    static Collector c;
    /// One unit in the order the walk makes them: made in this collection (`fresh`, in the collector), or kept
    /// from the last (in the previous units, its entries from `first` among the last ones), of piece `piece`, with
    /// its count of entries.
    struct Made {
        render::SortKey key;
        std::size_t index = 0;
        std::size_t piece = 0;
        bool fresh = true;
        std::size_t first = 0, count = 0;
    };
    static std::vector<Made> made;
    static std::vector<std::size_t> sorted;
    /// Where each unit of `sorted` lands among the entries, and for a kept one that lands elsewhere than it lay,
    /// where its entries wait meanwhile among the previous ones.
    static std::vector<std::size_t> landing, aside;
    /// Where each of the last collection's units stands among this one's made units, or npos when it is not kept.
    static std::vector<std::size_t> keptAt;
    /// The kept units' places in the sort (below), in the order they were drawn, and those of the units made afresh.
    static std::vector<std::uint64_t> keptSorted, freshSorted;
    constexpr auto npos = static_cast<std::size_t>(-1);
    static std::vector<int> viewMap;
    /// What each piece adds to the fades of its entries: for a kept piece the distance it moved among the fades, for
    /// one walked afresh its first (its walk counts them from there).
    static std::vector<int> fadeShift;
    static std::vector<Piece> spare;
    c.Reset();
    c.hitsOnly = hitsOnly;
    made.clear();
    // A new main camera changes the view of every world object: nothing is kept then.
    bool keep = !hitsOnly && order.collected && order.mainCamera == c.MainCamera();
    // Current read every watch at this structure: the pieces it left unmarked hold their settings still.
    bool watchesRead = keep && order.watchesRead && order.collectedStructure == object_detail::Structure();
    order.watchesRead = false;
    Previous& was = order.previous;
    // The last entries stay where they are: the units that land where they lay are kept there in place.
    was.entries.clear();
    std::swap(order.views, was.views);
    std::swap(order.kept, static_cast<Kept&>(was));
    // The last collection's pieces stay where they are while the roots come as they came: each is kept there or
    // walked afresh into its place. Beside them are the pieces of the collection before, walked afresh since or gone.
    std::swap(order.kept.pieces, was.pieces);
    order.kept.colliders.clear();
    // Those lend their storage to the pieces walked now (a few: most pieces are kept whole, and give theirs on).
    constexpr std::size_t spareAtMost = 16;
    auto lend = [&](Piece& piece) {
        if (spare.size() < spareAtMost && (piece.watches.capacity() || piece.branches.capacity()))
            spare.push_back(std::move(piece));
    };
    for (Piece& piece : was.pieces)
        lend(piece);
    was.pieces.clear();
    // Up to `placed` the pieces are this collection's; from there on the last one's, until a root comes that is not
    // the next of them: those are then moved aside, and the rest are laid after the first ones.
    bool inPlace = keep;
    std::size_t placed = 0;
    auto leavePlaces = [&] {
        if (!inPlace) return;
        inPlace = false;
        auto tail = order.kept.pieces.begin() + static_cast<std::ptrdiff_t>(placed);
        was.pieces.assign(std::make_move_iterator(tail), std::make_move_iterator(order.kept.pieces.end()));
        order.kept.pieces.erase(tail, order.kept.pieces.end());
    };
    if (!inPlace) std::swap(order.kept.pieces, was.pieces);
    order.kept.unitsDrawn.clear();
    order.collected = !hitsOnly;
    order.collectedStructure = object_detail::Structure();
    c.watches = nullptr;
    c.fades = nullptr;
    c.branches = nullptr;
    c.was = keep ? &was : nullptr;
    c.lastEntries = &order.entries;
    c.oldPiece = nullptr;
    c.faded = false;
    viewMap.assign(was.views.size(), -1);
    keptAt.assign(keep ? was.units.size() : 0, npos);
    fadeShift.clear();
    std::size_t next = 0, fadesSoFar = 0;
    bool faded = false;
    // Roots walked whole up to this many objects.
    constexpr std::size_t splitAbove = 32;
    // The last collection's piece of an object; roots mostly come in the order they came last time, and the pieces of
    // a root walked a child at a time follow its own.
    auto findOld = [&](const Object& o) -> Piece* {
        if (!keep) return nullptr;
        if (inPlace) {
            if (placed < order.kept.pieces.size() && order.kept.pieces[placed].root == &o)
                return &order.kept.pieces[placed];
            leavePlaces();
        }
        Piece* old = nullptr;
        if (next < was.pieces.size() && was.pieces[next].root == &o) old = &was.pieces[next];
        for (std::size_t i = 0; !old && i < was.pieces.size(); ++i)
            if (was.pieces[i].root == &o) old = &was.pieces[i];
        if (old) next = static_cast<std::size_t>(old - was.pieces.data()) + 1;
        return old;
    };
    // Whether the last piece of an object still stands as it is: its subtree, and every setting it read but the
    // alphas of its groups. Those are brought up to date in it.
    auto stands = [&](Piece& old, bool self, std::uint64_t stamp) {
        if (old.self != self || old.stamp != stamp || old.stale) return false;
        if (watchesRead) return true;
        // Its subtree stands, so the components it watched are all there: the settings they hold decide.
        bool pieceFaded = false;
        for (const Watch& w : old.watches) {
            if (Holds(w)) continue;
            Watch now = Read(w.kind, w.component);
            if (w.kind != Watch::Kind::Group || now.a != w.a || now.b != w.b) return false;
            pieceFaded = true;
        }
        if (!pieceFaded) return true;
        // A group that only faded keeps it, its alphas multiplied again once the order is made.
        for (Watch& w : old.watches)
            if (w.kind == Watch::Kind::Group) w.alpha = static_cast<const CanvasGroup*>(w.component)->alpha;
        faded = true;
        return true;
    };
    // One piece: the walk of the object and its subtree, or with `self` of the object alone; taken from `old` whole
    // when that is the same and still stands.
    auto makePiece = [&](Object& root, bool self, Piece* old) {
        std::uint64_t stamp = object_detail::Subtree(root);
        std::size_t index = inPlace ? placed : order.kept.pieces.size();
        if (old && stands(*old, self, stamp)) {
            // In its place it stays as it is; otherwise it moves.
            Piece& piece = inPlace ? *old : order.kept.pieces.emplace_back(std::move(*old));
            if (inPlace) ++placed;
            // The views it asks for, in its order: those no piece before asked for are added as its walk would.
            // A view found already in this collection is where it was found: most pieces ask for the world's alone.
            bool moved = false;
            for (int& v : piece.views) {
                int& now = viewMap[static_cast<std::size_t>(v)];
                if (now < 0) {
                    const View& view = was.views[static_cast<std::size_t>(v)];
                    now = view.pixels ? c.ViewFor(Ref<Camera>()) : c.ViewFor(view.camera);
                }
                moved = moved || now != v;
                v = now;
            }
            if (moved)
                for (Branch& b : piece.branches)
                    b.view = viewMap[static_cast<std::size_t>(b.view)];
            fadeShift.push_back(static_cast<int>(fadesSoFar) - static_cast<int>(piece.firstFade));
            piece.firstFade = fadesSoFar;
            fadesSoFar += piece.fades.size();
            std::size_t firstUnit = piece.firstUnit;
            std::size_t at = made.size();
            piece.firstUnit = at;
            if (piece.unitCount) made.resize(at + piece.unitCount);
            for (std::size_t u = firstUnit; u < firstUnit + piece.unitCount; ++u) {
                keptAt[u] = at;
                const KeptUnit& unit = was.units[u];
                made[at++] = {unit.key, u, index, false, unit.first, unit.count};
            }
            return;
        }
        // The last walk's records of this root lead to what can be taken again below it.
        Piece* stale = old && old->self == self ? old : nullptr;
        // In its place the piece is walked beside the last one, whose records the walk reads, and then takes its place.
        Piece beside;
        Piece& piece = inPlace ? beside : order.kept.pieces.emplace_back();
        if (!spare.empty()) {
            Piece& lent = spare.back();
            std::swap(piece.watches, lent.watches);
            std::swap(piece.fades, lent.fades);
            std::swap(piece.views, lent.views);
            std::swap(piece.branches, lent.branches);
            spare.pop_back();
            piece.watches.clear();
            piece.fades.clear();
            piece.views.clear();
            piece.branches.clear();
        }
        if (stale) {
            piece.watches.reserve(stale->watches.size());
            piece.branches.reserve(stale->branches.size());
        }
        piece.root = &root;
        piece.self = self;
        piece.stamp = stamp;
        c.watches = &piece.watches;
        c.fades = &piece.fades;
        c.branches = &piece.branches;
        c.StartPiece(&piece.views);
        c.oldPiece = stale;
        c.oldCursor = 0;
        std::size_t first = c.used;
        c.unitStart = first;
        piece.firstUnit = made.size();
        std::size_t walkedBefore = c.walked;
        c.World(root, -1, !self);
        piece.objects = c.walked - walkedBefore;
        c.StartPiece(nullptr);
        c.watches = nullptr;
        c.fades = nullptr;
        c.branches = nullptr;
        c.oldPiece = nullptr;
        piece.firstFade = fadesSoFar;
        fadesSoFar += piece.fades.size();
        fadeShift.push_back(static_cast<int>(piece.firstFade));
        for (std::size_t u = first; u < c.used; ++u)
            made.push_back({c.units[u].key, u, index, true, 0, c.units[u].entries.size()});
        piece.unitCount = made.size() - piece.firstUnit;
        if (inPlace) {
            std::swap(order.kept.pieces[placed++], beside);
            lend(beside);
        }
    };
    object_detail::ForEachRoot([&](Object& root) {
        if (hitsOnly) {
            c.World(root, -1);
            return;
        }
        Piece* old = findOld(root);
        // A root whose walk met many objects, such as the room's seats with their guests, is walked a child at a time
        // once it has changed: each child's subtree is a piece of its own, so a change in one seat walks that seat
        // alone again. The units come in the same order as from a walk of the whole root.
        bool split = old && (old->self || (old->objects > splitAbove && old->stamp != object_detail::Subtree(root))) &&
                     Collector::Plain(root);
        if (!split) {
            makePiece(root, false, old);
            return;
        }
        makePiece(root, true, old);
        for (auto& child : object_detail::ChildrenOf(root))
            makePiece(*child, false, findOld(*child));
    });
    // The last collection's pieces that no root reached: their roots are gone.
    leavePlaces();
    if (hitsOnly)
        for (std::size_t u = 0; u < c.used; ++u)
            made.push_back({c.units[u].key, u, 0, true, 0, c.units[u].entries.size()});
    // Units sort by key, then in the order the walk made them: a total order, so any sort gives the one sequence.
    // Each unit's place in it is one number, its layer, then its order, then its index among those made, so that two
    // places compare at once.
    constexpr unsigned indexBits = 24;
    constexpr std::uint64_t indexMask = (std::uint64_t{1} << indexBits) - 1;
    bool ranked = made.size() <= indexMask;
    auto rank = [&](std::size_t i) {
        const render::SortKey& k = made[i].key;
        return static_cast<std::uint64_t>(k.layer) << 56 |
               std::uint64_t{static_cast<std::uint32_t>(k.order) ^ 0x80000000u} << indexBits | i;
    };
    sorted.resize(made.size());
    // The kept units, taken in the order they were drawn, mostly stand in order still (their keys are as they were,
    // and their pieces come as they came): then only the units made afresh are sorted, and the two merged.
    bool merged = false;
    if (keep && ranked) {
        keptSorted.clear();
        merged = true;
        for (std::size_t u : was.unitsDrawn) {
            std::size_t at = keptAt[u];
            if (at == npos) continue;
            std::uint64_t place = rank(at);
            if (!keptSorted.empty() && keptSorted.back() >= place) {
                merged = false;
                break;
            }
            keptSorted.push_back(place);
        }
    }
    if (merged) {
        freshSorted.clear();
        for (std::size_t i = 0; i < made.size(); ++i)
            if (made[i].fresh) freshSorted.push_back(rank(i));
        // Every unit made is either kept, once, or fresh.
        merged = freshSorted.size() + keptSorted.size() == made.size();
    }
    if (merged) {
        std::sort(freshSorted.begin(), freshSorted.end());
        std::size_t f = 0, k = 0;
        for (std::size_t& at : sorted) {
            bool fresh = k == keptSorted.size() || (f < freshSorted.size() && freshSorted[f] < keptSorted[k]);
            at = static_cast<std::size_t>((fresh ? freshSorted[f++] : keptSorted[k++]) & indexMask);
        }
    } else if (ranked) {
        freshSorted.clear();
        for (std::size_t i = 0; i < made.size(); ++i)
            freshSorted.push_back(rank(i));
        std::sort(freshSorted.begin(), freshSorted.end());
        for (std::size_t i = 0; i < made.size(); ++i)
            sorted[i] = static_cast<std::size_t>(freshSorted[i] & indexMask);
    } else {
        auto before = [&](std::size_t a, std::size_t b) {
            const render::SortKey &ka = made[a].key, &kb = made[b].key;
            if (ka.layer != kb.layer) return ka.layer < kb.layer;
            if (ka.order != kb.order) return ka.order < kb.order;
            return a < b;
        };
        for (std::size_t i = 0; i < made.size(); ++i)
            sorted[i] = i;
        std::sort(sorted.begin(), sorted.end(), before);
    }
    if (!hitsOnly) order.kept.unitsDrawn.assign(sorted.begin(), sorted.end());
    order.views.assign(c.views.begin(), c.views.end());
    order.mainCamera = c.MainCamera();
    if (!hitsOnly) order.kept.units.resize(made.size());
    // Where each unit lands, in the order drawn. A kept unit that lands where it lay in the last order stays there,
    // only its fades, views and colliders brought up to date; the kept units that land elsewhere are first moved out
    // of the way (into the previous entries), and then every other place is filled.
    std::vector<Entry>& entries = order.entries;
    landing.resize(sorted.size());
    aside.resize(sorted.size());
    std::size_t total = 0;
    for (std::size_t at = 0; at < sorted.size(); ++at) {
        const Made& m = made[sorted[at]];
        landing[at] = total;
        if (!m.fresh && m.first != total) {
            aside[at] = was.entries.size();
            auto from = entries.begin() + static_cast<std::ptrdiff_t>(m.first);
            std::move(from, from + static_cast<std::ptrdiff_t>(m.count), std::back_inserter(was.entries));
        }
        total += m.count;
    }
    entries.resize(total);
    for (std::size_t at = 0; at < sorted.size(); ++at) {
        std::size_t i = sorted[at];
        const Made& m = made[i];
        std::size_t base = landing[at];
        Entry* to = entries.data() + base;
        if (!m.fresh) {
            // Those that land where they lay stay there; the others move, their indices shifted to where they land.
            bool stays = m.first == base;
            auto shift = static_cast<int>(base) - static_cast<int>(m.first);
            int fades = fadeShift[m.piece];
            std::size_t from = stays ? 0 : aside[at];
            for (Entry* e = to; e != to + m.count; ++e) {
                if (!stays) {
                    *e = std::move(was.entries[from++]);
                    if (e->clip >= 0) e->clip += shift;
                    if (e->pushedBy >= 0) e->pushedBy += shift;
                }
                if (e->fade >= 0) e->fade += fades;
                e->view = viewMap[static_cast<std::size_t>(e->view)];
                if (e->firstCollider >= 0) {
                    auto first = static_cast<std::size_t>(e->firstCollider);
                    e->firstCollider = static_cast<int>(order.kept.colliders.size());
                    for (std::size_t j = first; j < first + static_cast<std::size_t>(e->colliderCount); ++j)
                        order.kept.colliders.push_back(was.colliders[j]);
                }
            }
            order.kept.units[i] = {m.key, base, m.count};
            continue;
        }
        Unit& unit = c.units[m.index];
        if (unit.sortInside) {
            StableSort(unit.entries.begin(), unit.entries.end(), [](const Entry& a, const Entry& b) {
                if (a.key.layer != b.key.layer) return a.key.layer < b.key.layer;
                return a.key.order < b.key.order;
            });
            for (auto& e : unit.entries)
                e.key = unit.key;
        }
        // The unit's entries are cleared before the next build: they move rather than copy.
        for (auto& e : unit.entries) {
            Entry& moved = *to++ = std::move(e);
            if (moved.clip >= 0) moved.clip += static_cast<int>(base);
            if (moved.pushedBy >= 0) moved.pushedBy += static_cast<int>(base);
            if (moved.fade >= 0) moved.fade += fadeShift[m.piece];
            // A kept order answers the hover's hit test frame after frame: the colliders it asks are found once.
            if (hitsOnly || !moved.takesHits || !moved.object) continue;
            moved.firstCollider = static_cast<int>(order.kept.colliders.size());
            if (moved.colliders)
                for (auto& component : object_detail::ComponentsOf(*moved.object))
                    if (auto* collider = ComponentCast<Collider2D>(component.get()))
                        order.kept.colliders.push_back(collider);
            moved.colliderCount = static_cast<int>(order.kept.colliders.size()) - moved.firstCollider;
        }
        if (!hitsOnly) order.kept.units[i] = {m.key, base, unit.entries.size()};
    }
    was.entries.clear();
    order.watched.clear();
    for (std::size_t i = 0; i < order.kept.pieces.size(); ++i)
        if (!order.kept.pieces[i].watches.empty()) order.watched.push_back(i);
    if (faded || c.faded) order.Refade();
}
