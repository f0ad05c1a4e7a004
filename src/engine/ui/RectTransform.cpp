/*
 * Turns anchors, pivot, size delta and anchored position into a rectangle and into the object's
 * local position. Sizes come down from the parents: each rectangle is worked out from its
 * parent's, unless a result kept from the layout visit can be read back. Apply works both ways: it
 * first takes outside moves of the transform into the anchored position, then writes the local
 * position. It tells such moves by comparing with the position it noted last time, so methods that
 * replace the anchored position or the anchors call Apply around the change.
 */
#include "engine/ui/RectTransform.h"

#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutRebuilder.h"

REGISTER(RectTransform)

namespace {
float Axis(Vec2 v, int axis) {
    return axis == 0 ? v.x : v.y;
}
void SetAxis(Vec2& v, int axis, float value) {
    (axis == 0 ? v.x : v.y) = value;
}
bool HasRect(const Object& o) {
    for (auto& c : object_detail::ComponentsOf(o))
        if (object_detail::FindAs<RectTransform>(c.get())) return true;
    return false;
}
} // namespace

// Recurses through GetRect up to the first object whose parent is missing or has no rectangle;
// there the empty rectangle makes the size delta the whole size.
Rect RectTransform::ParentRect() const {
    // Asked up the whole chain for each drawing and hit test: the parent and its rect are found without making a
    // reference to either, the first live rect as GetComponent finds it.
    if (const Object* p = ObjectAccess::LiveParent(object()))
        for (auto& c : object_detail::ComponentsOf(*p))
            if (auto* rt = object_detail::FindAs<RectTransform>(c.get())) return rt->GetRect();
    return {};
}

Rect RectTransform::GetRect() const {
    Rect kept;
    if (rect_detail::Kept(*this, placedEntry, placedVisit, nullptr, &kept)) return kept;
    return RectIn(ParentRect());
}

Affine2 RectTransform::LocalToWorld() const {
    Affine2 kept;
    if (rect_detail::Kept(*this, placedEntry, placedVisit, &kept, nullptr)) return kept;
    return transform().LocalToWorld();
}

void RectTransform::Placement(Affine2& world, Rect& rect) const {
    // One lookup fills both results; when nothing is kept, each is worked out on its own.
    if (rect_detail::Kept(*this, placedEntry, placedVisit, &world, &rect)) return;
    world = LocalToWorld();
    rect = GetRect();
}

