#include "game/kitchen/level/DataReferenceProvider.h"

#include "base/Errors.h"
#include "game/core/persistence/DataProvider.h"
#include "game/kitchen/customers/ChefController.h"
#include "game/kitchen/level/CuisineTables.h"
#include "game/kitchen/level/GameManager.h"
#include "game/kitchen/level/PowerupData.h"
#include "game/kitchen/stations/food/FoodData.h"
#include "game/meta/leaderboard/CuisineLeaderboard.h"

#include <filesystem>
#include <fstream>
#include <sstream>

REGISTER(DataReferenceProvider)

void DataReferenceProvider::Awake() {
    std::string cuisine = foodCatalogue;
    if (auto provider = DataProvider::instance.TryGet(); provider && cuisine.empty())
        cuisine = provider->GetCurrentCuisineID();
    if (!foodData1 && !cuisine.empty())
        Try("Reading the food catalogue", [&] { foodData1 = FoodData::ReadCatalogue(cuisine); });
    if (!cuisineLeaderboardData && !cuisineLeaderboard.empty())
        cuisineLeaderboardData = Leaderboard::CuisineLeaderboardSO::Read(cuisineLeaderboard, cuisine);
    if (powerupData || powerupCatalog.empty()) return;
    std::ifstream in(std::filesystem::path(CuisineTables::ContentFolder()) / powerupCatalog, std::ios::binary);
    if (!in) return;
    std::ostringstream text;
    text << in.rdbuf();
    Try("Reading the power-up catalog",
        [&] { powerupData = MakeShared<PowerupData>(PowerupData::FromJson(text.str())); });
}

void DataReferenceProvider::Start() {
    // TODO(live-events): inside a live event, fetch, wait for the camera references and load the event screen
    // before the level.
    auto manager = GameManager::instance;
    if (!manager) return;
    manager->FetchAllReferences();
    manager->LoadCuisine();
}
