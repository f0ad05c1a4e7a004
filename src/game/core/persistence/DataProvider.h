#pragma once
#include "base/Containers.h"
#include "base/Event.h"
#include "base/Handle.h"
#include "engine/scene/Object.h"
#include "game/core/persistence/GameData.h"
#include "game/core/persistence/GlobalInventoryHandler.h"
#include "game/core/persistence/SaveEnvironment.h"
#include "game/core/persistence/records/CompletionData.h"
#include "game/core/persistence/records/PowerUpData.h"
#include "game/core/remote/files/AllCuisineInfoData.h"
#include "game/core/remote/files/RewardStorageDataHandler.h"
#include "game/kitchen/level/RunTimeLevelData.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class TransitionHandler;
class StorageDataHandler;
class RemoteFileLists;
class RemoteFilesHost;
struct CuisineDataProvider;
struct PowerupClass;
struct LevelCompleteRewardStructure;
struct LinearInterpolationData;
namespace Trigger {
struct TriggerList;
}

class SaveSystem;
class EconomyHandler;
class InventoryHandler;
class SelectionDataHandler;
class ProgressionHandler;
class NarrativeHandler;
class UiSaveHandler;
class GamePrefHandler;
class UserRateUsDataHandler;
class ChefStreakSaveDataHandler;
namespace GameVarSystem {
class GameVarSaveDataHandler;
}
namespace DailyChallengeSystem {
class DCSaveDataHandler;
}
namespace AchievementSystem {
class ACSaveDataHandler;
}
namespace DailyLoginReward {
class DailyLoginController;
}
namespace GameEventData {
class EventStackManager;
}
namespace UI {
class UpgradeMarketHandler;
struct UpgradeData;
} // namespace UI
namespace CTA {
class CTASaveDataHandler;
}
namespace GameRemoteData {
struct RemoteData;
struct RLifeData;
struct RGlobalGameData;
struct RCuisineData;
struct AttemptCount;
struct CuisineFame;
struct VideoAdsInventory;
class RemoteDataHandler;
} // namespace GameRemoteData
namespace SaveSpace {
class TutorialDataHandler;
class PopupSaveDataHandler;
class OfferSaveDataHandler;
class RemoteFilesHandler;
} // namespace SaveSpace

/// The one object through which the game reads and changes player state. It owns the save file layer, the
/// in-memory save and one handler per save part, builds and parses content ids, raises the change notifications
/// of currencies, fame and the current world, and is the single entry point for saving.
///
/// A scene component that lives for the whole run; one instance, `instance`. It reads the files, preferences and
/// clock of GameServices, which must be installed before it is created. Handlers exist only after the first
/// load (Start). Every load rebuilds the handlers over the freshly read records; whoever kept a handler from
/// before keeps the old one. Main thread only.
class DataProvider : public Component, public SaveEnvironment {
public:
    static Ref<DataProvider> instance;
    /// The scene group now loaded and the one planned next; lives as long as the facade.
    Shared<TransitionHandler> transitionHandler;

    DataProvider();
    ~DataProvider() override;

    // ---- Lifecycle ----

    void SetGameDataFromOldData(GameData data);
    void overrideLocalData(GameData data, bool reset);
    void LoadGame();
    void LoadSpecificData();
    /// After a load: balances and counts below zero become zero, and a progression without the first run's
    /// completion entry gets it back, each with a warning in the log.
    void BringLoadedValuesIntoRange();
    /// Once the game's cuisines are known: completion entries of cuisines it does not have are left out, and a
    /// position in one moves to the latest cuisine left, each with a warning in the log.
    void BringProgressIntoGame();
    /// The first report of fetched remote values: builds the world and cuisine list. Runs once a run.
    void RemoteConfigDataFetched(bool isLatestRCFetched);
    /// Installs remote data; a fresh save then gets its first-run grants, once.
    void SetRemoteData(Shared<GameRemoteData::RemoteData> remoteData);
    /// The first-run grants when they are still due. A save that already holds a completed level only clears the
    /// first-run flags.
    void GrantInitialValuesIfRemaining();
    void SetGlobalGameData(const GameRemoteData::RGlobalGameData& globalGameData);
    Shared<SaveableObject> GameDataClassReference(GameDataEnum part) const;
    std::string GetGameDataString();
    GameData& GetEntireameData() { return newGameData; }

