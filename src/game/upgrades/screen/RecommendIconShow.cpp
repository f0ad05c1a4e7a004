/*
 * Decides whether the recommendation mark is visible. RecommendationLogic fetches the current
 * cuisine's market and its saved position, and CheckIfRecommended turns that position into an item
 * and compares its unlock level with the player's.
 */
#include "game/upgrades/screen/RecommendIconShow.h"

#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/persistence/SaveHandlers.h"

REGISTER(UI::RecommendIconShow)

namespace UI {

// The reference points into the save list itself, so changes through it reach the save data; don't
// hold it across anything that may add to or remove from that list.
SaveSpace::RecommendationData& RecommendIconShow::GetRecommendationData() {
    auto& facade = *DataProvider::instance;
    std::string cuisineId = facade.GetCurrentCuisineID();
    auto& list = facade.uiSaveDataHandler->GetUiSaveData()->recommendationDataList;
    for (auto& entry : list)
        if (entry.cuisineID == cuisineId) return entry;
    list.Add(SaveSpace::RecommendationData(cuisineId));
    facade.SaveAllGame();
    return list[list.Count() - 1];
}

bool RecommendIconShow::CheckIfRecommended(const UpgradeData& data, const SaveSpace::RecommendationData& saved,
                                           int level) {
    // A position at or past the end means that no recommendation is left, so the mark stays off.
    if (saved.recommIndex < 0 || saved.recommIndex >= data.recommendations.Count()) return false;
    const auto& entry = data.recommendations[saved.recommIndex];
    const UpgradeItem* item = nullptr;
    if (entry.upgradeTab == UpgradeTab::Kitchen) {
        // Kitchen entries are told apart by both increments as well as the id, since the same
        // stations may appear in several items. Interior entries match by id alone.
        for (const auto& candidate : data.kitchenUpgradeItems)
            if (candidate.itemID == entry.itemID && candidate.stationLevelIncrement == entry.stationLevelIncrement &&
                candidate.foodLevelIncIncrement == entry.foodLevelIncIncrement) {
                item = &candidate;
                break;
            }
    } else if (entry.upgradeTab == UpgradeTab::Interior) {
        for (const auto& candidate : data.interiorUpgradeItems)
            if (candidate.itemID == entry.itemID) {
                item = &candidate;
                break;
            }
    } else {
        return false;
    }
    if (!item) {
        QelDebug::LogError("Recommended item not found:" + entry.itemID);
        return false;
    }
    // Reaching the unlock level is enough: an item with unlockAtLevel 5 is refused at level 4 and
    // accepted at 5.
    return level >= item->unlockAtLevel;
}

void RecommendIconShow::RecommendationLogic() {
    auto* facade = DataProvider::instance.TryGet();
    if (!facade || !facade->uiSaveDataHandler || !recommendIcon) return;
    auto data = facade->GetUpgradeData();
    // The data check comes first, so without a market no saved position is looked up or created.
    bool shown = data && CheckIfRecommended(*data, GetRecommendationData(), facade->levelNumber());
    recommendIcon->SetActive(shown);
}

} // namespace UI
