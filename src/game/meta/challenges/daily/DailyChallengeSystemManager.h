#pragma once
#include "base/Containers.h"
#include "base/Random.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Object.h"
#include "game/core/remote/records/RLiveFeatureRecords.h"
#include "game/meta/challenges/DCSaveData.h"
#include "game/meta/challenges/daily/DailyChallengeData.h"

#include <string>

enum class Screens : std::int32_t;

namespace DailyChallengeSystem {

class DCGameEventsManager;

/// The one owner of the daily challenges at run time: the pool read from the challenge files, the three active
/// challenges and their saved progress. It draws challenges without repeats, counts what the event matcher
/// reports, prices and performs rerolls, and tells the screens what to show. Entry i of `ActiveChallenges` and
/// entry i of the save's `dcVars` always describe the same slot.
class DailyChallengeSystemManager : public Component {
public:
    enum class DifficultyEnum : std::int32_t { Easy = 0, Medium = 1, Hard = 2 };

    static inline Ref<DailyChallengeSystemManager> instance;

    Ref<DCGameEventsManager> eventsManager;
    Shared<DCSaveData> _dcSaveData = MakeShared<DCSaveData>();
    int ReRollIndex = 0;
    RerollCost ReRollCost;
    bool IsReRollSuccess = false;
    bool IsReRollSuccessAds = false;
    List<RewardFramework::RewardItem> CurrentMilestoneReward;
    float CommonQuestProbability = 0.33f;
    /// One entry per challenge that advanced since the level-completed screen last emptied the list.
    List<DailyChallengeStateUpdate> dailyChallengeStatuses;

    Shared<RDCData> _remoteData() const;
    const List<DailyChallengeDataRaw>& ActiveChallenges() const { return activeChallengesRaw; }
    const List<DailyChallengeDataRaw>& Pool() const { return rawData; }
    int TotalCompleted() const { return _dcSaveData->totalCompleted; }
    int TotalFailed() const { return _dcSaveData->totalFailed; }

    // Start-up and loading.
    void Init();
    void LoadRawChallengeDataFromStorage();
    Routine LoadRawChallengeData();
    void AddRawDataToList(const List<DailyChallengeDataRaw>& easy, const List<DailyChallengeDataRaw>& medium,
                          const List<DailyChallengeDataRaw>& hard);
    void PickOrLoadChallenges();
    void LoadFromSaveActiveChallenges();
    DailyChallengeDataRaw FetchNewChallenge(int slot);

    // Drawing.
    void CheckFirstScreenOpen();
    void PickNewChallenges(const List<std::string>& difficulties, bool failOld);
    void PickNewSingleChallenge(const std::string& difficulty, int slot);
    DailyChallengeDataRaw PickChallenge();
    DailyChallengeDataRaw FindChallenge(const List<DailyChallengeDataRaw>& list);
    bool CheckIfChallengeDone(const DailyChallengeDataRaw& challenge) const;
    bool CheckUnlock(const std::string& levelId) const;
    bool ResetCompletedList(const std::string& difficulty);

    // Progress.
    void UpdateChallenge(int slot, int delta);
    void ResetChallenge(int slot);
    void ResetAll();
    void UpdatedCurrentChallenge(int index, int count);
    /// The slot whose challenge has that name, or -1.
    int SlotOf(const std::string& name) const;
    bool IsAnyDailyChallengeCompleted() const;
    /// While a challenge is ready to claim: the hub's challenge screen, with the restaurant as its back screen;
    /// true when it switched. `cameraToRestaurant` gives the screen the camera's move to the restaurant first.
    static bool ShowScreenIfChallengeReady(std::function<void(std::function<void()>)> cameraToRestaurant = {});

    // What the screen shows, and the reroll.
    DailyChallengeUIData GetUIData(int slot) const;
    std::string GetDifficulty(int slot) const;
    std::string GetName(int slot) const;
    DailyChallengeStatus GetStatus(int slot) const;
    RerollCost GetRerollCost(int slot) const;
    RewardFramework::DailyQuestRewardCollection GetRewardCollection(const std::string& id) const;
    void RerollChallenge(int slot);

    // Play and collect.
    void CompleteChallenge(int slot, const std::string& completeIn);
    void CollectChallengeRewardAnylatic(int slot, const RewardFramework::DailyQuestRewardCollection& reward);

    static std::string DecreaseDifficulty(const std::string& difficulty);
    std::string ToString() const;
    void DebugActiveChallenges() const;
    void Save();
    /// The quests' very first day, started once, wherever the player first meets open quests: the day's counters
    /// start now, the free swaps are the remote count, the milestone ladder starts again and the day's timer
    /// "DailyChallengeTimer" of "DCGrp" runs for the remote `resetTime`. False, and nothing done, while that timer
    /// exists or without the timer service or a player.
    bool BeginFirstDay();
    static constexpr const char* DayTimerName = "DailyChallengeTimer";

    AUTHORED(DailyChallengeSystemManager, eventsManager, CommonQuestProbability)

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    /// The draw when no candidate is eligible: `completed` empties, then an unlocked challenge that is not active
    /// in another slot, or else any unlocked one.
    DailyChallengeDataRaw FallbackChallenge();
    /// A draw from `first`, else the same way from `second`, else the fallback.
    DailyChallengeDataRaw DrawFrom(const List<DailyChallengeDataRaw>& first, const List<DailyChallengeDataRaw>& second);
    bool FindEligible(const List<DailyChallengeDataRaw>& list, DailyChallengeDataRaw& out);
    DCVar NewVar(const DailyChallengeDataRaw& challenge) const;
    void SetDCVars();
    void SetSingleDCVars(int slot);
    /// The whole save, a frame or two on: the frames after a serve take it rather than the serve's.
    void QueueSave();
    Routine SameCuisineComplete();
    Routine OtherCuisineComplete();
    void OnBeforeScreenChange(Screens target);

    List<DailyChallengeDataRaw> rawData;
    List<DailyChallengeDataRaw> activeChallengesRaw;
    List<std::string> _lastChallengeNames;
    bool refreshFileDataRequired = false;
    /// The draws keep to a sequence of their own: the kitchen's seeded sequence stays as it was.
    RandomStream draws{"DailyChallenges"};
    RoutineHandle loading;
};

} // namespace DailyChallengeSystem
