#pragma once
#include "base/Event.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Object.h"
#include "game/kitchen/level/LevelData.h"
#include "game/kitchen/level/RunTimeLevelData.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

enum class OrderType : std::int32_t;
enum class CHARACTEREMOTES : std::int32_t;
class PlayerMovementController;
class StationControl;
class Food;
class FoodData;

/// The rules of the level being played: loading its row, the level timer, the goal counters, the end of the
/// level and its result records. Customers, stations and boosters report their events here; the game manager
/// starts, pauses and ends the level through it.
class LevelDataHandler : public Component {
public:
    // Loading and queries.
    Shared<LevelData> LoadCuisine(int cuisineNumber, int levelToLoad);
    Shared<LevelData> GetLoadedLevel(const std::string& callerTag = "GetLoadedLevel");
    LevelGoalsData GetLevelGoals();
    POWERUP GetRecommendedPowerUp() const;
    LEVEL_DIFFICULTY GetCurrentLevelDifficulty() const;
    RunTimeLevelData& GetCompletedLevel() { return levelData; }
    int GetLevelTip() const { return levelData.levelTipModifier; }
    const CuisineData& GetBaseCuisineData() const { return baseCuisineData; }
    int GetGameTimeCount() const;
    int GetGameTimeLeftCount() const;

    // Timer.
    void StartTimer(const Shared<LevelData>& row, float startSeconds, bool isContinue);
    void StopTimer();
    void PauseTimer() { isTimerPaused = true; }
    void ResumeTimer() { isTimerPaused = false; }
    void InstantExpireTimer() { currentCountingTime = 0; }
    bool IsTimerRunning() const { return static_cast<bool>(timerCouroutine); }

    // End and result.
    void OnTimerExpired();
    void CheckIfGameIsEnded();
    void OnAllCustomersLeft();
    void AutoCollectAllCoins();
    void CalculateGameResult();
    void OnLevelWon();
    void OnLevelFailed();
    void OnGoalFailed() { OnLevelFailed(); }
    void SetWinData();
    void SetLooseData(GOALFAILTYPE failType);
    void SetGoalNotReachedData();
    void ShowGoalNotMetPopUp();
    /// The continue offer opens in the frame the level is lost; its template is built hidden beforehand, at the
    /// level's start, rather than in that frame.
    void BuildGoalNotMetPopUpAhead();
    void FireLevelFailedEvents();
    void OnLevelQuitConfirmed();
    /// The player has given the level up: nothing may end it again until the next level's timer starts.
    void OnLevelGivenUp() { levelGivenUp = true; }
    void ResetGraceValues();
    void OnLevelCompleteEffectsDelayCompleted();
    void OnGoalMet() { levelData.goalMet = true; }
    void OnGoalNotMet() { levelData.goalMet = false; }
    void SetGoalMet();
    /// Whether the pending main-goal fail has already run its lose streak and level-finished event, so a
    /// quit that gives it up must not run them again.
    bool AreLevelFailedEventsFired() const { return levelFailedEventsFired; }

