#pragma once
#include "base/Containers.h"
#include "base/Event.h"
#include "base/Reflect.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Object.h"
#include "game/core/persistence/records/PowerUpData.h"
#include "game/ui/framework/widgets/LevelDifficulty.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

class CustomerHandler;
class LevelDataHandler;
class CustomerArrivalHandler;
class DecorHandler;
class LayoutController;
class DataReferenceProvider;
class OrderList;
class FoodData;
class ComboBarHandler;
class StationsHandler;
class AssistantControl;
class NPCHandler;
class TutorialCharacterWalkHandler;
class AudioHandler;
class PlayerMovementController;
class ChefController;
namespace Leaderboard {
struct CuisineLeaderboard;
struct CuisineLeaderboardSO;
} // namespace Leaderboard
class CameraController;
class BitwiseOperation;
class FPSAuditing;
class ABaseStation;
struct TutorialSequence;
enum class Screens : std::int32_t;
enum class LEVEL_DIFFICULTY : std::int32_t;
namespace UI {
class PowerupUIController;
}
namespace GameRemoteData {
enum class FeatureName : std::int32_t;
}

/// The kitchen's long-lived manager: the one way to the kitchen's handlers once a kitchen scene has fetched
/// them, and the road of one level (start, pause, end effects, booking of the earnings, reset, replay, quit).
/// Exactly one lives; a second one destroys its own object at creation. Handlers of an earlier kitchen scene
/// are replaced at every fetch, so callers read these fields at the time of use and never keep them.
class RectTransform;
class GameManager : public Component {
public:
    /// Names of the per-device and in-save level counters; each name is the preference key.
    enum class LevelPrefs : std::int32_t {
        STREAKCOUNT = 0,
        RETRYCOUNT = 1,
        MAINGOALFAILEDATTEMPT = 2,
        SUBGOALFAILEDATTEMPT = 3,
        CHEFUNLOCKED = 4,
        CHEFSTREAKCOUNT = 5,
        CHEFSTREAK_LAYERCOUNT = 6,
        CHEFSTREAK_MILESTONECOUNT = 7,
        CHEFSTREAK_CURR_MILESTONECOUNT = 8,
        CHEFSTREAK_REWARD_GIVEN = 9,
        WINSTREAK = 10,
        LOSESTREAK = 11,
        POWERUPSTREAK = 12,
        COMBOBARSTREAK = 13,
    };

    /// The live manager, or empty before the first one starts.
    static Ref<GameManager> instance;
    static bool IsIapInitByGameManagerFirst;

    // Kitchen references, replaced at every fetch.
    Ref<CustomerHandler> customerHandler;
    Ref<LevelDataHandler> levelDataHandler;
    Ref<CustomerArrivalHandler> customerArrivalHandler;
    Ref<DecorHandler> decorHandler;
    Ref<LayoutController> layoutController;
    Ref<DataReferenceProvider> referenceProvider;
    Shared<OrderList> cuisineOrderList;
    Shared<FoodData> foodData1;
    /// The cuisine's built-in leaderboard and the pictures of its tiers, from the scene's data references.
    Shared<const Leaderboard::CuisineLeaderboardSO> cuisineLeaderboard;
    Ref<ComboBarHandler> comboHandler;
    Ref<StationsHandler> stationsHandler;
    Ref<AssistantControl> assitantConroller;
    Ref<NPCHandler> npchandler;
    Ref<TutorialCharacterWalkHandler> tutorialCharacterWalkHandler;
    Ref<AudioHandler> audioHandler;
    Ref<PlayerMovementController> playerController;
    Ref<ChefController> chefController;
    Ref<CameraController> camController;

    Shared<const Leaderboard::CuisineLeaderboardSO> GetCuisineLeaderboardSO() const { return cuisineLeaderboard; }
    /// The remote leaderboard of the same name as the built-in one when there is one, else the built-in one;
    /// empty without an asset. Callers work on a clone.
    Leaderboard::CuisineLeaderboard GetCuisineLeaderboard() const;

    Shared<BitwiseOperation> bitwise;
    Shared<FPSAuditing> fpsAuditing;

