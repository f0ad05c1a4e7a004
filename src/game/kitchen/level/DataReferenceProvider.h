#pragma once
#include "base/Handle.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Object.h"
#include "game/kitchen/level/LevelData.h"
#include "game/kitchen/stations/EventItemUpgradeData.h"
#include "game/ui/framework/screenflow/ScreenUI.h"

#include <string>

class FoodData;
class OrderList;
class ChefController;
class PowerupData;
namespace Leaderboard {
struct CuisineLeaderboardSO;
}

/// The scene's references to the data the kitchen reads during play. Its start is what starts the kitchen: the
/// game manager fetches its references and loads the level; inside a live event the event's screen is loaded too.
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
    /// The unlock level and the levels of an event kitchen's stations and trays per event level.
    EventItemUpgradeData eventItemUpgradeData;
    /// The live event's screen, once its template has been made under the camera references' event parent.
    Ref<Kelvane::ScreenFlow::ScreenUI> gameEventScreenUI;

    /// Starts loading the live event's screen; a screen already made is taken again.
    void LoadEventScreen();
    bool IsEventScreenAvailable() const { return static_cast<bool>(gameEventScreenUI); }
    /// The last load of the event screen has ended, with a screen or without one (no event, no template).
    bool IsEventScreenLoadDone() const { return eventScreenLoadDone; }

protected:
    void Awake() override;
    void Start() override;

private:
    Routine StartInsideEvent();
    Routine LoadEventScreenRoutine();
    bool eventScreenLoadDone = false;

public:
    AUTHORED(DataReferenceProvider, levelCompletedVFX, chefController, endlessLevelData, powerupCatalog, foodCatalogue,
             cuisineLeaderboard, eventItemUpgradeData)
};
