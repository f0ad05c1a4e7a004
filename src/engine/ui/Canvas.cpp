#include "engine/ui/Canvas.h"

#include "engine/core/Engine.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Screen.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <array>
#include <bit>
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
    /// Its object, that object's subtree stamp when it was walked, and the entries after it that lie below it: while
    /// the stamp stands, a walk of the object gives the same entries.
    const Object* object = nullptr;
    std::uint64_t stamp = 0;
    std::size_t below = 0;
};

/// What a rectangle's map to the world and its rectangle are worked out from, besides its parent's: the fields of its
/// transform and rectangle that a walk up the parents reads, as bits, so that a kept result stands only for the very
/// same values (a signed zero or a NaN included).
struct Inputs {
    std::array<std::uint32_t, 13> bits{};
    /// Asked for every level up from each rectangle asked for: all the bits at once, with no early way out.
    friend bool operator==(const Inputs& a, const Inputs& b) {
        std::uint32_t differ = 0;
        for (std::size_t i = 0; i < a.bits.size(); ++i)
            differ |= a.bits[i] ^ b.bits[i];
        return differ == 0;
    }

    static Inputs Of(const RectTransform& rt) {
        const Transform& t = rt.transform();
        const float fields[] = {t.localPosition.x, t.localPosition.y, t.localRotation, t.localScale.x, t.localScale.y,
                                rt.anchorMin.x,    rt.anchorMin.y,    rt.anchorMax.x,  rt.anchorMax.y, rt.sizeDelta.x,
                                rt.sizeDelta.y,    rt.pivot.x,        rt.pivot.y};
        Inputs in;
        for (std::size_t i = 0; i < in.bits.size(); ++i)
            in.bits[i] = std::bit_cast<std::uint32_t>(fields[i]);
        return in;
    }
};

/// A rectangle's map to the world and its rectangle as last worked out, with what they came from.
struct Kept {
    Inputs inputs;
    Affine2 world;
    Rect rect;
    /// Counts the times they were worked out, so that a child knows whether its parent's changed since its own.
    std::uint64_t version = 0;
    std::uint64_t parentVersion = 0;
    bool known = false;
    /// The steady stretch (see rect_detail::Steady) in which they were last found current; 0 for none.
    std::uint64_t steady = 0;
};

/// The steady stretch open now, or 0; and the count of those opened.
std::uint64_t steadyNow = 0;
std::uint64_t steadyCount = 0;
int steadyDepth = 0;

/// The visit of every rectangle under the root canvases, kept while the hierarchy stands still: a walk down the
/// trees finds the same objects, components and parents until something comes, goes, is shown, hidden, enabled,
/// disabled or moved in the hierarchy, and each of those changes the structure count. Only the fields (anchors,
/// sizes, positions) change from frame to frame, and every pass reads them as they are. After a change, each subtree
/// that did not change is taken from the last visit with what was worked out for it, a root canvas's tree whole; only
/// the objects on the way down to a change are walked again.
struct Placement {
    std::vector<Placed> placed;
    std::vector<Rect> rects;
    /// Whether an entry's chain of parents up to the world root is all in the visit: only then is its map kept.
    std::vector<char> chained;
    /// Whether an entry's chain of rectangles is all in the visit, up to a parent with none (whose rectangle a walk
    /// takes as empty): only then is its rectangle kept. Its map also takes in the parents without one above.
    std::vector<char> rectsHeld;
    mutable std::vector<Kept> kept;
    /// Counts the results worked out, in every entry: a version tells one result from every other, so that an entry
    /// taken from the last visit under a parent worked out since knows its own no longer stands.
    mutable std::uint64_t versions = 0;
    std::uint64_t structure = ~std::uint64_t{0};
    /// The structure count at the refresh before, which the last visit's entries stand for.
    std::uint64_t previousStructure = 0;
    /// Counts the visits made, as the rectangles are told.
    std::uint64_t visits = 0;
    int search = -1;
    /// The entries of one root canvas's tree, from `first` on, and its object's subtree stamp when it was walked.
    struct Tree {
        const Object* root = nullptr;
        std::uint64_t stamp = 0;
        std::size_t first = 0, count = 0;
    };
    std::vector<Tree> trees;
    // The last visit's, while the next one takes what it can of them.
    std::vector<Tree> previousTrees;
    std::vector<Placed> previousPlaced;
    std::vector<char> previousChained;
    std::vector<Kept> previousKept;