    // Level state.
    bool isGameStart = false;
    bool isGameRunning = false;
    bool isPaused = false;
    bool CanPauseGame = true;
    bool ignoreBackForTutorial = false;
    bool pauseProcessStation = false;
    float processTimeMultiplierForTutorial = 1;
    bool isFirstTimeCoffeeStationPlayerMovementSkip = false;
    bool postLevelStarTransition = false;
    std::chrono::system_clock::time_point startLoadTime;

    // Power-ups.
    POWERUP currentPowerup = POWERUP::NA;
    List<POWERUP> currentPowerUpList;
    List<Ref<UI::PowerupUIController>> PowerUpUseList;
    List<Ref<UI::PowerupUIController>> runtimePowerUpList;

    // Read and written by other features.
    int _timerUpdateFrames = 4;
    /// Running count of created food items; the stations name each new item "food_" followed by it.
    int foodCount = 0;
    /// The food item template; the stations create food items from it.
    Ref<Object> foodPref;
    LEVEL_DIFFICULTY lastLoadedLevelDifficulty{};
    int minimumCharacterLimit = 1;
    bool showGemToCoinPopup = false;
    bool isAvatarChanged = true;
    /// Seconds of game time between the end effects and the booking.
    float levelCompleteEffectsDelay = 0.5f;

    // Set-up and references.
    void FetchAllReferences();
    void RegisterAllReferenceFetchedCallback(Delegate<> cb) { _allReferencesFetched.Add(std::move(cb)); }
    void UnRegisterAllReferenceFetchedCallback(const Delegate<>& cb) { _allReferencesFetched.Remove(cb); }
    void SetCameraController(const Ref<CameraController>& controller) { camController = controller; }
    /// Camera moves of the kitchen camera; the callback, when given, runs when the camera arrives.
    void SetCameraToKitchen(std::function<void()> callback = {});
    void SetCameraToRestaurant(std::function<void()> callback = {});
    void MoveCameraToResturant(std::function<void()> afterCameraMove = {});
    void MoveCameraToKitchen(std::function<void()> afterCameraMove = {});
    void LoadCuisine();

    // Level start.
    void OnStartGameTriggered();
    /// At each level start from the feature level of the current cuisine on: downloads the next cuisine's content
    /// (or the next world's map and first cuisine) in the background, while the level plays.
    void CheckAndDownloadCuisineBundle();
    void UpdateDownloadingProgress(float progress);
    /// A background download started by CheckAndDownloadCuisineBundle is running.
    bool IsAssetBundleDownloadInProgress = false;
    void StartGame();
    void RestartGame();
    void LoadLevelData();
    void UnlockStations();
    /// The chef of the kitchen shows from its unlock level on; while hidden the level reaches no chef.
    void ShowChefWhenUnlocked();
    void StartGameAfterItemUpgrade();
    void SetGameForGraceLevel();
    RoutineHandle StartGameDelayCounter(float delay, std::function<void()> onDelayCompletedCallback,
                                        std::function<void(float)> onDelayUpdateCallback = {});
    void RegisterLevelStartedCallback(Delegate<> cb) { onLevelStartedCallback.Add(std::move(cb)); }
    void UnRegisterLevelStartedCallback(const Delegate<>& cb) { onLevelStartedCallback.Remove(cb); }

