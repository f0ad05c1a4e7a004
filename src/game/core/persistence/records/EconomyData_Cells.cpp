/*
 * Reads and writes the named integer cells of the flat list. The public getters and setters build
 * a key from 0-based indices and hand it to a few common methods, which find the cell by a linear
 * search and create it when missing. Even a plain read can therefore lengthen the list.
 */
#include "game/core/persistence/records/EconomyData.h"

namespace {

// Turns a 0-based index into the 1-based number of the key: index 0 with "_Coins" gives
// "World_1_Coins".
std::string WorldKey(int worldIndex, std::string_view suffix) {
    return EconomyData::ConstructWorldSpecificString(worldIndex + 1) + std::string(suffix);
}

} // namespace

// The pointer refers to the element inside the list, so writes through it change the store. Look
// it up again after anything is appended, since growth may move the elements.
KeyValueData* EconomyData::GetKeyValueData(const std::string& _id) {
    for (auto& cell : economyDataList)
        if (cell.key == _id) return &cell;
    return nullptr;
}

bool EconomyData::CheckIfKeyValuePresent(const std::string& _key) const {
    // The cast only lets the non-const lookup be reused; the search itself changes nothing.
    return const_cast<EconomyData*>(this)->GetKeyValueData(_key) != nullptr;
}

// A duplicate key would be stored but stay hidden behind the earlier cell, so callers check for
// the key first when it may exist.
void EconomyData::SetKeyValueData(const std::string& _id, EconomicEntity _entity) {
    economyDataList.Add(KeyValueData{_id, _entity});
}

std::int32_t EconomyData::commonGetValueMethod(const std::string& stringToGetValue) {
    if (auto* cell = GetKeyValueData(stringToGetValue)) return cell->value.value;
    SetKeyValueData(stringToGetValue);
    return 0;
}

// The read comes first for its side effect: it guarantees the cell, so the lookup after it cannot
// return null. The sum has no lower bound: a cell of 2 given -5 becomes -3, and spending more than
// is held has to be prevented by the caller.
void EconomyData::commonSetValueMethod(const std::string& stringToSetValue, std::int32_t _value) {
    commonGetValueMethod(stringToSetValue);
    GetKeyValueData(stringToSetValue)->value.value += _value;
}

// Replaces where commonSetValueMethod adds: a cell of 10 given 4 ends at 4, not 14.
void EconomyData::commonSetNewValueMethod(const std::string& stringToSetValue, std::int32_t _value) {
    commonGetValueMethod(stringToSetValue);
    GetKeyValueData(stringToSetValue)->value = EconomicEntity(_value);
}

std::string EconomyData::ConstructWorldSpecificString(int worldId) {
    return "World_" + std::to_string(worldId);
}

std::string EconomyData::ConstructCuisineSpecificString(int worldId, int cuisineId) {
    return ConstructWorldSpecificString(worldId) + "_Cuisine_" + std::to_string(cuisineId);
}

std::string EconomyData::WorldCoinsKey(int worldIndex) {
    return WorldKey(worldIndex, "_Coins");
}

// Both indices are raised by one, so world 0 and cuisine 1 with "_FameData" give
// "World_1_Cuisine_2_FameData", a key of the default set.
std::string EconomyData::CuisineKey(int worldIndex, int cuisineIndex, std::string_view suffix) {
    return ConstructCuisineSpecificString(worldIndex + 1, cuisineIndex + 1) + std::string(suffix);
}

// Asks without creating the cell, which GetWorldCoins would do.
bool EconomyData::checkWorldCurrencyPresent(int worldIndex) const {
    return CheckIfKeyValuePresent(WorldCoinsKey(worldIndex));
}

std::int32_t EconomyData::GetLifetimeEarnedCurrency(int worldID) {
    return commonGetValueMethod(WorldKey(worldID, "_LifeTimeCurrencyEarned"));
}
void EconomyData::SetLifetimeEarnedCurrency(int _worldID, std::int32_t _value) {
    commonSetValueMethod(WorldKey(_worldID, "_LifeTimeCurrencyEarned"), _value);
}
std::int32_t EconomyData::GetLifetimeSpentCurrency(int worldID) {
    return commonGetValueMethod(WorldKey(worldID, "_LifeTimeCurrencySpent"));
}
void EconomyData::SetLifetimeSpentCurrency(int _worldID, std::int32_t _value) {
    commonSetValueMethod(WorldKey(_worldID, "_LifeTimeCurrencySpent"), _value);
}

std::int32_t EconomyData::GetFameData(int worldID, int cuisineID) {
    return commonGetValueMethod(CuisineKey(worldID, cuisineID, "_FameData"));
}
// Adds to the fame already stored; SetNewFameData below is the one that overwrites it.
void EconomyData::SetFameData(int _worldID, int cuisineID, std::int32_t _value) {
    commonSetValueMethod(CuisineKey(_worldID, cuisineID, "_FameData"), _value);
}
void EconomyData::SetNewFameData(int _worldID, int cuisineID, std::int32_t _value) {
    commonSetNewValueMethod(CuisineKey(_worldID, cuisineID, "_FameData"), _value);
}
std::int32_t EconomyData::GetStarsData(int worldID, int cuisineID) {
    return commonGetValueMethod(CuisineKey(worldID, cuisineID, "_StarsData"));
}
void EconomyData::SetStarsData(int _worldID, int cuisineID, std::int32_t _value) {
    commonSetValueMethod(CuisineKey(_worldID, cuisineID, "_StarsData"), _value);
}
std::int32_t EconomyData::GetPatienceData(int worldID, int cuisineID) {
    return commonGetValueMethod(CuisineKey(worldID, cuisineID, "_PatienceData"));
}
void EconomyData::SetPatienceData(int _worldID, int cuisineID, std::int32_t _value) {
    commonSetValueMethod(CuisineKey(_worldID, cuisineID, "_PatienceData"), _value);
}
std::int32_t EconomyData::GetHappyCustomersData(int worldID, int cuisineID) {
    return commonGetValueMethod(CuisineKey(worldID, cuisineID, "_HappyCustomersData"));
}
void EconomyData::SetHappyCustomersData(int _worldID, int cuisineID, std::int32_t _value) {
    commonSetValueMethod(CuisineKey(_worldID, cuisineID, "_HappyCustomersData"), _value);
}

// Does not go through commonGetValueMethod, which would create the cell with 0 instead of the
// starting lives. An existing cell keeps its value, even 0.
std::int32_t EconomyData::GetEventLife(const std::string& _eventLifeString) {
    if (!CheckIfKeyValuePresent(_eventLifeString)) SetKeyValueData(_eventLifeString, EconomicEntity(NewEventLives));
    return GetKeyValueData(_eventLifeString)->value.value;
}

void EconomyData::SetEventLife(const std::string& _eventLifeString, std::int32_t _value) {
    // Called only to make sure the cell exists with its starting lives before the change: a first
    // change of -1 on a new event leaves 4.
    GetEventLife(_eventLifeString);
    GetKeyValueData(_eventLifeString)->value.value += _value;
}
