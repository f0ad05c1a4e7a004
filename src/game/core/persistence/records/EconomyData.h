#pragma once
#include "base/Containers.h"
#include "game/core/persistence/SaveableObject.h"
#include "game/core/persistence/records/EconomicEntity.h"
#include "game/core/persistence/records/SerializableMaps.h"

#include <string>
#include <string_view>

/// The serializable mirror of the economy's older per-world dictionaries.
struct SerializedEconomyDictionaries {
    SerializableDictionary currencyData;
    SerializableDictionary lifeTimeCurrencyEarnedData;
    SerializableDictionary lifeTimeCurrencySpentData;
    NestedSerializableDictionary fameData;
    NestedSerializableDictionary starsData;
    NestedSerializableDictionary patienceData;
    NestedSerializableDictionary happyCustomerData;

    RECORD(SerializedEconomyDictionaries, currencyData, lifeTimeCurrencyEarnedData, lifeTimeCurrencySpentData, fameData,
           starsData, patienceData, happyCustomerData)
};

/// The economy store: a flat list of named integer cells. A new record holds the default key set (18 cells of 0);
/// a loaded list replaces it whole. The single cells and the dictionaries are a layout of older saves that is
/// still written.
class EconomyData : public SaveableObject {
public:
    SAVE_PART_KEY(ECONOMY_DATA)

    EconomyData();

    /// Appends the default key set: the global cells, then those of each world, then those of each cuisine.
    void SetDefaultData();
    /// Copies the seven older dictionaries into `dictionaryData`.
    void SetUpDictionariesToSave();
    /// Rebuilds the seven older dictionaries from `dictionaryData` (a cloud copy's, for one).
    void LoadDictionaries();
    /// On a dictionary of the older layout: adds to the cell of the world and cuisine, creating what is missing.
    static void AddToNestedDictionary(int worldIndex, int cuisineIndex, std::int32_t value,
                                      Dict<int, Dict<int, EconomicEntity>>& nestedDict);
    /// The cell's value, 0 when the world or the cuisine is missing.
    static std::int32_t GetFromNestedDictionary(int worldIndex, int cuisineIndex,
                                                const Dict<int, Dict<int, EconomicEntity>>& nestedDict);

    // Cells. Keys compare exactly; the first cell of a key is the one that counts.
    KeyValueData* GetKeyValueData(const std::string& _id);
    bool CheckIfKeyValuePresent(const std::string& _key) const;
    /// Appends a cell without looking for one of the same key.
    void SetKeyValueData(const std::string& _id, EconomicEntity _entity = EconomicEntity());
    /// The cell's value; a missing cell is created with 0 first.
    std::int32_t commonGetValueMethod(const std::string& stringToGetValue);
    /// Adds to the cell; a missing cell is created first, as a read would create it.
    void commonSetValueMethod(const std::string& stringToSetValue, std::int32_t _value);
    /// Sets the cell; a missing cell is created first.
    void commonSetNewValueMethod(const std::string& stringToSetValue, std::int32_t _value);

    /// "World_" + worldId, with the 1-based number.
    static std::string ConstructWorldSpecificString(int worldId);
    /// "World_" + worldId + "_Cuisine_" + cuisineId, with 1-based numbers.
    static std::string ConstructCuisineSpecificString(int worldId, int cuisineId);
    static std::string WorldCoinsKey(int worldIndex);
    static std::string CuisineKey(int worldIndex, int cuisineIndex, std::string_view suffix);
    bool checkWorldCurrencyPresent(int worldIndex) const;

