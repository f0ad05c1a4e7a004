#pragma once
#include "base/Containers.h"
#include "base/Event.h"
#include "base/Handle.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Object.h"
#include "game/meta/achievements/ACSaveData.h"
#include "game/meta/achievements/AchievementData.h"
#include "game/store/rewards/RewardCollection.h"
#include "game/ui/screens/Screens.h"

#include <string>

namespace AchievementSystem {

class ACGameEventManager;
struct RACData;

/// What the achievement screen shows of one achievement.
struct AchievementUIData {
    std::string name;
    std::string rewardKey;
    std::string completeIn;
    AchievementStatus status = AchievementStatus::None;
    std::string countText;
    float fill = 0;
    RewardFramework::RewardCollection reward;
};

/// The achievement feature: owns the loaded list and the progress record (entry i of the list and variable i of
/// the record belong together), adds the progress the matcher finds in gameplay events, queues the hub's toast
/// when an achievement completes, saves once at the end of a frame, grants rewards and leads the player to where
/// an achievement advances. One per run, kept across scene loads.
class AchievementSystemManager : public Component {
public:
    static inline Ref<AchievementSystemManager> instance;

    Ref<ACGameEventManager> eventsManager;
    Shared<List<AchievementDataRaw>> rawData = MakeShared<List<AchievementDataRaw>>();
    Shared<ACSaveData> _acSaveData;
    Shared<List<AchievementDataRaw>> activeAchievementRaw = MakeShared<List<AchievementDataRaw>>();
    bool anyNewFileAvailable = false;
    List<std::string> _lastAchievementNames;
    int AnalyticsRewardCountIndividual = 0;
    int AnalyticsAvailableAchievementCount = 0;
    int AnalyticsCoinsBalance = 0;
    int AnalyticsCoinsInhand = 0;

    int TotalCompleted() const { return _acSaveData ? _acSaveData->totalCompleted : 0; }
    int TotalFailed() const { return _acSaveData ? _acSaveData->totalFailed : 0; }
    List<AchievementDataRaw>& ActiveAchievement() { return *activeAchievementRaw; }
    Shared<RACData> _remoteData() const;
    /// Whether a list has loaded in this run; before that no reconciliation and no migration runs.
    bool IsListLoaded() const { return listLoaded; }

    // Start-up and loading.
    void StartInitialization();
    void Init(bool isAnyNewFileDownloaded);
    void StorageLoadCallback(bool ifSuccess, bool isAnyNewFileDownloaded);
    void BeforeScreenChanged(Screens screen);
    void CloudSaveCallback(int dataState);
    /// The built-in list of the read-only data folder; false when it could not be read or parsed.
    bool LoadRawAchievementData();
    /// The downloaded list, when isFileEdited; false when it was not loaded.
    bool LoadRawAchievementDataFromStorage(bool isFileEdited);
    /// Aligns the progress record with the loaded list and saves.
    void FileChanged();

    // Progress.
    AchievementStatus GetStatus(int index) const;
    void UpdateAchievement(int index, int delta);
    void Save();
    /// The economy's save, a frame or two on: the frames after a serve take it rather than the serve's.
    void QueueSave();

    // Rewards and the go-to action.
    void CollectAchievementReward(int index, const RewardFramework::RewardCollection& reward);
    void CompleteAchievement(int index, const std::string& completeIn);
    Routine SameCuisineComplete();
    Routine DifferentCuisineComplete();

    // Queries.
    std::string GetName(int index) const;
    std::string GetNameFromIndex(int index) const { return GetName(index); }
    std::string GetDescriptionFromName(const std::string& name) const;
    int GetTierTargetFromName(const std::string& name) const;
    AchievementUIData GetUIData(int index) const;
    bool isAnyAchievementCompleted() const;
    bool filterAchievement(int index) const;
    bool CheckUnlock(const std::string& levelId) const;
    std::string ToString() const;
    void DebugActiveAchievement() const;
    /// The progress variable of that index, or none.
    ACVar* Var(int index);
    const AchievementDataRaw* Entry(int index) const;

    // Developer operations.
    void ResetAll();
    void ResetAchievements(int index);
    void AutoFill(int index);
    void SetACVars();

    // The one-time migration and the upgrade-state answers (AchievementSystemManager_Migration.cpp).
    void AchievementPreviousDataMigrator();
    bool IsFirstUpgrade(int world, int cuisine);
    bool IsFirstUpgrade();
    bool IsAnyInteriorUpgraded();
    bool IsAllInteriorUpgraded();
    bool IsAllKitchenUpgraded();
    bool IsAllDecorItemUpgraded();
    bool IsAllUpgraded();

    AUTHORED(AchievementSystemManager)

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void UseList(List<AchievementDataRaw> list);
    void RefreshAvailableCount();
    void ListenToScreenFlow();

    bool listLoaded = false;
    bool beforeScreenChangeListening = false;
    Ref<Object> listenedFlow;
    ListenerId beforeScreenListener = 0;
};

} // namespace AchievementSystem
