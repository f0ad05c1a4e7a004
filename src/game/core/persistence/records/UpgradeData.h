#pragma once
#include "base/Containers.h"
#include "base/Reflect.h"
#include "game/kitchen/stations/Stations.h"

#include <string>

namespace SaveSpace {

/// One station's upgrade state; levels are recorded as sums of the increments bought.
struct Upgrade {
    std::string saveKey;
    Stations station{};
    int stationLevel = 0;
    int foodLevel = 0;
    bool isStationLock = false;

    RECORD(Upgrade, saveKey, station, stationLevel, foodLevel, isStationLock)
};

struct UpgradeList {
    List<Upgrade> val;

    RECORD(UpgradeList, val)
};

/// Station upgrades per cuisine: parallel lists of keys world + "|" + cuisine (0-based) and their upgrade lists.
/// Saved inside the progression record.
struct UpgradeData {
    List<std::string> key;
    List<UpgradeList> value;

    RECORD(UpgradeData, key, value)
};

} // namespace SaveSpace
