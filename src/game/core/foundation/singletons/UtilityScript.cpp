/*
 * Fetches shared interface text and compares a level id with the player's latest level, taking the
 * data from LocalizationManager and DataProvider.
 */
#include "game/core/foundation/singletons/UtilityScript.h"

#include "game/core/persistence/DataProvider.h"
#include "game/core/remote/localization/LocalizationManager.h"

#include <tuple>

namespace ExtraTools {

std::string UtilityScript::GetLocalizedText(const std::string& key) {
    if (key.empty()) return {};
    return LocalizationManager::GetTranslation(key, "Common_UI");
}

bool UtilityScript::checkIfPowerUpUnlocked(const std::string& levelID) {
    // DataProvider::instance must be set before this call, even for an empty id.
    auto& facade = *DataProvider::instance;
    int latestWorld = 0, latestCuisine = 0, latestLevel = 0;
    facade.GetLatestLevelID(latestWorld, latestCuisine, latestLevel);
    if (levelID.empty()) return false;
    int world = 0, cuisine = 0, level = 0;
    facade.ConvertLevelIDToNumber(levelID, world, cuisine, level);
    // The first differing part decides: world 1, cuisine 3, level 9 comes before world 2, cuisine
    // 1, level 1.
    return std::tie(world, cuisine, level) <= std::tie(latestWorld, latestCuisine, latestLevel);
}

} // namespace ExtraTools
