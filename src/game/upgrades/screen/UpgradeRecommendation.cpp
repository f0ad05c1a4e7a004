/*
 * Walks a cuisine's list of recommended purchases and tells which shop item the saved position
 * points at. The lookups and tests go through one bounds check, so a position outside the list
 * means that nothing is recommended. The advancing calls change just the index in the save record
 * and use the item's runtime level and delivery flag to decide how far to go.
 */
#include "game/upgrades/screen/UpgradeRecommendation.h"

#include "game/core/foundation/logging/QelDebug.h"

#include <algorithm>

namespace UI {

const UpgradeRecommendation* RecommendationLogic::Current(const UpgradeData& data,
                                                          const SaveSpace::RecommendationData& saved) {
    if (saved.recommIndex < 0 || saved.recommIndex >= data.recommendations.Count()) return nullptr;
    return &data.recommendations[saved.recommIndex];
}

const UpgradeItem* RecommendationLogic::FindItem(const UpgradeData& data, const UpgradeRecommendation& entry) {
    if (entry.upgradeTab == UpgradeTab::Kitchen) {
        // A kitchen entry has to agree on the id and on both increments, so items that share an id
        // are told apart; interior items are matched by id alone.
        for (const auto& item : data.kitchenUpgradeItems)
            if (item.itemID == entry.itemID && item.stationLevelIncrement == entry.stationLevelIncrement &&
                item.foodLevelIncIncrement == entry.foodLevelIncIncrement)
                return &item;
    } else if (entry.upgradeTab == UpgradeTab::Interior) {
        for (const auto& item : data.interiorUpgradeItems)
            if (item.itemID == entry.itemID) return &item;
    }
    return nullptr;
}

// For an entry at level 2, an item at level 3 has passed; an item at level 2 has passed just while
// its delivery runs.
bool RecommendationLogic::IsPassed(const UpgradeItem& item, const UpgradeRecommendation& entry) {
    int level = item.upgradeLevel.current;
    return level > entry.upgradeLevel || (level == entry.upgradeLevel && item.ifDelivering);
}

bool RecommendationLogic::CheckIfRecommended(const UpgradeData& data, const SaveSpace::RecommendationData& saved,
                                             UpgradeTab tab, const UpgradeItem& item) {
    // A finished item stands one past its last step: with 3 steps, level 3 is tested as 2. The
    // inner max keeps the upper bound at 0 for an item without steps, as std::clamp needs a bound
    // not below the lower one.
    int level = std::clamp(item.upgradeLevel.current, 0, std::max(0, item.upgrades.Count() - 1));
    return CheckIfRecommended(data, saved, tab, item.itemID, level, item.stationLevelIncrement,
                              item.foodLevelIncIncrement);
}

bool RecommendationLogic::CheckIfRecommended(const UpgradeData& data, const SaveSpace::RecommendationData& saved,
                                             UpgradeTab tab, const std::string& itemId, int level, int stationIncrement,
                                             int foodIncrement) {
    const UpgradeRecommendation* entry = Current(data, saved);
    if (!entry || entry->itemID != itemId || entry->upgradeTab != tab || entry->upgradeLevel != level) return false;
    if (tab == UpgradeTab::Interior) return true;
    return tab == UpgradeTab::Kitchen && entry->stationLevelIncrement == stationIncrement &&
           entry->foodLevelIncIncrement == foodIncrement;
}

void RecommendationLogic::GoToNextRecommendation(const UpgradeData& data, SaveSpace::RecommendationData& saved) {
    while (true) {
        // Raised before the first test, so the entry the caller stands on is left behind without
        // being looked at.
        ++saved.recommIndex;
        const UpgradeRecommendation* entry = Current(data, saved);
        if (!entry) return;
        if (entry->upgradeTab != UpgradeTab::Kitchen && entry->upgradeTab != UpgradeTab::Interior) return;
        const UpgradeItem* item = FindItem(data, *entry);
        if (!item) {
            QelDebug::LogError("Recommended item not found:" + entry->itemID);
            return;
        }
        if (!IsPassed(*item, *entry)) return;
    }
}

void RecommendationLogic::IncorrectRecommendationFix(const UpgradeData& data, SaveSpace::RecommendationData& saved) {
    const UpgradeRecommendation* entry = Current(data, saved);
    if (!entry || (entry->upgradeTab != UpgradeTab::Kitchen && entry->upgradeTab != UpgradeTab::Interior)) return;
    const UpgradeItem* item = FindItem(data, *entry);
    if (!item) {
        QelDebug::LogError("Recommended item not found:" + entry->itemID);
        return;
    }
    if (IsPassed(*item, *entry)) GoToNextRecommendation(data, saved);
}

// A result of 0 can mean the first item, no match or an empty list, so callers must still check
// the index.
int RecommendationLogic::RecoIndex(const UpgradeData& data, const SaveSpace::RecommendationData& saved,
                                   UpgradeTab tab) {
    const auto& items = tab == UpgradeTab::Kitchen ? data.kitchenUpgradeItems : data.interiorUpgradeItems;
    int index = 0;
    for (int i = 0; i < items.Count(); ++i)
        if (CheckIfRecommended(data, saved, tab, items[i])) index = i;
    return index;
}

} // namespace UI
