#include "game/devtools/prototypes/WheelSimulationController.h"

#include "base/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"

#include <cmath>

REGISTER(WheelSimulationController)

void WheelSimulationController::Stop() {
    baseWheelHingeJoint->motor.motorSpeed = stopVelocity + Random::Range(-stopVelocityDelta, stopVelocityDelta);
    Invoke("StartStoppingWheel", waitTime);
}

void WheelSimulationController::StartStoppingWheel() {
    baseWheelHingeJoint->useMotor = false;
    ifFinalStage = true;
}

Routine WheelSimulationController::TurnOffMotor() {
    co_await WaitEndOfFrame();
    baseWheelHingeJoint->useMotor = false;
}

void WheelSimulationController::Update() {
    if (Input::GetKeyDown(Key::X)) Stop();
    rotationSpeed = wheelRigidbody->angularVelocity;
    float z = wheelTrans->transform().Rotation();
    angleZ = std::fmod(std::fmod(z, 360.0f) + 360.0f, 360.0f);
    if (ifFinalStage && rotationSpeed > finalStopSpeed) {
        ifFinalStage = false;
        ifFakeStage = true;
        int spread = static_cast<int>(Random::Range(-targetRotationDelta, targetRotationDelta));
        targetRotation = static_cast<int>(angleZ / segmentDegrees) * segmentDegrees + spread;
        // The wheel turns towards smaller angles. A spread that puts the target at or past the wheel would leave no
        // way to brake over (a stop dead, or a deceleration that speeds it up for ever): aim a segment further on.
        if (angleZ - static_cast<float>(targetRotation) <= 0) targetRotation -= segmentDegrees;
        // Constant deceleration that brings the speed to 0 over the way left to the target.
        angAcc = rotationSpeed * rotationSpeed / (2 * (angleZ - static_cast<float>(targetRotation)));
        float speed = wheelRigidbody->angularVelocity;
        wheelRigidbody->SetBodyType(RigidbodyType2D::Kinematic);
        wheelRigidbody->angularVelocity = speed;
    }
    if (ifFakeStage) {
        if (wheelRigidbody->angularVelocity > 0) {
            wheelRigidbody->angularVelocity = 0;
            wheelRigidbody->SetBodyType(RigidbodyType2D::Static);
        } else {
            wheelRigidbody->angularVelocity += angAcc * Time::DeltaTime();
        }
    }
}
