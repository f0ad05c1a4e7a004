#pragma once
#include "base/Containers.h"
#include "base/Event.h"
#include "base/Handle.h"
#include "game/upgrades/cta/CTATree.h"

#include <string>

namespace CTA {

class CTASaveData;

/// Owns the call-to-action badge trees: makes them when something new waits (a free spin, upgrades unlocked at
/// the level just reached), merges a new tree into the one with the same root, removes a node once the player
/// has looked, and keeps the trees in the save. After the first rebuild it works on the save record's own list.
/// Needs the player-state facade for rebuilding and saving.
class CTAManager {
public:
    static constexpr const char* SpinTimerName = "SpinWheelTimer";
    static constexpr const char* DailyChallengeTimerName = "DailyChallengeTimer";

    static CTAManager& Instance();

    /// Rebuilds the badges for the moment and saves; the upgrade scan is skipped while the world map is loaded.
    void CreateTrees(bool worldSceneLoaded = false);
    void CreateTree(TreeType type, const std::string& worldId, const std::string& cuisineId,
                    const std::string& decorGroupId, UpgradeType upgradeType, const std::string& itemId);
    bool CheckExists(const std::string& id) const;
    Tree* GetTree(TreeType type);
    /// The "NewMail" badge while the inbox has new mail; none otherwise.
    void CreateNewMailTree();
    /// The "Support" badge with its "SupportNewMessage" child while the support chat has an unread answer; none
    /// otherwise.
    void CreateSupportTree();
    /// Removes the node; true only when its whole tree was dropped (and saved).
    bool Remove(const std::string& id);
    /// The position in the group of the decor item unlocked at the level scanned last; 0 when none, when decor
    /// badges are off, or for a group beyond the list.
    int GetDecorItemUnlockIndex(int group) const;
    void SaveCTAData();
    void LoadSavedData();

    const List<Tree>& Trees() const { return *trees; }
    List<int> decorUnlockList;
    Event<TreeType> OnCreateTree;
    Event<TreeType, const std::string&> OnRemoveTree;

    CTAManager(const CTAManager&) = delete;
    CTAManager& operator=(const CTAManager&) = delete;

private:
    CTAManager() = default;
    void UpgradeScan();

    List<Tree> ownTrees;
    List<Tree>* trees = &ownTrees;
    Shared<CTASaveData> record;
};

} // namespace CTA
