/*
 * Loads the row of the level to play, counts its time down and decides how it ends. LoadCuisine
 * resets the run's state and picks a normal or an endless row, which the getters and the goal data
 * then read. StartTimer runs the countdown, and its expiry or the last customer leaving leads
 * through StartEndSequenceOnce to a delayed sequence that collects coins and calculates the
 * result. Winning and failing then update streaks, lives and events and call the registered
 * listeners. The manager, the data provider and the UI link may be absent, and much of the code
 * checks for that so a kitchen can run alone.
 */
#include "game/kitchen/level/LevelDataHandler.h"
#include "game/analytics/AnalyticsMediator.h"
#include "game/analytics/timing/FunTimeManager.h"
#include "game/events/EventManager.h"

#include "base/Errors.h"
#include "base/Json.h"
#include "base/Maths.h"
#include "base/Random.h"
#include "base/Text.h"
#include "engine/core/Time.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/persistence/EconomyHandler.h"
#include "game/core/persistence/lives/LifeManager.h"
#include "game/core/persistence/lives/UnlimitedLifeManager.h"
#include "game/kitchen/customers/CustomerArrivalHandler.h"
#include "game/kitchen/customers/CustomerControl.h"
#include "game/kitchen/customers/CustomerHandler.h"
#include "game/kitchen/customers/PlayerMovementController.h"
#include "game/kitchen/level/CuisineTables.h"
#include "game/kitchen/level/DataReferenceProvider.h"
#include "game/kitchen/level/GameManager.h"
#include "game/kitchen/level/ui/KitchenScreenController.h"
#include "game/meta/challenges/GameEventsHelper.h"
#include "game/tutorials/controller/TutorialController.h"
#include "game/ui/framework/links/UILink.h"
#include "game/ui/framework/popups/VxPopupFlow.h"
#include "game/ui/framework/screenflow/ScreenFlow.h"
#include "game/ui/levelscreens/GoalNotReachedScreenController.h"
#include "game/upgrades/decor/DecorHandler.h"

REGISTER(LevelDataHandler)

namespace {

GameManager* Manager() {
    return GameManager::instance.TryGet();
}

DataProvider* Provider() {
    return DataProvider::instance.TryGet();
}

// Gives -1 without a provider, which CountStreak treats like a missing streak.
int ReadPref(const std::string& key) {
    auto provider = Provider();
    return provider ? provider->GetPlayerPref(key) : -1;
}

void WritePref(const std::string& key, int value) {
    if (auto provider = Provider()) provider->SetPlayerPref(key, value);
}

/// A streak that is missing or 0 starts at 1; the other streak ends.
void CountStreak(GameManager::LevelPrefs grows, GameManager::LevelPrefs ends) {
    auto key = GameManager::PrefKey(grows);
    // A stored 3 becomes 4, while -1 or 0 becomes 1.
    int value = ReadPref(key);
    WritePref(key, value <= 0 ? 1 : value + 1);
    WritePref(GameManager::PrefKey(ends), 0);
}

} // namespace

void LevelDataHandler::Start() {
    // The HUD hears the timer and the goals through the UI link, whichever HUD is open at the time.
    timerCallback.Add(*this, [](int seconds, float fill) {
        if (auto link = UILink::instance) link->UpdateTimer(seconds, fill);
    });
    goalUpdate.Add(*this, [](int value) {
        if (auto link = UILink::instance) link->UpdateGoal(value);
    });
    subgoalUpdate.Add(*this, [](int value) {
        if (auto link = UILink::instance) link->UpdateSubGoal(value);
    });
    tertiarygoalUpdate.Add(*this, [](int value) {
        if (auto link = UILink::instance) link->UpdateTertiaryGoal(value);
    });
    playerMovementController = FindObjectOfType<PlayerMovementController>();
    StartRoutine(ReportSceneShown());
}

// Waits for the end of the frame, so the event is sent after the scene's first frame and not
// during Start.
Routine LevelDataHandler::ReportSceneShown() {
    co_await WaitEndOfFrame();
    FunTimeManager::TrackRestaurantScreenEvent();
}

