#pragma once
#include "base/Containers.h"
#include "base/Reflect.h"
#include "game/core/persistence/records/CostTypes.h"

#include <cstdint>

enum class LEVEL_DIFFICULTY : std::int32_t { EASY = 0, NORMAL = 1, HARD = 2 };
ENUM_NAMES(LEVEL_DIFFICULTY, EASY, NORMAL, HARD)

/// The reward kinds of a completed level of one difficulty.
struct LevelCompleteRewardStructure {
    LEVEL_DIFFICULTY levelDifficulty = LEVEL_DIFFICULTY::EASY;
    List<CostTypes> completeRewardTypes;

    RECORD(LevelCompleteRewardStructure, levelDifficulty, completeRewardTypes)
};