    // ---- Saving ----

    /// Every save request writes all parts as one set; files whose bytes are unchanged are not rewritten. While a
    /// HeldSaves lives, requests wait and the last one to end writes them as one set.
    void SaveGame(GameDataEnum part) { SaveGameAsync(part); }
    void SaveGameAsync(GameDataEnum part);
    void SaveGameAsyncList(const List<GameDataEnum>& parts, const std::function<void()>& listener = {});
    void SaveAllGame();
    void ResetDataGame(GameDataEnum part);
    void DeleteSave();
    SaveSystem& saveSystem() const;

    /// Holds the save requests made while it lives, so that the steps of one transaction (a price and all its goods)
    /// reach the disk together: a kill between two of them can then leave neither half alone. Scopes nest; the last
    /// to end writes once if anything asked for a save, and a listener waits for that write. A failed write is logged.
    class HeldSaves {
    public:
        explicit HeldSaves(DataProvider& provider);
        ~HeldSaves();
        HeldSaves(const HeldSaves&) = delete;
        HeldSaves& operator=(const HeldSaves&) = delete;

    private:
        DataProvider& provider;
    };

    // ---- Content ids (DataProvider_Ids.cpp) ----

    std::string GetWorldID(int world) const;
    std::string GetCurrentWorldID() const { return GetWorldID(worldNumber()); }
    /// Inside a live event the entered event's cuisine id, whatever the numbers.
    std::string ConvertCuisineNumberToCuisineID(int world, int cuisine) const;
    /// The cuisine id of the numbers, inside a live event too.
    std::string OwnCuisineID(int world, int cuisine) const;
    std::string GetCurrentCuisineID() const;
    std::string ConvertCuisineNumberToEndlessCuisineID(int world, int cuisine) const;
    std::string ConvertLevelNumberToLevelID(int world, int cuisine, int level) const;
    std::string GetCurrentLevelID() const;
    std::string GetLastEnteredCuisineID() const;
    std::string GetLastPlayedCuisineID() const;
    std::string GetHighestUnlockedCuisineID() const;
    std::string GetHighestUnlockedCuisineLevelID() const;
    std::string getHighestprogressString() const;
    CompletionData& getHighestprogressCompletionData() const;
    std::string getHighestprogressWorld() const;
    std::string getHighestprogressCuisine() const;
    std::string GetLatestWorldID(int& world) const;
    std::string GetLatestCuisineID(int& world, int& cuisine) const;
    std::string GetLatestLevelID(int& world, int& cuisine, int& level) const;
    /// Throws on a malformed id.
    void ConvertLevelIDToNumber(const std::string& levelId, int& world, int& cuisine, int& level) const;
    /// False with (0, 0) and an error log on a malformed id.
    bool ConvertGivenCuisineIDToNumber(const std::string& cuisineId, int& world, int& cuisine) const;
    /// The world and cuisine of the current level id; the argument only names the id in the error log.
    bool ConvertCuisineIDToNumber(const std::string& cuisineId, int& world, int& cuisine) const;

    // ---- Position and progress (DataProvider_Progress.cpp) ----

    int levelNumber() const;
    void setLevelNumber(int value);
    int cuisineNumber() const;
    int worldNumber() const;
    int lastEnteredWorldNumber() const;
    void setLastEnteredWorldNumber(int value);
    int lastEnteredCuisineNumber() const;
    void setLastEnteredCuisineNumber(int value);
    int lastEnteredLevelNumber() const;
    void setLastEnteredLevelNumber(int value);

    void ChangeCurrentCuisine(int world, int cuisine);
    void SetCurrentProgression(int world, int cuisine);
    void ChangeCurrentWorld(int world);
    void SetLastEnteredCuisineID();
    void SetLastPlayedLevelData();
    /// Opens a world at its cuisine 0 and credits its opening coins.
    void UnlockWorld(int world);
    void UnlockCuisine(int world, int cuisine);
    void AddDefaultInventory(int world, int cuisine);
    void AddInventoryDataForCheatJump();