// Serves level numbers outside the normal list. It keeps the endless table of the last cuisine and
// reloads it when the id differs, then maps the level number onto one of its rows. The result is
// empty when the table has no rows.
Shared<LevelData> LevelDataHandler::PickEndlessRow(int cuisineNumber, int levelToLoad) {
    auto provider = Provider();
    int world = provider ? provider->worldNumber() : 0;
    // Without a provider the id is built from zero-based numbers: world 0 and cuisine 0 give
    // "W01_C01E".
    std::string endlessId = provider ? provider->ConvertCuisineNumberToEndlessCuisineID(world, cuisineNumber)
                                     : Format("W{0:D2}_C{1:D2}E", world + 1, cuisineNumber + 1);
    if ((!loadedEndlessCuisine || loadedEndlessCuisine->cuisineID != endlessId) && provider) {
        loadedEndlessCuisine = provider->GetCuisineDataFromEndless(world, cuisineNumber);
    } else if (!loadedEndlessCuisine || loadedEndlessCuisine->cuisineID != endlessId) {
        CuisineData fallback;
        auto manager = Manager();
        // The manager's built-in endless list is handed to the loader as the fallback; without a
        // manager that fallback is empty.
        if (manager && manager->referenceProvider) fallback = manager->referenceProvider->endlessLevelData;
        std::string cuisineId = provider ? provider->ConvertCuisineNumberToCuisineID(world, cuisineNumber)
                                         : Format("W{0:D2}_C{1:D2}", world + 1, cuisineNumber + 1);
        loadedEndlessCuisine =
            CuisineTables::Load(endlessId, CuisineTables::ReadTable(cuisineId, true), fallback, true);
    }
    int normalCount = loadedCuisine ? loadedCuisine->levelList.Count() : 0;
    int remoteCount = provider ? provider->GetNumberOfLevelsInCuisne(world, cuisineNumber) : -1;
    // A negative remote count means unknown, and the length of the loaded list is used instead. A
    // remote count of 0 is taken as it is.
    int levels = remoteCount >= 0 ? remoteCount : normalCount;
    // With 40 levels and 12 endless rows, level 55 gives 15 % 12 = 3. Level 38 lies 2 below the
    // count and wraps to row 10.
    int endlessCount = loadedEndlessCuisine->levelList.Count();
    // Leaves before the modulo below, which would divide by zero.
    if (endlessCount == 0) return {};
    // The index may fall below the list when the normal list is shorter than the remote level count; it wraps.
    int index = ((levelToLoad - levels) % endlessCount + endlessCount) % endlessCount;
    QelDebug::Log("Endless Level Index" + ToText(index));
    return loadedEndlessCuisine->levelList[index];
}

