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

    static std::string CreateKey(int world_, int cuisine_) {
        return std::to_string(world_) + "|" + std::to_string(cuisine_);
    }
    bool ContainsKey(const std::string& key_) const { return key.Contains(key_); }
    /// The upgrade list stored at the key, or nullptr; for use in place.
    UpgradeList* ValueAt(const std::string& key_) {
        int at = key.IndexOf(key_);
        return at < 0 ? nullptr : &value[at];
    }
    UpgradeList* GetUpgrades(int world_, int cuisine_) { return ValueAt(CreateKey(world_, cuisine_)); }
    static int GetIndexOfSavedUpgrade(const UpgradeList& upgrade, const std::string& saveKey_) {
        return upgrade.val.FindIndex([&](const Upgrade& u) { return u.saveKey == saveKey_; });
    }
    /// Records an upgrade; a station already stored adds the given levels to its own.
    void SetUpgrade(int world_, int cuisine_, const Upgrade& upgrade_) {
        UpgradeList* list = GetUpgrades(world_, cuisine_);
        if (!list) {
            key.Add(CreateKey(world_, cuisine_));
            value.Add(UpgradeList{{upgrade_}});
            return;
        }
        int at = GetIndexOfSavedUpgrade(*list, upgrade_.saveKey);
        if (at < 0) {
            list->val.Add(upgrade_);
            return;
        }
        list->val[at].stationLevel += upgrade_.stationLevel;
        list->val[at].foodLevel += upgrade_.foodLevel;
    }

    RECORD(UpgradeData, key, value)
};

} // namespace SaveSpace
