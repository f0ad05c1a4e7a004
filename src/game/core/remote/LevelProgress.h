#pragma once
#include <string_view>

/// What records ask of the player's progress. The player-state facade answers; tests give their own.
class LevelProgress {
public:
    virtual ~LevelProgress() = default;
    /// Whether the player's progress has reached the level id; a malformed id throws.
    virtual bool CheckUnlockWithLevelID(std::string_view levelId) const = 0;
    /// Whether `start` is unlocked and `end` is not yet.
    virtual bool CheckIfCurrentLevelIDExistsInRange(std::string_view start, std::string_view end) const = 0;
};
