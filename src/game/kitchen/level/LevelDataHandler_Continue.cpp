/*
 * Carries a lost level on after the player accepts a continue, and places ready or half-made food
 * in the kitchen at a level's start. A continue builds a new level row from the stored JSON,
 * refills its customers, works out its time and then tells the registered listeners. A sub-goal
 * reset instead clears the failed count and resumes the same level. The food half looks a name up
 * in the game manager's catalogue, turns its station bits into names and drives those stations, or
 * builds a finished food for the player's hand.
 */
#include "base/Json.h"
#include "base/Random.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/remote/records/RLevelData.h"
#include "game/kitchen/customers/CustomerArrivalHandler.h"
#include "game/kitchen/customers/PlayerMovementController.h"
#include "game/kitchen/level/GameManager.h"
#include "game/kitchen/level/LevelDataHandler.h"
#include "game/kitchen/stations/ProcessControl.h"
#include "game/kitchen/stations/StationControl.h"
#include "game/kitchen/stations/StationsHandler.h"
#include "game/kitchen/stations/food/ContainerControl.h"
#include "game/kitchen/stations/food/DrinkProcess.h"
#include "game/kitchen/stations/food/Food.h"
#include "game/kitchen/stations/food/FoodData.h"
#include "game/ui/framework/links/GameLink.h"

Shared<LevelData> LevelDataHandler::LoadGraceLevelData() {
    QelDebug::Log("in load grace level");
    auto row = MakeShared<LevelData>();
    // Parsing into a new object keeps the changes below away from the row that currentLoadedLevel
    // still holds.
    FromJsonOverlay(*row, loadedlevelJson);
    // The continue entry the offer showed, for the main-goal attempt count; without remote offers, the scene's own.
    int extraCustomers = graceCustomersCount;
    int extraTime = graceTime;
    auto manager = GameManager::instance;
    if (auto provider = DataProvider::instance; provider && manager) {
        // If the lookup throws, neither value has been assigned yet, so the scene's own numbers
        // stand.
        try {
            auto entry = provider->GetLevelFailContinueCost(manager->GetMainGoalAttempts());
            extraCustomers = entry.graceLevelData.extraCustomers;
            extraTime = entry.graceLevelData.extraTime;
        } catch (const std::exception& e) {
            QelDebug::Log(std::string("No continue offer: ") + e.what());
        }
    }
    int remaining =
        manager && manager->customerArrivalHandler ? manager->customerArrivalHandler->GetRemainingCustomers() : 0;
    // Customers still to arrive are kept and the extra ones added: 3 remaining and 5 extra give 8.
    int count = remaining + extraCustomers;
    row->customerCount = static_cast<float>(count);
    row->customerGroup = AddGraceCustomers(row->customerGroup, count);
    // This holds the whole time to play, not just the gift: 20 seconds left and 45 extra give 65.
    levelData.graceLevelTimeAdded = levelData.timeRemaining + extraTime;
    currentLoadedLevel = row;
    isLoadingGraceLevel = true;
    // Cleared so that losing the continued level counts as a new fail with its own events.
    levelFailedEventsFired = false;
    // Called last, so listeners already find the new row and the grace flag in place.
    OnGraceLevelTaken();
    return row;
}

// Draws with replacement, so one entry can appear several times, and the copies share one object:
// changing one changes them all. An empty group gives an empty list whatever the count.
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
    // For these kinds the count tallies mishaps, so zero is a fresh start. Other kinds keep their
    // progress, and the tertiary goal is not touched.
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
    // The manager is resumed directly only when there is no link; the timer is released below in
    // either case.
    if (auto link = GameLink::instance.TryGet())
        link->ResumeGame();
    else if (auto manager = GameManager::instance.TryGet())
        manager->OnGameResumed();
    isTimerPaused = false;
}

