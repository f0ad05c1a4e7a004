/*
 * Decides from the remote lists whether a level skips the power-up screen and which upgrade tab
 * opens after it. Each question comes in two forms: one works on the data it is handed, the other
 * gathers that data from the running game and calls the first. When the game's data or the remote
 * table is not there, the answer is false or None, so nothing is skipped or forced.
 */
#include "game/upgrades/screenskip/ScreenSkipRules.h"

#include "game/core/persistence/DataProvider.h"
#include "game/core/persistence/SaveHandlers.h"
#include "game/core/remote/RemoteDataHandler.h"
#include "game/core/remote/records/RGlobalGameData.h"
#include "game/events/EventManager.h"

namespace ScreenSkip {

bool ScreenSkipRules::CanSkipPowerupScreen(const ScreenSkipData& data, int levelIndex) {
    // Level index 4 is looked up as level 5.
    return data.powerUpSkipList.Contains(levelIndex + 1);
}

UpgradeTab ScreenSkipRules::CanForceShowUpgradeScreen(const ScreenSkipData& data, const std::string& cuisineId,
                                                      int levelIndex, const UI::UpgradeData& market,
                                                      List<SaveSpace::RecommendationData>& positions, bool& added) {
    added = false;
    const UpgradeAppearLevelCollection* levels = nullptr;
    for (const auto& entry : data.upgradeAppearData)
        if (entry.cuisineID == cuisineId) {
            levels = &entry;
            break;
        }
    if (!levels) return UpgradeTab::None;
    // The level is looked up before the saved position, so an unlisted level returns None and adds
    // nothing to `positions`.
    bool listed = false;
    for (const auto& level : levels->upgradeAppearLevels)
        if (level.level == levelIndex + 1) listed = true;
    if (!listed) return UpgradeTab::None;

    const SaveSpace::RecommendationData* position = nullptr;
    for (const auto& entry : positions)
        if (entry.cuisineID == cuisineId) {
            position = &entry;
            break;
        }
    if (!position) {
        positions.Add(SaveSpace::RecommendationData(cuisineId));
        position = &positions[positions.Count() - 1];
        added = true;
    }
    // With 12 recommendations the valid indexes are 0 to 11, so a saved 12 lands here.
    if (position->recommIndex < 0 || position->recommIndex >= market.recommendations.Count())
        return UpgradeTab::Kitchen;
    // The market has an UpgradeTab type of its own, so its value is translated; anything but
    // Interior opens Kitchen.
    return market.recommendations[position->recommIndex].upgradeTab == UI::UpgradeTab::Interior ? UpgradeTab::Interior
                                                                                                : UpgradeTab::Kitchen;
}

bool ScreenSkipRules::CanSkipPowerUp() {
    auto* facade = DataProvider::instance.TryGet();
    if (!facade || EventManager::IsInsideEvent() || facade->worldNumber() != 0 || facade->cuisineNumber() != 0)
        return false;
    auto global = facade->remoteDataHandler ? facade->remoteDataHandler->GetGlobalGameData() : nullptr;
    return global && CanSkipPowerupScreen(global->screenSkipData, facade->levelNumber());
}

UpgradeTab ScreenSkipRules::CanForceShowUpgradeScreen() {
    auto* facade = DataProvider::instance.TryGet();
    if (!facade || !facade->remoteDataHandler) return UpgradeTab::None;
    auto global = facade->remoteDataHandler->GetGlobalGameData();
    if (!global) return UpgradeTab::None;
    bool added = false;
    auto tab = CanForceShowUpgradeScreen(global->screenSkipData, facade->GetCurrentCuisineID(), facade->levelNumber(),
                                         *facade->GetUpgradeData(),
                                         facade->uiSaveDataHandler->GetUiSaveData()->recommendationDataList, added);
    // Saves only when a position was added, so a plain query writes nothing.
    if (added) facade->SaveAllGame();
    return tab;
}

} // namespace ScreenSkip
