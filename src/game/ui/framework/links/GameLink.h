#pragma once
#include "base/Containers.h"
#include "engine/scene/Object.h"
#include "game/core/persistence/GameDataEnum.h"
#include "game/core/persistence/records/InventoryData.h"
#include "game/core/persistence/records/NarrativeData.h"
#include "game/core/persistence/records/PowerUpData.h"
#include "game/core/remote/records/RLevelData.h"
#include "game/core/remote/records/RLifeData.h"
#include "game/events/EventSchedule.h"
#include "game/kitchen/level/GoalType.h"
#include "game/kitchen/level/LevelData.h"
#include "game/kitchen/level/LevelDifficulty.h"
#include "game/kitchen/level/RunTimeLevelData.h"
#include "game/kitchen/powerups/PowerupClass.h"
#include "game/kitchen/stations/Stations.h"
#include "game/upgrades/screenskip/ScreenSkipData.h"

#include <optional>
#include <string>

namespace SpriteReference {
class SpriteDirectory;
class CommonSpriteDirectory;
} // namespace SpriteReference

class CameraController;
class AudioHandler;
class PlayerData;

/// What every game link answers when nothing overrides it: no currency, no level, and actions that do nothing.
namespace DailyLoginReward {
class DailyLoginController;
}

class GameLinkBase : public Component {
public:
    virtual int GetGem() { return 0; }
    virtual int GetHeart() { return 0; }
    virtual int GetCoin() { return 0; }
    virtual int GetLevel() { return 0; }
    virtual Shared<NarrativeData> GetNarrativeData() { return {}; }
    virtual void StartGame() {}
    virtual LevelGoalsData GetLevelGoals() { return {}; }
    virtual int GetInitialRemainingCustomers() { return 0; }
    virtual int GetInitialTimer() { return 0; }
    virtual GOALTYPE GetGoalType() { return GOALTYPE::COINS; }
    virtual int GetGoalTarget() { return 0; }
    virtual GOALTYPE GetSubGoalType() { return GOALTYPE::NA; }
    virtual int GetSubGoalTarget() { return 0; }
    virtual void PauseGame() {}
    virtual void ResumeGame() {}
    virtual void ReplayGame() {}
    virtual void LeaveGame() {}
    virtual void ContinueAfterLevelCompleted() {}
    virtual void ContinueAfterLevelNotCompleted() {}
    virtual void OpenWorldScene() {}
    virtual void OpenResturantScene() {}

    AUTHORED(GameLinkBase)
};

/// The screens' way to the game core: economy, progression, inventory, narrative counters, the loaded level, the
/// kitchen's level flow, the combo bar, the camera, music and the next scene. It keeps no state; each operation is a
/// call into the service that owns it. Kept across scene loads; a later one destroys its object. Camera operations do
/// nothing while the game manager holds no camera; music operations while it holds no audio handler; level
/// operations while no kitchen runs.
class GameLink : public GameLinkBase {
public:
    static Ref<GameLink> instance;

    // ---- Economy, lives and fame ----
    int GetGem() override;
    void AddGem(int value);
    int GetCoin() override;
    int GetCoin(int worldNo);
    void AddCoin(int value);
    void AddCoin(int worldIndex, int value);
    int GetBankNotes();
    void AddBankNotes(int value);
    /// Ordinary lives for an empty key, else the lives of that event.
    int GetLife(const std::string& eventLifeString = "");
    void AddLife(int value);
    int GetGenericCurrency(const std::string& id);
    void AddGenericCurrency(const std::string& id, int value);
    /// A world's own currency carries the suffix "_W" and the world number; world 0 uses the bare id.
    void AddNewCurrency(const std::string& currencyId, int value, int worldId);
    int GetFame();
    int GetFame(int cuisineID);
    int GetFame(int world, int cuisine);
    /// Queues the gain for the fame bar, then adds it to the current cuisine.
    void AddFame(int value, bool isDecorFame, bool shouldUpdateFameUI);
    int GetFameLevel(int cuisine);
    int GetMaxFameLevel(int cuisine);
    int GetRequiredFame(int cuisine);
    int GetCuisinePatience();
    int GetCuisineHappyCustomer();
    /// 1 when the remote ad record is missing.
    float GetCoinMultiplierOnLevelCompleted();
    int GetNumberOfLivesToAdd();

