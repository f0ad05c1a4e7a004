/*
 * Tracks burnt food from the station where it burnt to the trash station and points a hand at its
 * next stop. Init loads the settings and the kitchen's stations, then subscribes if the hint
 * applies. FoodItemBurned starts following an item; once the idle timer is full, Update has the
 * priority item picked and the hand shown. Pick-up and storage events move an item's _stepCounter,
 * which indexes its _stationList. Handling other food or serving an order cancels the hint and
 * restarts the wait.
 */
#include "game/tutorials/hints/TutorialDTBurn.h"

#include "engine/core/Time.h"
#include "game/analytics/AnalyticsMediator.h"
#include "game/analytics/QelTechEvents.h"
#include "game/core/foundation/diagnostics/DevSettings.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/persistence/DataProvider.h"
#include "game/kitchen/customers/CustomerHandler.h"
#include "game/kitchen/level/GameManager.h"
#include "game/kitchen/level/LevelData.h"
#include "game/kitchen/level/LevelDataHandler.h"
#include "game/kitchen/stations/StationControl.h"
#include "game/kitchen/stations/StationsHandler.h"
#include "game/kitchen/stations/food/ContainerControl.h"
#include "game/tutorials/controller/TutorialController.h"
#include "game/tutorials/hints/DynamicHintRule.h"
#include "game/tutorials/hints/HintEvents.h"
#include "game/tutorials/hints/OnGoingFoodsManager.h"
#include "game/ui/framework/screenflow/VxScreenFlow.h"

REGISTER(TutorialDTBurn)

using DynamicHintRule::LevelRunning;

namespace {

// Used when there is no remote data or no entry for the cuisine.
GameRemoteData::DynamicBurnTutData OffEntry() {
    GameRemoteData::DynamicBurnTutData entry;
    entry.dynamicTutorialEndLevel = 1;
    return entry;
}

} // namespace

void TutorialDTBurn::Start() {
    auto controller = TutorialController::instance;
    if (!controller) return;
    tutHandAnimated = controller->tutHandAnimatedDTBurn;
    controller->OnTutorialStateChanged.Add(this, &TutorialDTBurn::InGameFTUEStatus);
}

void TutorialDTBurn::Init() {
    // Has to run first: IsDTBurnAvailable tests the window and level number loaded here, and
    // RegisterCallbacks watches the station and container lists filled here.
    InitVariables();
    if (!DynamicHintRule::Switched(&DevSettingsData::showDTBurn) || !IsDTBurnAvailable() || isInGameFTUE_Running)
        return;
    RegisterCallbacks();
}

void TutorialDTBurn::InitVariables() {
    auto controller = TutorialController::instance;
    tutorialData = controller ? controller->tutorialData : nullptr;
    auto kitchen = DynamicHintRule::Stations();
    stationControls = std::move(kitchen.stations);
    containerControls = std::move(kitchen.containers);
    auto level = DynamicHintRule::CurrentLevel();
    worldNumber = level.world;
    cuisineNumber = level.cuisine;
    levelNumber = level.level;
    auto data = DynamicHintRule::Data();
    auto entry =
        data ? DynamicHintRule::ForCuisine(data->dynamicBurnTuts, DynamicHintRule::CurrentCuisineId()) : std::nullopt;
    _currentCuisinefoodTutData = entry.value_or(OffEntry());
    dtBurnOn = _currentCuisinefoodTutData.isOn;
    dtBurnStartLevelNum = _currentCuisinefoodTutData.dynamicTutorialStartLevel;
    dtBurnEndLevelNum = _currentCuisinefoodTutData.dynamicTutorialEndLevel;
    isInGameFTUE_Running = controller && controller->isTutorialOn;
    isPlayerIdle = false;
    _timer = 0;
    CountBurned();
    // Cleared first so that a station found by an earlier Init isn't kept. If the list holds
    // several trash stations, the last one is used.
    trashBin = {};
    for (const auto& station : stationControls)
        if (station && station->stationType == StationType::TrashStation) trashBin = station;
    HideTutorialHand();
}

// The level must lie in the cuisine's window, and neither its sub target nor its tertiary target
// may be TRASH. Without a loaded level row the window alone decides. The result stays in
// isDTBurnAvailable, which Update reads each frame instead of asking again.
bool TutorialDTBurn::IsDTBurnAvailable() {
    isDTBurnAvailable = DynamicHintRule::InWindow(dtBurnOn, dtBurnStartLevelNum, dtBurnEndLevelNum, levelNumber);
    auto game = GameManager::instance;
    if (isDTBurnAvailable && game && game->levelDataHandler) {
        if (auto row = game->levelDataHandler->GetLoadedLevel("TutorialDTBurn"))
            isDTBurnAvailable = row->subTarget != GOALTYPE::TRASH && row->tertiaryTarget != GOALTYPE::TRASH;
    }
    return isDTBurnAvailable;
}

