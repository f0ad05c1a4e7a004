#pragma once
#include "base/Maths.h"
#include "base/Reflect.h"
#include "engine/animation/tween/Ease.h"
#include "game/ui/framework/presentation/vfx/FlyVFXTypes.h"

#include <array>
#include <functional>

namespace VFX {

/// One flight to a counter: the caller writes the start and end, computes the curve with CalcPath, sets the
/// callback and plays it.
struct FlyVFXSettings {
    Vec3 originPos;
    Vec3 destinationPos;
    Ref<Object> destinationObj;
    VFX::VFXPrefabType flyVFXPrefabType = VFXPrefabType::None;
    float duration = 1;
    Ease ease = Ease::Linear;
    bool ifStraight = true;
    float section = 0.5f;
    float deviation = 0.2f;
    std::function<void()> callback;
    int param1 = 0;
    std::array<Vec3, 3> path{};
    Vec3 offsetPos;
    Vec3 slope;
    Vec3 normal;

    /// The middle point of a curved flight, pushed sideways by `deviation`; nothing for a straight one.
    FlyVFXSettings& CalcPath();
    void Play(bool isUnscaled);
    void PlayFollowVFX();
    /// Without an effect manager the flight has no length: the callback runs at once.
    void LandWithoutManager() const;

    RECORD(FlyVFXSettings, originPos, destinationPos, destinationObj, flyVFXPrefabType, duration, ease, ifStraight,
           section, deviation, param1)
};

} // namespace VFX
