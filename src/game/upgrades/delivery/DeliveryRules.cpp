/*
 * Works out a running delivery's gem price, video reduction and bar progress from the remaining
 * seconds, keeping no state.
 */
#include "game/upgrades/delivery/DeliveryRules.h"

#include <algorithm>
#include <cmath>

namespace UI {

int DeliveryRules::DeliverNowPrice(const LinearInterpolation& timeToGem, float remainingSeconds) {
    if (timeToGem.xValues.empty()) return 0;
    return static_cast<int>(std::ceil(timeToGem.GetY(std::max(0.0f, remainingSeconds))));
}

DeliveryRules::AdOutcome DeliveryRules::AdReduction(float remainingSeconds, float cutoffSeconds) {
    // With 601 seconds left and a cut-off of 600, half is 300.5 and the cast takes off 300.
    if (remainingSeconds > cutoffSeconds) return {false, static_cast<int>(remainingSeconds * 0.5f)};
    return {true, 0};
}

float DeliveryRules::Progress(const Upgrade& step, float remainingSeconds) {
    auto total = static_cast<float>(step.deliveryTime.TotalSeconds());
    // Also keeps the division below from a zero total.
    if (total <= 0) return 1.0f;
    return std::clamp(1.0f - remainingSeconds / total, 0.0f, 1.0f);
}

} // namespace UI