    int GetCompletedLevelsCount(int cuisine) const;
    int GetCompletedLevelsCount(int world, int cuisine) const;
    int GetTotalLevelsPlayed() const;
    bool CheckUnlockWithLevelID(const std::string& levelId) const;
    bool CheckFameLevelID(const std::string& fameLevelId) const;
    bool CheckIfCurrentLevelIDExistsInRange(const std::string& startLevelId, const std::string& endLevelId) const;
    bool IsLatestCuisine(const std::string& cuisineId) const;
    /// The current world is the last of `WorldCuisineInfo` and the current cuisine at or beyond its last.
    bool IsLastCuisineOfLastWorld() const;
    int GetMaxLevelsCount(int cuisine) const;
    int GetMaxLevelsCount(const std::string& cuisineId) const;
    int GetNumberOfLevelsInCuisne(int cuisine) const;
    int GetNumberOfLevelsInCuisne(int world, int cuisine) const;
    int GetStarsOffered(int cuisine) const { return GetNumberOfLevelsInCuisne(cuisine); }
    int GetNumberOfLevelsInWorld(int world) const;
    int GetTotalCuisineInWorld(int world) const;
    bool CheckWorldIsValid(int world) const;
    bool IsEndlessLevel() const;
    bool IsEndlessLevel(int world, int cuisine) const;
    /// `cuisineUnlockData` of the remote cuisine data, nullptr without it.
    const GameRemoteData::RCuisineData* CuisineData() const;
    /// A completion entry's level limited to 0 ... its cuisine's regular level count.
    int PlayedRegularLevels(const CompletionData& entry) const;

    // ---- Fame (DataProvider_Fame.cpp) ----

    /// The fame thresholds of a cuisine id's entry, or nothing when the remote data has none.
    std::optional<List<int>> FameThresholds(const std::string& cuisineId) const;
    /// The remote life rules of the current context: the current live event's inside one, else the main game's;
    /// nullptr when there are none.
    const GameRemoteData::RLifeData* GetLifeData() const;

    int GetFame() const;
    int GetFame(int world, int cuisine) const;
    /// Thresholds reached + 1 (1 to 6); 1 without a fame entry.
    int GetFameLevel(int world, int cuisine) const;
    /// Thresholds reached (0 to 5) in the current world; 0 without a fame entry.
    int GetFameLevel(int cuisine) const;
    int GetLastCompletedFameLevel(int cuisine) const;
    int GetLastCompletedFameLevel(int world, int cuisine) const;
    List<int> GetCompletedFameLevelList(int cuisine) const;
    List<int> GetCompletedFameLevelList(int world, int cuisine) const;
    int GetFameRequiredForNextLevel(int cuisine) const;
    int GetFameRequiredForNextLevel(int world, int cuisine) const;
    /// The thresholds reached by a cuisine's own fame entry and fame points, inside a live event too; -1 without
    /// a fame entry.
    int ThresholdsReachedByOwnId(int world, int cuisine) const;
    /// The next threshold of a cuisine's own fame entry: -1 when all are reached, 0 without an entry.
    int FameRequiredByOwnId(int world, int cuisine) const;
    /// The thresholds of the fame entry at list position `cuisine` (by position, not by id); 0 without one.
    int GetTotalFamesInCuisine(int cuisine) const;
    /// The fame entry at list position `cuisine`; the world is not used. Nothing without one.
    std::optional<GameRemoteData::CuisineFame> GetCuisineFame(int cuisine) const;
    std::optional<GameRemoteData::CuisineFame> GetCuisineFame(int world, int cuisine) const;
    void CacheFameData();
    void CacheFameFGSize(float width, float height);

    // ---- Currencies, records and preferences (DataProvider_Forward.cpp) ----