namespace {

std::string Trimmed(const std::string& text) {
    auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

// Matches exactly, and the first of duplicate names wins. The pointer leads into the catalogue's
// own list, so it must not outlive a change to that list.
const FoodInfo* FirstEntryNamed(const FoodData& catalogue, const std::string& name) {
    for (const auto& info : catalogue.foodInfos)
        if (info.foodName == name) return &info;
    return nullptr;
}

/// The member names of a set of stations, lowest bit first.
List<std::string> StationNames(Stations set) {
    List<std::string> names;
    // Covers bits 0 to 16; a station on a higher bit needs a larger bound. A set of 5 yields the
    // names of values 1 and 4.
    for (int bit = 0; bit < 17; ++bit) {
        auto one = static_cast<Stations>(1 << bit);
        if ((ToInt(set) & ToInt(one)) != 0) names.Add(EnumName(one));
    }
    return names;
}

/// The food finished at every named station, as if it had been made there.
void SetFoodStatus(const Ref<Food>& food, const List<std::string>& stationNames) {
    auto manager = GameManager::instance;
    if (!manager || !manager->stationsHandler) return;
    // Coins add up over the stations, while lastProcessType ends as that of the last one found.
    // Names without a station in this kitchen are skipped.
    for (const auto& name : stationNames) {
        auto station = manager->stationsHandler->GetStationWithName(name);
        if (!station) continue;
        food->foodStatus = FoodState::Processed;
        food->lastProcessType = station->stationType;
        food->UpdateFoodSprites(station, false, true);
        if (station->earnCoin > 0) food->AddCoin(station->earnCoin);
    }
}

/// A finished food of that catalogue name, made from the food template; none for an unknown name.
Ref<Food> GetServeableFood(const std::string& foodName) {
    auto manager = GameManager::instance;
    if (!manager || !manager->foodData1 || !manager->foodPref) return {};
    const FoodInfo* entry = FirstEntryNamed(*manager->foodData1, foodName);
    if (!entry) return {};
    auto made = Instantiate(manager->foodPref, manager->ObjectRef());
    made->SetName("NewFoodCreated");
    made->SetActive(true);
    auto food = made->GetComponent<Food>();
    if (!food) return {};
    food->foodData = manager->foodData1;
    food->processes = entry->foodProcess;
    SetFoodStatus(food, StationNames(entry->foodProcess));
    return food;
}

} // namespace

void LevelDataHandler::GetFoodReadyInPlayerHand(const std::string& foodName) {
    auto manager = GameManager::instance;
    if (!manager || !manager->playerController) return;
    auto food = GetServeableFood(Trimmed(foodName));
    if (!food) return;
    auto hand = manager->playerController->GetEmptyContainer();
    if (!hand) {
        // The food already exists in the scene by now, so with no free container it has to be
        // removed again.
        Destroy(food->ObjectRef());
        return;
    }
    hand->Hold(food, FoodLocation::Hand);
    food->isOnSideTray = false;
    food->isInPlayersHand = true;
    manager->playerController->ShowTray();
}

void LevelDataHandler::GetItemOnProcessStation(const std::string& foodName, float elapsedSeconds) {
    auto manager = GameManager::instance;
    if (!manager || !manager->foodData1 || !manager->stationsHandler || elapsedSeconds <= 0) return;
    const FoodInfo* entry = FirstEntryNamed(*manager->foodData1, foodName);
    if (!entry) return;
    for (const auto& name : StationNames(entry->foodProcess)) {
        auto station = manager->stationsHandler->GetStationWithName(name);
        if (!station) continue;
        // A raw station only needs the visit. A drink station is visited first, so that there is a
        // brew to shorten by the elapsed time.
        switch (station->stationType) {
        case StationType::RawStation: station->OnThisStationReached(); break;
        case StationType::DrinkStation:
            station->OnThisStationReached();
            if (auto brew = station->GetComponent<DrinkProcess>()) brew->ReduceProcessTime(elapsedSeconds);
            break;
        case StationType::ProcessStation: StartRoutine(DelayedPutItemOnProcessStation(station, elapsedSeconds)); break;
        default: break;
        }
    }
}

// The wait lets the caller's loop finish visiting its other stations first. The station may be
// destroyed meanwhile, hence the check after it.
Routine LevelDataHandler::DelayedPutItemOnProcessStation(Ref<StationControl> station, float elapsedSeconds) {
    co_await WaitSeconds(0.1f);
    if (!station) co_return;
    station->OnThisStationReached();
    if (station->process)
        station->process->ReduceProcessTime(elapsedSeconds, std::max(0.f, elapsedSeconds - station->processTime));
}
