#pragma once
#include "base/Containers.h"
#include "engine/scene/Object.h"
#include "game/core/persistence/records/PowerUpData.h"

#include <string>

class SpriteRenderer;

/// What the station clocks share: the power-up modifiers, the step texts of a food and the dial.
namespace station_clock {
/// The boost modifiers of the catalogue entries of a power-up kind, in catalogue order, while it is active.
List<float> ActiveModifiers(POWERUP kind);
/// Appends a station name to a ","-joined text.
void AppendStep(std::string& joined, const std::string& name);
/// Turns a dial's hand to the share of `elapsed` in `total`, and its arc too when one is given.
void TurnDial(const Ref<Object>& hand, const Ref<SpriteRenderer>& arc, float elapsed, float total);
} // namespace station_clock