    int GetCurrency() const;
    int GetCurrency(int world) const;
    int GetSpecificCurrency(int world) const { return GetCurrency(world); }
    int GetGenericCurrency(const std::string& name) const;
    bool Currenyexist(int world) const;
    int GetStars() const;
    int GetGlobalPatience() const;
    int GetCuisinePatience() const;
    int GetCuisinePatience(int world, int cuisine) const;
    int GetHappyCustomer() const;
    int GetHappyCustomer(int world, int cuisine) const;
    int GetOverallHappyCustomers() const { return GetHappyCustomer(); }
    std::string GetSelectedID(INVENTORYTYPE type, int place) const;
    Shared<ProgressionHandler> GetProgressionHandler() const { return progressionHandler; }
    Shared<PlayerData> GetPlayerData() const { return playerData; }
    std::string GetPlayerName() const;
    void SetFacebookRewardGiven(bool given);
    void SetPreRegisterRewardGiven(bool given);
    bool GetPreRegisterRewardGiven() const;
    int GetIAPCount() const;
    void incremetIAPCounter();
    int GetADCount() const;
    void incremetADCounter();
    float GetDollarsSpent() const;
    void AddDollarsSpent(float amount);
    void AddPendingPurchase(const iap::ProductPendingReward& purchase);
    List<iap::ProductPendingReward>& GetPendingPurchase() const;
    static int GetSessionNumber();

    void SetPlayerPref(const std::string& key, int value);
    int GetPlayerPref(const std::string& key) const;
    void DeletePlayerPref(const std::string& key);
    int GetPlayer_PrefNew(const std::string& key) const;
    void SetPlayer_PrefNew(const std::string& key, int value);
    std::string GetPlayer_PrefString(const std::string& key) const;
    void SetPlayer_PrefString(const std::string& key, const std::string& value);
    bool KeyExists(const std::string& key) const;

    // ---- Content files and remote accessors (DataProvider_Content.cpp) ----

    /// The file's path, or nothing when it could not be written (then no partial file is left).
    std::optional<std::string> SaveFileByName(const std::string& text, const std::string& fileName);
    std::string LoadFileByName(const std::string& fileName);
    std::string LoadDCFile(const std::string& fileName) { return LoadFileByName(fileName); }
    std::string LoadAchFile(const std::string& fileName) { return LoadFileByName(fileName); }
    /// Writes fileName + ".stg"; its path, or nothing on failure.
    std::optional<std::string> SaveLevelFile(const std::string& text, const std::string& fileName);
    std::string LoadLevelFile(const std::string& fileName) { return LoadFileByName(fileName); }
    bool SaveFileAtPath(const std::string& text, const std::string& path);
    std::string LoadFileAtPath(const std::string& path);
    void SaveStorage();
    void DeleteStorageData();
    void SetEventProgression(const std::string& json);

    /// The remote walk time, at least 2 seconds; 2 when it cannot be read.
    float customerWalkTime() const;
    /// The continue offer of a failed main goal for the n-th retry: the last offer serves every later one.
    GameRemoteData::AttemptCount GetLevelFailContinueCost(int retryCount) const;
    /// The same for a failed sub-goal; an offer with the cost type "No Remote Data" when there is none.
    GameRemoteData::AttemptCount GetSubGoalFailContinueCost(int retryCount) const;
    /// The coin multiplier of the ad property "LevelCompleteCoinMultiply"; 1 without it.
    float GetCoinMultiplierOnLevelCompleted() const;
    std::optional<GameRemoteData::VideoAdsInventory> GetAdsInventory(const std::string& adPropertyId) const;
    int GetNumberOfLivesToAdd() const;
    List<int> GetEndlessIndexPattern(int world, int cuisine) const;
    float GetTrashValue() const;

    // ---- Stored content, level tables and hand-off records (DataProvider_Storage.cpp) ----

    /// Reads the content storage directory (writing an empty one first when there is none) and keeps a new
    /// handler over it.
    Shared<StorageDataHandler> LoadStorage();
    /// What the remote-files download needs of the game, answered by this facade.
    std::shared_ptr<RemoteFilesHost> RemoteFiles();
    /// The regular level table of a cuisine: the stored downloaded table when there is a readable one, else the
    /// built-in table (the one shipped with the game, else the kitchen's list).
    CuisineDataProvider GetCuisineData(int world, int cuisine);
    CuisineDataProvider GetCuisineData(int cuisine);
    CuisineDataProvider GetCuisineDataFromEndless(int world, int cuisine);

