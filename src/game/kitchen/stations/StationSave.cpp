/*
 * Reads a station's saved level and lock out of the player's progression, and gives access to the
 * event table and the trash share. The station lookups search the upgrade list of one world and
 * cuisine by a shortened key, and each step that finds nothing ends in a neutral answer instead of
 * a failure.
 */
#include "game/kitchen/stations/StationSave.h"

#include "base/Maths.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/persistence/ProgressionHandler.h"
#include "game/core/remote/RemoteDataHandler.h"
#include "game/core/remote/records/RCuisineData.h"
#include "game/kitchen/level/DataReferenceProvider.h"
#include "game/kitchen/level/GameManager.h"

int SavedStationLevel(const std::string& saveKey, bool stationLevel) {
    if (!DataProvider::instance) return 0;
    auto& facade = *DataProvider::instance;
    return SavedStationLevel(saveKey, stationLevel, facade.worldNumber(), facade.cuisineNumber());
}

int SavedStationLevel(const std::string& saveKey, bool stationLevel, int world, int cuisine) {
    if (!DataProvider::instance) return 0;
    auto handler = DataProvider::instance->GetProgressionHandler();
    if (!handler) return 0;
    // "oven,grill" is looked up as "oven". Without a comma `find` gives `npos` and the whole key
    // is kept.
    std::string key = saveKey.substr(0, saveKey.find(','));
    auto* list = handler->GetProgressionData()->upgradeData.GetUpgrades(world, cuisine);
    if (!list) return 0;
    // A missing record reads the same as a saved level 0; callers cannot tell them apart.
    int level = 0;
    for (const auto& upgrade : list->val)
        if (upgrade.saveKey == key) level = stationLevel ? upgrade.stationLevel : upgrade.foodLevel;
    return level;
}

// Both sources are clamped, so a value of 1.2 counts as 1 and the result stays a valid share.
float CuisineTrashValue() {
    // The current cuisine's entry of the remote cuisine record's trash data, else its default.
    auto provider = DataProvider::instance;
    auto remote = provider ? provider->remoteDataHandler : nullptr;
    if (remote && remote->GetRemoteData() && remote->GetCuisineData())
        return std::clamp(provider->GetTrashValue(), 0.0f, 1.0f);
    GameRemoteData::TrashData trash;
    return std::clamp(trash.defaultTrashValue, 0.0f, 1.0f);
}

// Unlike the level lookup, this one reports a missing record as -1, which lets `SetStationData`
// keep the lock the station already has.
int SavedStationLocked(const std::string& saveKey) {
    if (!DataProvider::instance) return -1;
    auto& facade = *DataProvider::instance;
    auto handler = facade.GetProgressionHandler();
    if (!handler) return -1;
    std::string key = saveKey.substr(0, saveKey.find(','));
    auto* list = handler->GetProgressionData()->upgradeData.GetUpgrades(facade.worldNumber(), facade.cuisineNumber());
    if (!list) return -1;
    int locked = -1;
    for (const auto& upgrade : list->val)
        if (upgrade.saveKey == key) locked = upgrade.isStationLock ? 1 : 0;
    return locked;
}

// The pointer leads into the reference provider, which keeps ownership. Fetch it anew for each use
// and test it for null.
const EventItemUpgradeData* EventUpgradeTable() {
    auto manager = GameManager::instance;
    if (!manager || !manager->referenceProvider) return nullptr;
    return &manager->referenceProvider->eventItemUpgradeData;
}
