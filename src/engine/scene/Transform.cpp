#include "engine/scene/Transform.h"

#include "engine/scene/Object.h"
#include "engine/scene/World.h"

#include <cmath>

namespace {
const Object* ParentOf(const Object& o) {
    return ObjectAccess::LiveParent(o);
}

Affine2 LocalOf(const Transform& t) {
    return Affine2::Compose(t.localPosition.XY(), t.localRotation, t.localScale.XY());
}

/// The parents' map first, then this one's: the root's map times each child's on the way down, in the order of the
/// multiplications a recursive walk makes, so that every placement comes out the same to the last bit whichever
/// walk asks.
Affine2 WorldOf(const Object& o) {
    // The chain is walked up once and multiplied down; a chain deeper than the room kept here goes on above it.
    constexpr int room = 32;
    const Object* chain[room];
    int depth = 0;
    const Object* top = &o;
    for (const Object* p = ParentOf(o); p && depth < room - 1; p = ParentOf(*p)) {
        chain[depth++] = top;
        top = p;
    }
    const Object* above = ParentOf(*top);
    Affine2 m = above ? WorldOf(*above) * LocalOf(top->transform()) : LocalOf(top->transform());
    while (depth > 0)
        m = m * LocalOf(chain[--depth]->transform());
    return m;
}

float ParentsZ(const Object& o) {
    float z = 0;
    for (const Object* p = ParentOf(o); p; p = ParentOf(*p))
        z += p->transform().localPosition.z;
    return z;
}
} // namespace

Affine2 Transform::LocalToWorld() const {
    return WorldOf(owner);
}

Affine2 Transform::WorldToLocal() const {
    return LocalToWorld().Inverse();
}

Vec3 Transform::Position() const {
    Affine2 m = LocalToWorld();
    // The parents' depths in the order they were always summed: this object's own first, then up the chain.
    float z = localPosition.z;
    for (const Object* p = ParentOf(owner); p; p = ParentOf(*p))
        z += p->transform().localPosition.z;
    return {m.tx, m.ty, z};
}

void Transform::SetPosition(Vec3 world) {
    float parentZ = ParentsZ(owner);
    Vec2 local = world.XY();
    if (const Object* p = ParentOf(owner)) {
        // Under a parent collapsed to nothing (a zero scale, as a popup growing in starts) no local point reaches
        // the world point: the object keeps its place in the parent until the parent has a size again.
        Affine2 parentToWorld = WorldOf(*p);
        float det = parentToWorld.Determinant();
        local = det != 0 && std::isfinite(det) ? parentToWorld.Inverse().Apply(world.XY()) : localPosition.XY();
    }
    localPosition = {local.x, local.y, world.z - parentZ};
}

float Transform::Rotation() const {
    float r = localRotation;
    for (const Object* p = ParentOf(owner); p; p = ParentOf(*p))
        r += p->transform().localRotation;
    return r;
}

void Transform::SetRotation(float worldDegrees) {
    float parentRotation = 0;
    for (const Object* p = ParentOf(owner); p; p = ParentOf(*p))
        parentRotation += p->transform().localRotation;
    localRotation = worldDegrees - parentRotation;
}

Vec3 Transform::LossyScale() const {
    Vec3 s = localScale;
    for (const Object* p = ParentOf(owner); p; p = ParentOf(*p)) {
        Vec3 ps = p->transform().localScale;
        s = {s.x * ps.x, s.y * ps.y, s.z * ps.z};
    }
    return s;
}
