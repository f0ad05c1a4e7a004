/*
 * Copies the player's saved progress into a market and answers questions about it. FillUpgradeData
 * has to run first, because the other functions read only the levels and statuses stored in the
 * market and do not look at the save. Each kitchen or interior step counts as one purchase, and so
 * does each decor item.
 */
#include "game/upgrades/market/MarketProgress.h"

#include "game/core/persistence/DataProvider.h"
#include "game/upgrades/decor/DecorShop.h"
#include "game/upgrades/delivery/UpgradeTimerManager.h"

namespace UI::MarketProgress {

bool FillUpgradeData(const Shared<UpgradeData>& market) {
    int level = DataProvider::instance->levelNumber();
    bool allDone = true;
    auto fill = [&](List<UpgradeItem>& items, UpgradeTab tab) {
        for (auto& item : items) {
            item.upgradeLevel =
                UpgradeLevel{TimerFramework::UpgradeTimerManager::SavedItemLevel(item, tab), item.upgrades.Count()};
            item.currentDeliveryTime = DeliveryTime::FromSeconds(100);
            // An item with unlock level 5 is locked at level 4 and open at level 5.
            item.ifLocked = level < item.unlockAtLevel;
            // Decor plays no part in this result, unlike in CheckMarketIsFullyUpgraded.
            allDone = allDone && item.upgradeLevel.IsFullyUpgraded();
        }
    };
    fill(market->kitchenUpgradeItems, UpgradeTab::Kitchen);
    fill(market->interiorUpgradeItems, UpgradeTab::Interior);
    // The decor statuses follow the decor tab's rules, defaults owned from the start.
    DecorShop(market).FillStatuses();
    return allDone;
}

bool CheckMarketIsFullyUpgraded(const UpgradeData& market) {
    for (const auto* items : {&market.kitchenUpgradeItems, &market.interiorUpgradeItems})
        for (const auto& item : *items)
            if (item.upgradeLevel.current != item.upgradeLevel.total) return false;
    for (const auto& group : market.decorUpgradeGroups)
        for (const auto& decor : group.decorUpgrades)
            if (decor.decorStatus == DecorStatus::NotBought) return false;
    return true;
}

bool AreAllMustHaveUpgradesCompleted(const UpgradeData& market, int level) {
    for (const auto* items : {&market.kitchenUpgradeItems, &market.interiorUpgradeItems})
        for (const auto& item : *items)
            for (int i = 0; i < item.upgrades.Count(); ++i) {
                int mustHave = item.upgrades[i].mustHaveUpgradeLevel;
                // Steps count from 0 and the current level is the number bought, so with 1 bought,
                // step 1 is the next one. If its must-have level is 5, it is missing from level 5
                // on but not at level 4.
                if (mustHave > 0 && level >= mustHave && i >= item.upgradeLevel.current) return false;
            }
    return true;
}

Counts CalculateUpgradeCountForAnalyticsEvents(const UpgradeData& market) {
    Counts counts;
    int total = 0;
    for (const auto& item : market.kitchenUpgradeItems) {
        counts.completed += item.upgradeLevel.current;
        counts.kitchen += item.upgradeLevel.current;
        total += item.upgradeLevel.total;
    }
    for (const auto& item : market.interiorUpgradeItems) {
        counts.completed += item.upgradeLevel.current;
        counts.interior += item.upgradeLevel.current;
        total += item.upgradeLevel.total;
    }
    for (const auto& group : market.decorUpgradeGroups)
        for (const auto& decor : group.decorUpgrades) {
            ++total;
            if (decor.decorStatus == DecorStatus::Bought || decor.decorStatus == DecorStatus::Installed)
                ++counts.completed;
            if (decor.decorStatus == DecorStatus::Bought) ++counts.decor;
        }
    // The available count must be taken before the group defaults are deducted, or those would
    // look unbought. One group of 3 items, with its default installed and another bought, gives
    // total 3 and completed 2, so 1 is available; completed then drops to 1.
    counts.available = total - counts.completed;
    counts.completed -= market.decorUpgradeGroups.Count();
    return counts;
}

} // namespace UI::MarketProgress
