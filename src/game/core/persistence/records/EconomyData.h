#pragma once
#include "base/Containers.h"
#include "game/core/persistence/SaveableObject.h"
#include "game/core/persistence/records/EconomicEntity.h"
#include "game/core/persistence/records/SerializableMaps.h"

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

    List<KeyValueData> economyDataList;
    EconomicEntity Gem;
    EconomicEntity Life;
    EconomicEntity patience;
    EconomicEntity lifeTimeGemEarned;
    EconomicEntity lifeTimeGemSpent;
    SerializedEconomyDictionaries dictionaryData;

    RECORD(EconomyData, economyDataList, Gem, Life, patience, lifeTimeGemEarned, lifeTimeGemSpent, dictionaryData)

private:
    int WorldCount = 1;
    int World1CuisineCount = 2;
};