// Prepares a new run: clears the state of the last one, loads the cuisine's table, picks the row
// and derives the run's values from it. A level number outside the normal list, negative ones
// included, is played as an endless level.
Shared<LevelData> LevelDataHandler::LoadCuisine(int cuisineNumber, int levelToLoad) {
    isLoadingGraceLevel = false;
    isResetLoadingLevel = false;
    isSubGoalFailed = false;
    levelFailedEventsFired = false;
    levelData = RunTimeLevelData{};
    // Has to follow the reset above, which would wipe the modifier.
    if (auto decor = DecorHandler::Current()) levelData.levelTipModifier = decor->GetLevelTipModifier();

    auto provider = Provider();
    int world = provider ? provider->worldNumber() : 0;
    std::string cuisineId = provider ? provider->ConvertCuisineNumberToCuisineID(world, cuisineNumber)
                                     : Format("W{0:D2}_C{1:D2}", world + 1, cuisineNumber + 1);
    // A scene with a level table of its own plays that; otherwise the facade prefers a downloaded table to the one
    // that ships, and a kitchen played alone reads the shipped one.
    if (!levelTable.empty())
        loadedCuisine = CuisineTables::Load(cuisineId, CuisineTables::ReadFile(levelTable), baseCuisineData, false);
    else if (provider)
        loadedCuisine = provider->GetCuisineData(world, cuisineNumber);
    else
        loadedCuisine =
            CuisineTables::Load(cuisineId, CuisineTables::ReadTable(cuisineId, false), baseCuisineData, false);

    Shared<LevelData> row;
    if (levelToLoad >= 0 && levelToLoad < loadedCuisine->levelList.Count()) {
        row = loadedCuisine->levelList[levelToLoad];
        // A normal level reports the number written in its row. An endless one reports the
        // requested number, since its row is reused for many levels.
        levelData.levelNumber = row->levelNumber;
    } else {
        row = PickEndlessRow(cuisineNumber, levelToLoad);
        levelData.levelNumber = levelToLoad;
        levelData.isEndless = true;
    }
    // Assigned even when empty: GetLoadedLevel returns the current row if there is one, so a row
    // left from the previous level would be played again.
    currentLoadedLevel = row;
    if (!row) {
        // No endless rows at all: the built-in row that a caller without a loaded level gets.
        row = GetLoadedLevel("GetLoadedLevel");
        currentLoadedLevel = row;
    }
    // A level without a sub goal counts it as met from the start, so CalculateGameResult depends
    // on the main goal alone.
    if (row->subTarget == GOALTYPE::NA) levelData.subGoalMet = true;
    levelData.levelTime = RoundToInt(row->levelTime);
    // Taken before the extra customers are drawn below, so the text doesn't contain this load's
    // random additions.
    loadedlevelJson = ToJson(*row);
    // An infinite row gets 20 more customers picked at random from its own, so 5 become 25. A row
    // without customers is skipped, as there is nothing to draw from.
    if (row->levelMode == LevelMode::INFINITECUSTOMERS && row->customerGroup.Count() > 0) {
        auto before = row->customerGroup;
        for (int i = 0; i < 20; ++i)
            row->customerGroup.Add(before[Random::Range(0, before.Count())]);
    }
    return row;
}

// Returns the current row, or reports the failed load under the caller's tag and falls back to
// another row. The fallback isn't stored here; callers that want to keep it assign it themselves.
Shared<LevelData> LevelDataHandler::GetLoadedLevel(const std::string& callerTag) {
    if (currentLoadedLevel) return currentLoadedLevel;
    auto provider = Provider();
    int level = provider ? provider->levelNumber() : 0;
    AnalyticsMediator::FireEvent("FailsToLoadLevel_" + callerTag, level, loadedCuisine ? loadedCuisine->cuisineID : "");
    // The loaded cuisine comes first, and the built-in list steps in when it is absent or empty.
    const auto& rows =
        loadedCuisine && loadedCuisine->levelList.Count() > 0 ? loadedCuisine->levelList : baseCuisineData.cuisineList;
    if (rows.Count() == 0) throw InvalidOperationError("no level row is loaded and no built-in row exists");
    // The clamp keeps the fallback inside the list: level 45 with 40 rows gives the row at index
    // 39.
    return rows[Clamp(level, 0, rows.Count() - 1)];
}

LevelGoalsData LevelDataHandler::GetLevelGoals() {
    // Stores the fallback row, so later calls use the same row and don't report the failure again.
    if (!currentLoadedLevel) currentLoadedLevel = GetLoadedLevel("GetLevelGoals");
    auto& row = *currentLoadedLevel;
    LevelGoalsData goals;
    goals.goalType = row.goalType;
    // Targets are floats in the row and are cut to whole numbers here.
    goals.goalCount = static_cast<int>(row.goalTarget);
    goals.subGoalType = row.subTarget;
    goals.subGoalCount = static_cast<int>(row.subTargetGoal);
    goals.tertiaryGoalType = row.tertiaryTarget;
    goals.tertiaryGoalCount = static_cast<int>(row.tertiaryTargetGoal);
    return goals;
}

