// Rows of the level-complete reward table, written out in tests.
#pragma once
#include "game/ui/levelscreens/LevelCompleteRewards.h"

#include <utility>

inline LevelCompleteRewardStructure Row(LEVEL_DIFFICULTY difficulty, List<CostTypes> entries) {
    LevelCompleteRewardStructure row;
    row.levelDifficulty = difficulty;
    row.completeRewardTypes = std::move(entries);
    return row;
}

inline CostTypes Pay(CurrencyType type, int amount) {
    CostTypes cost;
    cost.currencyType = type;
    cost.currencyAmount = amount;
    return cost;
}
