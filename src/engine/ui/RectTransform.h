#pragma once
#include "engine/scene/Object.h"

#include "base/Maths.h"

#include <array>
#include <cstdint>

class Canvas;
class RectTransform;

namespace rect_detail {
/// The interface's layout visit notes where it holds a rectangle: its entry there, in the visit counted `visit`.
void NotePlaced(RectTransform& rect, int entry, std::uint64_t visit);
/// The map to world space and the rectangle of one held at `entry` in visit `visit`, as a walk up the parents would
/// work them out now, kept from the last time they were worked out while none of the fields they come from has
/// changed since; false when that visit no longer stands or does not hold it there.
bool Kept(const RectTransform& rect, int entry, std::uint64_t visit, Affine2* world, Rect* local);
/// While one stands, no rectangle's field changes (a hit test or a drawing only reads them): a kept result found
/// current once is read back for the rest of it without looking at its fields again. Nests.
class Steady {
public:
    Steady();
    ~Steady();
    Steady(const Steady&) = delete;
    Steady& operator=(const Steady&) = delete;
};
} // namespace rect_detail

/// The rectangle of an interface object inside its parent's: anchors (fractions of the parent's
/// rectangle) and a size delta give the size, the pivot and anchored position place it. It drives the
/// object's local position; moving the object's transform moves the anchored position with it.
/// Negative scale on a parent mirrors the children with it.
class RectTransform : public Component {
public:
    enum class Edge { Left, Right, Bottom, Top };

    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 anchoredPosition;
    Vec2 sizeDelta{100, 100};
    Vec2 pivot{0.5f, 0.5f};

    /// The rectangle in local space, relative to the pivot.
    Rect GetRect() const;
    /// The same, given the parent's rectangle.
    Rect RectIn(const Rect& parent) const;
    /// The map from the rectangle's space to the world, as transform().LocalToWorld() gives it.
    Affine2 LocalToWorld() const;
    /// Both of them, as GetRect and LocalToWorld give them, read back from the layout's visit in one look.
    void Placement(Affine2& world, Rect& rect) const;
    Vec2 Size() const { return {GetRect().width, GetRect().height}; }
    /// Corners in world space: lower left, upper left, upper right, lower right.
    std::array<Vec2, 4> GetWorldCorners() const;
    /// Whether a world point falls inside the rectangle (through rotation, scale and mirroring).
    bool ContainsWorldPoint(Vec2 world) const;
    Vec2 WorldCenter() const;
    /// The parent's rectangle, or an empty one at the origin for a root.
    Rect ParentRect() const;

    void SetAnchoredPosition(Vec2 value);
    void SetSizeDelta(Vec2 value);
    /// Sets the size along an axis (0 x, 1 y) keeping the anchors.
    void SetSizeWithCurrentAnchors(int axis, float size);
    /// Pins to one parent edge at `inset` from it with `size` along that axis.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);
    /// The lower-left and upper-right corners relative to their anchors.
    Vec2 OffsetMin() const;
    Vec2 OffsetMax() const;
    void SetOffsetMin(Vec2 value);
    void SetOffsetMax(Vec2 value);
    /// Anchors at all four corners of the parent, with no margin.
    void Stretch();

    /// Writes the local position the rectangle asks for. The canvas does this each frame, top down.
    void Apply();
    /// The same, given the parent's rectangle when the parent has one (none: it is looked up), so that a walk
    /// down the tree measures each rectangle once.
    void Apply(const Rect* parentRect);
    /// The same, given also the object's first canvas (or none), as the object's components stood when the caller
    /// looked.
    void Apply(const Rect* parentRect, const Canvas* canvas);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnTransformParentChanged() override;

private:
    friend void rect_detail::NotePlaced(RectTransform& rect, int entry, std::uint64_t visit);
    Vec2 applied;
    bool hasApplied = false;
    /// Where the layout visit last held this rectangle (see rect_detail::Kept).
    int placedEntry = -1;
    std::uint64_t placedVisit = 0;

public:
    AUTHORED(RectTransform, anchorMin, anchorMax, anchoredPosition, sizeDelta, pivot)
};
