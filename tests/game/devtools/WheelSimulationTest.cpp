/*
 * Spins a hinge-driven body through the controller for 100 frames, calls Stop with both deltas at
 * zero, and steps on until the body turns static. The resting angle must then lie close to a
 * multiple of 36 degrees.
 */
#include "game/devtools/prototypes/WheelSimulationController.h"

#include "engine/core/Engine.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(WheelSimulation, AStopWithoutSpreadRunsDownAndRestsOnASegmentBoundary) {
    auto wheel = Object::Create("Wheel");
    auto body = wheel->AddComponent<Rigidbody2D>();
    body->gravityScale = 0;
    body->inertia = 8;
    body->angularDrag = 0.4f;
    auto hinge = wheel->AddComponent<HingeJoint2D>();
    hinge->useMotor = true;
    hinge->motor = {-420, 600};
    auto controller = wheel->AddComponent<WheelSimulationController>();
    controller->wheelRigidbody = body;
    controller->baseWheelHingeJoint = hinge;
    controller->wheelTrans = wheel;
    controller->stopVelocityDelta = 0;
    controller->targetRotationDelta = 0;
    for (int i = 0; i < 100; ++i)
        Engine::RunFrame(1 / 60.0f);
    controller->Stop();
    EXPECT_FLOAT_EQ(hinge->motor.motorSpeed, controller->stopVelocity);
    EXPECT_FLOAT_EQ(hinge->motor.maxMotorTorque, 600) << "the stop keeps the motor's torque";
    // The cap is 15 seconds of frames, so a wheel that never rests fails the assertion below
    // instead of looping forever.
    for (int i = 0; i < 900 && body->bodyType != RigidbodyType2D::Static; ++i)
        Engine::RunFrame(1 / 60.0f);
    ASSERT_EQ(body->bodyType, RigidbodyType2D::Static) << "the wheel comes to rest";
    EXPECT_FALSE(hinge->useMotor);
    // The double fmod brings a negative angle into 0 to 360: -30 becomes 330. That is 6 past 324,
    // and the smaller side counts, so 35.5 is 0.5 off.
    float angle = std::fmod(std::fmod(wheel->transform().Rotation(), 360.0f) + 360.0f, 360.0f);
    float offBoundary = std::fmod(angle, 36.0f);
    EXPECT_LT(std::min(offBoundary, 36 - offBoundary), 1.5f) << "rests at " << angle;
    DestroyImmediate(wheel);
}

} // namespace