    /// Among the last visit's entries [cursor, to), taken a subtree at a time, the one of this object; the cursor moves
    /// past it.
    const Placed* FindOld(const Object& o, std::size_t& cursor, std::size_t to) const {
        for (std::size_t i = cursor; i < to; i += previousPlaced[i].below + 1)
            if (previousPlaced[i].object == &o) {
                cursor = i + previousPlaced[i].below + 1;
                return &previousPlaced[i];
            }
        return nullptr;
    }

    /// Walks the object and its subtree, placed in entry `parent`. The entries of a subtree that stands since the last
    /// visit, found among its entries [cursor, to), are taken from it with what was worked out for them.
    void Collect(Object& o, int parent, std::size_t& cursor, std::size_t to) {
        if (!o.ActiveInHierarchy()) return;
        std::uint64_t stamp = object_detail::Subtree(o);
        const Placed* old = FindOld(o, cursor, to);
        if (old && old->stamp == stamp) {
            Take(static_cast<std::size_t>(old - previousPlaced.data()), parent);
            return;
        }
        Placed p;
        // An object on the way down to a change that has not changed itself holds the same first components.
        if (old && object_detail::Own(o) <= previousStructure) {
            p.rect = old->rect;
            p.group = old->group;
            p.canvas = old->canvas;
        } else {
            for (auto& c : object_detail::ComponentsOf(o)) {
                if (!p.rect) p.rect = object_detail::FindAs<RectTransform>(c.get());
                if (!p.group) p.group = object_detail::FindAs<LayoutGroup>(c.get());
                if (!p.canvas) p.canvas = object_detail::FindAs<Canvas>(c.get());
            }
        }
        p.parent = parent;
        p.object = &o;
        p.stamp = stamp;
        // The children's entries follow this one's in the last visit; an object without an entry leaves its
        // children's among its siblings'.
        std::size_t below = old ? static_cast<std::size_t>(old - previousPlaced.data()) + 1 : 0;
        std::size_t belowTo = old ? below + old->below : 0;
        std::size_t* childCursor = &below;
        if (!(p.rect || p.group)) {
            childCursor = &cursor;
            belowTo = to;
        }
        int own = -1;
        std::size_t record = placed.size();
        if (p.rect || p.group) {
            placed.push_back(p);
            // What was worked out for the same rectangle stands while its fields and its parent's result do.
            if (old && old->rect == p.rect)
                kept.push_back(Inherited(static_cast<std::size_t>(old - previousPlaced.data()), parent));
            else
                kept.emplace_back();
            if (p.rect) own = static_cast<int>(placed.size()) - 1;
        }
        for (auto& child : object_detail::ChildrenOf(o))
            Collect(*child, own, *childCursor, belowTo);
        if (p.rect || p.group) placed[record].below = placed.size() - record - 1;
    }

    /// Takes the last visit's entry `from` and those below it, placed in entry `parent`, with what was worked out for
    /// them.
    void Take(std::size_t from, int parent) {
        std::size_t at = placed.size();
        CopyOld(from, from + previousPlaced[from].below + 1);
        // The entries below keep their parents among those taken; only the top is placed anew.
        placed[at].parent = parent;
        kept[at] = Inherited(from, parent);
    }

