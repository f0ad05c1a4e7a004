/*
 * Answers the questions hints share by reading the game's global instances: which level is played,
 * which remote record and food catalogue apply, and whether a hint is switched on. Each instance
 * is tested for null, and a fallback is returned when it is absent. RestoreAfterResume is the one
 * routine that spans frames; the rest answer at once.
 */
#include "game/tutorials/hints/DynamicHintRule.h"

#include "base/Text.h"
#include "game/analytics/QelTechEvents.h"
#include "game/core/foundation/diagnostics/DevSettings.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/remote/RemoteDataHandler.h"
#include "game/kitchen/level/GameManager.h"
#include "game/kitchen/stations/food/FoodData.h"
#include "game/tutorials/controller/TutorialController.h"
#include "game/tutorials/data/TutorialData.h"
#include "game/ui/framework/screenflow/VxScreenFlow.h"

namespace DynamicHintRule {

bool LevelRunning() {
    auto game = GameManager::instance;
    return game && game->isGameRunning;
}

// Both parameters are taken by value because the routine outlives the call: copies live in its
// frame across the waits, where references could dangle.
Routine RestoreAfterResume(std::string hintName, std::function<void()> restore) {
    co_await WaitEndOfFrame();
    co_await WaitWhile([] {
        auto flow = UI::VxScreenFlow::_sMyscreenFlow;
        // A missing screen flow ends the wait at once.
        return flow && flow->isSwitchAnimPending;
    });
    // The level can end during the waits above, so its state is read here and not at the start.
    if (!LevelRunning()) co_return;
    try {
        // The callback belongs to the hint; a standard exception from it is caught here and does
        // not leave the routine.
        restore();
    } catch (const std::exception& error) {
        QelDebug::LogError(Format("Game Resume DT {0} - {1}", hintName, error.what()));
        auto provider = DataProvider::instance;
        QelTechEvents::FireEvent("FTUE Game Resume", Format("{0} DT issue - {1} : Level - {2}", hintName, error.what(),
                                                            provider ? provider->GetCurrentLevelID() : std::string()));
    }
}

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
    // The remote data is tested before the hint record is requested, so callers get null until it
    // is there and must check for it.
    return remote && remote->GetRemoteData() ? remote->GetDynamicTutData() : nullptr;
}

FoodData Catalogue(const Shared<TutorialData>& data) {
    // The result is returned by value, so the caller's catalogue is a copy of its own. With
    // neither source present it is a default FoodData.
    if (data && !data->_foodData.foodInfos.empty()) return data->_foodData;
    auto game = GameManager::instance;
    return game && game->foodData1 ? *game->foodData1 : FoodData{};
}

void PointHandAt(const Ref<Object>& hand, const Ref<Object>& target) {
    auto controller = TutorialController::instance;
    // When PlaceHand answers true the hand is already placed, and the offset below must not move
    // it again.
    if (!hand || !target || (controller && controller->PlaceHand(hand, target))) return;
    Vec3 at = target->transform().Position();
    // A target at (2, 1, 0) puts the hand at (2.3, 0.8, 0).
    hand->transform().SetPosition(Vec3{at.x + 0.3f, at.y - 0.2f, at.z});
}

bool Switched(bool DevSettingsData::* hintSwitch) {
    auto settings = DevSettings::instance;
    return !settings || (settings->data.showTutorial && settings->data.*hintSwitch);
}

} // namespace DynamicHintRule
