#pragma once
#include "engine/scene/Object.h"

class HingeJoint2D;
class Rigidbody2D;

/// A prize wheel run by physics, for trying the spin in a test scene: a hinge motor turns the wheel; a stop
/// request changes the motor's speed, switches it off after a while, and once the wheel has slowed enough steers
/// it with a constant deceleration to rest on a segment boundary of 36 degrees, shifted by a small random amount.
/// Nothing else in the game refers to it.
class WheelSimulationController : public Component {
public:
    static constexpr int segmentDegrees = 36;

    Ref<Rigidbody2D> wheelRigidbody;
    Ref<HingeJoint2D> baseWheelHingeJoint;
    Ref<Object> wheelTrans;
    float stopVelocity = -300;
    float stopVelocityDelta = 40;
    float waitTime = 1;
    float finalStopSpeed = -120;
    float targetRotationDelta = 4;
    float rotationSpeed = 0;
    float angleZ = 0;
    bool ifFinalStage = false;
    bool ifFakeStage = false;
    int targetRotation = 0;
    float angAcc = 0;
    Ref<HingeJoint2D> stopperHingeJoint;
    Ref<Object> stopperTrans;
    float restVelocity = 0;
    float angle = 0;

    /// The X key, or a control bound to it.
    void Stop();
    void StartStoppingWheel();
    Routine TurnOffMotor();

    AUTHORED(WheelSimulationController, wheelRigidbody, baseWheelHingeJoint, wheelTrans, stopVelocity,
             stopVelocityDelta, waitTime, finalStopSpeed, targetRotationDelta, stopperHingeJoint, stopperTrans,
             restVelocity, angle)
    OPERATIONS(WheelSimulationController, Stop, StartStoppingWheel)
    FIELD_MARKS(WheelSimulationController, Required(wheelRigidbody), Required(baseWheelHingeJoint),
                Required(wheelTrans))

protected:
    void Update() override;
};
