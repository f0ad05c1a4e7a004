#pragma once
#include "engine/scene/Object.h"

#include "base/Json.h"
#include "base/Maths.h"

class Rigidbody2D;

struct JointMotor2D {
    /// Degrees per second the motor drives the body at.
    float motorSpeed = 0;
    float maxMotorTorque = 10000;
    RECORD(JointMotor2D, motorSpeed, maxMotorTorque)
};

struct JointAngleLimits2D {
    float min = 0;
    float max = 359;
    RECORD(JointAngleLimits2D, min, max)
};

/// Pins the rigid body on its object to a point (`connectedAnchor` in the world, or on `connectedBody`) so that it
/// can only turn about it. The motor drives its turning speed towards `motor.motorSpeed` with at most
/// `motor.maxMotorTorque`; limits keep the turn, measured from where the joint started, between them.
class HingeJoint2D : public Component {
public:
    Ref<Rigidbody2D> connectedBody;
    Vec2 connectedAnchor;
    bool autoConfigureConnectedAnchor = true;
    bool useMotor = false;
    JointMotor2D motor;
    bool useLimits = false;
    JointAngleLimits2D limits;

    /// The body's turn since the joint started, in degrees.
    float JointAngle() const;
    /// Degrees per second, relative to the connected body.
    float JointSpeed() const;

    AUTHORED(HingeJoint2D, connectedBody, connectedAnchor, autoConfigureConnectedAnchor, useMotor, motor, useLimits,
             limits)

private:
    friend class Rigidbody2D;
    /// Turns the body's speed towards the motor's and pins its place, before the body moves.
    void Drive(Rigidbody2D& body, float step);
    /// Keeps the turn inside the limits, after the body moved.
    void Hold(Rigidbody2D& body);
    void Begin(const Rigidbody2D& body);

    float startAngle = 0;
    bool begun = false;
};
