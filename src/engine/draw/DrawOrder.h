#pragma once
#include "base/Handle.h"
#include "base/Maths.h"
#include "engine/render/SortKey.h"

#include <cstdint>
#include <vector>

class Camera;
class Collider2D;
class Component;
class Display;
class Object;
class Renderable;

/// The frame's one drawing sequence over world renderables, sorting groups and canvases, first drawn
/// first. Units sort by layer, then order, then their place in the hierarchy; a canvas draws its tree in
/// hierarchy order. The hit test reads the same sequence backwards, so what is drawn on top takes the tap.
class DrawOrder {
public:
    struct Entry {
        enum class Kind { Draw, PushMask, PopMask, HitOnly } kind = Kind::Draw;
        Ref<Renderable> renderable; ///< Draw: what is drawn; PushMask: the mask's shape.
        Ref<Object> object;
        render::SortKey key;
        int view = 0;      ///< Index into views.
        float alpha = 1;   ///< Canvas groups' alpha.
        bool draws = true; ///< False for a mask's graphic that is not shown.
        bool takesHits = false;
        bool inverted = false; ///< PushMask: shows outside the shape.
        int clip = -1;         ///< The innermost PushMask entry around this one.
        int pushedBy = -1;     ///< PopMask: its PushMask entry.
        int fade = -1;         ///< The fade its alpha comes from, in a full build; -1 for none.
        /// A full build notes the object's colliders (enabled or not) in `colliders`, from `firstCollider` on, so
        /// that a kept order's hit tests need not look through its components while no collider can have come or
        /// gone (either changes the hierarchy's structure). -1: not noted, they are looked up.
        int firstCollider = -1;
        int colliderCount = 0;
        /// Whether the walk met a collider among the object's components, enabled or not: only then does a full
        /// build look through them for its colliders.
        bool colliders = true;
    };
    struct View {
        bool pixels = true; ///< World units are screen pixels (overlay canvases).
        Ref<Camera> camera;
        /// Screen points to this view's world space.
        Vec2 ToWorld(Vec2 screen) const;
        Vec2 ToScreen(Vec2 world) const;
        Affine2 WorldToClip() const;
        float PixelsPerUnit() const;
    };
    /// One setting a full collection reads beyond the hierarchy, with the value it read.
    struct Watch {
        enum class Kind { RenderableKey, SortingGroupKey, CanvasRoot, NestedCanvas, Group, TapTarget, Mask } kind;
        const Component* component = nullptr;
        render::SortKey key;
        const Camera* camera = nullptr;
        float alpha = 1;
        bool a = false, b = false;
        friend bool operator==(const Watch&, const Watch&) = default;
    };
    /// One canvas group's step in the alpha of what lies below it: the alpha before it (that of fade `from`, or 1
    /// for -1) times the group's, watched at `watch`.
    struct Fade {
        int from = -1;
        int watch = 0;
    };
    struct Hit {
        Ref<Object> object;
        Vec2 worldPosition;
        int entry = -1;
    };

    /// Brings the interface up to date (rectangles, layouts) and collects what the frame draws.
    static DrawOrder Build();
    /// The same into an order kept from frame to frame, so that its storage is reused. `updateLayouts` false
    /// collects the rectangles as the last layout left them. While no object, component or scene has come, gone,
    /// been shown, hidden or moved, and no sort key, canvas camera, canvas group, tap target or mask setting that
    /// the last collection read has changed, the kept entries stand as they are: a fresh collection would make the
    /// same ones.
    static void Build(DrawOrder& order, bool updateLayouts = true);
    /// For hit tests alone: only the entries that take taps and the masks around them, in the same order as a
    /// full build, so the hit tests answer the same. `updateLayouts` false tests against the rectangles as the
    /// last layout left them (every frame's draw phase lays them out, whether it draws or not).
    static void BuildForHits(DrawOrder& order, bool updateLayouts = true);

    /// The display tells which order it drew to the screen (or none, once it is gone or drew another elsewhere).
    static void Drawn(DrawOrder* order);
    /// That order when it was drawn in the frame before this one, whatever has changed since: built again
    /// (Build), it keeps what still stands of its last collection, and the display's next build takes it as it is
    /// unless more has changed by then.
    static DrawOrder* DrawnForTheLastFrame();
    /// That order when it was drawn in the frame before this one and no object, component or scene has come, gone,
    /// been shown, hidden or moved since: it answers hit tests as a build for hits would, against the rectangles as
    /// the last layout left them.
    static const DrawOrder* DrawnLastFrame();

    /// Draws every entry in order; a failing drawable is logged and skipped. Entries beneath a drawing that is
    /// opaque over the whole surface (Renderable::Covers) are not drawn, since none of their pixels would show;
    /// they stay in the order for hit tests.
    void Draw(Display& display);
    /// The entries the last Draw left out beneath a cover, the first ones.
    std::size_t Hidden() const { return hidden; }
    /// Whether the last Draw left entries out beneath a cover that shows them again as it fades (Renderable::
    /// CoverFades): their pages are kept while it is up.
    bool HiddenForAMoment() const { return hidden > 0 && hiddenFades; }
    /// Every object that takes a tap at the screen point, topmost first.
    std::vector<Hit> HitAll(Vec2 screen) const;
    /// The topmost, or an empty hit.
    Hit HitTop(Vec2 screen) const;

