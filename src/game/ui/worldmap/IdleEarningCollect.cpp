#include "game/ui/worldmap/IdleEarningCollect.h"

#include "game/core/persistence/DataProvider.h"
#include "game/core/persistence/fame/FameManager.h"

std::optional<int> IdleEarningCollect::Collect(UI::FameManager& fame, const std::string& cuisineId,
                                               const std::function<void(int coins)>& addCoins) {
    if (!fame.completedEarning.Contains(cuisineId)) return std::nullopt;
    int coins = fame.GetIdleEarningCoinsForCuisine(cuisineId);
    // The coins and the restarted countdown reach the disk as one save: a kill between them would find the
    // earning ready again, and pay it twice.
    std::optional<DataProvider::HeldSaves> held;
    if (auto* facade = DataProvider::instance.TryGet()) held.emplace(*facade);
    addCoins(coins);
    fame.IdleEarningCollected(cuisineId);
    return coins;
}
