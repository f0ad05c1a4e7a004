#pragma once
#include "base/Reflect.h"

#include <array>
#include <cstdint>
#include <string>

/// The save parts, one file each. Loops over all parts run in this order.
enum class GameDataEnum : std::int32_t {
    ECONOMY_DATA = 0,
    PLAYER_DATA = 1,
    INVENTORY_DATA = 2,
    SELECTION_DATA = 3,
    NARRATIVE_DATA = 4,
    PROGRESSION_DATA = 5,
    UISAVE_DATA = 6,
    PREF_STORAGE = 7,
    GAMEVARSAVE_DATA = 8,
    DCSAVE_DATA = 9,
    ACSAVE_DATA = 10,
    POPUPSAVE_DATA = 11,
    OFFERSAVE_DATA = 12,
    REMOTEFILES_DATA = 13,
    CHEFSTREAKSAVE_DATA = 14,
    CTASAVE_DATA = 15,
    EVENTSYSTEM_DATA = 16,
    RATEUSDATA = 17,
    TUTORIAL_DATA = 18,
};
ENUM_NAMES(GameDataEnum, ECONOMY_DATA, PLAYER_DATA, INVENTORY_DATA, SELECTION_DATA, NARRATIVE_DATA, PROGRESSION_DATA,
           UISAVE_DATA, PREF_STORAGE, GAMEVARSAVE_DATA, DCSAVE_DATA, ACSAVE_DATA, POPUPSAVE_DATA, OFFERSAVE_DATA,
           REMOTEFILES_DATA, CHEFSTREAKSAVE_DATA, CTASAVE_DATA, EVENTSYSTEM_DATA, RATEUSDATA, TUTORIAL_DATA)

constexpr int GameDataPartCount = 19;

/// Every part in ascending order.
constexpr std::array<GameDataEnum, GameDataPartCount> AllGameDataParts() {
    std::array<GameDataEnum, GameDataPartCount> parts{};
    for (int i = 0; i < GameDataPartCount; ++i)
        parts[static_cast<std::size_t>(i)] = static_cast<GameDataEnum>(i);
    return parts;
}

/// The part's name, which is also its file name without the extension.
inline std::string GameDataKeyName(GameDataEnum part) {
    return EnumName(part);
}