    /// Appends the last visit's entries [from, to) with what was worked out for them, their parents shifted with
    /// them, in one copy each.
    void CopyOld(std::size_t from, std::size_t to) {
        std::size_t at = placed.size();
        auto shift = static_cast<int>(at) - static_cast<int>(from);
        placed.insert(placed.end(), previousPlaced.begin() + static_cast<std::ptrdiff_t>(from),
                      previousPlaced.begin() + static_cast<std::ptrdiff_t>(to));
        kept.insert(kept.end(), previousKept.begin() + static_cast<std::ptrdiff_t>(from),
                    previousKept.begin() + static_cast<std::ptrdiff_t>(to));
        for (std::size_t i = at; i < placed.size(); ++i) {
            if (placed[i].parent >= 0) placed[i].parent += shift;
            kept[i].steady = 0;
        }
    }

    /// What the last visit worked out for its entry `from`, for an entry placed in `parent` now. A result measured in
    /// a parent's rectangle no longer stands without one; with one, the parent's version tells.
    Kept Inherited(std::size_t from, int parent) const {
        Kept k = previousKept[from];
        k.steady = 0;
        if (parent < 0 && previousPlaced[from].parent >= 0) k.known = false;
        return k;
    }

    /// The last visit's tree of this root, or none. Roots mostly come in the order they came last time.
    const Tree* Previous(const Object& root, std::size_t& next) const {
        const Tree* old = nullptr;
        if (next < previousTrees.size() && previousTrees[next].root == &root) old = &previousTrees[next];
        for (std::size_t i = 0; !old && i < previousTrees.size(); ++i)
            if (previousTrees[i].root == &root) old = &previousTrees[i];
        if (!old) return nullptr;
        next = static_cast<std::size_t>(old - previousTrees.data()) + 1;
        return old;
    }

    /// `search` counts the searches for the roots: a new list of roots is visited again, each tree that stands taken
    /// from the last visit.
    void Refresh(const List<Ref<Canvas>>& roots, int rootsSearch) {
        if (structure == object_detail::Structure() && search == rootsSearch) return;
        // The entries stood as the hierarchy did at the last refresh.
        previousStructure = structure == ~std::uint64_t{0} ? 0 : structure;
        structure = object_detail::Structure();
        search = rootsSearch;
        // The structure changed outside every tree (a world object shown or hidden): the entries stand as they are.
        if (TreesStand(roots)) {
            HoldRects(false);
            return;
        }
        std::swap(trees, previousTrees);
        std::swap(placed, previousPlaced);
        std::swap(chained, previousChained);
        std::swap(kept, previousKept);
        trees.clear();
        placed.clear();
        chained.clear();
        kept.clear();
        std::size_t next = 0;
        for (auto& c : roots) {
            auto* canvas = c.TryGet();
            if (!canvas) continue;
            Object& root = canvas->object();
            Tree tree{&root, object_detail::Subtree(root), placed.size()};
            const Tree* old = Previous(root, next);
            if (old && old->stamp == tree.stamp) {
                // The same objects, components and parents: the entries move, their parents shifted with them.
                CopyOld(old->first, old->first + old->count);
                chained.insert(chained.end(), previousChained.begin() + static_cast<std::ptrdiff_t>(old->first),
                               previousChained.begin() + static_cast<std::ptrdiff_t>(old->first + old->count));
            } else {
                // Walked again, the subtrees below that stand taken from the last visit.
                std::size_t cursor = old ? old->first : 0, to = old ? old->first + old->count : 0;
                Collect(root, -1, cursor, to);
                for (std::size_t i = tree.first; i < placed.size(); ++i) {
                    const Placed& p = placed[i];
                    chained.push_back(p.rect &&
                                      (p.parent >= 0 ? chained[static_cast<std::size_t>(p.parent)]
                                                     : ObjectAccess::LiveParent(p.rect->object()) == nullptr));
                }
            }
            tree.count = placed.size() - tree.first;
            trees.push_back(tree);
        }
        rects.resize(placed.size());
        ++visits;
        HoldRects(true);
    }