// Unlike GetLevelGoals this has no fallback row and sends no event; without a level it answers NA.
POWERUP LevelDataHandler::GetRecommendedPowerUp() const {
    return currentLoadedLevel ? currentLoadedLevel->recommendedPowerup : POWERUP::NA;
}

LEVEL_DIFFICULTY LevelDataHandler::GetCurrentLevelDifficulty() const {
    return currentLoadedLevel ? currentLoadedLevel->difficulty : LEVEL_DIFFICULTY::EASY;
}

// Seconds played, derived from the seconds left. With a level time of 120 and 45.5 left this gives
// 74 and GetGameTimeLeftCount gives 45; both cut the fraction, so they can add up to one less than
// the level time.
int LevelDataHandler::GetGameTimeCount() const {
    float levelTime = currentLoadedLevel ? currentLoadedLevel->levelTime : 0;
    return static_cast<int>(levelTime - currentCountingTime);
}

int LevelDataHandler::GetGameTimeLeftCount() const {
    return static_cast<int>(currentCountingTime);
}

// Starts the countdown for a row, which must not be null because TimerRoutine reads it. If a timer
// exists, a plain start leaves it running, and a continue replaces it.
void LevelDataHandler::StartTimer(const Shared<LevelData>& row, float startSeconds, bool isContinue) {
    QelDebug::Log(Format("Game Timer start - {0} : {1}", levelData.levelNumber, startSeconds));
    // Both flags are cleared before the check for an existing timer, so even a start that is
    // turned down ends a pause and allows the level to end again.
    isTimerPaused = false;
    levelGivenUp = false;
    if (timerCouroutine) {
        // A continue counts from its own start seconds, so the timer left by a fail is replaced.
        if (!isContinue) return;
        timerCouroutine.Stop();
    }
    timerCouroutine = StartRoutine(TimerRoutine(row, startSeconds, isContinue));
}

Routine LevelDataHandler::TimerRoutine(Shared<LevelData> row, float startSeconds, bool isContinue) {
    currentCountingTime = startSeconds;
    float levelTime = row->levelTime;
    // A level time of 0 gives an empty bar instead of a division by zero.
    auto fraction = [&levelTime](float seconds) { return levelTime > 0 ? seconds / levelTime : 0.0f; };
    if (isContinue) {
        // The HUD is set to the new seconds at once, and the countdown follows after a short wait.
        // A first start skips both.
        if (auto link = UILink::instance)
            link->ResetTimer(static_cast<int>(currentCountingTime), fraction(currentCountingTime));
        co_await WaitSeconds(0.2f);
    }
    while (currentCountingTime > 0) {
        // While paused the loop keeps waiting without touching the time, so the countdown goes on
        // from the same value.
        if (isTimerPaused) {
            co_await WaitFrame();
            co_await WaitFrame();
            continue;
        }
        co_await WaitFrame();
        // A pause can begin during the wait above; that frame's time is then not deducted.
        if (isTimerPaused) continue;
        // The last step may go slightly below zero. The casts cut towards zero, so -0.01 is
        // reported as 0.
        currentCountingTime -= Time::DeltaTime();
        levelData.timeRemaining = static_cast<int>(currentCountingTime);
        // timeLeftInLevel is raised inside this branch, so it needs a timerCallback listener as
        // well as a running game. Start adds such a listener.
        if (!timerCallback.Empty()) {
            timerCallback(static_cast<int>(currentCountingTime), fraction(currentCountingTime));
            auto manager = Manager();
            if (manager && manager->isGameRunning) timeLeftInLevel(static_cast<int>(currentCountingTime));
        }
    }
    // Leaves the HUD at exactly 0 with an empty bar, whatever fraction the last step ended on.
    timerCallback(0, 0);
    levelData.timeRemaining = static_cast<int>(currentCountingTime);
    // Dropped before the expiry is handled, so a later StartTimer doesn't take this finished
    // routine for a running one.
    timerCouroutine = {};
    OnTimerExpired();
}

