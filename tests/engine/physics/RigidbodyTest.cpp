/*
 * Drives a hinged wheel through whole engine frames and checks its spin, angle and position. Each
 * test builds its own wheel, changes the motor, body type or limits between runs of steps, and
 * destroys the wheel at the end. The state carries over from one run to the next, so the expected
 * angles depend on the order of the steps.
 */
#include "engine/core/Engine.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Object.h"

#include <gtest/gtest.h>

namespace {

/// Runs whole fixed steps of 0.02 s.
void Steps(int n) {
    for (int i = 0; i < n; ++i)
        Engine::RunFrame(0.02f);
}

struct Wheel {
    Ref<Object> object;
    Ref<Rigidbody2D> body;
    Ref<HingeJoint2D> hinge;
};

// Inertia 2 and no angular drag keep the expected speeds simple to work out; a test that wants
// drag sets it itself.
Wheel MakeWheel() {
    Wheel w;
    w.object = Object::Create("Wheel");
    w.object->transform().localPosition = {1, 2, 0};
    w.body = w.object->AddComponent<Rigidbody2D>();
    w.body->inertia = 2;
    w.body->angularDrag = 0;
    w.hinge = w.object->AddComponent<HingeJoint2D>();
    return w;
}

TEST(Rigidbody2D, AHingeMotorSpinsTheWheelUpWithinItsTorqueAndHoldsItInPlace) {
    Wheel w = MakeWheel();
    w.hinge->useMotor = true;
    // 10 torque on inertia 2 gains 5 rad/s a second: about 5.73 degrees a second in each step of 0.02 s.
    w.hinge->motor = {-90, 10};
    Steps(1);
    EXPECT_NEAR(w.body->angularVelocity, -5.73f, 0.01f);
    // At 5.73 a step the motor reaches 90 degrees a second in the 16th step, so these 30 steps end
    // well after that.
    Steps(30);
    EXPECT_FLOAT_EQ(w.body->angularVelocity, -90) << "the motor holds its speed once reached";
    EXPECT_LT(w.object->transform().Rotation(), -30);
    Vec3 at = w.object->transform().Position();
    EXPECT_FLOAT_EQ(at.x, 1);
    EXPECT_FLOAT_EQ(at.y, 2) << "the pin holds the wheel against gravity";
    w.hinge->useMotor = false;
    w.body->angularDrag = 1;
    // Fifty steps are one second; drag 1 leaves about e^-1 = 0.37 of the speed, roughly -33, which
    // is above the bound of -36.
    Steps(50);
    EXPECT_GT(w.body->angularVelocity, -90 * 0.4f) << "without the motor, drag runs it down";
    DestroyImmediate(w.object);
}

TEST(Rigidbody2D, KinematicBodiesKeepTheirSpeedStaticOnesStopAndLimitsHold) {
    Wheel w = MakeWheel();
    w.hinge->useMotor = true;
    w.hinge->motor = {-90, 1000};
    w.body->SetBodyType(RigidbodyType2D::Kinematic);
    w.body->angularVelocity = 50;
    Steps(10);
    EXPECT_FLOAT_EQ(w.body->angularVelocity, 50) << "a kinematic body takes no motor";
    // 50 degrees a second over 10 steps of 0.02 s is 10 degrees.
    EXPECT_NEAR(w.object->transform().Rotation(), 10, 1e-3f);
    w.body->SetBodyType(RigidbodyType2D::Static);
    EXPECT_FLOAT_EQ(w.body->angularVelocity, 0);
    // A speed set on a static body must not turn it: three steps at 30 would have added 1.8
    // degrees.
    w.body->angularVelocity = 30;
    Steps(3);
    EXPECT_NEAR(w.object->transform().Rotation(), 10, 1e-3f);

    w.body->SetBodyType(RigidbodyType2D::Dynamic);
    w.hinge->useLimits = true;
    w.hinge->limits = {-20, 20};
    // The motor is strong enough to pass the lower limit well within 40 steps, so the limit has to
    // stop the wheel and clear its speed.
    w.hinge->motor = {-900, 1000};
    Steps(40);
    EXPECT_NEAR(w.hinge->JointAngle(), -20, 1e-3f);
    EXPECT_FLOAT_EQ(w.body->angularVelocity, 0);
    DestroyImmediate(w.object);
}

} // namespace
