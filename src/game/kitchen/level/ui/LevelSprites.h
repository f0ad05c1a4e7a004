#pragma once
#include "game/kitchen/level/GoalType.h"

#include <string>

/// The goal icons of the level screens, from the authored sprite directory ("config/SpriteDirectory.json" in the
/// data folder), read once. Empty names while the directory cannot be read.
struct LevelSprites {
    static std::string Goal(GOALTYPE kind);
    static std::string SubGoal(GOALTYPE kind);
    static std::string CoinHUDImage();
};
