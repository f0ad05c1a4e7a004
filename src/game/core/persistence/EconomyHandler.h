#pragma once
#include "base/Handle.h"
#include "game/core/persistence/records/EconomyData.h"

#include <cstdint>
#include <string>

/// The economy's rules over its record: which cell a quantity lives in, the lifetime counters, the change
/// notifications of the facade and the fame level-up announcement. World and cuisine arguments are 0-based.
/// Balances are not clamped: spenders compare the balance with the price first. Operations that name no world
/// or cuisine use the facade's current ones and need the facade.
class EconomyHandler {
public:
    /// Holds the record, or a new one with the default key set.
    explicit EconomyHandler(Shared<EconomyData> newEconomy = {});

    Shared<EconomyData> GetEconomyData() const { return economy; }

    std::int32_t GetGems() { return economy->GetOverallGems(); }
    std::int32_t GetWorldBankNotes() { return economy->GetWorldBankNotes(); }
    std::int32_t GetWorldCoins(int worldId) { return economy->GetWorldCoins(worldId); }
    std::int32_t GetCurrency(int worldIndex) { return economy->GetWorldCoins(worldIndex); }
    std::int32_t GetCurrency();
    bool Currenyexist(int worldIndex) const { return economy->checkWorldCurrencyPresent(worldIndex); }
    std::int32_t GetTotalEarnedCurreny(int worldIndex) { return economy->GetLifetimeEarnedCurrency(worldIndex); }
    std::int32_t GetTotalSpentCurrency(int worldIndex) { return economy->GetLifetimeSpentCurrency(worldIndex); }
    std::int32_t GetLifeTimeGemEarned() { return economy->GetOverallLeifetimeGemsEarned(); }
    std::int32_t GetLifeTimeGemSpent() { return economy->GetOverallLeifetimeGemsSpent(); }
    /// The main lives, also inside a live event.
    std::int32_t GetLife() { return economy->GetOverallLife(); }
    std::int32_t GetEventLife(const std::string& eventLifeString) { return economy->GetEventLife(eventLifeString); }
    std::int32_t GetGenericCurrency(const std::string& id) { return economy->GetGenericCurrency(id); }
    std::int32_t GetFame(int cuisineIndex);
    std::int32_t GetFame(int worldIndex, int cuisineIndex) { return economy->GetFameData(worldIndex, cuisineIndex); }
    std::int32_t GetStars(int worldIndex, int cuisineIndex) { return economy->GetStarsData(worldIndex, cuisineIndex); }
    std::int32_t GetGlobalPatienceCollected() { return economy->GetOverallPatience(); }
    std::int32_t GetCuisinePatience(int world, int cuisine) { return economy->GetPatienceData(world, cuisine); }
    std::int32_t GetCuisineHappyCustomer(int world, int cuisine) {
        return economy->GetHappyCustomersData(world, cuisine);
    }

    /// A value of 1 or more is a gain, anything else (0 included) a spend.
    void AddGems(std::int32_t val);
    void AddCurrency(int worldIndex, std::int32_t value);
    void AddNewCurrency(int worldIndex, std::int32_t value) { AddCurrency(worldIndex, value); }
    void AddBankNotes(std::int32_t _val);
    void AddGenericCurrency(const std::string& id, std::int32_t value) { economy->SetGenericCurrency(id, value); }
    void AddEventCurrency(std::int32_t _val) { economy->SetEventCurrency(_val); }
    /// Inside a live event adds to the cell named eventID, else to the main lives.
    void AddLife(std::int32_t val, const std::string& eventID);
    void AddFame(std::int32_t value, bool updateFameUI_);
    void AddFame(int worldIndex, int cuisineIndex, std::int32_t value, bool updateFameUI_);
    void SetFame(int worldIndex, int cuisineIndex, std::int32_t value, bool updateFameUI_);
    void AddStars(int worldIndex, int cuisineIndex, std::int32_t value) {
        economy->SetStarsData(worldIndex, cuisineIndex, value);
    }
    void AddGlobalPatience(std::int32_t val) { economy->SetPatience(val); }
    void AddCuisinePatience(std::int32_t val);
    void AddCuisineHappyCustomer(std::int32_t val);

    /// Announces a fame level reached by the current cuisine for the first time.
    void FireFameEvent();

    Shared<EconomyData> economy;

private:
    void FameChanged(int worldIndex, int cuisineIndex, bool updateFameUI_);
};