void TutorialDTBurn::InGameFTUEStatus(bool isTutorialOn) {
    if (isTutorialOn == isInGameFTUE_Running) return;
    if (isTutorialOn) {
        isInGameFTUE_Running = true;
        ResetVariables(true);
    } else {
        Init();
    }
}

void TutorialDTBurn::ResetVariables(bool resetCallbacks) {
    // Must come before the lists are emptied, because unsubscribing hands stationControls and
    // containerControls to WatchItems; with empty lists their items would stay watched.
    if (resetCallbacks) UnRegisterCallbacks();
    dtBurnOn = false;
    dtBurnStartLevelNum = dtBurnEndLevelNum = 0;
    stationControls = {};
    containerControls = {};
    burnedFoodList = {};
    totalBurnedFoods = 0;
    isBurnedItemAvailable = false;
    isPlayerIdle = false;
    _timer = 0;
    _priorityBurnedFood.reset();
    isPriorityItemTaken = false;
    HideTutorialHand();
}

void TutorialDTBurn::RegisterCallbacks() {
    auto game = GameManager::instance;
    if (!game || subscribed) return;
    subscribed = true;
    DynamicHintRule::WatchLevel(this, *game, true);
    DynamicHintRule::WatchItems(this, stationControls, containerControls, true);
    IsDTBurnAvailable();
}

void TutorialDTBurn::UnRegisterCallbacks() {
    auto game = GameManager::instance;
    if (!game || !subscribed) return;
    subscribed = false;
    DynamicHintRule::WatchLevel(this, *game, false);
    DynamicHintRule::WatchItems(this, stationControls, containerControls, false);
}

// Recounts from the ongoing-foods list instead of adjusting a running total, so the number agrees
// with that list however items came or went.
void TutorialDTBurn::CountBurned() {
    totalBurnedFoods = 0;
    if (auto manager = OnGoingFoodsManager::Instance())
        for (const auto& entry : manager->onGoingFoodList)
            if (entry._ogfOrderID == OnGoingFoods::burnedFoodID) ++totalBurnedFoods;
    isBurnedItemAvailable = totalBurnedFoods > 0;
}

// The ongoing-foods entry for the same item tells whether it burnt, by its order ID. Food without
// an entry counts as not burnt.
bool TutorialDTBurn::IsBurnt(const Ref<Food>& food) const {
    auto manager = OnGoingFoodsManager::Instance();
    if (!manager || !food) return false;
    for (const auto& entry : manager->onGoingFoodList)
        if (entry._ogfFood.SameAs(food)) return entry._ogfOrderID == OnGoingFoods::burnedFoodID;
    return false;
}

// The pointer leads into burnedFoodList and may go stale when an item is added or erased, so use
// it at once. Null means empty food or an item that isn't followed.
BurnedFood* TutorialDTBurn::Tracked(const Ref<Food>& food) {
    for (auto& burnt : burnedFoodList)
        if (food && burnt._burnedFood.SameAs(food)) return &burnt;
    return nullptr;
}

// Time adds up only while burnt food exists, the level runs, no scripted tutorial is on and the
// hint hasn't fired yet. With an idle time of 5 and frames of 0.5 seconds, the tenth frame fires
// it.
void TutorialDTBurn::Update() {
    if (!isDTBurnAvailable || isInGameFTUE_Running || !isBurnedItemAvailable || isPlayerIdle || !LevelRunning()) return;
    _timer += Time::DeltaTime();
    if (_timer >= dtBurnPlayerIdleTime) PlayerGotIdle();
}

void TutorialDTBurn::PlayerGotIdle() {
    // Stops Update from counting, so the event is sent once until the flag is cleared again, for
    // example by Cancel.
    isPlayerIdle = true;
    GetPriorityBurnedFood();
    AnalyticsMediator::Fire_DT_BurnTriggered_Event();
    ShowTutorialHand();
}

// Prefers the item furthest along: one picked up, at step 1, beats one still lying at step 0. On a
// tie the item tracked first wins, since only a greater step replaces best.
void TutorialDTBurn::GetPriorityBurnedFood() {
    const BurnedFood* best = nullptr;
    for (const auto& burnt : burnedFoodList)
        if (!best || burnt._stepCounter > best->_stepCounter) best = &burnt;
    if (!best) return;
    _priorityBurnedFood = *best;
    isPriorityItemTaken = true;
}

// Drops the target and starts the idle wait from zero. The items stay in burnedFoodList, so the
// hint can return for them after another wait.
void TutorialDTBurn::Cancel() {
    _priorityBurnedFood.reset();
    isPriorityItemTaken = false;
    isPlayerIdle = false;
    _timer = 0;
    HideTutorialHand();
}

