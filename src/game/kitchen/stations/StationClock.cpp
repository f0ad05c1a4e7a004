/*
 * Stateless helpers for the station clocks: boost lookup, step texts and the dial display.
 */
#include "game/kitchen/stations/StationClock.h"

#include "engine/draw/SpriteRenderer.h"
#include "game/kitchen/level/DataReferenceProvider.h"
#include "game/kitchen/level/GameManager.h"
#include "game/kitchen/level/PowerupData.h"
#include "game/kitchen/stations/ProcessControl.h"
#include "game/kitchen/stations/StationControl.h"

namespace station_clock {

List<float> ActiveModifiers(POWERUP kind) {
    List<float> found;
    auto manager = GameManager::instance;
    // An inactive kind or unset catalogue gives an empty list, so callers can loop over the result
    // directly.
    if (!manager || !manager->currentPowerUpList.Contains(kind)) return found;
    if (!manager->referenceProvider || !manager->referenceProvider->powerupData) return found;
    for (const auto& entry : manager->referenceProvider->powerupData->powerups)
        if (entry.powerupType == kind) found.Add(entry.boostModifier);
    return found;
}

void AppendStep(std::string& joined, const std::string& name) {
    // No leading comma: "" plus A gives "A", then B gives "A,B".
    if (!joined.empty()) joined += ",";
    joined += name;
}

void TurnDial(const Ref<Object>& hand, const Ref<SpriteRenderer>& arc, float elapsed, float total) {
    float angle = DialAngle(elapsed, total);
    // Negated so the hand turns clockwise: 1 of 4 seconds gives an angle of 90, a hand at -90 and
    // an arc of 90.
    if (hand) hand->transform().localRotation = -angle;
    if (arc) StationControl::SetSpriteRadial(arc, angle);
}

} // namespace station_clock
