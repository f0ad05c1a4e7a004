#pragma once
#include "base/Maths.h"

class Object;

/// Placement of an object relative to its parent: position, rotation about z in degrees, and
/// scale (negative scale mirrors). World values combine the parents'.
class Transform {
public:
    Vec3 localPosition;
    float localRotation = 0;
    Vec3 localScale = Vec3::One();

    Vec3 Position() const;
    void SetPosition(Vec3 world);
    float Rotation() const;
    void SetRotation(float worldDegrees);
    /// The combined scale of this object and its parents (no shear accounted for).
    Vec3 LossyScale() const;
    Affine2 LocalToWorld() const;
    Affine2 WorldToLocal() const;
    Vec2 TransformPoint(Vec2 local) const { return LocalToWorld().Apply(local); }
    Vec2 InverseTransformPoint(Vec2 world) const { return WorldToLocal().Apply(world); }
    void Translate(Vec3 delta) { localPosition += delta; }

    Object& object() const { return owner; }

private:
    friend class Object;
    explicit Transform(Object& owner) : owner(owner) {}
    // The transform is a part of its object and lives exactly as long.
    Object& owner;
};