// Leaves currentCountingTime alone, because OnLevelWon and OnLevelFailed still work out the time
// played from it after stopping the timer.
void LevelDataHandler::StopTimer() {
    isTimerPaused = false;
    if (timerCouroutine) timerCouroutine.Stop();
    timerCouroutine = {};
}

// The pause button stays off during the end sequence; CalculateGameResult turns it on again.
void LevelDataHandler::OnTimerExpired() {
    if (auto hud = FindObjectOfType<KitchenScreenController>()) hud->PauseButtonActivated(false);
    StartEndSequenceOnce();
}

void LevelDataHandler::StartEndSequenceOnce() {
    // A level given up stays over: its guests still walking out, or a timer left behind, must not end it again
    // behind the hub.
    if (isLevelEndSequenceBegan || levelGivenUp) return;
    // Set before the routine starts, so when the time runs out just as the last customer leaves,
    // the second call is turned away.
    isLevelEndSequenceBegan = true;
    StartRoutine(StartLevelEndSequence());
}

// Uses the noCustomerLeft function when one is set. Otherwise no arrivals may remain and each seat
// must be missing, empty or held by a guest on the way out. Without the manager or its handlers
// the answer is false, so the level isn't taken as finished.
bool LevelDataHandler::NoCustomerLeft() const {
    if (noCustomerLeft) return noCustomerLeft();
    auto manager = Manager();
    if (!manager || !manager->customerArrivalHandler || !manager->customerHandler) return false;
    if (manager->customerArrivalHandler->GetRemainingCustomers() > 0) return false;
    for (auto& seat : manager->customerHandler->customersList)
        if (seat && !seat->isEmpty && !seat->isExiting) return false;
    return true;
}

// Starts no end sequence itself; it only tells the manager.
void LevelDataHandler::CheckIfGameIsEnded() {
    if (!NoCustomerLeft()) return;
    if (auto manager = Manager()) manager->OnAllCoinsCollected();
}

void LevelDataHandler::OnAllCustomersLeft() {
    StartEndSequenceOnce();
}

void LevelDataHandler::AutoCollectAllCoins() {
    auto manager = Manager();
    if (!manager || !manager->customerHandler) return;
    for (auto& seat : manager->customerHandler->customersList)
        if (seat) seat->CollectCoin();
}

// Collects the coins before the goals are judged, with a delay ahead of each step. The order
// matters, since the result is read from levelData as it stands when CalculateGameResult runs.
Routine LevelDataHandler::StartLevelEndSequence() {
    isLevelEndSequenceBegan = true;
    co_await WaitSeconds(LevelEndAutoCoinCollectDelay);
    AutoCollectAllCoins();
    co_await WaitSeconds(LevelEndResultDisplayDelay);
    CalculateGameResult();
}

void LevelDataHandler::CalculateGameResult() {
    // The result, the life it returns and what the lessons record of it go to the disk as one save.
    std::optional<DataProvider::HeldSaves> held;
    // The hold lasts until the function returns, so it also covers the win and fail handling
    // below.
    if (auto provider = Provider()) held.emplace(*provider);
    // Called ahead of the check that reads subGoalMet.
    OnSubGoalMet();
    // Winning takes both the main and the sub goal; the tertiary goal has no say.
    if (levelData.goalMet && levelData.subGoalMet)
        OnLevelWon();
    else
        OnLevelFailed();
    if (auto hud = FindObjectOfType<KitchenScreenController>()) hud->PauseButtonActivated(true);
    // Cleared last, so end triggers raised while the result is handled are still turned away.
    // After that a continued level can end again.
    isLevelEndSequenceBegan = false;
}

