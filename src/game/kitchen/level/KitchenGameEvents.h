#pragma once
#include <functional>

/// Sends one of the kitchen's gameplay events (serve, burn, service, combo, power-up) to the event bus. The events
/// read the level state of the player-state facade, so without it nothing is sent; a failing event is logged and
/// play goes on.
void FireKitchenGameEvent(const std::function<void()>& fire);