    // Pause and resume.
    void OnGamePaused();
    /// Developer jumps: the current level (recorded as the completion of the current cuisine, then the cuisine's
    /// levels are loaded again), the story episode or the story conversation; each saves the game.
    void CheatForLevelProgression(int levelCount);
    void CheatForEpisodeProgression(int currentEpisode);
    void CheatForStoryProgression(int currentStory);
    void OnGameResumed();
    void FireGamePausedDelegate() { onGamePaused(); }
    void FireGameResumedDelegate() { onGameResumed(); }
    void RegisterGamePausedCallback(Delegate<> cb) { onGamePaused.Add(std::move(cb)); }
    void UnRegisterGamePausedCallback(const Delegate<>& cb) { onGamePaused.Remove(cb); }
    void RegisterGameResumedCallback(Delegate<> cb) { onGameResumed.Add(std::move(cb)); }
    void UnRegisterGameResumedCallback(const Delegate<>& cb) { onGameResumed.Remove(cb); }
    void SelectivePause(bool pauseComboBar, bool pauseCustomerArrival, bool pauseGameTimer, bool pausePatience,
                        bool pauseStationTimer);
    void SelectiveResume();
    // The tours' characters of the restaurant, forwarded to its character handler when it is loaded.
    // The first levels' HUD tours stop at their terminating step; the rest shows at the first gameplay tap.
    std::string customerHudTutorialTriggerId = "Cust_Num_HUDTutorialTrigger";
    std::string levelTimerTutorialTriggerId = "Level_Timer_HUDTutorialTrigger";
    std::string mainGoalTutorialTriggerId = "Main_Goal_HUDTutorialTrigger";
    void HoldFirstLevelTours();
    void RegisterGameplayInputCallbacks();
    void OnTutorialStart(const Shared<TutorialSequence>& seq, int index);
    void OnTutorialEnd(const Shared<TutorialSequence>& seq, int index);
    bool IsFirstLevelHudTour(const Shared<TutorialSequence>& seq) const;
    /// The level has ended: a first-level HUD tour held or under way finishes now.
    void EndFirstLevelTours();
    void OnScreenChanged(Screens screen);
    void OnGameplayInputAccepted();
    void OnStationInput(Ref<ABaseStation> station);
    /// Whether the held tour is one of the first levels' HUD tours of the running level; with `running` false,
    /// also while the level is paused.
    bool HeldTourMatches(bool running = true) const;
    void SetCharacterInBarkTutorial(const std::string& characterName, int pathIndex);
    void SetCharacterOutBarkTutorial();
    void SetPlayerInBarkTutorial();
    void SetShowBarkTutorialCharacterTooltip(const std::string& tooltipKey);
    void SetHideBarkTutorialCharacterTooltip();
    void SetCharacterForDanceTutorial(const std::string& characterName, int pathIndex);
    Ref<Object> GetTutorialChef();
    Ref<Object> SetTutorialChefRewards();
    void PauseStationTimer() { pauseProcessStation = true; }
    void ResumeStationTimer() { pauseProcessStation = false; }
    void PauseAllTapInput();
    void ResumeAllTapInput();
    void PauseStationTapInput();
    void PauseCustomerTapInput();
    void ResumeStationTapInput();
    void ResumeCustomerTapInput();
    void RegisterWinLooseCallback(Delegate<> cb);
    void UnRegisterWinLooseCallback(const Delegate<>& cb);

    // Level end, reset, replay and quit.
    void OnLevelCompleted(bool isWin);
    void ResetLevelForRestrauntView(bool isWin);
    void RegisterStarCollectedCallback(Delegate<> cb) { onStarsCollected.Add(std::move(cb)); }
    void ResetKitchen(bool isWin);
    void DestroyAllFoods();
    void ResetPlayer();
    /// Shows or hides the assistant, the player chef with its shadow and the mentor.
    void SetGamplayCharacterVisibility(bool enable);
    void OnAllReferenceFetched();
    /// Outside a live event a finished level asks the map to refresh its feature anticipation.
    void OnLevelFinished(bool levelWon);
    void OnPlayerWalkCompleted();
    void ResetPlayerPosition() { OnPlayerWalkCompleted(); }
    void ResetPlayerAfterSadAnimation();
    void LevelOnePlayerPosition();
    void ContinueAfterLevelCompleted();
    void StartNPCHandler();
    /// The restaurant's seated diners take the dishes' new look after an upgrade.
    void RefreshSittingCustomerFoodAfterUpgrade();
    /// The loaded level's ad play button flag.
    bool AdPowerUpButtonVis();
    /// The theme the screens switch to for the current level: Hard on a hard level, else Normal, never Event.
    UI::LevelDifficulty::EventName GetLevelDifficultyToSwitchUI() const;

