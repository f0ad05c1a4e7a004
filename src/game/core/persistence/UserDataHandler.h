#pragma once
#include "game/core/persistence/records/CompletionData.h"
#include "game/devtools/LevelJumpCheatManager.h"

#include <optional>
#include <string>

/// Repairs that bring derived player data in line with the player's progress: the story position after the
/// cloud-save decision, and the fame of a fully upgraded cuisine. Each catches and logs its own failures. Needs
/// the facade.
class UserDataHandler {
public:
    using Entry = LevelJumpCheatManager::LevelCheatData;
    using Table = List<Entry>;

    /// Sets the story position from the furthest progress and the story level table (a JSON list of entries whose
    /// world, cuisine, level and episode numbers are 1-based).
    static void SyncUserNarrativeData(const std::string& allNarrativeJson);
    static std::optional<CompletionData> GetMaxCompletionData();
    static bool IsUserPlayingAtMaxWorldCuisine(const CompletionData& maxLevelData);
    static int GetMaxCuisineLevel(const Table& narrativeDataList, int world, int cuisine);
    static std::optional<Entry> GetNextCuisineData(const Table& narrativeDataList, int userMaxWorld,
                                                   int userMaxCuisine);
    static std::optional<Entry> GetPreviousLevelData(const Table& narrativeDataList, int level, int world, int cuisine,
                                                     int episodeNumber);
    static bool IsNarrativePresentAtPreviousLevel(const Table& narrativeDataList, int level, int world, int cuisine,
                                                  const std::optional<Entry>& previousLevelData);
    static std::optional<Entry> CheckIfCurrentNarrationIsLastConversation(const Table& narrativeDataList, int level,
                                                                          int world, int cuisine,
                                                                          const Entry& currentTargetData);

    /// The fame repair of a loaded kitchen.
    static void CheckUserFameData();
    /// Sets a fully upgraded cuisine's fame to its last fame threshold.
    static void SetFameOfFullyUpgradedCuisine(const std::string& cuisineId);

private:
    static void SetUserMaxNarrativeData(const std::string& allNarrativeJson);
};
