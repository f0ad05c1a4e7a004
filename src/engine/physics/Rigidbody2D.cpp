/*
 * Advances a body by one fixed step. Forces and drag change the speeds first, joints then correct
 * them, the object moves, and the joints limit the turn last, so that the limits see the new
 * angle. Torque gathers through AddTorque and is cleared in each step.
 */
#include "engine/physics/Rigidbody2D.h"

#include "engine/physics/HingeJoint2D.h"
#include "engine/scene/Object.h"

#include <algorithm>

REGISTER(Rigidbody2D)

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    bodyType = type;
    if (type == RigidbodyType2D::Static) {
        velocity = {};
        angularVelocity = 0;
    }
}

void Rigidbody2D::AddTorque(float value) {
    torque += value;
}

float Rigidbody2D::Rotation() const {
    return transform().Rotation();
}

void Rigidbody2D::FixedUpdate() {
    float step = 0.02f;
    if (bodyType == RigidbodyType2D::Static) {
        velocity = {};
        angularVelocity = 0;
        torque = 0;
        return;
    }
    auto joints = GetComponents<HingeJoint2D>();
    if (bodyType == RigidbodyType2D::Dynamic) {
        if (inertia > 0) angularVelocity += torque / inertia * step * Rad2Deg;
        velocity.y += gravity * gravityScale * step;
        // The factor stops at zero, so strong drag halts the body instead of reversing it: a drag
        // of 60 would give 1 - 1.2 = -0.2.
        velocity = velocity * std::max(0.0f, 1 - linearDrag * step);
        angularVelocity *= std::max(0.0f, 1 - angularDrag * step);
        for (auto& joint : joints)
            if (joint->IsEnabled()) joint->Drive(*this, step);
    }
    // Cleared for kinematic bodies as well, so torque they ignore doesn't build up and act after a
    // switch to dynamic.
    torque = 0;
    auto& t = transform();
    Vec3 at = t.Position();
    t.SetPosition({at.x + velocity.x * step, at.y + velocity.y * step, at.z});
    t.SetRotation(t.Rotation() + angularVelocity * step);
    if (bodyType == RigidbodyType2D::Dynamic)
        for (auto& joint : joints)
            if (joint->IsEnabled()) joint->Hold(*this);
}