    /// Applies again the entries of these rectangles and those below them, each subtree once, in the visit's order.
    void ApplyBelow(const std::vector<const RectTransform*>& tops) {
        spans.clear();
        for (const RectTransform* top : tops)
            for (std::size_t i = 0; i < placed.size(); ++i)
                if (placed[i].rect == top) {
                    spans.emplace_back(i, i + placed[i].below + 1);
                    break;
                }
        std::sort(spans.begin(), spans.end());
        std::size_t done = 0;
        for (auto [from, to] : spans) {
            from = std::max(from, done);
            if (from < to) Apply(from, to);
            done = std::max(done, to);
        }
    }
    std::vector<std::pair<std::size_t, std::size_t>> spans;

    /// Whether the roots are those of the trees, in their order, and no tree's subtree has changed since.
    bool TreesStand(const List<Ref<Canvas>>& roots) const {
        std::size_t at = 0;
        for (auto& c : roots) {
            auto* canvas = c.TryGet();
            if (!canvas) continue;
            if (at == trees.size() || trees[at].root != &canvas->object() ||
                trees[at].stamp != object_detail::Subtree(canvas->object()))
                return false;
            ++at;
        }
        return at == trees.size();
    }

    /// Which entries hold their rectangle, and with `note` each rectangle told its entry. Parents come before their
    /// children. A parent outside the visit may have gained a rectangle while the tree below it stood, so every tree's
    /// top is looked at again.
    void HoldRects(bool note) {
        // With the same entries, only the tops' answers can have changed, and the rest follow from theirs.
        if (!note && rectsHeld.size() == placed.size() && TopsHoldAsBefore()) return;
        rectsHeld.resize(placed.size());
        tops.clear();
        for (std::size_t i = 0; i < placed.size(); ++i) {
            const Placed& p = placed[i];
            if (note && p.rect) rect_detail::NotePlaced(*p.rect, static_cast<int>(i), visits);
            if (p.rect && p.parent < 0) tops.push_back(i);
            rectsHeld[i] = p.rect && (p.parent >= 0 ? rectsHeld[static_cast<std::size_t>(p.parent)] : TopHolds(p));
        }
    }
    /// The entries with a rectangle placed in no entry: whether they hold theirs turns on a parent outside the visit.
    std::vector<std::size_t> tops;

    /// The entry's object is its rectangle's.
    static bool TopHolds(const Placed& p) { return !FirstRect(ObjectAccess::LiveParent(*p.object)); }

    bool TopsHoldAsBefore() const {
        for (std::size_t i : tops)
            if (static_cast<char>(TopHolds(placed[i])) != rectsHeld[i]) return false;
        return true;
    }

    /// The object's first rectangle as GetComponent finds it, or none.
    static const RectTransform* FirstRect(const Object* o) {
        if (o)
            for (auto& c : object_detail::ComponentsOf(*o))
                if (auto* rt = object_detail::FindAs<RectTransform>(c.get())) return rt;
        return nullptr;
    }

    /// Whether the visit stands as the hierarchy does now and holds this rectangle at `entry`.
    bool Holds(const RectTransform& rect, int entry, std::uint64_t visit) const {
        return visit == visits && structure == object_detail::Structure() && entry >= 0 &&
               static_cast<std::size_t>(entry) < placed.size() && placed[static_cast<std::size_t>(entry)].rect == &rect;
    }

