#include "game/core/persistence/records/EconomyData.h"

#include <algorithm>

EconomyData::EconomyData() {
    bool hasGems = std::any_of(economyDataList.begin(), economyDataList.end(),
                               [](const KeyValueData& cell) { return cell.key == "Overall_Gem"; });
    if (!hasGems) SetDefaultData();
}

void EconomyData::SetDefaultData() {
    auto add = [this](std::string key) { economyDataList.push_back(KeyValueData{std::move(key), EconomicEntity()}); };
    for (const char* key : {"Overall_Gem", "Overall_Life", "Overall_Patience", "Overall_lifeTimeGemEarned",
                            "Overall_lifeTimeGemSpent", "Overall_BankNotes"})
        add(key);
    for (int w = 1; w <= WorldCount; ++w) {
        std::string world = "World_" + std::to_string(w);
        for (const char* suffix : {"_Coins", "_BankNotes", "_LifeTimeCurrencyEarned", "_LifeTimeCurrencySpent"})
            add(world + suffix);
    }
    for (int w = 1; w <= WorldCount; ++w)
        for (int c = 1; c <= World1CuisineCount; ++c) {
            std::string cuisine = "World_" + std::to_string(w) + "_Cuisine_" + std::to_string(c);
            for (const char* suffix : {"_FameData", "_StarsData", "_PatienceData", "_HappyCustomersData"})
                add(cuisine + suffix);
        }
}