    // Named cells; world and cuisine are 0-based indices. The writers named Set add their value.
    std::int32_t GetOverallGems() { return commonGetValueMethod("Overall_Gem"); }
    void SetGems(std::int32_t _value) { commonSetValueMethod("Overall_Gem", _value); }
    std::int32_t GetWorldBankNotes() { return commonGetValueMethod("Overall_BankNotes"); }
    void SetBankNotes(std::int32_t _value) { commonSetValueMethod("Overall_BankNotes", _value); }
    std::int32_t GetOverallLife() { return commonGetValueMethod("Overall_Life"); }
    void SetLife(std::int32_t _value) { commonSetValueMethod("Overall_Life", _value); }
    std::int32_t GetOverallPatience() { return commonGetValueMethod("Overall_Patience"); }
    void SetPatience(std::int32_t _value) { commonSetValueMethod("Overall_Patience", _value); }
    std::int32_t GetOverallLeifetimeGemsEarned() { return commonGetValueMethod("Overall_lifeTimeGemEarned"); }
    void SetLifetimeGemEarned(std::int32_t _value) { commonSetValueMethod("Overall_lifeTimeGemEarned", _value); }
    std::int32_t GetOverallLeifetimeGemsSpent() { return commonGetValueMethod("Overall_lifeTimeGemSpent"); }
    void SetLifetimeGemSpent(std::int32_t _value) { commonSetValueMethod("Overall_lifeTimeGemSpent", _value); }
    std::int32_t GetWorldCoins(int worldID) { return commonGetValueMethod(WorldCoinsKey(worldID)); }
    void SetWorldCoins(int _worldID, std::int32_t _value) { commonSetValueMethod(WorldCoinsKey(_worldID), _value); }
    std::int32_t GetLifetimeEarnedCurrency(int worldID);
    void SetLifetimeEarnedCurrency(int _worldID, std::int32_t _value);
    std::int32_t GetLifetimeSpentCurrency(int worldID);
    void SetLifetimeSpentCurrency(int _worldID, std::int32_t _value);
    std::int32_t GetFameData(int worldID, int cuisineID);
    void SetFameData(int _worldID, int cuisineID, std::int32_t _value);
    void SetNewFameData(int _worldID, int cuisineID, std::int32_t _value);
    std::int32_t GetStarsData(int worldID, int cuisineID);
    void SetStarsData(int _worldID, int cuisineID, std::int32_t _value);
    std::int32_t GetPatienceData(int worldID, int cuisineID);
    void SetPatienceData(int _worldID, int cuisineID, std::int32_t _value);
    std::int32_t GetHappyCustomersData(int worldID, int cuisineID);
    void SetHappyCustomersData(int _worldID, int cuisineID, std::int32_t _value);
    std::int32_t GetEventCurrency() { return commonGetValueMethod(EventCurrencyKey); }
    void SetEventCurrency(std::int32_t _value) { commonSetValueMethod(EventCurrencyKey, _value); }
    /// An event's lives; a missing cell is created with 5.
    std::int32_t GetEventLife(const std::string& _eventLifeString);
    void SetEventLife(const std::string& _eventLifeString, std::int32_t _value);
    std::int32_t GetGenericCurrency(const std::string& currencyID) { return commonGetValueMethod(currencyID); }
    void SetGenericCurrency(const std::string& _currencyID, std::int32_t _value) {
        commonSetValueMethod(_currencyID, _value);
    }
    void AddNewEventCurrencyKey() { SetKeyValueData(EventCurrencyKey); }
    void AddNewGenericCurrencyKey(const std::string& _currencyId) { SetKeyValueData(_currencyId); }

    static constexpr const char* EventCurrencyKey = "EventCurrency_";
    static constexpr std::int32_t NewEventLives = 5;

    List<KeyValueData> economyDataList;
    EconomicEntity Gem;
    EconomicEntity Life;
    EconomicEntity patience;
    EconomicEntity lifeTimeGemEarned;
    EconomicEntity lifeTimeGemSpent;
    SerializedEconomyDictionaries dictionaryData;

    // The older per-world (and per-world, per-cuisine) dictionaries; not saved themselves. The store list above is
    // the one source of every quantity.
    Dict<int, EconomicEntity> currencyData;
    Dict<int, EconomicEntity> lifeTimeCurrencyEarnedData;
    Dict<int, EconomicEntity> lifeTimeCurrencySpentData;
    Dict<int, Dict<int, EconomicEntity>> fameData;
    Dict<int, Dict<int, EconomicEntity>> starsData;
    Dict<int, Dict<int, EconomicEntity>> patienceData;
    Dict<int, Dict<int, EconomicEntity>> happyCustomerData;

    RECORD(EconomyData, economyDataList, Gem, Life, patience, lifeTimeGemEarned, lifeTimeGemSpent, dictionaryData)

private:
    void SetAllKeyValuePairs();
    void SetWorldSpecificKeyValues();
    void SetCuisineSpecificKeyValues();

    int WorldCount = 1;
    int World1CuisineCount = 2;
};