    /// An entry's map and rectangle as a walk up its parents works them out now: the parents' map first, then its
    /// own, and its rectangle in its parent's. Worked out again only for an entry whose fields or whose parent's
    /// result changed since the last time; the rest are read back. The map stands only for an entry `chained`.
    const Kept* Resolve(std::size_t i) const {
        if (!rectsHeld[i]) return nullptr;
        const Placed& p = placed[i];
        Kept& k = kept[i];
        // Found current already in this steady stretch, and so were its parents: nothing can have moved since.
        if (steadyNow != 0 && k.known && k.steady == steadyNow) return &k;
        const Kept* parent = p.parent >= 0 ? Resolve(static_cast<std::size_t>(p.parent)) : nullptr;
        k.steady = steadyNow;
        Inputs now = Inputs::Of(*p.rect);
        if (k.known && k.inputs == now && (!parent || k.parentVersion == parent->version)) return &k;
        const Transform& t = p.rect->transform();
        Affine2 local = Affine2::Compose(t.localPosition.XY(), t.localRotation, t.localScale.XY());
        k.world = parent ? parent->world * local : local;
        k.rect = p.rect->RectIn(parent ? parent->rect : Rect{});
        k.inputs = now;
        k.parentVersion = parent ? parent->version : 0;
        k.version = ++versions;
        k.known = true;
        return &k;
    }

    /// Applies every rectangle, each measured once and handed to its children, and marks the layout groups whose
    /// rectangle changed size.
    void Apply() { Apply(0, placed.size()); }

