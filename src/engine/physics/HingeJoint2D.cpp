/*
 * Holds a body to a pin and leaves only its turn free. Rigidbody2D calls Drive before it moves the
 * body and Hold after it; the first Drive runs Begin, which fixes the start angle that limits and
 * JointAngle are measured from.
 */
#include "engine/physics/HingeJoint2D.h"

#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Object.h"

#include <algorithm>

REGISTER(HingeJoint2D)

void HingeJoint2D::Begin(const Rigidbody2D& body) {
    if (begun) return;
    begun = true;
    startAngle = body.Rotation();
    if (autoConfigureConnectedAnchor) {
        Vec3 at = body.transform().Position();
        connectedAnchor = {at.x, at.y};
        if (connectedBody) {
            Vec3 other = connectedBody->transform().Position();
            connectedAnchor = {at.x - other.x, at.y - other.y};
        }
    }
}

float HingeJoint2D::JointAngle() const {
    auto body = GetComponent<Rigidbody2D>();
    return body ? body->Rotation() - startAngle : 0;
}

float HingeJoint2D::JointSpeed() const {
    auto body = GetComponent<Rigidbody2D>();
    if (!body) return 0;
    return body->angularVelocity - (connectedBody ? connectedBody->angularVelocity : 0);
}

void HingeJoint2D::Drive(Rigidbody2D& body, float step) {
    Begin(body);
    Vec2 pin = connectedAnchor;
    if (connectedBody) {
        Vec3 other = connectedBody->transform().Position();
        pin = {other.x + connectedAnchor.x, other.y + connectedAnchor.y};
        // The body is about to move by its velocity, so it takes the connected body's and travels
        // along with it; gravity gathered in this step is dropped.
        body.velocity = connectedBody->velocity;
    } else {
        body.velocity = {};
    }
    Vec3 at = body.transform().Position();
    body.transform().SetPosition({pin.x, pin.y, at.z});
    if (!useMotor || !(body.inertia > 0)) return;
    // The largest change of speed in one step: torque 10 on inertia 2 for 0.02 s gives 0.1
    // radians, or about 5.7 degrees, per second.
    float reach = motor.maxMotorTorque / body.inertia * step * Rad2Deg;
    float wanted = motor.motorSpeed - JointSpeed();
    body.angularVelocity += std::clamp(wanted, -reach, reach);
}

void HingeJoint2D::Hold(Rigidbody2D& body) {
    if (!useLimits) return;
    float angle = body.Rotation() - startAngle;
    // Limits entered in reverse order work too; std::clamp needs the lower bound first.
    float held = std::clamp(angle, std::min(limits.min, limits.max), std::max(limits.min, limits.max));
    if (held == angle) return;
    body.transform().SetRotation(startAngle + held);
    body.angularVelocity = 0;
}
