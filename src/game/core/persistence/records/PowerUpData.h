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

inline int CountOf(const List<std::string>& keys, const List<int>& values, const std::string& name) {
    int at = keys.IndexOf(name);
    return at < 0 ? 0 : values[at];
}

inline void AddTo(List<std::string>& keys, List<int>& values, const std::string& name, int value) {
    int at = keys.IndexOf(name);
    if (at < 0) {
        keys.Add(name);
        values.Add(value);
    } else {
        values[at] += value;
    }
}

/// Owned pre-level power-ups: parallel lists of `POWERUP` names and counts.
struct PowerUpData {
    List<std::string> keys;
    List<int> values;

    /// The stored count, 0 when none is stored.
    int GetPowerUpCount(POWERUP pw) const { return CountOf(keys, values, EnumName(pw)); }
    bool CanUsePowerUp(POWERUP pw) const { return keys.Contains(EnumName(pw)) && GetPowerUpCount(pw) > 0; }
    /// Adds a signed amount, appending the name when it has no count yet.
    void AddPowerUp(POWERUP pw, int value) { AddTo(keys, values, EnumName(pw), value); }

    RECORD(PowerUpData, keys, values)
};

/// Owned in-level boosters: parallel lists of `BOOSTER` names and counts.
struct InGamePowerUpData {
    List<std::string> keys;
    List<int> values;

    int GetPowerUpCount(BOOSTER pw) const { return CountOf(keys, values, EnumName(pw)); }
    bool CanUsePowerUp(BOOSTER pw) const { return keys.Contains(EnumName(pw)) && GetPowerUpCount(pw) > 0; }
    void AddPowerUp(BOOSTER pw, int value) { AddTo(keys, values, EnumName(pw), value); }

    RECORD(InGamePowerUpData, keys, values)
};

} // namespace SaveSpace