    /// The same for the entries [from, to), whose parents before `from` were measured already.
    void Apply(std::size_t from, std::size_t to) {
        for (std::size_t i = from; i < to; ++i) {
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

/// The root canvases of the loaded scenes, in the order of a walk of every object (scenes in load order, the kept
/// scene last, roots and children in sibling order), kept for each root object of the scenes while nothing in its
/// subtree has changed structure: only the subtrees that changed are searched again.
struct RootSearch {
    struct Piece {
        const Object* root = nullptr;
        std::uint64_t stamp = 0;
        std::size_t first = 0, count = 0; ///< Its canvases in `roots`.
        /// The structure count when it was last walked; 0 when its canvases were taken from a search before.
        std::uint64_t walked = 0;
    };
    List<Ref<Canvas>> roots, previousRoots;
    std::vector<Piece> pieces, previousPieces;
    /// The structure count at the last search, and the searches made.
    std::uint64_t searched = ~std::uint64_t{0};
    int searches = 0;
    /// The structure count when the pieces were last matched with the roots (0: never).
    std::uint64_t rootsAt = 0;

    /// Searches again when something the search can see has changed since the last.
    void BringUpToDate() {
        if (searched == object_detail::Structure()) return;
        searched = object_detail::Structure();
        ++searches;
        Search();
    }

    /// The root canvases on this object and below it, as a walk of the active objects finds them, added to `into`.
    /// The walk goes down only through objects whose first canvas is missing or disabled, so no canvas it meets has a
    /// parent canvas. For a root that held no canvases when it was walked at the structure count `walked` (0: none),
    /// each object that has not changed since is passed over with its subtree where neither has any object above it
    /// up to the root: the walk then reached it as it does now and found nothing below it.
    static void Find(Object& o, List<Ref<Canvas>>& into, std::uint64_t walked = 0) {
        if (o.Ended() || !o.ActiveInHierarchy()) return;
        if (walked != 0) {
            // Changed itself (shown, its components or its place): what lies below was maybe not walked.
            if (object_detail::Own(o) > walked)
                walked = 0;
            else if (object_detail::Subtree(o) <= walked)
                return;
        }
        Canvas* first = nullptr;
        for (auto& c : object_detail::ComponentsOf(o)) {
            auto* canvas = ComponentCast<Canvas>(c.get());
            if (!canvas) continue;
            if (!first) first = canvas;
            if (canvas->IsEnabled()) into.Add(Ref<Canvas>(canvas));
        }
        // Below an enabled canvas every canvas has a parent canvas, this one or one under it.
        if (first && first->IsEnabled()) return;
        auto& children = object_detail::ChildrenOf(o);
        for (std::size_t i = 0; i < children.size(); ++i)
            Find(*children[i], into, walked);
    }
    void Find(Object& o) { Find(o, roots); }

    /// Most changes leave the roots of the scenes in their order (a guest walks, a dish goes, a screen's content
    /// changes): then only the roots that changed are walked again, and each one's piece takes what its walk finds in
    /// place, the canvases after it moved only when it holds other canvases than before. Answers false at the first
    /// root that comes otherwise; the pieces before it stand as updated, each holding what a walk finds now.
    bool SearchInPlace() {
        // With the roots as they were at the last search, the pieces are theirs in their order: only their stamps
        // are looked at, without a walk of the scenes.
        if (object_detail::Roots() <= rootsAt) {
            for (std::size_t at = 0; at < pieces.size(); ++at) {
                Object& root = const_cast<Object&>(*pieces[at].root);
                std::uint64_t stamp = object_detail::Subtree(root);
                if (stamp != pieces[at].stamp) Rewalk(root, at, stamp);
            }
            found.clear();
            return true;
        }
        // Two words of state, so that the walk's callback is held without an allocation.
        struct Walk {
            std::size_t at = 0;
            bool inOrder = true;
        } walk;
        object_detail::ForEachRoot([this, &walk](Object& root) {
            if (!walk.inOrder) return;
            if (walk.at == pieces.size() || pieces[walk.at].root != &root) {
                walk.inOrder = false;
                return;
            }
            std::size_t at = walk.at++;
            std::uint64_t stamp = object_detail::Subtree(root);
            if (stamp != pieces[at].stamp) Rewalk(root, at, stamp);
        });
        found.clear();
        return walk.inOrder && walk.at == pieces.size();
    }
    /// The piece `at` of a root that changed, brought up to date in place. Kept out of the walk over the roots, which
    /// mostly meets roots that stand.
    [[gnu::noinline]] void Rewalk(Object& root, std::size_t at, std::uint64_t stamp) {
        Piece& piece = pieces[at];
        piece.stamp = stamp;
        found.clear();
        Find(root, found, piece.count == 0 ? piece.walked : 0);
        piece.walked = object_detail::Structure();
        auto first = roots.begin() + static_cast<std::ptrdiff_t>(piece.first);
        if (found.size() == piece.count && std::equal(found.begin(), found.end(), first)) return;
        roots.erase(first, first + static_cast<std::ptrdiff_t>(piece.count));
        roots.insert(roots.begin() + static_cast<std::ptrdiff_t>(piece.first), found.begin(), found.end());
        for (std::size_t i = at + 1; i < pieces.size(); ++i)
            pieces[i].first = pieces[i].first - piece.count + found.size();
        piece.count = found.size();
    }
    /// The canvases of a root walked again by the in-place search.
    List<Ref<Canvas>> found;

    void Search() {
        bool inPlace = SearchInPlace();
        // The roots are those of the pieces as of now, either way.
        rootsAt = object_detail::Structure();
        if (inPlace) return;
        std::swap(roots, previousRoots);
        std::swap(pieces, previousPieces);
        roots.clear();
        pieces.clear();
        std::size_t next = 0;
        object_detail::ForEachRoot([&](Object& root) {
            Piece piece{&root, object_detail::Subtree(root), roots.size()};
            // Roots mostly come in the order they came last time.
            const Piece* old = nullptr;
            if (next < previousPieces.size() && previousPieces[next].root == &root) old = &previousPieces[next];
            for (std::size_t i = 0; !old && i < previousPieces.size(); ++i)
                if (previousPieces[i].root == &root) old = &previousPieces[i];
            if (old) next = static_cast<std::size_t>(old - previousPieces.data()) + 1;
            if (old && old->stamp == piece.stamp) {
                for (std::size_t i = old->first; i < old->first + old->count; ++i)
                    roots.Add(previousRoots[static_cast<std::ptrdiff_t>(i)]);
                piece.walked = old->walked;
            } else {
                Find(root);
                piece.walked = object_detail::Structure();
            }
            piece.count = roots.size() - piece.first;
            pieces.push_back(piece);
        });
        previousRoots.clear();
    }
};

RootSearch& TheRootSearch() {
    static RootSearch search;
    return search;
}

/// Kept between passes, so that a steady frame allocates nothing.
Placement& ThePlacement() {
    static Placement placement;
    return placement;
}

// Rectangles and layouts are brought up to date every frame before drawing, also when nothing draws.
[[maybe_unused]] const bool updatesEachFrame = [] {
    Engine::DrawPhase().Add([] { Canvas::UpdateAll(); });
    return true;
}();

} // namespace

Ref<Canvas> Canvas::ParentCanvas() const {
    Canvas* above = Above();
    return above ? Ref<Canvas>(above) : Ref<Canvas>{};
}

Canvas* Canvas::Above() const {
    // Asked up the whole chain for each nested canvas's placement and sort key, every frame: found again only when
    // the hierarchy has changed since.
    const std::uint64_t now = object_detail::Structure();
    if (keptParent.structure != now) {
        if (!KeptParentStands()) {
            keptParent.canvas = FindParentCanvas();
            keptParent.above = keptParent.canvas ? &keptParent.canvas->object() : nullptr;
        }
        keptParent.structure = now;
    }
    // One destroyed since counts as none, as a reference to it would.
    return keptParent.canvas && !keptParent.canvas->Ended() ? keptParent.canvas : nullptr;
}

bool Canvas::KeptParentStands() const {
    // The canvas found stands while neither this object nor any on the way up to the one it was found on has changed
    // its components, their being enabled or its parent since: the structure changes mostly elsewhere. The objects
    // are looked at from here up, so the one kept is reached only while it lives; one made since where another was
    // answers a later count.
    if (keptParent.structure == ~std::uint64_t{0}) return false;
    for (const Object* o = &object(); o; o = ObjectAccess::LiveParent(*o)) {
        if (object_detail::Own(*o) > keptParent.structure) return false;
        if (o == keptParent.above) return true;
    }
    return !keptParent.above;
}

Canvas* Canvas::FindParentCanvas() const {
    // The parents and their first canvases, as GetComponent finds them, are looked at without making a reference to
    // each.
    for (const Object* p = ObjectAccess::LiveParent(object()); p; p = ObjectAccess::LiveParent(*p))
        for (auto& c : object_detail::ComponentsOf(*p))
            if (auto* canvas = object_detail::FindAs<Canvas>(c.get())) {
                if (!canvas->Ended() && canvas->IsEnabled()) return canvas;
                break;
            }
    return nullptr;
}

Ref<Canvas> Canvas::RootCanvas() const {
    Ref<Canvas> root(const_cast<Canvas*>(this));
    while (auto p = root->ParentCanvas())
        root = p;
    return root;
}

render::SortKey Canvas::SortingKey() const {
    if (!overrideSorting)
        if (const Canvas* parent = Above()) return parent->SortingKey();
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

const Camera* Canvas::ViewCameraNow() const {
    const Canvas* root = this;
    while (const Canvas* above = root->Above())
        root = above;
    if (root->renderMode == RenderMode::ScreenSpaceOverlay) return nullptr;
    if (const Camera* own = root->worldCamera.TryGet()) return own;
    return Camera::Main().TryGet();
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
    const CanvasScaler* scaler = nullptr;
    for (auto& c : object_detail::ComponentsOf(object())) {
        scaler = object_detail::FindAs<CanvasScaler>(c.get());
        if (scaler) break;
    }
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
    RootSearch& search = TheRootSearch();
    const List<Ref<Canvas>>& roots = search.roots;
    search.BringUpToDate();
    // A layout's own work may end a canvas: a root that ended is passed over.
    for (auto& c : roots)
        if (auto* canvas = c.TryGet()) canvas->PlaceRoot();
    // Placing a root may give it a rectangle, and a layout's work may change the hierarchy: the visit is looked over
    // before each pass.
    Placement& placement = ThePlacement();
    placement.Refresh(roots, search.searches);
    placement.Apply();
    // With no layout rebuilt nothing moved since the first pass, and a second would give the same rectangles.
    static std::vector<const RectTransform*> rebuilt;
    std::uint64_t visit = placement.visits;
    if (LayoutRebuilder::RebuildDirty(&rebuilt) == 0) return;
    placement.Refresh(roots, search.searches);
    // A layout sets the rectangles below its own rectangle alone (its own size included), so while the visit stands
    // (no canvas tree changed in the layouts' work) the rest are as the first pass left them: only the subtrees
    // rebuilt are applied again.
    if (placement.visits == visit)
        placement.ApplyBelow(rebuilt);
    else
        placement.Apply();
}

const List<Ref<Canvas>>& canvas_detail::RootCanvases() {
    return TheRootSearch().roots;
}

float CanvasScaler::FactorFor(Vec2 screen) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor;
    if (!(referenceResolution.x > 0) || !(referenceResolution.y > 0) || !(screen.x > 0) || !(screen.y > 0)) return 1;
    float logWidth = std::log2(screen.x / referenceResolution.x);
    float logHeight = std::log2(screen.y / referenceResolution.y);
    return std::exp2(LerpUnclamped(logWidth, logHeight, Clamp01(matchWidthOrHeight)));
}

void rect_detail::NotePlaced(RectTransform& rect, int entry, std::uint64_t visit) {
    rect.placedEntry = entry;
    rect.placedVisit = visit;
}

bool rect_detail::Kept(const RectTransform& rect, int entry, std::uint64_t visit, Affine2* world, Rect* local) {
    const Placement& placement = ThePlacement();
    if (!placement.Holds(rect, entry, visit)) return false;
    if (world && !placement.chained[static_cast<std::size_t>(entry)]) return false;
    const auto* k = placement.Resolve(static_cast<std::size_t>(entry));
    if (!k) return false;
    if (world) *world = k->world;
    if (local) *local = k->rect;
    return true;
}

rect_detail::Steady::Steady() {
    if (steadyDepth++ != 0) return;
    steadyNow = ++steadyCount;
    // The hierarchy changed since the last layout (objects shown or made after it): the visit is brought up to date
    // with it, so that the rectangles asked for in the stretch are read back rather than each worked out up its
    // parents. Only the fields are read, as they stand.
    Placement& placement = ThePlacement();
    if (placement.structure == object_detail::Structure()) return;
    RootSearch& search = TheRootSearch();
    search.BringUpToDate();
    placement.Refresh(search.roots, search.searches);
}

rect_detail::Steady::~Steady() {
    if (--steadyDepth == 0) steadyNow = 0;
}

void CollectCanvasGroups(const Object& object, std::vector<const CanvasGroup*>& groups) {
    groups.clear();
    for (const Object* o = object.Ended() ? nullptr : &object; o; o = ObjectAccess::LiveParent(*o))
        for (auto& c : object_detail::ComponentsOf(*o))
            if (auto* g = object_detail::FindAs<CanvasGroup>(c.get())) groups.push_back(g);
}

bool GroupsAllowInteraction(std::span<const CanvasGroup* const> groups) {
    for (const CanvasGroup* g : groups) {
        if (!g->IsEnabled()) continue;
        if (!g->interactable) return false;
        if (g->ignoreParentGroups) return true;
    }
    return true;
}

bool GroupsAllowInteraction(const Object& object) {
    // Kept between calls, so that asking allocates only while the deepest hierarchy so far grows.
    thread_local std::vector<const CanvasGroup*> groups;
    CollectCanvasGroups(object, groups);
    return GroupsAllowInteraction(groups);
}

Vec2 ScreenToLocalPoint(const RectTransform& rect, Vec2 screen) {
    auto canvas = rect.GetComponentInParent<Canvas>();
    Vec2 world = canvas ? canvas->ScreenToWorld(screen) : screen;
    Affine2 m = rect.transform().LocalToWorld();
    if (m.Determinant() == 0) return {};
    return m.Inverse().Apply(world);
}
