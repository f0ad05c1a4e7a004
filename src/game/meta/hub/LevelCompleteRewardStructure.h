#pragma once
#include "base/Containers.h"
#include "base/Reflect.h"
#include "game/core/persistence/records/CostTypes.h"
#include "game/kitchen/level/LevelDifficulty.h"

#include <cstdint>

/// The reward kinds of a completed level of one difficulty.
struct LevelCompleteRewardStructure {
    LEVEL_DIFFICULTY levelDifficulty = LEVEL_DIFFICULTY::EASY;
    List<CostTypes> completeRewardTypes;

    RECORD(LevelCompleteRewardStructure, levelDifficulty, completeRewardTypes)
};