// Settles a won level: stops play, sends the events, updates the streak, returns the life, saves
// and then informs the listeners. The saving comes before the listeners, so they run after the win
// is recorded.
void LevelDataHandler::OnLevelWon() {
    auto provider = Provider();
    if (provider && provider->playerData) provider->playerData->userRateUsSaveData->levelProgress += 1;
    auto manager = Manager();
    if (manager) manager->isGameRunning = false;
    levelEndCallback();
    int combos = levelData.combo1_used + levelData.combo2_used + levelData.combo3_used;
    // Each event has its own Try, so one that fails doesn't keep the streak, life or save below
    // from happening.
    Try("Game event", [&] {
        GameEventsHelper::FireEventCompleteLevel(levelData.customersExited, levelData.itemsBurned,
                                                 levelData.itemsTrashed, combos);
    });
    CountStreak(GameManager::LevelPrefs::WINSTREAK, GameManager::LevelPrefs::LOSESTREAK);
    Try("Game event", [&] {
        GameEventsHelper::FireEventLevelFinished(levelData.customersExited, levelData.itemsBurned,
                                                 levelData.itemsTrashed, combos);
    });
    StopTimer();
    SetWinData();
    float levelTime = currentLoadedLevel ? currentLoadedLevel->levelTime : 0;
    // Whole minutes only: 150 seconds played count as 2.
    Try("Game event",
        [&] { GameEventsHelper::FireEventSpendMinutes(static_cast<int>(levelTime - currentCountingTime) / 60); });
    // The life is given back only if the level wasn't started with unlimited lives.
    auto unlimited = FindObjectOfType<UnlimitedLifeManager>();
    if (!(unlimited && unlimited->_isLevelStartedWithUnlimitedLife))
        if (auto lives = FindObjectOfType<LifeManager>()) lives->AddLife(1);
    if (provider) provider->SaveGame(GameDataEnum::ECONOMY_DATA);
    FireResultListener(true);
    FireTutorialResultListener(true);
    levelFinishedCallback(true);
}

// Settles a lost level, but leaves winLooseCallback in place: only the tutorial listener is told
// here. The other one hears of the loss when OnLevelQuitConfirmed runs, so a continue after the
// popup can still end in a win.
void LevelDataHandler::OnLevelFailed() {
    QelDebug::Log("On Level failed............");
    levelEndCallback();
    auto manager = Manager();
    if (manager) manager->isGameRunning = false;
    gameResultCallback(false, false);
    if (manager) {
        manager->OnGamePaused();
        manager->OnMainGoalFailed();
    }
    StopTimer();
    SetLooseData(GOALFAILTYPE::PRIMARY);
    SetWinData();
    ShowGoalNotMetPopUp();
    FireLevelFailedEvents();
    levelFailedEventsFired = true;
    float levelTime = currentLoadedLevel ? currentLoadedLevel->levelTime : 0;
    // Seconds that don't fill a minute are carried to the next failed level. With 40 carried and
    // 95 played the sum is 135, which reports 2 minutes and keeps 15.
    int played = remainingTime + static_cast<int>(levelTime - currentCountingTime);
    remainingTime = played % 60;
    Try("Game event", [&] { GameEventsHelper::FireEventSpendMinutes(played / 60); });
    FireTutorialResultListener(false);
    levelFinishedCallback(false);
}

// The mirror of the win: the losing streak grows and the winning streak goes back to 0.
void LevelDataHandler::FireLevelFailedEvents() {
    CountStreak(GameManager::LevelPrefs::LOSESTREAK, GameManager::LevelPrefs::WINSTREAK);
    Try("Game event", [&] {
        GameEventsHelper::FireEventLevelFinished(levelData.customersExited, levelData.itemsBurned,
                                                 levelData.itemsTrashed,
                                                 levelData.combo1_used + levelData.combo2_used + levelData.combo3_used);
    });
}

// Inside an event the event's own popup is shown. Without a popup flow nothing appears, and the
// rest of the fail handling continues.
void LevelDataHandler::ShowGoalNotMetPopUp() {
    if (auto popups = Kelvane::Popup::VxPopupFlow::Instance())
        popups->ShowPopup(EventManager::IsInsideEvent() ? popups->eventGoalNotMetPopup : popups->goalNotMetPopup);
}

