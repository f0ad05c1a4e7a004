#include "game/tutorials/hints/DynamicHintRule.h"

#include "game/core/foundation/diagnostics/DevSettings.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/remote/RemoteDataHandler.h"
#include "game/kitchen/level/GameManager.h"
#include "game/kitchen/stations/food/FoodData.h"
#include "game/tutorials/controller/TutorialController.h"
#include "game/tutorials/data/TutorialData.h"

namespace DynamicHintRule {

std::string CurrentCuisineId() {
    auto provider = DataProvider::instance;
    return provider ? provider->GetCurrentCuisineID() : std::string();
}

LevelNumbers CurrentLevel() {
    LevelNumbers numbers;
    if (auto provider = DataProvider::instance)
        provider->ConvertLevelIDToNumber(provider->GetCurrentLevelID(), numbers.world, numbers.cuisine, numbers.level);
    return numbers;
}

Shared<GameRemoteData::RDynamicTutData> Data() {
    auto provider = DataProvider::instance;
    auto remote = provider ? provider->remoteDataHandler : nullptr;
    return remote && remote->GetRemoteData() ? remote->GetDynamicTutData() : nullptr;
}

FoodData Catalogue(const Shared<TutorialData>& data) {
    if (data && !data->_foodData.foodInfos.empty()) return data->_foodData;
    auto game = GameManager::instance;
    return game && game->foodData1 ? *game->foodData1 : FoodData{};
}

void PointHandAt(const Ref<Object>& hand, const Ref<Object>& target) {
    auto controller = TutorialController::instance;
    if (!hand || !target || (controller && controller->PlaceHand(hand, target))) return;
    Vec3 at = target->transform().Position();
    hand->transform().SetPosition(Vec3{at.x + 0.3f, at.y - 0.2f, at.z});
}

bool Switched(bool DevSettingsData::* hintSwitch) {
    auto settings = DevSettings::instance;
    return !settings || (settings->data.showTutorial && settings->data.*hintSwitch);
}

} // namespace DynamicHintRule
