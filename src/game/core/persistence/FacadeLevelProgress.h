#pragma once
#include "game/core/persistence/DataProvider.h"
#include "game/core/remote/LevelProgress.h"

#include <string>
#include <string_view>

/// The player's progress as the remote records ask for it, answered by the player-state facade.
class FacadeLevelProgress : public LevelProgress {
public:
    explicit FacadeLevelProgress(const DataProvider& facade) : facade(facade) {}
    bool CheckUnlockWithLevelID(std::string_view levelId) const override {
        return facade.CheckUnlockWithLevelID(std::string(levelId));
    }
    bool CheckIfCurrentLevelIDExistsInRange(std::string_view start, std::string_view end) const override {
        return facade.CheckIfCurrentLevelIDExistsInRange(std::string(start), std::string(end));
    }

private:
    const DataProvider& facade;
};
