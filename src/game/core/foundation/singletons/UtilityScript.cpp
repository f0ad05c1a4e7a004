#include "game/core/foundation/singletons/UtilityScript.h"

#include "game/core/persistence/DataProvider.h"

#include <tuple>

namespace ExtraTools {

bool UtilityScript::checkIfPowerUpUnlocked(const std::string& levelID) {
    auto& facade = *DataProvider::instance;
    int latestWorld = 0, latestCuisine = 0, latestLevel = 0;
    facade.GetLatestLevelID(latestWorld, latestCuisine, latestLevel);
    if (levelID.empty()) return false;
    int world = 0, cuisine = 0, level = 0;
    facade.ConvertLevelIDToNumber(levelID, world, cuisine, level);
    return std::tie(world, cuisine, level) <= std::tie(latestWorld, latestCuisine, latestLevel);
}

} // namespace ExtraTools