    // Counters of the goals.
    void CoinCollected(int val);
    void RawCoinsCollected(int val) { levelData.rawCoinsCollected += val; }
    void TipsCollected(int val) { levelData.tipsCollected += val; }
    void NumberOfItemServed(int val) { levelData.totalDishesServed += val; }
    void ReduceTrashValue(int val);
    void PatienceCollected(int val);
    void ServeCustomers();
    void EatablesServed(OrderType orderType);
    void ServeDishes();
    void MainDishesServed();
    void SnacksServed();
    void DrinksServed();
    void HappyCustomerServed();
    void GrumpyCustomerServed() { ++levelData.grumpyCustomerServed; }
    void AngryCustomerServed() { ++levelData.angryCustomerServed; }
    void HappyCustomerCollected(int val) { levelData.happyCustomerServed += val; }
    /// The customer is passed as its scene object, remembered for the fail highlight.
    void AngryThresholdReached(const Ref<Object>& customer);
    void SadThresholdReached();
    void AngryCustomersLeft(const Ref<Object>& customer);
    void CustomerExited(const Ref<Object>& customer);
    void ItemTrashed(int val);
    void ItemBurned(const Ref<Object>& station);
    void OnComboBarUsed(int ability);
    int GetLevelRuntimeHappyCustomerCount() const { return levelData.happyCustomerServed; }
    void PlayChefAnimation(int index, CHARACTEREMOTES emote);
    void OnSubGoalMet();
    void CheckSubGoalMet() { OnSubGoalMet(); }
    void OnTertiaryGoalMet();
    void OnSubGoalNotReached(bool subFailed, bool tertiaryFailed);
    void InstantSubGoalExpire();
    void InstantTertiaryGoalExpire();
    void MetSubgoalByCheat();
    void MetTertiarygoalByCheat();
    void ResetLevelFailHighlights();
    /// Shows the fail banner and lifts the kitchen object the failed goal of `kind` is about above the dimmed
    /// kitchen: the bin, the station that burnt the last item, or the angry customer under the cut-out mask.
    void HighlightForSubGoalFailObject(GOALTYPE kind);
    /// Lifts the HUD's sub-goal or tertiary panel of `kind` and shows its fail pointer.
    void HighlightSubGoalHUDObject(GOALTYPE kind);
    void ShowCutOffMask(const Ref<Object>& customer);
    /// Draws every sprite, canvas and skeleton on `object` and below it on the tutorial layer at `upIndex`; a HUD
    /// panel without a canvas of its own is given one for the lift.
    static void SubGoalFailHighLightObject(const Ref<Object>& object, int upIndex);
    /// Returns what `SubGoalFailHighLightObject` lifted to where it drew before.
    static void UnHighLightLevelFailObject(const Ref<Object>& object);
    /// While another popup stands over the lost level's popup, what the fail lifted goes back under the dims, so
    /// that nothing of the kitchen draws over that popup; false lifts it all again as it was.
    static void CoverLevelFailHighlights(bool covered);

    // Continue after a fail.
    Shared<LevelData> LoadGraceLevelData();
    static List<Shared<CustomerLevelData>> AddGraceCustomers(const List<Shared<CustomerLevelData>>& customerGroup,
                                                             int count);
    void OnGraceLevelTaken();
    int GetGraceLevelTimeAdded() const { return levelData.graceLevelTimeAdded; }
    void OnLevelFailSubGoalReset();
    void OnResetSubGoalAccepted();

    // Pre-placed food at level start.
    void GetFoodReadyInPlayerHand(const std::string& foodName);
    void GetItemOnProcessStation(const std::string& foodName, float elapsedSeconds);

    // Listeners.
    void RegisterResultListener(Delegate<bool> listener) { winLooseCallback = std::move(listener); }
    void UnRegisterResultListener(const Delegate<bool>&) { winLooseCallback = nullptr; }
    void RegisterLevelResultCallback(Delegate<bool> cb) { levelResult.Add(std::move(cb)); }
    void UnRegisterLevelResultCallback(const Delegate<bool>& cb) { levelResult.Remove(cb); }
    void RegisterResultCallbackForTutorial(Delegate<bool> cb) { winLooseCallbackForTutorial = std::move(cb); }
    void UnRegisterResultCallbackForTutorial(const Delegate<bool>&) { winLooseCallbackForTutorial = nullptr; }
    void RegisterLevelResultCallbackForTutorial(Delegate<bool, bool> cb) { gameResultCallback.Add(std::move(cb)); }
    void UnRegisterLevelResultCallbackForTutorial(const Delegate<bool, bool>& cb) { gameResultCallback.Remove(cb); }
    void RegisterLevelEndListener(Delegate<> cb) { levelEndCallback.Add(std::move(cb)); }
    void UnRegisterLevelEndListener(const Delegate<>& cb) { levelEndCallback.Remove(cb); }
    void RegisterLevelFinishedCallback(Delegate<bool> cb) { levelFinishedCallback.Add(std::move(cb)); }
    void UnRegisterLevelFinishedCallback(const Delegate<bool>& cb) { levelFinishedCallback.Remove(cb); }
    void RegisterGraceLevelTaken(Delegate<> cb) { graceLevelTaken.Add(std::move(cb)); }
    void UnRegisterGraceLevelTaken(const Delegate<>& cb) { graceLevelTaken.Remove(cb); }
    void RegisterTimeLeftForLevel(Delegate<int> cb) { timeLeftInLevel.Add(std::move(cb)); }
    void UnRegisterTimeLeftForLevel(const Delegate<int>& cb) { timeLeftInLevel.Remove(cb); }
    void SetCoinCallback(Delegate<int> cb) { coinCollectedCallback.Add(std::move(cb)); }