void LevelDataHandler::BuildGoalNotMetPopUpAhead() {
    auto popups = Kelvane::Popup::VxPopupFlow::Instance();
    if (!popups) return;
    // Must choose the popup by the same rule as ShowGoalNotMetPopUp, or the one built ahead isn't
    // the one shown.
    auto built =
        popups->BuildAhead(EventManager::IsInsideEvent() ? popups->eventGoalNotMetPopup : popups->goalNotMetPopup);
    // The texts its showing fills in are known but for the outcome: their glyphs are rasterised ahead too.
    if (auto offer =
            built ? built->GetComponent<GoalNotReachedScreenController>() : Ref<GoalNotReachedScreenController>())
        offer->PrimeFilledTexts();
}

void LevelDataHandler::FireResultListener(bool won) {
    if (winLooseCallback) {
        // Moved out and cleared before the call, so the listener runs once and may register a new
        // one without losing it. OnLevelResult follows only when a listener was set.
        auto listener = std::move(winLooseCallback);
        winLooseCallback = nullptr;
        listener(won);
        OnLevelResult(won);
    }
}

// Works like FireResultListener with its own listener, but doesn't raise levelResult.
void LevelDataHandler::FireTutorialResultListener(bool won) {
    if (winLooseCallbackForTutorial) {
        auto listener = std::move(winLooseCallbackForTutorial);
        winLooseCallbackForTutorial = nullptr;
        listener(won);
    }
}

void LevelDataHandler::OnLevelResult(bool won) {
    QelDebug::Log("in level result");
    levelResult(won);
}

// Quitting counts as a loss for both listeners. One that has already been called is cleared and
// isn't called again.
void LevelDataHandler::OnLevelQuitConfirmed() {
    FireResultListener(false);
    FireTutorialResultListener(false);
}

// Gives up the chance to continue: the timer stops, the waiting listeners hear of the loss and the
// grace flags are cleared. The resume at the end lifts the pause that OnLevelFailed put on the
// manager.
void LevelDataHandler::ResetGraceValues() {
    StopTimer();
    OnLevelQuitConfirmed();
    isLoadingGraceLevel = false;
    isResetLoadingLevel = false;
    levelFailedEventsFired = false;
    if (auto manager = Manager()) manager->OnGameResumed();
}

void LevelDataHandler::OnLevelCompleteEffectsDelayCompleted() {
    // A kitchen tried on its own has no screen flow to show the result in.
    if (auto link = UILink::instance; link && FindObjectOfType<Kelvane::ScreenFlow::ScreenFlow>())
        link->LevelCompleted();
    // Runs whether or not a result could be shown.
    if (auto tutorials = TutorialController::instance) tutorials->ResetTutorial();
}

// Wins the running level directly by filling in the goals as if they had been reached. Without a
// loaded row there are no targets to copy, and nothing happens.
void LevelDataHandler::SetGoalMet() {
    if (!currentLoadedLevel) return;
    int target = static_cast<int>(currentLoadedLevel->goalTarget);
    levelData.goalCount = target;
    levelData.goalMet = true;
    levelData.rawCoinsCollected = target;
    levelData.subGoalCount = static_cast<int>(currentLoadedLevel->subTargetGoal);
    if (auto provider = Provider()) {
        // Only the part above the target is the bonus: a target of 200 with a multiplier of 1.5
        // gives 300 - 200 = 100. The same bonus goes to the level's coins and to the current
        // world's currency.
        int bonus = RoundToInt(static_cast<float>(target) * provider->GetCoinMultiplierOnLevelCompleted()) - target;
        levelData.coins.AddVal(bonus, true);
        provider->economy->AddCurrency(provider->worldNumber(), bonus);
        provider->SaveGame(GameDataEnum::ECONOMY_DATA);
    }
    MetSubgoalByCheat();
    SetWinData();
    // Makes a running TimerRoutine leave its loop, so the level ends through the usual expiry and
    // end sequence.
    currentCountingTime = 0;
}