    std::vector<Entry> entries;
    std::vector<View> views;
    /// The main camera when the order was built.
    Ref<Camera> mainCamera;

    // How a kept order is kept: read by its collection alone.
    /// What the walk of one object of a canvas tree gave (its own entries and those of its subtree, one run in its
    /// canvas's unit), and what it was walked in: kept, like a piece, while nothing in its subtree has changed
    /// structure and no setting it read has changed, and taken again where the same canvas, view, alpha, taps and
    /// kind of clip and fade lead to it. The records of a walk follow each other in its order, each with those below
    /// it right after it.
    struct Branch {
        const Object* object = nullptr;
        std::uint64_t stamp = 0;
        render::SortKey key;
        int view = 0;
        float alpha = 1;
        bool blocks = true;
        /// A canvas's own object (its tree's top), or a subtree that made units of its own: walked again each time.
        bool whole = false;
        int outerFade = -1;                ///< The fade it was walked under, or -1.
        int outerClip = -1;                ///< The mask it was walked in, counted in its unit, or -1.
        std::size_t unit = 0;              ///< Its unit, counted in its piece's.
        std::size_t offset = 0, count = 0; ///< Its entries, counted in its unit.
        std::size_t firstWatch = 0, watchCount = 0, firstFade = 0, fadeCount = 0;
        std::size_t below = 0; ///< The records after it that lie below it.
    };
    /// What the walk of one root object of the loaded scenes gave (or of one child of a root walked a child at a
    /// time), kept while nothing in its subtree has changed structure (object_detail::Subtree) and no setting it read
    /// has changed: a fresh walk of it would give the same. It holds its watches, fades, views and records itself,
    /// counted from its own first, so that a collection keeps it whole as it stands, wherever it lands.
    struct Piece {
        const Object* root = nullptr;
        std::uint64_t stamp = 0;
        bool stale = false;
        /// The root's own entries alone: its children's subtrees are pieces of their own, those after it.
        bool self = false;
        /// The objects its walk met.
        std::size_t objects = 0;
        /// The settings its walk read, in the order it read them.
        std::vector<Watch> watches;
        /// Its canvas groups' steps, `from` and `watch` counted in the piece.
        std::vector<Fade> fades;
        /// The views its walk asked for, in the order it first asked (indices into views).
        std::vector<int> views;
        /// The records of its canvas trees, their units, fades and watches counted in the piece.
        std::vector<Branch> branches;
        /// Where its fades stand among the order's (the entries' `fade` counts them all, piece after piece).
        std::size_t firstFade = 0;
        /// Its units, in the order its walk made them, from `firstUnit` in `units`.
        std::size_t firstUnit = 0, unitCount = 0;
    };
    /// One unit of the order: a run of entries drawn at one sort key, where `first` says in `entries`.
    struct KeptUnit {
        render::SortKey key;
        std::size_t first = 0, count = 0;
    };

    /// What a collection keeps beside the entries and views, for the hit tests and the next collection.
    struct Kept {
        std::vector<const Collider2D*> colliders;
        std::vector<Piece> pieces;
        std::vector<KeptUnit> units;
        /// The units' indices (into `units`) in the order they are drawn.
        std::vector<std::size_t> unitsDrawn;
    };
    /// The last collection's, while the next one takes what it can of them. Its entries stay in the order's own,
    /// where the kept units that land where they lay stay as they are: `entries` holds those of the kept units that
    /// land elsewhere, moved out of the way while the order is laid out.
    struct Previous : Kept {
        std::vector<Entry> entries;
        std::vector<View> views;
    };

private:
    /// Whether the entries are those of a full collection at this hierarchy and with these settings. A canvas group
    /// that only faded brings the alphas up to date in place, multiplied in the order the collection multiplies.
    bool Current();

    bool collected = false;
    std::uint64_t collectedStructure = 0;
    Kept kept;
    Previous previous;
    /// Set by Current when it has read every watch at the structure collected: the pieces it did not mark stale
    /// hold their settings, and the collection that follows need not read them again.
    bool watchesRead = false;
    /// The kept pieces that read any setting, in their order: a steady frame reads their watches alone.
    std::vector<std::size_t> watched;
    /// The alphas of the entries below canvas groups, from the groups' alphas as watched.
    void Refade();
    std::vector<float> fadeScratch;
    std::vector<bool> pushedScratch;
    std::size_t hidden = 0;
    bool hiddenFades = false;
    /// The topmost entry that covers the whole surface, or 0.
    std::size_t FirstShown() const;
    static void Collect(DrawOrder& order, bool hitsOnly);
    bool InsideClips(int entry, Vec2 screen) const;
    bool Takes(const Entry& e, Vec2 world) const;
    /// Calls f with each hit at the point, topmost first, until f answers false.
    template <class F>
    void ForEachHit(Vec2 screen, F&& f) const;
};