    RunTimeLevelData GetRTLevelData() const { return levelData; }
    void SetRuntimeLVData(RunTimeLevelData record) { levelData = std::move(record); }
    GoalNotReachedData GetGoalNotReachData() const { return goalNotReachedData; }
    void SetGoalNotReached(GoalNotReachedData record) { goalNotReachedData = std::move(record); }
    LevelCompletedData GetLevelCompletedData() const { return levelCompletedData; }
    void SetWinData(LevelCompletedData record) { levelCompletedData = std::move(record); }
    LevelNotCompletedData GetLevelNotCompletedData() const { return levelNotCompletedData; }
    void SetLooseData(LevelNotCompletedData record) { levelNotCompletedData = std::move(record); }
    void ResetAllLevelStateData();

    List<PowerupClass> GetPowerUpClassData() const;
    List<PowerupClass> GetInGamePowerUpClassData() const;
    List<std::string> GetPowerupUpVis() const;
    List<LevelCompleteRewardStructure> GetLevelCompleteRewards() const;
    LinearInterpolationData GetGemToCoinData() const;
    LinearInterpolationData GetGemToBankNotesData() const;
    LinearInterpolationData GetTimeToGemData() const;
    Trigger::TriggerList GetTriggerData() const;
    std::string GetRewardStorageDataForChestRewards() const;
    std::string GetRewardStorageDataForSpinWheelSettings() const;
    std::string GetRewardStorageDataForSpinWheelRewardCollection() const;
    /// The global decor catalogues of the live events.
    const List<GlobalInventory>& GetGlobalInventoryData() const { return globalInventoryHandler.upgradeData; }

    /// The content storage directory; present from creation over the save system's directory.
    Shared<StorageDataHandler> storageHandler;
    /// The chest and spin-wheel reward documents: built-in, each replaced by its downloaded file.
    GameRemoteData::RewardStorageDataHandler rewardStorageDataHandler;
    /// The global (event) decor catalogues: the built-in ones, set after every load.
    GlobalInventoryHandler globalInventoryHandler;
    RunTimeLevelData levelData;
    GoalNotReachedData goalNotReachedData;
    LevelCompletedData levelCompletedData;
    LevelNotCompletedData levelNotCompletedData;
    /// Raised by the remote-files download when a whole list is stored: success, and whether a file was new.
    Event<bool, bool> onDCFilesLoaded;
    Event<bool, bool> onAchFilesLoaded;
    Event<> onChestFilesLoaded;

    // ---- Change notifications ----

    void OnCoinUpdated() { coinUpdatedCallback(); }
    void OnGemUpdated() { gemsUpdatedCallback(); }
    void OnBankNotesUpdated() { bankNotesUpdatedCallback(); }
    void OnFameUpdated(int world, int cuisine, bool updateFameUI) { fameUpdatedCallback(world, cuisine, updateFameUI); }
    void WorldCuisineChanged();

    ListenerId RegisterCoinUpdatedCallback(Delegate<> listener) { return coinUpdatedCallback.Add(listener); }
    void UnregisterCoinUpdatedCallback(const Delegate<>& listener) { coinUpdatedCallback.Remove(listener); }
    ListenerId RegisterGemsUpdatedCallback(Delegate<> listener) { return gemsUpdatedCallback.Add(listener); }
    void UnregisterGemsUpdatedCallback(const Delegate<>& listener) { gemsUpdatedCallback.Remove(listener); }
    ListenerId RegisterBankNotesUpdatedCallback(Delegate<> listener) { return bankNotesUpdatedCallback.Add(listener); }
    void UnregisterBankNotesUpdatedCallback(const Delegate<>& listener) { bankNotesUpdatedCallback.Remove(listener); }
    ListenerId RegisterFameUpdatedCallback(Delegate<int, int, bool> listener) {
        return fameUpdatedCallback.Add(listener);
    }
    void UnregisterFameUpdatedCallback(const Delegate<int, int, bool>& listener) {
        fameUpdatedCallback.Remove(listener);
    }
    ListenerId RegisterWorldChangedCallback(Delegate<int, int> listener) { return _worldChanged.Add(listener); }
    void UnRegisterWorldChanegdCallback(const Delegate<int, int>& listener) { _worldChanged.Remove(listener); }

    Event<> coinUpdatedCallback;
    Event<> gemsUpdatedCallback;
    Event<> bankNotesUpdatedCallback;
    Event<int, int> _worldChanged;
    Event<int, int, bool> fameUpdatedCallback;

    // ---- SaveEnvironment ----

