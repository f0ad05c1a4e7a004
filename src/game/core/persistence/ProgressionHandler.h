#pragma once
#include "base/Containers.h"
#include "base/Handle.h"
#include "game/core/persistence/records/InventoryData.h"
#include "game/core/persistence/records/ProgressionData.h"

#include <string>

/// The player's position and progress over the progression record: the current, last-entered and last-played
/// triples, the completion list (one entry per opened cuisine, whose level counts its completed levels), owned
/// power-ups, station upgrades and the decor rules that join inventory and selection. Numbers are 0-based.
/// One handler exists per load; it works on the record it was made with.
class ProgressionHandler {
public:
    explicit ProgressionHandler(Shared<SaveSpace::ProgressionData> record);

    Shared<SaveSpace::ProgressionData> GetProgressionData() const { return progressionData; }

    int GetWorld() const { return progressionData->completion.world; }
    void SetWorld(int value) { progressionData->completion.world = value; }
    int GetCuisine() const { return progressionData->completion.cuisine; }
    void SetCuisine(int value) { progressionData->completion.cuisine = value; }
    int GetLevel() const { return progressionData->completion.level; }
    void SetLevel(int value) { progressionData->completion.level = value; }
    int GetLastEnterdWorld() const { return progressionData->lastEnteredCuisine.world; }
    void SetLastEnteredWorld(int value) { progressionData->lastEnteredCuisine.world = value; }
    int GetLastEnteredCuisine() const { return progressionData->lastEnteredCuisine.cuisine; }
    void SetLastEnteredCuisine(int value) { progressionData->lastEnteredCuisine.cuisine = value; }
    int GetLastEnteredLevel() const { return progressionData->lastEnteredCuisine.level; }
    void SetLastEnteredLevel(int value) { progressionData->lastEnteredCuisine.level = value; }
    void SetLastPlayedData(int world, int cuisine, int level) {
        progressionData->lastPlayedCuisine = CompletionData{world, cuisine, level};
    }
    CompletionData& GetLastPlayedData() const { return progressionData->lastPlayedCuisine; }

    // ---- Completion list ----

    /// The completed levels of the first entry of the cuisine; -1 when it has none.
    int GetCompletedLevels(int world, int cuisine) const;
    /// Overwrites the level of every entry of the cuisine, or appends one; a new world above 0 is saved at once.
    void AddCompletionData(int world, int cuisine, int level);
    /// Level L of a cuisine is open when L of its levels are completed; everything of an earlier world, or of an
    /// earlier cuisine of the same world, is open once a later one is.
    bool CheckUnlock(int world, int cuisine, int level) const;
    /// As CheckUnlock, except that within the cuisine itself it asks whether the cuisine has reached at least
    /// `fameLevel` of its fame thresholds.
    bool CheckFameLevel(int world, int cuisine, int fameLevel) const;
    /// Any entry has a completed level.
    bool HasCompletedLevel() const;
    /// The furthest entry (highest world, then highest cuisine; the earliest of ties) itself, or a new (0, 0, 0).
    CompletionData& GetMaxReachedProgressCuisine();
    /// The first entry of the highest world; (0, 0, 0) when empty.
    CompletionData GetMaxReachedProgress() const;
    int GetTotalLevelPlayed() const;
    int GetTotalPlayedLevelWithoutEndless(int world) const;
    int GetTotalPlayedLevelWithoutEndless(int world, int cuisine) const;
    /// The level id of the furthest entry; "W01_C01_L001" when the list is empty.
    std::string GetLastPlayerLevelID();

    // ---- Power-ups and upgrades ----

    void AddPowerUp(POWERUP pw, int count);
    void AddInGamePowerUp(BOOSTER pw, int count);
    int GetPowerUpCount(POWERUP pw) const { return progressionData->powerUpData.GetPowerUpCount(pw); }
    int GetInGamePowerUpCount(BOOSTER pw) const { return progressionData->inGamepowerUpData.GetPowerUpCount(pw); }
    bool CanUsePowerUp(POWERUP pw) const { return progressionData->powerUpData.CanUsePowerUp(pw); }
    /// Records one upgrade of a station of the current cuisine; levels add up.
    void AddUpgrade(const std::string& name, Stations station, int stationLevel, int foodLevel);

    // ---- Decor ----

    /// Decor states.
    static constexpr int DecorInUse = 2;
    static constexpr int DecorOwned = 1;
    static constexpr int DecorNotOwned = 0;

    bool GetInteriorData(const std::string& item, INVENTORYTYPE kind) const;
    bool GetInteriorData(const std::string& item, INVENTORYTYPE kind, int world, int cuisine) const;
    /// 2 when the item is selected at place 0 of the kind in the current cuisine, else 1 when owned, else 0.
    int GetDecorData(const std::string& item, INVENTORYTYPE kind) const;
    int GetDecorData(const std::string& item, INVENTORYTYPE kind, int world, int cuisine) const;
    int GetGlobalInventoryData(const std::string& item, INVENTORYTYPE kind) const;
    void AddDecorData(const std::string& item, INVENTORYTYPE kind);
    void AddGlobalInventoryData(const std::string& item);
    /// Owns the item in the current cuisine and selects it at place 0 of its kind.
    void AddInteriorData(const std::string& item, INVENTORYTYPE kind);
    /// Shows the item in the restaurant (the layout for walls and floors, else the kind's controller) and writes
    /// the selection; a preview's write is kept out of the saves until the preview is kept.
    void ApplyDecorData(const std::string& item, INVENTORYTYPE kind, bool playAnim, int slot, bool preview = false);
    /// Before a one-slot poster goes into the slot: a large poster that covers the slot comes down (the default
    /// poster goes up at its anchor), and the posters taken down for an earlier slot go back up.
    void EraseAdjSlotForSinglePoster(int slotIndex, const std::string& defaultPosterId, bool preview = false);

    /// Refuses (KeyError) a slot index that is cached already.
    void AddPreviewPosterInDeleteCache(int slotIndex, const std::string& decorId) {
        deletedPostersCache.Add(slotIndex, decorId);
    }
    void ClearPosterCache() { deletedPostersCache.Clear(); }
    const Dict<int, std::string>& DeletedPostersCache() const { return deletedPostersCache; }

private:
    /// In use when a place of the kind in that cuisine holds the item, else owned when listed.
    int DecorState(const std::string& item, const List<std::string>& owned, INVENTORYTYPE kind, int world,
                   int cuisine) const;
    bool CheckUnlockAbove(int world, int cuisine, bool& decided) const;

    Shared<SaveSpace::ProgressionData> progressionData;
    Dict<int, std::string> deletedPostersCache;
};
