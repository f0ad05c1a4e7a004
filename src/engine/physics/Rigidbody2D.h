#pragma once
#include "engine/scene/Object.h"

#include "base/Json.h"
#include "base/Maths.h"

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
ENUM_NAMES(RigidbodyType2D, Dynamic, Kinematic, Static)

/// A body that moves its object in fixed steps of game time. Dynamic bodies take gravity, drag and the torque of
/// their joints; kinematic ones move only by the velocities they are given; static ones stay put and keep no
/// velocity. Angles are degrees, counter-clockwise positive, as the object's rotation. Bodies don't collide.
class Rigidbody2D : public Component {
public:
    RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
    float mass = 1;
    /// Rotational inertia about the centre, in mass times square units.
    float inertia = 1;
    float gravityScale = 1;
    /// Fractions of the linear and angular velocity lost per second.
    float linearDrag = 0;
    float angularDrag = 0.05f;
    Vec2 velocity;
    /// Degrees per second.
    float angularVelocity = 0;

    /// Switching to static stops the body.
    void SetBodyType(RigidbodyType2D type);
    void AddTorque(float torque);
    float Rotation() const;

    static constexpr float gravity = -9.81f;

    AUTHORED(Rigidbody2D, bodyType, mass, inertia, gravityScale, linearDrag, angularDrag, velocity, angularVelocity)

protected:
    void FixedUpdate() override;

private:
    float torque = 0;
};
