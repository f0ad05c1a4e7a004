#pragma once
#include "base/Containers.h"
#include "base/Handle.h"
#include "base/Reflect.h"
#include "game/meta/milestones/MilestonesData.h"
#include "game/store/rewards/RewardCollection.h"

#include <string>

namespace GameRemoteData {
struct RMilestoneSystemData;
}

namespace Scripts::MilestoneSystem {

/// The cuisine milestones: chests at set numbers of completed levels of a cuisine. Works out the current
/// milestone of the current cuisine and whether the level just won reached it.
class MilestoneSystemHandler {
public:
    /// The shipped table, relative to the read-only data folder.
    static constexpr const char* BuiltInTable = "config/MilestoneSystem/MilestonesData.json";

    struct MilestonesDataStructure {
        bool IsFeatureEnabled = false;
        /// The level id from which the feature opens.
        std::string UnlockLevel;
        List<Scripts::MilestoneSystem::MilestonesData> MilestonesData;

        RECORD(MilestonesDataStructure, IsFeatureEnabled, UnlockLevel, MilestonesData)
    };

    MilestonesDataStructure Data;
    Scripts::MilestoneSystem::MilestonesData CurrentCuisineMilestoneData;
    Milestone CurrentMilestoneData;
    int currentMilestoneIndex = 0;
    /// Set while the status popup counts up to a milestone just reached.
    bool IsPostLevel = false;
    /// Built from the remote record.
    bool instance = false;
    /// Built from the shipped table (kept until a remote record exists).
    bool builtIn = false;
    int rewardIndex = 0;

    /// From the remote record, or the shipped table without one; then picks the current milestone.
    void LoadMilestonesData(const Shared<GameRemoteData::RMilestoneSystemData>& record);
    void LoadMilestonesDataFromResources();
    void SetCurrentMilestone();
    /// The completed levels of the current cuisine equal the current milestone.
    bool TakeMilestoneReward() const;
    /// Opens the status popup of a milestone just reached.
    void ShowMilestoneRewardRoutine();
    void ShowMilestoneRewardPopup();
    int GetRewardIndex();
    RewardFramework::RewardCollection GetRewardCollection() const;
    void ClearMilestonesData();
    /// Authoring aid: writes the table now held, indented, to NewTable under `folder`. False when the file cannot
    /// be written. Nothing in the game calls it.
    bool SaveMilestonesData(const std::string& folder = ".") const;
    /// Where SaveMilestonesData writes, relative to the authoring folder.
    static constexpr const char* NewTable = "config/MilestoneSystem/MilestonesDataNew.json";

    /// The feature is switched on and its level reached.
    bool IsOnAndUnlocked() const;
    /// The current cuisine has milestones.
    bool HasMilestones() const { return !CurrentCuisineMilestoneData.Milestones.empty(); }
    /// The collected-chest preference of a cuisine's milestone.
    static std::string CollectedKey(const std::string& cuisineId, int index);
    /// The completed levels of the current cuisine; -1 without a record.
    static int CompletedLevels();

    /// The in-save note of a chest that a win reached and that has not been paid yet: the collected-chest key of
    /// its milestone ("" or missing when none). It goes to the disk with the win, so that a game closed before
    /// the chest's popup still pays the chest, and it is cleared in the save that pays it.
    static constexpr const char* PendingChestKey = "milestoneChestPending";
    /// Called as the win is saved: when the level just won reaches the current milestone, notes its chest pending.
    void NoteReachedChest() const;
    /// The pending chest's key, "" when none.
    static std::string PendingChest();
    static void ClearPendingChest();
    /// A chest still pending from a win of the current cuisine (the game was closed before its popup paid it)
    /// opens the status popup as after that win. False when nothing is pending or the note is not the current
    /// cuisine's reached milestone (the note is then kept).
    bool ShowPendingChest();
};

/// The game's milestone handler: built from the shipped table and kept, with its current milestone, until a remote
/// record exists; then built once from the record (not while a milestone just reached is being shown).
Shared<MilestoneSystemHandler> GetMilestoneSystemInstance();
/// Forgets the handler (a new game).
void ResetMilestoneSystemInstance();

} // namespace Scripts::MilestoneSystem
