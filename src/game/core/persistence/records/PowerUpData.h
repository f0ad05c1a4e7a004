#pragma once
#include "base/Containers.h"
#include "base/Reflect.h"

#include <string>

enum class POWERUP : std::int32_t {
    NA = 0,
    SUPERSHOES = 1,
    TIPBOOST = 2,
    FOURARMS = 3,
    TELEPORTATION = 4,
    COOKINGBOOST = 5,
    NOBURN = 6,
    DRONEDELIVERY = 7,
    INSTANTCOOKING = 8,
    COINDOUBLER = 9,
    LIVES = 10,
};
ENUM_NAMES(POWERUP, NA, SUPERSHOES, TIPBOOST, FOURARMS, TELEPORTATION, COOKINGBOOST, NOBURN, DRONEDELIVERY,
           INSTANTCOOKING, COINDOUBLER, LIVES)

enum class BOOSTER : std::int32_t { NA = 0, PAUSEPATIENCE = 1, REFILLPATIENCE = 2, AUTOSERVECUSTOMERS = 3 };
ENUM_NAMES(BOOSTER, NA, PAUSEPATIENCE, REFILLPATIENCE, AUTOSERVECUSTOMERS)

namespace SaveSpace {

/// Owned pre-level power-ups: parallel lists of `POWERUP` names and counts.
struct PowerUpData {
    List<std::string> keys;
    List<int> values;

    RECORD(PowerUpData, keys, values)
};

/// Owned in-level boosters: parallel lists of `BOOSTER` names and counts.
struct InGamePowerUpData {
    List<std::string> keys;
    List<int> values;

    RECORD(InGamePowerUpData, keys, values)
};

} // namespace SaveSpace
