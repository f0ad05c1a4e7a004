#pragma once
#include "base/Containers.h"
#include "base/Reflect.h"

#include <string>

/// An event kitchen item's level at one event level.
struct EventUpgradeStructure {
    int LevelNo = 0;
    int StationLevel = 0;
    RECORD(EventUpgradeStructure, LevelNo, StationLevel)
};

/// One event kitchen item: its unlock level and its level per event level.
struct EventLevelUpgradeData {
    std::string ItemID;
    int unlockAt = 0;
    List<EventUpgradeStructure> itemUpgrades;
    RECORD(EventLevelUpgradeData, ItemID, unlockAt, itemUpgrades)
};

/// The unlock and upgrade table of the stations and trays of a live event's kitchen.
struct EventItemUpgradeData {
    List<EventLevelUpgradeData> eventLevelUpgradeData;

    /// `unlockAt` of the first row of the item; 0 without one.
    int GetEventItemUnlockLevel(const std::string& itemName) const;
    /// The level at this event level from the first row of the item that has an entry for it; 0 without one.
    int GetEventItemUpgradeLevel(const std::string& itemName, int levelNumber) const;
    /// From the first row of the item: the entry of this level, else the entry at this position; 0 without either.
    int GetCurrentLevelOfUpgrade(const std::string& itemName, int gameLevel) const;

    RECORD(EventItemUpgradeData, eventLevelUpgradeData)
};