// The origin is the pivot, so x and y are usually negative. With a parent 800 wide, anchors 0 to 1
// and a size delta of -20, the width is 780, and a pivot of 0.5 puts x at -390.
Rect RectTransform::RectIn(const Rect& parent) const {
    Vec2 size{parent.width * (anchorMax.x - anchorMin.x) + sizeDelta.x,
              parent.height * (anchorMax.y - anchorMin.y) + sizeDelta.y};
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

std::array<Vec2, 4> RectTransform::GetWorldCorners() const {
    Rect r = GetRect();
    Affine2 m = LocalToWorld();
    return {m.Apply({r.x, r.y}), m.Apply({r.x, r.y + r.height}), m.Apply({r.x + r.width, r.y + r.height}),
            m.Apply({r.x + r.width, r.y})};
}

bool RectTransform::ContainsWorldPoint(Vec2 world) const {
    // Asked of what lies under a hovering mouse each frame: the map and the rectangle are read back in one look.
    Affine2 m;
    Rect rect;
    Placement(m, rect);
    // A map flattened by a zero scale has no inverse, and such a rectangle contains no point.
    if (m.Determinant() == 0) return false;
    return rect.Contains(m.Inverse().Apply(world));
}

Vec2 RectTransform::WorldCenter() const {
    return LocalToWorld().Apply(GetRect().Center());
}

void RectTransform::Apply() {
    Apply(nullptr);
}

void RectTransform::Apply(const Rect* parentRect) {
    // The first canvas as GetComponent finds it, without making a reference: every rectangle is applied each frame.
    Canvas* canvas = nullptr;
    for (auto& c : object_detail::ComponentsOf(object())) {
        canvas = object_detail::FindAs<Canvas>(c.get());
        if (canvas) break;
    }
    Apply(parentRect, canvas);
}

void RectTransform::Apply(const Rect* parentRect, const Canvas* canvas) {
    auto& position = transform().localPosition;
    // Something else (a tween, a drag) moved the object: the anchored position follows.
    if (hasApplied && position.XY() != applied) anchoredPosition += position.XY() - applied;
    // A canvas that drives its own placement keeps its transform; the position is noted so that it
    // is not taken for an outside move next time.
    if (canvas && canvas->IsRootCanvas() && canvas->DrivesPlacement()) {
        applied = position.XY();
        hasApplied = true;
        return;
    }
    if (!parentRect) {
        const Object* parentObject = ObjectAccess::LiveParent(object());
        if (!parentObject || !HasRect(*parentObject)) {
            // A root rectangle stands where its transform puts it.
            applied = position.XY();
            hasApplied = true;
            return;
        }
    }
    Rect parent = parentRect ? *parentRect : ParentRect();
    // The reference point lies between the anchors at the pivot's fraction. The parent's x is
    // measured from its own pivot: for a parent 800 wide with pivot 0.5 it is -400, so anchors at
    // 0 and an anchored x of 30 give a local x of -370. Only x and y are written; z stays.
    Vec2 anchorAtPivot{anchorMin.x + (anchorMax.x - anchorMin.x) * pivot.x,
                       anchorMin.y + (anchorMax.y - anchorMin.y) * pivot.y};
    Vec2 local{parent.x + parent.width * anchorAtPivot.x + anchoredPosition.x,
               parent.y + parent.height * anchorAtPivot.y + anchoredPosition.y};
    position.x = local.x;
    position.y = local.y;
    applied = local;
    hasApplied = true;
}

// The first Apply absorbs any outside move into the old value. Without it the second would add
// that move on top of the new one.
void RectTransform::SetAnchoredPosition(Vec2 value) {
    Apply();
    anchoredPosition = value;
    Apply();
}

void RectTransform::SetSizeDelta(Vec2 value) {
    // An unchanged size must not mark the layout, or setting the same size repeatedly would ask
    // for a rebuild each time.
    if (sizeDelta == value) return;
    sizeDelta = value;
    LayoutRebuilder::MarkLayoutForRebuild(Ref<RectTransform>(this));
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    Rect parent = ParentRect();
    float parentSize = axis == 0 ? parent.width : parent.height;
    Vec2 delta = sizeDelta;
    // Takes off the part of the size the anchors already give: for 300 in a parent 800 wide with
    // anchors 0.25 to 0.75, the delta is 300 - 400 = -100.
    SetAxis(delta, axis, size - parentSize * (Axis(anchorMax, axis) - Axis(anchorMin, axis)));
    SetSizeDelta(delta);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    Apply();
    int axis = edge == Edge::Left || edge == Edge::Right ? 0 : 1;
    // Right and top are the far edges, as y grows upwards. Both anchors go to the chosen edge, so
    // the size delta on this axis is the size itself.
    bool end = edge == Edge::Right || edge == Edge::Top;
    float anchor = end ? 1.0f : 0.0f;
    SetAxis(anchorMin, axis, anchor);
    SetAxis(anchorMax, axis, anchor);
    Vec2 delta = sizeDelta;
    SetAxis(delta, axis, size);
    sizeDelta = delta;
    float p = Axis(pivot, axis);
    // The anchored position is that of the pivot, not of the edge. Pinned right with inset 10,
    // size 100 and pivot 0.5, it is -10 - 50 = -60.
    SetAxis(anchoredPosition, axis, end ? -inset - size * (1 - p) : inset + size * p);
    Apply();
}

Vec2 RectTransform::OffsetMin() const {
    return {anchoredPosition.x - sizeDelta.x * pivot.x, anchoredPosition.y - sizeDelta.y * pivot.y};
}

Vec2 RectTransform::OffsetMax() const {
    return {anchoredPosition.x + sizeDelta.x * (1 - pivot.x), anchoredPosition.y + sizeDelta.y * (1 - pivot.y)};
}

void RectTransform::SetOffsetMin(Vec2 value) {
    Apply();
    Vec2 change = value - OffsetMin();
    sizeDelta -= change;
    anchoredPosition += Vec2{change.x * (1 - pivot.x), change.y * (1 - pivot.y)};
    LayoutRebuilder::MarkLayoutForRebuild(Ref<RectTransform>(this));
    Apply();
}

void RectTransform::SetOffsetMax(Vec2 value) {
    Apply();
    Vec2 change = value - OffsetMax();
    sizeDelta += change;
    // The mirror case: growth to the upper right shifts the pivot by its own fraction, which holds
    // the lower-left corner still.
    anchoredPosition += Vec2{change.x * pivot.x, change.y * pivot.y};
    LayoutRebuilder::MarkLayoutForRebuild(Ref<RectTransform>(this));
    Apply();
}

void RectTransform::Stretch() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    sizeDelta = {0, 0};
    // Settles outside moves before the position is zeroed; otherwise the last Apply would add them
    // back as a margin.
    Apply();
    anchoredPosition = {0, 0};
    Apply();
}

void RectTransform::OnEnable() {
    LayoutRebuilder::MarkLayoutForRebuild(Ref<RectTransform>(this));
}

// Marking starts at the parent, whose own controller is the first one looked at.
void RectTransform::OnDisable() {
    // The parent's layout closes the gap this object leaves.
    if (auto p = object().Parent())
        if (auto rt = p->GetComponent<RectTransform>()) LayoutRebuilder::MarkLayoutForRebuild(rt);
}

void RectTransform::OnTransformParentChanged() {
    LayoutRebuilder::MarkLayoutForRebuild(Ref<RectTransform>(this));
    // A rectangle never placed yet (a fresh copy of an inactive template) keeps its authored position.
    if (!hasApplied) return;
    // The reparenting kept the object where it was: derive the anchored position from that.
    Rect parent = ParentRect();
    Vec2 anchorAtPivot{anchorMin.x + (anchorMax.x - anchorMin.x) * pivot.x,
                       anchorMin.y + (anchorMax.y - anchorMin.y) * pivot.y};
    Vec2 position = transform().localPosition.XY();
    // Solves the placement in Apply for the anchored position: a local x of -370 under a parent x
    // of -400 with anchors at 0 gives 30.
    anchoredPosition = {position.x - parent.x - parent.width * anchorAtPivot.x,
                        position.y - parent.y - parent.height * anchorAtPivot.y};
    // Noted as placed, so the next Apply does not count the reparenting as a move a second time.
    applied = position;
}