    // ---- Progression, ids and player records ----
    int GetLevel() override;
    int GetWorldNumber();
    int GetCuisineNumber();
    int GetCompletedLevelsCount(int cuisineNumber);
    int GetMaxLevelsCount(int cuisineNumber);
    std::string GetCurrentLevelID();
    std::string GetCurrentCuisineID();
    std::string GetCurrentWorldID();
    void ConvertLevelIDToNumber(const std::string& levelID, int& world, int& cuisine, int& level);
    bool CheckUnlockWithLevelID(const std::string& levelID);
    /// The daily calendar's controller, the data provider's one.
    static DailyLoginReward::DailyLoginController* GetDailyLoginController();
    bool CheckFameLevelID(const std::string& levelID);
    bool ResturantCheckIsEndlessLevel();
    /// The saved onboarding state, -1 when none is saved.
    int GetOnBoardPlayed();
    /// The content key of the avatar background the player chose, or "" when none is chosen.
    std::string GetAvatarBackgroundData();
    Shared<PlayerData> GetPlayerData();
    void SaveGame(GameDataEnum type);

    // ---- Upgrades, inventory, decor and power-ups ----
    int GetInteriorLevel(const std::string& itemID, int level) { return 0; }
    void AddUpgrade(const std::string& stationName, Stations station, int stationLevel, int foodLevel);
    /// The saved level of an upgrade item's station: its station level when the station increment is 1, else its
    /// food level; 0 when none is saved.
    int GetStationLevel(const std::string& itemID, int stationLevelIncrement, int foodLevelIncrement);
    int GetStationLevel(const std::string& itemID, int stationLevelIncrement, int foodLevelIncrement, int worldID,
                        int cuisineID);
    bool GetInteriorData(const std::string& itemID, INVENTORYTYPE inventoryType);
    bool GetInteriorData(const std::string& itemID, INVENTORYTYPE inventoryType, int worldID, int cuisineID);
    void AddInteriorData(const std::string& itemID, INVENTORYTYPE inventoryType);
    /// 0 not owned, 1 owned, 2 owned and selected.
    int GetDecorData(const std::string& itemID, INVENTORYTYPE inventoryType);
    int GetDecorData(const std::string& itemID, INVENTORYTYPE inventoryType, int worldID, int cuisineID);
    void AddDecorData(const std::string& itemID, INVENTORYTYPE inventoryType);
    void AddGlobalInventoryData(const std::string& itemID);
    int GetGlobalInventoryData(const std::string& itemID, INVENTORYTYPE inventoryType);
    void CleanUpPosterCache();
    void AddPosterToDelCache(int id, const std::string& poster);
    int GetPowerup(POWERUP powerup);
    int GetIngamePowerup(BOOSTER powerup);
    void AddPowerup(POWERUP powerup, int powerupCnt);
    void AddInGamePowerup(BOOSTER powerup, int powerupCnt);
    std::optional<PowerupClass> GetPowerupData(POWERUP powerup);
    std::optional<PowerupClass> GetInGamePowerupData(BOOSTER powerup);
    List<POWERUP> PowerupVis();
    void SetPowerup(POWERUP powerup);
    /// Adds the power-up to the level's list unless it is there.
    void SetPowerups(POWERUP powerup);
    POWERUP GetLevelRecommendedPowerup();

    // ---- Narrative counters ----
    Shared<NarrativeData> GetNarrativeData() override;
    int GetEpisodeNumber();
    void SetEpisodeNumber(int value);
    int GetConversationNumber();
    void SetConversationNumber(int value);
    int GetStars();
    void SetStars(int value);
    /// Adds to the stars given before; it does not replace them.
    void SetPreviousStar(int value);
    int GetPreviousStar();
    void ResetPreviousStar();
    void SetNarrativeStatus(bool state);
    bool GetNarrativeStatus();
    void SetEpisodeNarrativeStatus(bool state);
    bool GetEpisodeNarrativeStatus();
    bool IsEpisodeRewardClaimed(int episodeNumber);
    void AddEpisodeReward(int episodeNumber);

