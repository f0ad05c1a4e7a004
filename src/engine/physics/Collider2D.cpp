/*
 * Reduces every shape to a polygon in world space and answers point and ray queries from that
 * polygon alone. A subclass supplies just its outline through WorldOutlineInto, with ToWorld
 * applying the object's transform, and the base class does the rest. The outline is worked out
 * anew for each query, so a moved or resized shape needs no refresh.
 */
#include "engine/physics/Collider2D.h"

#include "engine/physics/Physics2D.h"
#include "engine/scene/Object.h"

#include <array>
#include <cmath>

REGISTER(Collider2D)
REGISTER(BoxCollider2D)
REGISTER(CircleCollider2D)
REGISTER(PolygonCollider2D)

namespace {

template <class Points>
void ToWorld(const Transform& t, Vec2 offset, const Points& local, std::vector<Vec2>& out) {
    // The offset is added before the transform, so it scales and turns with the object.
    Affine2 m = t.LocalToWorld();
    out.clear();
    for (Vec2 p : local)
        out.push_back(m.Apply(p + offset));
}

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

bool OnSegment(Vec2 p, Vec2 a, Vec2 b) {
    Vec2 ab = b - a, ap = p - a;
    float len = ab.Length();
    // The cross product is the point's distance from the line times the segment's length. Scaling
    // the tolerance by that length keeps it near 1e-5 units for segments longer than 1.
    if (std::fabs(Cross(ab, ap)) > 1e-5f * std::max(1.0f, len)) return false;
    float t = (ap.x * ab.x + ap.y * ab.y) / std::max(len * len, 1e-12f);
    return t >= -1e-6f && t <= 1 + 1e-6f;
}

} // namespace

std::vector<Vec2> Collider2D::WorldOutline() const {
    std::vector<Vec2> out;
    WorldOutlineInto(out);
    return out;
}

bool Collider2D::OverlapPoint(Vec2 p) const {
    // Asked of the colliders under a hovering mouse each frame: the outline's memory is kept from one to the next.
    thread_local std::vector<Vec2> outline;
    WorldOutlineInto(outline);
    const std::vector<Vec2>& poly = outline;
    if (poly.size() < 3) return false;
    bool inside = false;
    for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        Vec2 a = poly[i], b = poly[j];
        if (OnSegment(p, a, b)) return true;
        // Counts the edges crossed to the right of the point; an odd count means inside, whatever
        // the winding. Using the same strict comparison for both ends counts a shared corner once
        // and rules out level edges, which would divide by zero.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
}

std::optional<RaycastHit2D> Collider2D::Raycast(Vec2 origin, Vec2 direction, float distance) const {
    Ref<Collider2D> self(const_cast<Collider2D*>(this));
    // A ray from inside hits at once, its normal facing back along the ray. This comes before the
    // length check so that a zero direction can still hit what contains the origin.
    if (OverlapPoint(origin)) return RaycastHit2D{self, origin, -direction.Normalized(), 0};
    float length = direction.Length();
    if (!(length > 0)) return std::nullopt;
    Vec2 d = direction / length;
    auto poly = WorldOutline();
    std::optional<RaycastHit2D> best;
    for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        Vec2 a = poly[j], b = poly[i], e = b - a;
        float denom = Cross(d, e);
        if (std::fabs(denom) < 1e-12f) continue;
        Vec2 ao = a - origin;
        // `d` has unit length, so `t` is a world distance, while `u` is the fraction along the
        // edge. From (0, 0) towards (1, 0), the edge (3, -1) to (3, 1) gives denom 2, t = 6 / 2 =
        // 3 and u = 1 / 2.
        float t = Cross(ao, e) / denom, u = Cross(ao, d) / denom;
        if (t < 0 || t > distance || u < 0 || u > 1) continue;
        if (best && best->distance <= t) continue;
        Vec2 normal = Vec2{e.y, -e.x}.Normalized();
        // The outline may wind either way, so the normal is turned to face the ray's origin.
        if (normal.x * d.x + normal.y * d.y > 0) normal = -normal;
        best = RaycastHit2D{self, origin + d * t, normal, t};
    }
    return best;
}

Vec2 Collider2D::WorldCenter() const {
    return transform().TransformPoint(offset);
}

void BoxCollider2D::WorldOutlineInto(std::vector<Vec2>& out) const {
    Vec2 h = size * 0.5f;
    const std::array<Vec2, 4> corners{Vec2{-h.x, -h.y}, Vec2{h.x, -h.y}, Vec2{h.x, h.y}, Vec2{-h.x, h.y}};
    ToWorld(transform(), offset, corners, out);
}

void CircleCollider2D::WorldOutlineInto(std::vector<Vec2>& out) const {
    // The corners lie on the circle and the sides cut just inside it, by about 0.2% of the radius
    // at most.
    constexpr int Sides = 48;
    std::array<Vec2, Sides> local;
    for (int i = 0; i < Sides; ++i) {
        float a = 2 * Pi * static_cast<float>(i) / Sides;
        local[static_cast<std::size_t>(i)] = {radius * std::cos(a), radius * std::sin(a)};
    }
    ToWorld(transform(), offset, local, out);
}

void PolygonCollider2D::WorldOutlineInto(std::vector<Vec2>& out) const {
    ToWorld(transform(), offset, points, out);
}
