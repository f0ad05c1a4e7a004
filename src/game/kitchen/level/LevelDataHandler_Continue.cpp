#include "base/Json.h"
#include "base/Random.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/kitchen/level/GameManager.h"
#include "game/kitchen/level/LevelDataHandler.h"

Shared<LevelData> LevelDataHandler::LoadGraceLevelData() {
    QelDebug::Log("in load grace level");
    auto row = MakeShared<LevelData>();
    FromJsonOverlay(*row, loadedlevelJson);
    // TODO(remote): take extraCustomers and extraTime from the continue entry of DataProvider.GetLevelFailContinueCost
    // for the main-goal attempt count; until then the offer's own numbers are used.
    int extraCustomers = graceCustomersCount;
    int extraTime = graceTime;
    // TODO(kitchen-customers): add CustomerArrivalHandler.GetRemainingCustomers() to the count.
    int remaining = 0;
    int count = remaining + extraCustomers;
    row->customerCount = static_cast<float>(count);
    row->customerGroup = AddGraceCustomers(row->customerGroup, count);
    levelData.graceLevelTimeAdded = levelData.timeRemaining + extraTime;
    currentLoadedLevel = row;
    isLoadingGraceLevel = true;
    levelFailedEventsFired = false;
    OnGraceLevelTaken();
    return row;
}

List<Shared<CustomerLevelData>>
LevelDataHandler::AddGraceCustomers(const List<Shared<CustomerLevelData>>& customerGroup, int count) {
    List<Shared<CustomerLevelData>> picked;
    if (customerGroup.Count() == 0) return picked;
    for (int i = 0; i < count; ++i)
        picked.Add(customerGroup[Random::Range(0, customerGroup.Count())]);
    return picked;
}

void LevelDataHandler::OnGraceLevelTaken() {
    QelDebug::Log("in grace level taken");
    graceLevelTaken();
}

void LevelDataHandler::OnLevelFailSubGoalReset() {
    if (!currentLoadedLevel) return;
    switch (currentLoadedLevel->subTarget) {
    case GOALTYPE::ANGRYCUSTOMERS:
    case GOALTYPE::ANGRYTHREASHOLD:
    case GOALTYPE::CUSTOMERSEXITED:
    case GOALTYPE::TRASH:
    case GOALTYPE::BURNEDITEMS:
        // A threshold goal is reset too: the end evaluation needs its count below 1, or the paid reset is lost.
        levelData.subGoalCount = 0;
        break;
    default: break;
    }
}

void LevelDataHandler::OnResetSubGoalAccepted() {
    isResetLoadingLevel = true;
    isSubGoalFailed = false;
    // TODO(screens): GameLink.ResumeGame (fires the resumed callbacks and resumes the customers).
    if (auto manager = GameManager::instance.TryGet()) manager->OnGameResumed();
    isTimerPaused = false;
}

void LevelDataHandler::GetFoodReadyInPlayerHand(const std::string& foodName) {
    // TODO(kitchen-stations): make the food with GetServeableFood and put it into
    // PlayerMovementController.GetEmptyContainer(), then ShowTray.
}

void LevelDataHandler::GetItemOnProcessStation(const std::string& foodName, float elapsedSeconds) {
    // TODO(kitchen-stations): find the food's stations and act as if the chef reached each, advancing its process
    // by the elapsed seconds.
}
