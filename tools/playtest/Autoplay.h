#pragma once
#include "base/Maths.h"

#include <functional>
#include <optional>
#include <string>

namespace autoplay {
/// The screen point a player would tap next in a kitchen level, judged from what is on screen: coins on the
/// tables, the orders in the bubbles, the stations and the food in the chef's hands. None while the chef is
/// still walking or there is nothing worth a tap.
std::optional<Vec2> NextTap();

/// Whether a kitchen level is running: started and not yet ended.
bool LevelRunning();

/// Plays the running level to its end at a person's pace: a look at the screen every third of a second and at
/// most one tap then. `frames` runs that many frames, `tap` presses and releases at a point. Gives up after
/// `limitSeconds` of game time; the reason is returned, or nothing when the level ended.
std::optional<std::string> PlayLevel(const std::function<void(int)>& frames, const std::function<void(Vec2)>& tap,
                                     float limitSeconds);
} // namespace autoplay