    /// Whether no customer remains to arrive and every seat is empty or its customer is leaving. Asks the
    /// customer arrival and the seats unless a question is installed in `noCustomerLeft`.
    bool NoCustomerLeft() const;
    std::function<bool()> noCustomerLeft;

    Event<int, float> timerCallback;
    Event<int> goalUpdate;
    Event<int> subgoalUpdate;
    Event<int> tertiarygoalUpdate;

    float onLevelLostCoinMultiplier = 0.5f;
    CuisineData baseCuisineData;
    std::optional<CuisineDataProvider> loadedCuisine;
    std::optional<CuisineDataProvider> loadedEndlessCuisine;
    Shared<LevelData> currentLoadedLevel;
    Ref<PlayerMovementController> playerMovementController;
    bool isLoadingGraceLevel = false;
    bool isResetLoadingLevel = false;
    bool isSubGoalFailed = false;
    RunTimeLevelData levelData;
    RoutineHandle timerCouroutine;
    bool isTimerPaused = false;
    bool isLevelEndSequenceBegan = false;
    bool levelGivenUp = false;
    int graceCustomersCount = 5;
    int graceTime = 45;
    std::string loadedlevelJson;
    int remainingTime = 0;
    float currentCountingTime = 0;
    /// The result records of the last end; the result screens read them, and the facade is handed a copy.
    LevelCompletedData levelCompletedData;
    LevelNotCompletedData levelNotCompletedData;
    GoalNotReachedData goalNotReachedData;
    Ref<Object> customerAngryObject;
    Ref<Object> BurnedStationObject;
    /// The kitchen object the fail presentation lifted, returned by `ResetLevelFailHighlights`.
    Ref<Object> highlightedFailObject;
    /// Waits of the end sequence and the fail presentation; the kitchen HUD may replace them.
    float LevelEndAutoCoinCollectDelay = 1.2f;
    float LevelEndResultDisplayDelay = 1.2f;
    float SubgoalFailPanelStartDelay = 0;
    float SubgoalFailPanelEndDelay = 2;

protected:
    void Start() override;

private:
    /// The start-up timing checkpoint of the restaurant scene, at the end of its first frame.
    Routine ReportSceneShown();
    Routine TimerRoutine(Shared<LevelData> row, float startSeconds, bool isContinue);
    Routine StartLevelEndSequence();
    Routine StartSubGoalFailedSequence(bool tertiaryFailed);
    /// The exit-goal fail: waits for a customer who turns to leave, stops and shows them, pauses the game, and
    /// sends them on once the game runs again.
    Routine CheckAnimationFlip();
    Routine DelayedPutItemOnProcessStation(Ref<StationControl> station, float elapsedSeconds);
    void StartEndSequenceOnce();
    void OnLevelResult(bool won);
    void FireResultListener(bool won);
    void FireTutorialResultListener(bool won);
    void CountNegativeGoal(GOALTYPE kind, int counter, const Ref<Object>& culprit, bool failAtOnce);
    void CountPositiveSubOrTertiary(GOALTYPE kind, int counter);
    Shared<LevelData> PickEndlessRow(int cuisineNumber, int levelToLoad);

    Delegate<bool> winLooseCallback;
    Event<bool> levelResult;
    Delegate<bool> winLooseCallbackForTutorial;
    Event<bool, bool> gameResultCallback;
    Event<> levelEndCallback;
    Event<bool> levelFinishedCallback;
    Event<> graceLevelTaken;
    Event<int> timeLeftInLevel;
    Event<int> coinCollectedCallback;
    RoutineHandle checkAnimFlip;
    bool levelFailedEventsFired = false;

public:
    /// A table of the data folder that this scene plays in place of its cuisine's own, to try a kitchen with
    /// rows of its own; empty in the game's kitchens.
    std::string levelTable;

    AUTHORED(LevelDataHandler, onLevelLostCoinMultiplier, graceCustomersCount, graceTime, levelTable)
    OPERATIONS(LevelDataHandler, InstantExpireTimer, SetGoalMet, InstantSubGoalExpire, InstantTertiaryGoalExpire,
               OnLevelQuitConfirmed, OnResetSubGoalAccepted, OnLevelFailSubGoalReset)
};
