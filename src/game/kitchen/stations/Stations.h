#pragma once
#include "base/Reflect.h"

#include <cstdint>

/// The flag set of a kitchen's stations, one bit per station. A food's finished processes and an order's recipe
/// are sets of it; a burnt food carries `Station15` alone.
enum class Stations : std::int32_t {
    Station01 = 0x1,
    Station02 = 0x2,
    Station03 = 0x4,
    Station04 = 0x8,
    Station05 = 0x10,
    Station06 = 0x20,
    Station07 = 0x40,
    Station08 = 0x80,
    Station09 = 0x100,
    Station10 = 0x200,
    Station11 = 0x400,
    Station12 = 0x800,
    Station13 = 0x1000,
    Station14 = 0x2000,
    Station15 = 0x4000,
    Station16 = 0x8000,
    Station17 = 0x10000,
};
ENUM_NAMES(Stations, Station01, Station02, Station03, Station04, Station05, Station06, Station07, Station08, Station09,
           Station10, Station11, Station12, Station13, Station14, Station15, Station16, Station17)

/// The process set of a burnt food.
inline constexpr Stations burntProcess = Stations::Station15;

constexpr Stations operator|(Stations a, Stations b) {
    return static_cast<Stations>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr Stations operator&(Stations a, Stations b) {
    return static_cast<Stations>(static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b));
}
constexpr std::int32_t ToInt(Stations s) {
    return static_cast<std::int32_t>(s);
}
constexpr Stations NoStations() {
    return static_cast<Stations>(0);
}
