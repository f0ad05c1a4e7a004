/*
 * Carries out buying, delivering and speeding up upgrade steps for one cuisine, working on item
 * data shared with its owner. FillItems must run first, because the purchase checks read the lock,
 * level and delivery fields it writes. Buy takes the price and starts a timer; DeliverNow and the
 * video rewards then end or shorten that same timer, found through the item's timer id. Timer
 * ticks feed a one-item price cache that DeliverNow charges from.
 */
#include "game/upgrades/screen/UpgradeShop.h"

#include "base/Text.h"
#include "game/analytics/AnalyticsMediator.h"
#include "game/analytics/QelTechEvents.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/persistence/EconomyHandler.h"
#include "game/core/persistence/SaveHandlers.h"
#include "game/core/remote/localization/LocalizationManager.h"
#include "game/meta/challenges/GameEventsHelper.h"
#include "game/meta/challenges/GameEventsManager.h"
#include "game/upgrades/market/MarketProgress.h"
#include "game/upgrades/screen/UpgradeRecommendation.h"

#include <algorithm>

namespace UI {

UpgradeShop::UpgradeShop(Shared<UpgradeData> data_, std::string cuisineId_,
                         TimerFramework::UpgradeTimerManager& timers_)
    : data(std::move(data_)), cuisineId(std::move(cuisineId_)), timers(timers_) {}

void UpgradeShop::FillItems() {
    int level = DataProvider::instance->levelNumber();
    auto fill = [&](List<UpgradeItem>& items, UpgradeTab tab) {
        for (auto& item : items) {
            // An item that unlocks at level 8 is locked at level 7 and open at level 8.
            item.ifLocked = level < item.unlockAtLevel;
            item.upgradeLevel =
                UpgradeLevel{TimerFramework::UpgradeTimerManager::SavedItemLevel(item, tab), item.upgrades.Count()};
            item.ifDelivering = timers.IsDelivering(item.GetTimerID());
            item.currentDeliveryTime = DeliveryTime::FromSeconds(100);
        }
    };
    fill(data->kitchenUpgradeItems, UpgradeTab::Kitchen);
    fill(data->interiorUpgradeItems, UpgradeTab::Interior);
    // Runs once both lists carry their saved levels and locks, so the stored recommendation is
    // checked against current data.
    RecommendationLogic::IncorrectRecommendationFix(*data, Recommendation());
}

// Finds this cuisine's entry or adds and saves a new one, so later calls find it. The result
// refers into the save data itself, which means changes made through it change the save.
SaveSpace::RecommendationData& UpgradeShop::Recommendation() {
    auto& list = DataProvider::instance->uiSaveDataHandler->GetUiSaveData()->recommendationDataList;
    for (auto& entry : list)
        if (entry.cuisineID == cuisineId) return entry;
    list.Add(SaveSpace::RecommendationData(cuisineId));
    DataProvider::instance->SaveAllGame();
    return list[list.Count() - 1];
}

UpgradeItem* UpgradeShop::ItemAt(UpgradeTab tab, int index) const {
    auto& items = tab == UpgradeTab::Kitchen ? data->kitchenUpgradeItems : data->interiorUpgradeItems;
    // The choice above falls back to the interior list for every tab but the kitchen, so this
    // check is what keeps the other tabs from receiving interior items. The returned pointer leads
    // into the shared data, and callers' changes show there.
    if (tab == UpgradeTab::Decor || tab == UpgradeTab::any || index < 0 || index >= items.Count()) return nullptr;
    return &items[index];
}

// Each refusal returns before any currency moves. Success charges the price and starts the
// delivery but leaves the item's level as it was; the level rises when the step arrives.
UpgradeShop::BuyResult UpgradeShop::Buy(UpgradeTab tab, int index, bool itemFree) {
    UpgradeItem* item = ItemAt(tab, index);
    if (!item) return BuyResult::NoItem;
    // The flag is a copy from the last fill or purchase, while the timer gives the present state;
    // either one blocks a second purchase.
    if (item->ifDelivering || timers.IsDelivering(item->GetTimerID())) return BuyResult::UnderDelivery;
    if (item->ifLocked) return BuyResult::Locked;
    if (item->upgradeLevel.IsFullyUpgraded() || item->upgradeLevel.current >= item->upgrades.Count())
        return BuyResult::FullyUpgraded;
    // The level counts finished steps, so it is also the index of the next one: level 2 buys
    // upgrades[2], the third step. A negative level is treated as 0.
    const Upgrade& step = item->upgrades[std::max(0, item->upgradeLevel.current)];
    // Asked before the purchase changes the item, and used only after payment to move the
    // recommendation on.
    bool recommended = RecommendationLogic::CheckIfRecommended(*data, Recommendation(), tab, *item);

    auto& facade = *DataProvider::instance;
    auto& economy = *facade.economy;
    Prices price = Prices::Of(step.upgradeCost);
    if (itemFree && !step.upgradeCost.CurrencyCost.empty()) price = {};
    // The first shortage wins: a player lacking both gems and coins is told about the gems.
    if (economy.GetGems() < price.gems) return BuyResult::ShortOfGems;
    if (economy.GetCurrency(facade.worldNumber()) < price.coins) return BuyResult::ShortOfCoins;
    if (economy.GetWorldBankNotes() < price.bankNotes) return BuyResult::ShortOfBankNotes;

    // The price, the recommendation's step and the delivery's timer reach the disk as one save.
    DataProvider::HeldSaves held(facade);
    std::string tabName = ToLower(std::string(EnumName(tab)));
    std::string sinkId = "upgrade_" + tabName;
    if (price.gems > 0) AnalyticsMediator::Fire_Gem_Sinked(price.gems, "location_upgrade", "type_upgrade", sinkId);
    if (price.coins > 0) AnalyticsMediator::Fire_Coin_Sinked(price.coins, "location_upgrade", "type_upgrade", sinkId);
    if (price.bankNotes > 0)
        AnalyticsMediator::Fire_BankNotes_Sinked(price.bankNotes, "location_upgrade", "type_upgrade", sinkId);
    if (price.gems > 0) economy.AddGems(-price.gems);
    if (price.coins > 0) economy.AddCurrency(facade.worldNumber(), -price.coins);
    if (price.bankNotes > 0) economy.AddBankNotes(-price.bankNotes);
    // Also for a price of no coins; the challenges listen once their manager runs.
    if (GameEventsManager::instance()) GameEventsHelper::FireEventSpendCoins(price.coins, 0);
    if (recommended) RecommendationLogic::GoToNextRecommendation(*data, Recommendation());

    // Set by hand so the shared data shows the delivery at once, without another FillItems.
    item->ifDelivering = true;
    timers.StartUpgrade(item->GetTimerID(), tab, static_cast<int>(step.deliveryTime.TotalSeconds()));
    facade.SaveAllGame();
    AnalyticsMediator::UpgradeArgs report;
    report.sinkGem = price.gems;
    report.sinkCoin = price.coins;
    report.upgradeType = std::string(EnumName(item->inventoryType));
    // This report carries the level before the step, while Fire_Upgrade below gets the level after
    // it: 2 here, 3 there.
    report.upgradeLevel = item->upgradeLevel.current;
    report.sinkGemToDeliver = PriceIn(step.deliverNowCost, CurrencyType::Gems);
    report.itemID = item->itemID;
    if (tab == UpgradeTab::Kitchen)
        AnalyticsMediator::FireKitchenUpgradeEvent(report);
    else
        AnalyticsMediator::FireInteriorUpgradeEvent(report);
    // The bought step has not raised the item's level yet, so the counts are moved by one in the
    // report: 10 available and 4 completed go out as 9 and 5.
    auto counts = CountUpgrades();
    AnalyticsMediator::Fire_Upgrade("type_" + tabName, item->nameKey, item->nameKey, item->upgradeLevel.current + 1,
                                    price.gems, price.coins, price.bankNotes, counts.available - 1,
                                    counts.completed + 1);
    return BuyResult::Bought;
}

// Buy calls for the counts after the price is taken, so a failed calculation is reported as an
// event and answered with default counts instead of breaking off the purchase.
UpgradeShop::UpgradeCounts UpgradeShop::CountUpgrades(const UpgradeData& market) {
    try {
        auto counts = MarketProgress::CalculateUpgradeCountForAnalyticsEvents(market);
        return {counts.available, counts.completed};
    } catch (const std::exception& e) {
        QelTechEvents::FireEvent("FailToCalculateUpgradeCount_OnUpgrade", e.what());
        return {};
    }
}

// Holds the price of a single item; a tick for another timer id replaces it.
void UpgradeShop::OnTimerTick(const std::string& timerId, float remainingSeconds) {
    selectedItemTimerId = timerId;
    selectedItemDeliverNowCost = DeliveryRules::DeliverNowPrice(timeToGem, remainingSeconds);
}

int UpgradeShop::DeliverNowPrice(const UpgradeItem& item) const {
    // For the item that ticked last, the price of that tick is used, so the charge does not shift
    // between ticks. Other items are priced from their timer's remaining time.
    if (selectedItemTimerId == item.GetTimerID()) return selectedItemDeliverNowCost;
    return DeliveryRules::DeliverNowPrice(timeToGem, timers.GetTime(item.GetTimerID()));
}

UpgradeShop::DeliverNowResult UpgradeShop::DeliverNow(UpgradeTab tab, int index, bool itemFree) {
    UpgradeItem* item = ItemAt(tab, index);
    if (!item || !timers.IsDelivering(item->GetTimerID())) return DeliverNowResult::NotDelivering;
    // A free delivery has price 0, so it passes the gem check and skips both the reports and the
    // charge.
    int price = itemFree ? 0 : DeliverNowPrice(*item);
    auto& economy = *DataProvider::instance->economy;
    if (economy.GetGems() < price) return DeliverNowResult::ShortOfGems;
    // The gems and the delivery they pay for reach the disk as one save.
    DataProvider::HeldSaves held(*DataProvider::instance);
    if (price > 0) {
        AnalyticsMediator::Fire_Gem_Sinked(price, "location_reduce_time", "type_upgrade",
                                           "delivery_time_reduce" + ToLower(std::string(EnumName(tab))));
        // Names the step on its way, so level 2 gives "_UpgradeLevel_3". This has to come before
        // the delivery below, which raises the level.
        AnalyticsMediator::Fire_SinkGems_Reduce_DeliveryTime(
            price,
            LocalizationManager::GetTranslation(item->nameKey, "Common_UI") + "_UpgradeLevel_" +
                std::to_string(item->upgradeLevel.current + 1),
            std::string(EnumName(tab)));
        economy.AddGems(-price);
    }
    timers.DeliverNow(item->GetTimerID(), tab);
    return DeliverNowResult::Delivered;
}

DeliveryRules::AdOutcome UpgradeShop::ReduceDeliveryTime(UpgradeTab tab, int index) {
    UpgradeItem* item = ItemAt(tab, index);
    // With no running delivery, the default outcome goes back and no reward is reported.
    if (!item || !timers.IsDelivering(item->GetTimerID())) return {};
    if (auto* facade = DataProvider::instance.TryGet())
        AnalyticsMediator::FireVideoAdRewardGivenEvent(
            "Upgrade", "UPGRADE", DataProvider::GetSessionNumber(), facade->levelNumber(),
            "UPGRADE_DELIVERY_TIME_REDUCE", _timeToReduce, 0, 0, facade->economy->GetCurrency(facade->worldNumber()),
            facade->cuisineNumber());
    // The remaining time and the cut-off decide between finishing the delivery and taking off a
    // number of seconds.
    auto outcome = DeliveryRules::AdReduction(timers.GetTime(item->GetTimerID()), cutoffSeconds);
    if (outcome.deliverNow) {
        timers.DeliverNow(item->GetTimerID(), tab);
    } else {
        _timeToReduce = outcome.secondsTakenOff;
        // The timer takes a signed change, so taking off 600 seconds is passed as -600.
        timers.ModifyTimer(item->GetTimerID(), -outcome.secondsTakenOff);
    }
    return outcome;
}

// Must follow ReduceDeliveryTime, so that level and completion describe the item after the reward.
// When the video brought the last step, the final argument is true.
void UpgradeShop::ReportTimeReduction(UpgradeTab tab, int index) const {
    const UpgradeItem* item = ItemAt(tab, index);
    if (!item) return;
    // The delivery a video finished has already raised the item's level.
    AnalyticsMediator::Video_Ad_Time_Reduction(item->GetTimerID(), item->upgradeLevel.current,
                                               item->upgradeLevel.current == item->upgrades.Count());
}

// The reduction report goes out for any valid index, even if the delivery had already ended and
// nothing was taken off.
DeliveryRules::AdOutcome UpgradeShop::OnKitchenAdSuccess(int index) {
    auto outcome = ReduceDeliveryTime(UpgradeTab::Kitchen, index);
    ReportTimeReduction(UpgradeTab::Kitchen, index);
    if (auto* facade = DataProvider::instance.TryGet())
        AnalyticsMediator::FireEvent("Video_Ad_Completed", "Upgrade", "REDUCEDELIVERYTIME",
                                     DataProvider::GetSessionNumber(), facade->levelNumber(), facade->cuisineNumber());
    return outcome;
}

// Same order as for the kitchen, but without the "Video_Ad_Completed" event.
DeliveryRules::AdOutcome UpgradeShop::OnInteriorAdSuccess(int index) {
    auto outcome = ReduceDeliveryTime(UpgradeTab::Interior, index);
    ReportTimeReduction(UpgradeTab::Interior, index);
    return outcome;
}

} // namespace UI
