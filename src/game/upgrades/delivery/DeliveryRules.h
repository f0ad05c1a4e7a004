#pragma once
#include "game/core/foundation/layout/LinearInterpolation.h"
#include "game/upgrades/market/UpgradeMarket.h"

namespace UI {

/// The prices and speed-ups of a running delivery.
class DeliveryRules {
public:
    /// The gems that finish a delivery now: the table's value at the remaining seconds, rounded up.
    static int DeliverNowPrice(const LinearInterpolation& timeToGem, float remainingSeconds);

    /// What a rewarded video does: above the cut-off it takes half the remaining time off (whole seconds),
    /// at or below it the delivery ends at once.
    struct AdOutcome {
        bool deliverNow = false;
        int secondsTakenOff = 0;
    };
    static AdOutcome AdReduction(float remainingSeconds, float cutoffSeconds);

    /// Progress of the delivery bar, 0 to 1; 1 for an instant step.
    static float Progress(const Upgrade& step, float remainingSeconds);
};

} // namespace UI
