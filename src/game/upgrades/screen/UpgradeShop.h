#pragma once
#include "base/Handle.h"
#include "game/core/foundation/layout/LinearInterpolation.h"
#include "game/core/persistence/records/UiSaveData.h"
#include "game/upgrades/delivery/DeliveryRules.h"
#include "game/upgrades/delivery/UpgradeTimerManager.h"
#include "game/upgrades/market/UpgradeMarket.h"

#include <string>

namespace UI {

/// The rules of the upgrade screen's kitchen and interior tabs over the player state: filling the items from the
/// save, buying the next step, delivering now for gems and the video speed-up. Needs the player-state facade
/// and the timer service.
class UpgradeShop {
public:
    UpgradeShop(Shared<UpgradeData> data, std::string cuisineId, TimerFramework::UpgradeTimerManager& timers);

    /// Fills every kitchen and interior item's level, lock and delivery flag from the save and the running timers,
    /// then repairs the recommendation. Call before the delivery timers start ticking, so an overdue delivery is
    /// handled over filled items.
    void FillItems();

    /// The cuisine's saved recommendation position, added (and saved) when missing.
    SaveSpace::RecommendationData& Recommendation();

    enum class BuyResult {
        Bought,
        NoItem,
        Locked,
        FullyUpgraded,
        UnderDelivery,
        ShortOfGems,
        ShortOfCoins,
        ShortOfBankNotes
    };
    /// Buys the next step of the item at that position of the tab's list. A shortfall (gems checked first, then
    /// coins, then bank notes) takes nothing; an item under delivery ignores the press. The price and the started
    /// delivery are saved together.
    BuyResult Buy(UpgradeTab tab, int index, bool itemFree = false);

    /// The timer display's tick for the shown item: keeps its deliver-now price.
    void OnTimerTick(const std::string& timerId, float remainingSeconds);

    enum class DeliverNowResult { Delivered, NotDelivering, ShortOfGems };
    /// Pays the shown price and ends the delivery at once. Until the item's own timer has ticked, the price is
    /// worked out from its remaining time.
    DeliverNowResult DeliverNow(UpgradeTab tab, int index, bool itemFree = false);
    /// A rewarded video's reward for the item: half the remaining time above the cut-off, else delivered for free.
    /// Reports the reward first, with the seconds the previous video took off.
    DeliveryRules::AdOutcome ReduceDeliveryTime(UpgradeTab tab, int index);
    /// A completed video on the kitchen tab: the time reduction, then "Video_Ad_Time_Reduction" and
    /// "Video_Ad_Completed".
    DeliveryRules::AdOutcome OnKitchenAdSuccess(int index);
    /// A completed video on the interior tab: the time reduction and "Video_Ad_Time_Reduction" only.
    DeliveryRules::AdOutcome OnInteriorAdSuccess(int index);

    UpgradeItem* ItemAt(UpgradeTab tab, int index) const;

    /// For the analytics of a purchase: the steps still to buy and those bought, over the kitchen and interior
    /// items and every decor item, less one completed per decor group. Both 0 when the count fails.
    struct UpgradeCounts {
        int available = 0;
        int completed = 0;
    };
    UpgradeCounts CountUpgrades() const { return CountUpgrades(*data); }
    static UpgradeCounts CountUpgrades(const UpgradeData& market);
    int DeliverNowPrice(const UpgradeItem& item) const;

    /// Seconds at or below which a video delivers at once.
    float cutoffSeconds = 900;
    /// Remaining seconds to gems; a gem a minute until the remote table arrives.
    LinearInterpolation timeToGem{List<float>{0, 3600}, List<float>{0, 60}};
    /// The gem price of the latest tick and the timer it belongs to.
    int selectedItemDeliverNowCost = 0;
    std::string selectedItemTimerId;
    /// Seconds the latest video took off.
    int _timeToReduce = 0;

private:
    void ReportTimeReduction(UpgradeTab tab, int index) const;

    Shared<UpgradeData> data;
    std::string cuisineId;
    TimerFramework::UpgradeTimerManager& timers;
};

} // namespace UI
