#include "game/ui/worldmap/IdleEarningCollect.h"

#include "game/core/persistence/fame/FameManager.h"

std::optional<int> IdleEarningCollect::Collect(UI::FameManager& fame, const std::string& cuisineId,
                                               const std::function<void(int coins)>& addCoins) {
    if (!fame.completedEarning.Contains(cuisineId)) return std::nullopt;
    int coins = fame.GetIdleEarningCoinsForCuisine(cuisineId);
    addCoins(coins);
    fame.IdleEarningCollected(cuisineId);
    return coins;
}
