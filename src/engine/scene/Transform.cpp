#include "engine/scene/Transform.h"

#include "engine/scene/Object.h"

#include <cmath>

Affine2 Transform::LocalToWorld() const {
    Affine2 local = Affine2::Compose(localPosition.XY(), localRotation, localScale.XY());
    if (auto p = owner.Parent()) return p->transform().LocalToWorld() * local;
    return local;
}

Affine2 Transform::WorldToLocal() const {
    return LocalToWorld().Inverse();
}

Vec3 Transform::Position() const {
    Affine2 m = LocalToWorld();
    float z = localPosition.z;
    for (auto p = owner.Parent(); p; p = p->Parent())
        z += p->transform().localPosition.z;
    return {m.tx, m.ty, z};
}

void Transform::SetPosition(Vec3 world) {
    float parentZ = 0;
    for (auto p = owner.Parent(); p; p = p->Parent())
        parentZ += p->transform().localPosition.z;
    Vec2 local = world.XY();
    if (auto p = owner.Parent()) {
        // Under a parent collapsed to nothing (a zero scale, as a popup growing in starts) no local point reaches
        // the world point: the object keeps its place in the parent until the parent has a size again.
        Affine2 parentToWorld = p->transform().LocalToWorld();
        float det = parentToWorld.Determinant();
        local = det != 0 && std::isfinite(det) ? parentToWorld.Inverse().Apply(world.XY()) : localPosition.XY();
    }
    localPosition = {local.x, local.y, world.z - parentZ};
}

float Transform::Rotation() const {
    float r = localRotation;
    for (auto p = owner.Parent(); p; p = p->Parent())
        r += p->transform().localRotation;
    return r;
}

void Transform::SetRotation(float worldDegrees) {
    float parentRotation = 0;
    for (auto p = owner.Parent(); p; p = p->Parent())
        parentRotation += p->transform().localRotation;
    localRotation = worldDegrees - parentRotation;
}

Vec3 Transform::LossyScale() const {
    Vec3 s = localScale;
    for (auto p = owner.Parent(); p; p = p->Parent()) {
        Vec3 ps = p->transform().localScale;
        s = {s.x * ps.x, s.y * ps.y, s.z * ps.z};
    }
    return s;
}
