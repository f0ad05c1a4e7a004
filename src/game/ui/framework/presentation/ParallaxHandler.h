#pragma once
#include "base/Event.h"
#include "base/Reflect.h"
#include "engine/scene/Object.h"

/// A decoration layer that drifts with the tilt of the device.
struct ParallaxObjects {
    Ref<Object> ObjectTransform;
    float ParallaxEffectSpeed = 1;
    RECORD(ParallaxObjects, ObjectTransform, ParallaxEffectSpeed)
};

/// One running layer: follows the accelerometer's x at its speed within a band of ±0.5 × speed around local
/// x = 0, and goes back to where it started when reset.
class ParallaxEffect {
public:
    ParallaxEffect(Ref<Object> layer, float speed);
    ~ParallaxEffect();
    ParallaxEffect(const ParallaxEffect&) = delete;
    ParallaxEffect& operator=(const ParallaxEffect&) = delete;

    void Reset();
    void OnStop() { Reset(); }
    void StartLevelSelectionParallaxUpdate();
    void LevelSelectionParallaxUpdate();

    float ParallaxEffectSpeed = 1;
    Ref<Object> objectToRotate;
    float _limitInX = 0.5f;
    Vec3 initialPosition;

private:
    bool running = false;
};

/// Runs the layers' drift while the live event's screen is shown.
class ParallaxHandler : public Component {
public:
    void StartParallax();
    void StopParallax();
    bool IsRunning() const { return isScrollEnable; }

    List<ParallaxObjects> ParallaxObjectList;
    /// The live event's screen object that carries the layers; nothing runs without it.
    Ref<Object> eventScreen;
    List<std::shared_ptr<ParallaxEffect>> _parallaxEffectClassObject;
    bool isScrollEnable = false;

protected:
    void Update() override;
    void OnDisable() override;

private:
    AUTHORED(ParallaxHandler, ParallaxObjectList, eventScreen)
};