    // Feature teasers.
    /// Whether the feature's teaser is to be shown; `unlockLevelId` receives the level id that opens it, or stays
    /// empty when the remote data names none.
    static bool CheckAnticipation(GameRemoteData::FeatureName featureName, std::string& unlockLevelId);
    /// The player's way towards the feature's unlock level, 0 to 1: levels done over levels needed, counted over
    /// the worlds and cuisines before. 1 with every output 0 when the feature is not teased or already open.
    static float GetFeatureAnticipationProgress(GameRemoteData::FeatureName featureName, int& levelLeft,
                                                int& cuisineLeft, int& worldLeft, int& completedLevels,
                                                int& totalTargetLevels);
    /// The teaser's bounce on a UI element: a squash, a hop up and a squash back onto its place, after 0.7 s.
    static void AniamtionBounceSequence(const Ref<RectTransform>& item);
    /// Hide or show the restaurant's walking and seated guests; nothing when the scene has none.
    void HideNPCCustomers();
    void ShowNPCCustomers();
    void OnLevelQuitConfirmed();
    void OnLevelFailedDelayCompleted();
    void OpenEventMapScene();
    /// Inside a live event: opens the event's power-up select for the event's current level (the low-life popup
    /// when no event life is left). False when nothing opened: outside an event, after its last level, or with
    /// no screen flow.
    bool StartCurrentEventLevel();
    void GoToShopAfterQuit();
    /// The level-fail upgrade popup's store button: the popup hides, and half a second later the upgrade
    /// screen opens.
    void StartUpgradePromptCloseProcess();
    void OnAllCoinsCollected();
    void OnAllCustomersCreated() {}

    // Level counters.
    void IncrementStreak() { IncrementPref(LevelPrefs::STREAKCOUNT); }
    void IncrementRetryCount() { IncrementPref(LevelPrefs::RETRYCOUNT); }
    void OnMainGoalFailed() { IncrementPref(LevelPrefs::MAINGOALFAILEDATTEMPT); }
    void OnSubGoalFailed() { IncrementPref(LevelPrefs::SUBGOALFAILEDATTEMPT); }
    void ResetStreak();
    void ResetRetryCount();
    void ResetFailedAttemptValues();
    int GetMainGoalAttempts() const;
    int GetSubGoalAttempts() const;
    void OnGameStartManageStreak();
    bool IsGameLevelStartFirstTime() const;
    void SetIsGameLevelStartFirstTime(bool value);
    static bool IsW01C01L01Running();
    /// The preference key of a counter: the member's name.
    static std::string PrefKey(LevelPrefs pref);
    /// After every scene change: frees what the scene left behind.
    static void ClearUnnecessaryAllocations();

    // Home button and focus.
    void OnApplicationPauseByEditor(bool pause);
    /// Opens the pause screen when the application was sent away during a running level that may pause.
    void CheckForHomeButtonPause();

protected:
    void Awake() override;
    void Start() override;
    void OnApplicationFocus(bool hasFocus) override;

private:
    Shared<TutorialSequence> onHoldTutorialSeq;
    int tutIndex = 0;
    Routine PlayLevelCompleteEffects(bool isWin);
    Routine DelayCounter(float delay, std::function<void()> onDelayCompletedCallback,
                         std::function<void(float)> onDelayUpdateCallback);
    Routine WaitForScreenAnimation();
    Routine WaitForQuit();
    /// Once the analytics back end is up: the first user properties and the user-info event.
    Routine FireUserInfoWhenAnalyticsReady();
    Routine UpgradePromptClose();
    void IncrementPref(LevelPrefs pref);
    void ResetStationsAndContainers();

    Event<> _allReferencesFetched;
    Event<> onLevelStartedCallback;
    Event<> onGamePaused;
    Event<> onGameResumed;
    Event<> onStarsCollected;

public:
    AUTHORED(GameManager, foodPref, levelCompleteEffectsDelay)
    OPERATIONS(GameManager, RestartGame, OnGameStartManageStreak, ResetPlayerPosition, GoToShopAfterQuit,
               OnApplicationPauseByEditor)
};
ENUM_NAMES(GameManager::LevelPrefs, STREAKCOUNT, RETRYCOUNT, MAINGOALFAILEDATTEMPT, SUBGOALFAILEDATTEMPT, CHEFUNLOCKED,
           CHEFSTREAKCOUNT, CHEFSTREAK_LAYERCOUNT, CHEFSTREAK_MILESTONECOUNT, CHEFSTREAK_CURR_MILESTONECOUNT,
           CHEFSTREAK_REWARD_GIVEN, WINSTREAK, LOSESTREAK, POWERUPSTREAK, COMBOBARSTREAK)
