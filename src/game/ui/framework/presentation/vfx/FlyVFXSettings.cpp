/*
 * Bends a flight's route through a third point and hands the flight to the effect manager, or
 * lands it at once when there is none.
 */
#include "game/ui/framework/presentation/vfx/FlyVFXSettings.h"

#include "game/core/foundation/logging/QelDebug.h"
#include "game/ui/framework/presentation/vfx/FlyVFXManager.h"

#include <cmath>

namespace VFX {

FlyVFXSettings& FlyVFXSettings::CalcPath() {
    if (ifStraight) return *this;
    slope = destinationPos - originPos;
    // From (0, 0) to (10, 0) with section 0.5 and deviation 0.2, this gives (5, 0), then the unit
    // normal (0, 1) moves it to (5, 0.2): deviation is a distance, not a share of the length.
    offsetPos = originPos * (1 - section) + destinationPos * section;
    Vec3 side{-slope.y, slope.x, 0};
    float length = std::sqrt(side.x * side.x + side.y * side.y);
    // Equal x and y at both ends leave no sideways direction; the zero normal avoids dividing by
    // zero.
    normal = length > 0 ? side * (1 / length) : Vec3{};
    offsetPos = offsetPos + normal * deviation;
    path[0] = originPos;
    path[1] = offsetPos;
    path[2] = destinationPos;
    return *this;
}

void FlyVFXSettings::Play(bool isUnscaled) {
    if (auto manager = FlyVFXManager::instance) {
        manager->PlayVFX(*this, isUnscaled);
        return;
    }
    LandWithoutManager();
}

void FlyVFXSettings::PlayFollowVFX() {
    if (auto manager = FlyVFXManager::instance) {
        manager->PlayFollowVFX(*this);
        return;
    }
    LandWithoutManager();
}

void FlyVFXSettings::LandWithoutManager() const {
    QelDebug::LogWarning("No effect manager: the flight lands at once");
    if (callback) callback();
}

} // namespace VFX
