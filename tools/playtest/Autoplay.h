#pragma once
#include "base/Maths.h"

#include <optional>

namespace autoplay {
/// The screen point a player would tap next in a kitchen level, judged from what is on screen: coins on the
/// tables, the orders in the bubbles, the stations and the food in the chef's hands. None while the chef is
/// still walking or there is nothing worth a tap.
std::optional<Vec2> NextTap();
} // namespace autoplay
