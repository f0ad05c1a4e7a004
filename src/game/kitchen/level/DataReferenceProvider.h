#pragma once
#include "base/Handle.h"
#include "engine/scene/Object.h"
#include "game/kitchen/level/LevelData.h"

#include <string>

class FoodData;
class OrderList;
class ChefController;
class PowerupData;
namespace Leaderboard {
struct CuisineLeaderboardSO;
}

/// The scene's references to the data the kitchen reads during play. Its start is what starts the kitchen: the
/// game manager fetches its references and loads the level.
class DataReferenceProvider : public Component {
public:
    Ref<Object> levelCompletedVFX;
    Shared<FoodData> foodData1;
    Shared<OrderList> cuisineOrderList;
    Shared<PowerupData> powerupData;
    Ref<ChefController> chefController;
    /// The built-in endless rows, used when the cuisine ships no endless table or a broken one.
    CuisineData endlessLevelData;

    /// The shipped power-up catalog, relative to the read-only data folder; read when the scene starts.
    std::string powerupCatalog = "config/powerups.json";
    /// The cuisine whose food catalogue the scene's stations and customers use, read when the scene starts;
    /// empty for the player's current cuisine.
    std::string foodCatalogue;
    /// The cuisine's leaderboard asset, relative to the read-only data folder; "{cuisine}" stands for the current
    /// cuisine's id. Read when the scene starts.
    std::string cuisineLeaderboard = "config/leaderboards/{cuisine}.json";
    Shared<const Leaderboard::CuisineLeaderboardSO> cuisineLeaderboardData;

protected:
    void Awake() override;
    void Start() override;

public:
    AUTHORED(DataReferenceProvider, levelCompletedVFX, chefController, endlessLevelData, powerupCatalog, foodCatalogue,
             cuisineLeaderboard)
};
