/*
 * Moves decoration layers sideways with the device's tilt while the event screen is visible.
 * Update compares the screen's visibility with isScrollEnable, so starting and stopping happen
 * once per change, and then it steps the running effects. Each effect remembers its layer's
 * position when it is built, and stopping puts the layers back before the effects are dropped.
 */
#include "game/ui/framework/presentation/ParallaxHandler.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/core/foundation/logging/QelDebug.h"

#include <algorithm>

REGISTER(ParallaxHandler)

namespace {
constexpr float bandPerSpeed = 0.5f;
constexpr float restingBand = 0.5f;
} // namespace

ParallaxEffect::ParallaxEffect(Ref<Object> layer, float speed)
    : ParallaxEffectSpeed(speed), objectToRotate(std::move(layer)) {
    // Taken before Reset, which writes this position back to the layer.
    initialPosition = objectToRotate->transform().localPosition;
    Reset();
    // Reset has just set the resting band and cleared running, so the layer's own band and the
    // start must come after it.
    _limitInX = bandPerSpeed * speed;
    StartLevelSelectionParallaxUpdate();
}

ParallaxEffect::~ParallaxEffect() = default;

void ParallaxEffect::StartLevelSelectionParallaxUpdate() {
    running = true;
}

void ParallaxEffect::LevelSelectionParallaxUpdate() {
    if (!running || !objectToRotate) return;
    Vec3& p = objectToRotate->transform().localPosition;
    // At speed 2 the band is ±1, and a tilt of 0.5 over a 0.02 s frame moves the layer by 0.02.
    p.x = std::clamp(p.x + ParallaxEffectSpeed * Time::DeltaTime() * Input::Acceleration().x, -_limitInX, _limitInX);
}

void ParallaxEffect::Reset() {
    _limitInX = restingBand;
    if (objectToRotate) objectToRotate->transform().localPosition = initialPosition;
    running = false;
}

void ParallaxHandler::StartParallax() {
    for (const auto& layer : ParallaxObjectList) {
        if (!layer.ObjectTransform) {
            QelDebug::LogError("halloween Parallax transform reference missing ");
            continue;
        }
        _parallaxEffectClassObject.Add(
            std::make_shared<ParallaxEffect>(layer.ObjectTransform, layer.ParallaxEffectSpeed));
    }
}

void ParallaxHandler::StopParallax() {
    for (const auto& effect : _parallaxEffectClassObject)
        effect->Reset();
    // An effect's destructor does not move its layer, so the resets must come before this.
    _parallaxEffectClassObject.clear();
}

void ParallaxHandler::Update() {
    // The event screen carries its handler and names itself: the layers drift while it is shown.
    if (!eventScreen) return;
    bool shown = eventScreen->ActiveInHierarchy();
    if (shown && !isScrollEnable) {
        StartParallax();
        isScrollEnable = true;
    } else if (!shown && isScrollEnable) {
        StopParallax();
        isScrollEnable = false;
    }
    // The handler drives its layers itself, so that no layer outlives the frame loop it is stepped by.
    for (const auto& effect : _parallaxEffectClassObject)
        effect->LevelSelectionParallaxUpdate();
}

void ParallaxHandler::OnDisable() {
    StopParallax();
}