    void Log(std::string_view text) override;
    void LogError(std::string_view text) override;
    void LogWarning(std::string_view text) override;
    void FireEvent(std::string_view name, std::string_view info) override;
    std::string GetProgressionString() override;
    void SetProgressionString(const std::string& text) override;
    void ResetPlayerProgression() override;

    // ---- Fields ----

    Shared<EconomyHandler> economy;
    Shared<PlayerData> playerData;
    Shared<InventoryHandler> inventory;
    Shared<SelectionDataHandler> selectionData;
    Shared<SaveSpace::TutorialDataHandler> tutorialhandler;
    Shared<UiSaveHandler> uiSaveDataHandler;
    Shared<ProgressionHandler> progressionHandler;
    Shared<NarrativeHandler> narrativeHandler;
    Shared<EventProgressionData> eventProgressData;
    Shared<SaveSpace::PopupSaveDataHandler> popupSaveDataHandler;
    Shared<SaveSpace::OfferSaveDataHandler> offerSaveDataHandler;
    Shared<SaveSpace::RemoteFilesHandler> remoteFilesHandler;
    Shared<GamePrefHandler> prefHandler;
    Shared<GameRemoteData::RemoteDataHandler> remoteDataHandler;
    /// The worlds of the game and their cuisines, built from the remote cuisine list.
    AllCuisineInfoData::AllCuisineInfo WorldCuisineInfo;
    Shared<UserRateUsDataHandler> userRateUsDataHandler;
    Shared<GameVarSystem::GameVarSaveDataHandler> gameVarSaveDataHandler;
    Shared<DailyChallengeSystem::DCSaveDataHandler> dcSaveDataHandler;
    Shared<AchievementSystem::ACSaveDataHandler> acSaveDataHandler;
    Shared<ChefStreakSaveDataHandler> chefStreakHandler;
    /// The daily calendar's one controller, made on first use.
    DailyLoginReward::DailyLoginController& DailyLoginController();
    Shared<CTA::CTASaveDataHandler> ctaSaveDataHandler;
    /// The upgrade markets of every cuisine; built with the handlers.
    Shared<UI::UpgradeMarketHandler> upgradeMarketHandler;
    /// The queued upgrade shows; a new, empty one after each load.
    Shared<GameEventData::EventStackManager> eventStackManager;

    /// The market content of the current cuisine, or of a world and cuisine (0-based); new content with empty
    /// lists when the cuisine has no market.
    Shared<UI::UpgradeData> GetUpgradeData() const;
    Shared<UI::UpgradeData> GetUpgradeData(int world, int cuisine) const;

    bool isInitialValuesSettingRemainning = false;
    bool isOldDataFound = false;
    bool shouldShowFameScreen = false;
    bool shouldFameTutorialTrigger = false;
    bool Debugs = false;
    bool shouldShowNarrationAfterLoadingScreen = false;
    std::string worldPrefix = "W";
    std::string cuisinePrefix = "C";
    std::string levelPrefix = "L";
    char cuisineIdSeperator = '_';
    std::string endlessLevelPostFix = "E";
    std::string fameLevelPrefix = "F";
    GameData oldGameData;
    GameData newGameData;
    int heldSaves = 0;
    bool saveWaiting = false;
    std::vector<std::function<void()>> savedListeners;
    bool ifResturantFirstVisit = true;
    /// The default-inventory table as JSON text.
    std::string defaultInventoryData;
    int cachedFameLevel = 0;
    int cachedCurrentFame = 0;
    int cachedRequiredFame = 0;
    float cachedFameFGWidth = 0;
    float cachedFameFGHeight = 0;
    List<int> increaseFameToValue;
    std::string cachedFameRatio;
    std::string decorItemInPreview;
    float cachedStarCompletionRate = 0;
    bool refreshFileData = false;

    AUTHORED(DataProvider, Debugs)

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Shared<DailyLoginReward::DailyLoginController> dailyLoginController;
    void CreateStorage();
    std::string StoredTable(const std::string& cuisineId) const;
    static int CountOrMinusOne(const std::optional<List<int>>& thresholds, int fame);

    std::unique_ptr<SaveSystem> saveSystemData;
    std::unique_ptr<RemoteFileLists> fileLists;
};
