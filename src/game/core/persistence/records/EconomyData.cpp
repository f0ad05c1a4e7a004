/*
 * Fills a new economy record with its default cells and converts the older dictionaries to and
 * from their serializable mirror. The defaults go into the flat list, while the dictionary methods
 * work on separate data and leave that list untouched. SetUpDictionariesToSave must run before a
 * write and LoadDictionaries after a read, because only the mirror is part of the record.
 */
#include "game/core/persistence/records/EconomyData.h"

#include <algorithm>

EconomyData::EconomyData() {
    // The gem cell stands for the whole default set: if it is present, no other key is checked.
    bool hasGems = std::any_of(economyDataList.begin(), economyDataList.end(),
                               [](const KeyValueData& cell) { return cell.key == "Overall_Gem"; });
    if (!hasGems) SetDefaultData();
}

// With one world and two cuisines this gives 6 + 4 + 2 * 4 = 18 cells. Nothing looks for existing
// keys, so a second call would append duplicates that lookups never reach.
void EconomyData::SetDefaultData() {
    SetAllKeyValuePairs();
    SetWorldSpecificKeyValues();
    SetCuisineSpecificKeyValues();
}

void EconomyData::SetAllKeyValuePairs() {
    for (const char* key : {"Overall_Gem", "Overall_Life", "Overall_Patience", "Overall_lifeTimeGemEarned",
                            "Overall_lifeTimeGemSpent", "Overall_BankNotes"})
        SetKeyValueData(key);
}

// Counts from 1 because the number goes straight into the key: the first world gets
// "World_1_Coins", the cell that world index 0 reads.
void EconomyData::SetWorldSpecificKeyValues() {
    for (int w = 1; w <= WorldCount; ++w)
        for (const char* suffix : {"_Coins", "_BankNotes", "_LifeTimeCurrencyEarned", "_LifeTimeCurrencySpent"})
            SetKeyValueData(ConstructWorldSpecificString(w) + suffix);
}

void EconomyData::SetCuisineSpecificKeyValues() {
    for (int w = 1; w <= WorldCount; ++w)
        for (int c = 1; c <= World1CuisineCount; ++c)
            for (const char* suffix : {"_FameData", "_StarsData", "_PatienceData", "_HappyCustomersData"})
                SetKeyValueData(ConstructCuisineSpecificString(w, c) + suffix);
}

void EconomyData::SetUpDictionariesToSave() {
    auto& saved = dictionaryData;
    saved.currencyData.Set(currencyData);
    saved.lifeTimeCurrencyEarnedData.Set(lifeTimeCurrencyEarnedData);
    saved.lifeTimeCurrencySpentData.Set(lifeTimeCurrencySpentData);
    saved.fameData.Set(fameData);
    saved.starsData.Set(starsData);
    saved.patienceData.Set(patienceData);
    saved.happyCustomerData.Set(happyCustomerData);
}

// Replaces each dictionary whole, so changes not yet copied into the mirror are lost.
void EconomyData::LoadDictionaries() {
    currencyData = dictionaryData.currencyData.Get();
    lifeTimeCurrencyEarnedData = dictionaryData.lifeTimeCurrencyEarnedData.Get();
    lifeTimeCurrencySpentData = dictionaryData.lifeTimeCurrencySpentData.Get();
    fameData = dictionaryData.fameData.Get();
    starsData = dictionaryData.starsData.Get();
    patienceData = dictionaryData.patienceData.Get();
    happyCustomerData = dictionaryData.happyCustomerData.Get();
}

// Adding 3 to a missing cell creates it with 3; adding 2 more makes it 5.
void EconomyData::AddToNestedDictionary(int worldIndex, int cuisineIndex, std::int32_t value,
                                        Dict<int, Dict<int, EconomicEntity>>& nestedDict) {
    auto& world = nestedDict.GetOrAdd(worldIndex);
    if (auto* cell = world.Find(cuisineIndex))
        cell->value += value;
    else
        world.Add(cuisineIndex, EconomicEntity(value));
}

// Unlike the list's getters, this lookup creates nothing when it misses.
std::int32_t EconomyData::GetFromNestedDictionary(int worldIndex, int cuisineIndex,
                                                  const Dict<int, Dict<int, EconomicEntity>>& nestedDict) {
    const auto* world = nestedDict.Find(worldIndex);
    const auto* cell = world ? world->Find(cuisineIndex) : nullptr;
    return cell ? cell->value : 0;
}