void TutorialDTBurn::ShowTutorialHand() {
    if (!LevelRunning() || !_priorityBurnedFood || !isPriorityItemTaken || !isBurnedItemAvailable) return;
    // The priority item is a copy, so its step and stations are refreshed from the tracked one
    // before use.
    if (auto tracked = Tracked(_priorityBurnedFood->_burnedFood)) _priorityBurnedFood = *tracked;
    auto& priority = *_priorityBurnedFood;
    // With two stops in the list, steps 0 and 1 are valid; -1 or 2 leaves the hand as it is.
    if (priority._stepCounter < 0 || priority._stepCounter >= static_cast<int>(priority._stationList.size())) return;
    auto target = priority._stationList[priority._stepCounter];
    if (!tutHandAnimated) return;
    tutHandAnimated->SetActive(true);
    isHandOn = true;
    DynamicHintRule::PointHandAt(tutHandAnimated, target);
}

void TutorialDTBurn::HideTutorialHand() {
    isHandOn = false;
    if (tutHandAnimated) tutHandAnimated->SetActive(false);
}

void TutorialDTBurn::FoodItemBurned(Ref<StationControl> station) {
    CountBurned();
    // Fills the timer at once, so a fresh burn brings the hand at the next Update that counts,
    // without the idle wait.
    _timer = dtBurnPlayerIdleTime;
    // Without a trash station the burn is counted but not followed.
    if (!trashBin || !station) return;
    BurnedFood burnt;
    // The number is the current count, so names can repeat once an earlier item is gone. Items are
    // matched by _burnedFood, not by name.
    burnt.burnedFoodName = OnGoingFoods::burnedFoodID + ToText(totalBurnedFoods);
    burnt._burnedFood = station->food;
    burnt._stationList = {station->ObjectRef(), trashBin->ObjectRef()};
    burnedFoodList.Add(burnt);
}

// Picking up a tracked burnt item takes it from step 0 to 1, and the hand moves on to the trash
// station without an idle wait. Any other food cancels, after which ShowTutorialHand returns early
// because no priority item is left.
void TutorialDTBurn::FoodItemPickedUp(Ref<StationControl>, Ref<Food> food) {
    if (IsBurnt(food)) {
        if (auto burnt = Tracked(food)) ++burnt->_stepCounter;
        GetPriorityBurnedFood();
    } else {
        Cancel();
    }
    ShowTutorialHand();
}

void TutorialDTBurn::FoodItemPlaced(Ref<StationControl>, Ref<Food> food) {
    if (!IsBurnt(food)) Cancel();
    ShowTutorialHand();
}

// Takes back the step gained on pick-up, 1 to 0, and makes the food's present station the first
// stop, so the hand points where the item now lies. If the food has no base station, the old first
// stop remains.
void TutorialDTBurn::FoodItemPlacedOnStorage(Ref<Food> food) {
    if (IsBurnt(food)) {
        if (auto burnt = Tracked(food)) {
            --burnt->_stepCounter;
            if (food->_currentBaseStation) burnt->_stationList[0] = food->_currentBaseStation->ObjectRef();
            GetPriorityBurnedFood();
        }
    } else {
        Cancel();
    }
    ShowTutorialHand();
}

void TutorialDTBurn::FoodItemPickedFromStorage(Ref<Food> food) {
    if (IsBurnt(food)) {
        if (auto burnt = Tracked(food)) {
            ++burnt->_stepCounter;
            // Chosen again because the step just gained may put this item ahead of the others.
            GetPriorityBurnedFood();
        }
    } else {
        Cancel();
    }
    ShowTutorialHand();
}

void TutorialDTBurn::ItemTrashed(Ref<StationControl>, Ref<Food> food) {
    // Matches by food identity; an empty food removes nothing, but the recount still runs.
    std::erase_if(burnedFoodList, [&](const BurnedFood& burnt) { return food && burnt._burnedFood.SameAs(food); });
    CountBurned();
}

void TutorialDTBurn::OnOrderServed(CustomerControl::CustomerFoodData, Shared<Order>) {
    Cancel();
}

// Only the object is switched off. isHandOn keeps its value, which tells the resume routine
// whether to show the hand again.
void TutorialDTBurn::OnGamePaused() {
    if (tutHandAnimated) tutHandAnimated->SetActive(false);
}

void TutorialDTBurn::OnGameResumed() {
    StartRoutine(ShowTutorialHandTemp());
}

void TutorialDTBurn::Normal_LevelResultNew(bool, bool) {
    if (tutHandAnimated) tutHandAnimated->SetActive(false);
}

void TutorialDTBurn::FinalLevelResult(bool) {
    ResetVariables(true);
}

// isHandOn is read when the callback runs, not when the routine is made, so a hint cancelled in
// between isn't brought back.
Routine TutorialDTBurn::ShowTutorialHandTemp() {
    return DynamicHintRule::RestoreAfterResume("Burn", [this] {
        if (isHandOn)
            ShowTutorialHand();
        else
            HideTutorialHand();
    });
}