    // ---- The loaded level ----
    LevelGoalsData GetLevelGoals() override;
    int GetInitialRemainingCustomers() override;
    int GetInitialTimer() override;
    GOALTYPE GetGoalType() override;
    int GetGoalTarget() override;
    GOALTYPE GetSubGoalType() override;
    int GetSubGoalTarget() override;
    LevelMode GetLevelMode();
    LEVEL_DIFFICULTY GetLevelDifficulty();
    void SetLastLoadedLevelDifficulty();
    LEVEL_DIFFICULTY GetLastLoadedLevelDifficulty();
    LevelCompletedData GetLevelCompletedData();
    LevelNotCompletedData GetLevelNotCompletedData();
    GoalNotReachedData GetGoalNotMetData();
    GameRemoteData::AttemptCount GetGraceLevelContinueCost(int retryCount);
    GameRemoteData::AttemptCount GetSubGoalResetContinueCost(int retryCount);
    bool IsStartingGraceLevel();
    bool IsResetingSubGoal();
    bool GetIsGameStart();
    /// Whether a tutorial holds the device back key (the game manager's `ignoreBackForTutorial`); false with no
    /// game manager.
    static bool IsBackBlockedByTutorial();
    /// Whether the level may be paused now, as its pause button shows (not once its clock has run out).
    static bool CanPauseLevel();

    // ---- Level flow ----
    void StartGame() override;
    void PauseGame() override;
    void ResumeGame() override;
    void PauseCustomerMovement();
    void StartCustomerMovement();
    void LoadLevel();
    void StartOrigionalLevel();
    void StartGraceLevel();
    void StartResetSubGoal();
    void ResetOldLevelValues();
    void ReplayConfirmed();
    void ReplayConfirmedFromPauseScreen();
    void LevelWinConfirmed();
    void TriggerLevelQuitConfirmed();
    void ContinueAfterLevelCompleted() override;
    void ReplayGame() override;
    void ReplayResetKitchen();
    bool CanSkipPowerUp();
    /// Goes to the level goals with no power-up chosen, past the power-up screen.
    void SkipPowerupScreen();
    /// The tab to force the upgrade screen open on after this level, or None.
    ScreenSkip::UpgradeTab CanForceShowUpgradeScreen();
    /// Opens the upgrade screen, going back to the stack screen; first moves the camera to the restaurant when
    /// asked.
    void ShowUpgradeScreen(bool moveToResturantBeforeSwitch);
    void CheatLevelFailed();
    void CheatSubGoalFail();
    void CheatForWin();

    /// The restaurant's walking and seated guests.
    void HideNPCCustomers();
    void ShowNPCCustomers();
    /// The upgrade deliveries of the current cuisine tick, or stand still (time passed meanwhile still counts
    /// when they start again).
    void StartUpgradeTimers();
    void StopUpgradeTimers();

    // ---- Sprites ----
    /// The level screens' goal, status and combo icons, read once from the build's content.
    static SpriteReference::SpriteDirectory& GetSpriteDirectory();
    /// Rewards, profile pictures and each world's coin, read once; the world is the player's current one.
    static SpriteReference::CommonSpriteDirectory& GetCommonSpriteDirectory();

    // ---- Combo bar ----
    void OnComboBarFilled();
    void OnComboBarTriggered();
    void OnComboBarTriggeredNew(int index);

    // ---- Camera ----
    void SetCameraController(const Ref<CameraController>& cameraController);
    void DisableCameraInput();
    void EnableCameraInput(bool moveCameraToRestPosition);
    void MoveCameraToKitchen();
    void MoveCameraToRestraunt();
    void SetCameraToFloorTiles();
    void SetCameraToTable();
    void SetCameraToCeilingLamp();
    void SetCameraToCurtains();
    void SetCameraToWallPaint();
    void SetCameraToPoster();
    void SetCameraToKitchen();
    void SetCameraToResturant();

    /// Starts the restaurant music unless it is already on the music source.
    void RestrauntMusic();
    void InGameMusic();
    void NarrationMusic();
    /// Applies the music setting again.
    void StopMusic();

    /// Plans the next scene group for the asset-loader screen.
    void SetGameScene(int world, int cuisine);
    void SetWorldScene(int world, int cuisine);
    void SetEventScene(const std::string& sceneName);

    /// Adds lives of the current live event; bank notes are not touched.
    void AddEventLives(int value);
    /// Inside a live event the life rules of the event-life entry of `eventID`, else the main rules.
    std::optional<GameRemoteData::RLifeData> GetLifeData(const std::string& eventID);
    /// The first active schedule; nothing when none is active.
    const Pantrova::EventSystem::EventSchedule* GetCurrentLiveEvent();
    /// The upgrade recommendation cursors of the kitchen and interior tabs, kept while the game runs.
    int GetRecommendationIndex(bool ifKitchen);
    void SetRecommendationIndex(bool ifKitchen, int newValue);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    AUTHORED(GameLink)
};
