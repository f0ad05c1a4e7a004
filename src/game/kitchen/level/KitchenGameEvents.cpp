/*
 * Runs the given function inside Try, and only while AnalyticsGameState is installed.
 */
#include "game/kitchen/level/KitchenGameEvents.h"

#include "base/Errors.h"
#include "game/analytics/AnalyticsGameState.h"

void FireKitchenGameEvent(const std::function<void()>& fire) {
    if (!AnalyticsGameState::IsInstalled()) return;
    Try("Game event", fire);
}
