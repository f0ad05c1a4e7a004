/*
 * Moves the player between worlds, cuisines and levels and answers questions about progress. The
 * progression handler holds the current, last entered and completed positions; the methods here
 * order the writes to it and tie an unlock to coins, inventory, analytics and the cloud save.
 * Level counts come from the remote cuisine data and are -1 when that is missing. Inside an event
 * the current level is read from EventManager, while the setters still write to the progression
 * handler.
 */
#include "base/Json.h"
#include "base/Text.h"
#include "game/analytics/AnalyticsMediator.h"
#include "game/core/foundation/diagnostics/Debug2.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/persistence/EconomyHandler.h"
#include "game/core/persistence/InventoryHandler.h"
#include "game/core/persistence/PlayerStateLog.h"
#include "game/core/persistence/ProgressionHandler.h"
#include "game/core/remote/RemoteDataHandler.h"
#include "game/core/remote/records/InventoryJsonGroup.h"
#include "game/events/EventManager.h"
#include "game/online/backend/CloudSaveController.h"

namespace {

using RemoteUtility::InventoryJsonGroup;

std::optional<InventoryJsonGroup> ReadDefaultInventory(const std::string& text) {
    // Empty text and text that fails to parse give the same empty result, so callers need a single
    // test and no exception handling.
    if (text.empty()) return std::nullopt;
    try {
        InventoryJsonGroup table;
        FromJsonOverlay(table, text);
        return table;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

} // namespace

int DataProvider::levelNumber() const {
    if (EventManager::IsInsideEvent()) return EventManager::CurrentLevel();
    return progressionHandler->GetLevel();
}

void DataProvider::setLevelNumber(int value) {
    Log("Set level number  " + ToText(value));
    progressionHandler->SetLevel(value);
    // The level is also passed on as completion data under the current world and cuisine, so those
    // two must be set before the level is.
    progressionHandler->AddCompletionData(worldNumber(), cuisineNumber(), value);
}

int DataProvider::cuisineNumber() const {
    return progressionHandler->GetCuisine();
}

int DataProvider::worldNumber() const {
    return progressionHandler->GetWorld();
}

int DataProvider::lastEnteredWorldNumber() const {
    return progressionHandler->GetLastEnterdWorld();
}

void DataProvider::setLastEnteredWorldNumber(int value) {
    progressionHandler->SetLastEnteredWorld(value);
}

int DataProvider::lastEnteredCuisineNumber() const {
    return progressionHandler->GetLastEnteredCuisine();
}

void DataProvider::setLastEnteredCuisineNumber(int value) {
    progressionHandler->SetLastEnteredCuisine(value);
}

int DataProvider::lastEnteredLevelNumber() const {
    return progressionHandler->GetLastEnteredLevel();
}

void DataProvider::setLastEnteredLevelNumber(int value) {
    Log("Set Last entered level number  " + ToText(value));
    progressionHandler->SetLastEnteredLevel(value);
}

void DataProvider::ChangeCurrentCuisine(int world, int cuisine) {
    // One completed level is enough for a cuisine to be resumed at its saved progress. With none
    // it takes the unlock path, which starts at level 0 and hands out the default inventory, so
    // that path can run again for a cuisine that was opened but never advanced.
    if (progressionHandler->GetCompletedLevels(world, cuisine) > 0) {
        Log("setting progress");
        SetCurrentProgression(world, cuisine);
    } else {
        Log("unlocking progress");
        UnlockCuisine(world, cuisine);
    }
}

void DataProvider::SetCurrentProgression(int world, int cuisine) {
    progressionHandler->SetWorld(world);
    progressionHandler->SetCuisine(cuisine);
    // The count is looked up in the current world, so SetWorld has to come first; otherwise the
    // old world's progress would be used. Levels count from 0, so four completed levels put the
    // player on level number 4, the fifth one.
    progressionHandler->SetLevel(GetCompletedLevelsCount(cuisine));
}

void DataProvider::ChangeCurrentWorld(int world) {
    // A world whose first cuisine has no completed level is left alone and the position does not
    // change. Nothing is unlocked here, unlike in ChangeCurrentCuisine.
    if (progressionHandler->GetCompletedLevels(world, 0) < 1) return;
    Log("setting progress");
    SetCurrentProgression(world, 0);
}

void DataProvider::SetLastEnteredCuisineID() {
    setLastEnteredWorldNumber(worldNumber());
    setLastEnteredCuisineNumber(cuisineNumber());
    setLastEnteredLevelNumber(levelNumber());
}

void DataProvider::SetLastPlayedLevelData() {
    // During an event levelNumber gives the event's level, while the world and cuisine still come
    // from the progression handler.
    progressionHandler->SetLastPlayedData(worldNumber(), cuisineNumber(), levelNumber());
}

void DataProvider::UnlockWorld(int world) {
    Debug2::LogColYellow("adding new world = " + ToText(world));
    progressionHandler->SetWorld(world);
    progressionHandler->SetCuisine(0);
    progressionHandler->SetLevel(0);
    progressionHandler->AddCompletionData(world, 0, 0);
    auto* set = remoteDataHandler ? remoteDataHandler->GetRemoteData().TryGet() : nullptr;
    // The unlock is complete by now; missing remote data only means that no opening coins are
    // given.
    if (!set || !set->globalGameData) return;
    const auto& opening = set->globalGameData->gameBalancingData.worldInitialData;
    // Entries are matched by id, so world 1 looks for the id that ends in 02.
    int at =
        opening.FindIndex([&](const GameRemoteData::WorldInitialData& e) { return e.worldID == GetWorldID(world); });
    // A world without an entry opens with no coins added.
    if (at < 0) return;
    economy->GetCurrency(world);
    economy->AddCurrency(world, opening[at].coin);
}

void DataProvider::UnlockCuisine(int world, int cuisine) {
    Log("adding new cuise" + ToText(cuisine));
    progressionHandler->SetWorld(world);
    progressionHandler->SetCuisine(cuisine);
    progressionHandler->SetLevel(0);
    progressionHandler->AddCompletionData(world, cuisine, 0);
    // The position, the completion entry and the inventory are all updated before the cloud send
    // at the end, so that the data sent can hold the whole unlock.
    AddDefaultInventory(world, cuisine);
    AnalyticsMediator::Fire_Event_WorldID("Cuisine_unlocked", 0, cuisine, world);
    com::tarvo::qel::server::core::CloudSaveController::SendGameDataToCloud(false);
}

void DataProvider::AddDefaultInventory(int world, int cuisine) {
    auto table = ReadDefaultInventory(defaultInventoryData);
    if (!table) {
        Log("DEFAULT DATA NOT AVAILABLE");
        return;
    }
    for (const auto& group : table->defaultDataList) {
        // The loop goes on after a match: if several groups name this cuisine, all of them are
        // applied, each with its own save request.
        if (group.world != world || group.cuisine != cuisine) continue;
        for (const auto& item : group.item) {
            // The item is added before it is selected, so that the selection does not name
            // something the inventory lacks.
            inventory->AddInventoryData(world, cuisine, item.type, item.id);
            selectionData->ChangeSelectionData(world, cuisine, item.type, item.placeId, item.id);
        }
        SaveGameAsync(GameDataEnum::INVENTORY_DATA);
    }
    Log("Added inventory data for required cuisine");
}

void DataProvider::AddInventoryDataForCheatJump() {
    auto table = ReadDefaultInventory(defaultInventoryData);
    if (!table) {
        Log("DEFAULT DATA NOT AVAILABLE");
        return;
    }
    int world = worldNumber();
    int cuisine = cuisineNumber();
    for (const auto& group : table->defaultDataList) {
        if (group.world != world || group.cuisine != cuisine) continue;
        for (const auto& item : group.item) {
            // An owned item is skipped altogether, so a jump neither adds it twice nor replaces
            // what the player has selected in its place.
            if (inventory->GetInventoryData(world, cuisine, item.type).Contains(item.id)) continue;
            inventory->AddInventoryData(world, cuisine, item.type, item.id);
            selectionData->ChangeSelectionData(world, cuisine, item.type, item.placeId, item.id);
        }
        // Only the first matching group is applied, in contrast to AddDefaultInventory.
        return;
    }
}

int DataProvider::GetCompletedLevelsCount(int cuisine) const {
    return progressionHandler->GetCompletedLevels(worldNumber(), cuisine);
}

int DataProvider::GetCompletedLevelsCount(int world, int cuisine) const {
    return progressionHandler->GetCompletedLevels(world, cuisine);
}

int DataProvider::GetTotalLevelsPlayed() const {
    return progressionHandler->GetTotalLevelPlayed();
}

bool DataProvider::CheckUnlockWithLevelID(const std::string& levelId) const {
    int world = 0, cuisine = 0, level = 0;
    // A malformed id throws here, before progression is asked; there is no fallback to the first
    // level.
    ConvertLevelIDToNumber(levelId, world, cuisine, level);
    return progressionHandler->CheckUnlock(world, cuisine, level);
}

bool DataProvider::CheckFameLevelID(const std::string& fameLevelId) const {
    int world = 0, cuisine = 0, fameLevel = 0;
    // Fame ids share the layout of level ids: the third part is the fame level, and 003 there is
    // read as 2.
    ConvertLevelIDToNumber(fameLevelId, world, cuisine, fameLevel);
    return progressionHandler->CheckFameLevel(world, cuisine, fameLevel);
}

bool DataProvider::CheckIfCurrentLevelIDExistsInRange(const std::string& startLevelId,
                                                      const std::string& endLevelId) const {
    // Both ends are checked before they are combined, so a malformed end id throws even when the
    // start is still locked.
    bool start = CheckUnlockWithLevelID(startLevelId);
    bool end = CheckUnlockWithLevelID(endLevelId);
    // The range includes its start and excludes its end: it becomes true when the start level
    // unlocks and false again when the end level does.
    return start && !end;
}

bool DataProvider::IsLatestCuisine(const std::string& cuisineId) const {
    int lastWorld = 0, lastCuisine = 0, world = 0, cuisine = 0;
    GetLatestCuisineID(lastWorld, lastCuisine);
    ConvertCuisineIDToNumber(cuisineId, world, cuisine);
    return lastWorld == world && lastCuisine == cuisine;
}

bool DataProvider::IsLastCuisineOfLastWorld() const {
    const auto& worlds = WorldCuisineInfo._allCuisineList;
    if (worlds.empty()) return false;
    // Numbers count from 0, hence the - 1. The cuisine test is >=, so a number beyond the last
    // cuisine also counts as the last one.
    return worldNumber() == worlds.Count() - 1 && cuisineNumber() >= worlds.back().cuisineList.Count() - 1;
}

int DataProvider::GetMaxLevelsCount(const std::string& cuisineId) const {
    const auto* cuisines = CuisineData();
    // -1 stands for absent cuisine data and must not be used as a level count.
    return cuisines ? cuisines->GetNumberOfLevels(cuisineId) : -1;
}

int DataProvider::GetMaxLevelsCount(int cuisine) const {
    // Inside an event the id is the event's, so the count belongs to the event and the cuisine
    // argument has no effect.
    return GetMaxLevelsCount(ConvertCuisineNumberToCuisineID(worldNumber(), cuisine));
}

int DataProvider::GetNumberOfLevelsInCuisne(int cuisine) const {
    return GetMaxLevelsCount(cuisine);
}

int DataProvider::GetNumberOfLevelsInCuisne(int world, int cuisine) const {
    return GetMaxLevelsCount(ConvertCuisineNumberToCuisineID(world, cuisine));
}

namespace {

/// The cuisine entries whose id contains the world id, as (count, sum of their levels).
std::pair<int, int> WorldCuisines(const GameRemoteData::RCuisineData* cuisines, const std::string& worldId) {
    std::pair<int, int> found{0, 0};
    // Without cuisine data both values are 0, which makes CheckWorldIsValid answer false.
    if (!cuisines) return found;
    // For the world id W01, entries W01_C01 with 20 levels and W01_C02 with 25 give (2, 45).
    for (const auto& entry : cuisines->cuisineUnlockData)
        if (entry.cuisineID.find(worldId) != std::string::npos) {
            ++found.first;
            found.second += entry.numberOfLevels;
        }
    return found;
}

} // namespace

int DataProvider::GetNumberOfLevelsInWorld(int world) const {
    return WorldCuisines(CuisineData(), GetWorldID(world)).second;
}

int DataProvider::GetTotalCuisineInWorld(int world) const {
    return WorldCuisines(CuisineData(), GetWorldID(world)).first;
}

bool DataProvider::CheckWorldIsValid(int world) const {
    return GetTotalCuisineInWorld(world) > 0;
}

bool DataProvider::IsEndlessLevel() const {
    return IsEndlessLevel(worldNumber(), cuisineNumber());
}

bool DataProvider::IsEndlessLevel(int world, int cuisine) const {
    int count = GetNumberOfLevelsInCuisne(world, cuisine);
    if (count == -1) player_state_log::Log("CUISINE DATA NOT AVAILABLE");
    // With 40 regular levels, numbers 0 to 39 are regular and 40 is the first endless one. A count
    // of -1 lets every level number from 0 up pass as endless, and the log line above is the only
    // sign of it.
    return levelNumber() >= count;
}

int DataProvider::PlayedRegularLevels(const CompletionData& entry) const {
    int n = GetNumberOfLevelsInCuisne(entry.world, entry.cuisine);
    // The level is held between 0 and the cuisine's regular count: with 40 regular levels, 45
    // gives 40, 12 stays 12 and -1 gives 0.
    if (entry.level < 0) return 0;
    return entry.level > n ? n : entry.level;
}
