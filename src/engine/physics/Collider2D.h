#pragma once
#include "engine/scene/Object.h"

#include "base/Maths.h"

#include <optional>
#include <vector>

struct RaycastHit2D;

/// A 2D shape on an object, in the object's local space, for taps and point and ray queries.
/// Scale, rotation and mirroring of the object and its parents apply.
class Collider2D : public Component {
public:
    Vec2 offset;
    bool isTrigger = false;

    /// Whether a world point lies inside (edges count as inside).
    bool OverlapPoint(Vec2 worldPoint) const;
    /// The first crossing of a world ray with the outline, within `distance`.
    std::optional<RaycastHit2D> Raycast(Vec2 origin, Vec2 direction, float distance) const;
    /// The outline in world space: a polygon, or for circles a fine polygon around the circle.
    std::vector<Vec2> WorldOutline() const;
    /// The same outline written over `out` (its memory reused: the hover tests colliders every frame).
    virtual void WorldOutlineInto(std::vector<Vec2>& out) const = 0;
    /// The centre of the shape in world space.
    Vec2 WorldCenter() const;

    AUTHORED(Collider2D, offset, isTrigger)
};

class BoxCollider2D : public Collider2D {
public:
    Vec2 size{1, 1};
    void WorldOutlineInto(std::vector<Vec2>& out) const override;
    AUTHORED(BoxCollider2D, size)
};

class CircleCollider2D : public Collider2D {
public:
    float radius = 0.5f;
    void WorldOutlineInto(std::vector<Vec2>& out) const override;
    AUTHORED(CircleCollider2D, radius)
};

/// A closed polygon of local points, in order (either winding).
class PolygonCollider2D : public Collider2D {
public:
    List<Vec2> points{std::vector<Vec2>{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}}};
    void WorldOutlineInto(std::vector<Vec2>& out) const override;
    AUTHORED(PolygonCollider2D, points)
};
