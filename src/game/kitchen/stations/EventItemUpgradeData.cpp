/*
 * Looks items up in the event upgrade table by a linear search on ItemID. A result of 0 stands
 * both for a stored 0 and for no match, so a caller cannot tell them apart. The two level lookups
 * treat repeated rows differently: one goes on to later rows of the item, the other settles on the
 * first.
 */
#include "game/kitchen/stations/EventItemUpgradeData.h"
#include "game/analytics/QelTechEvents.h"

#include "game/core/foundation/logging/QelDebug.h"

int EventItemUpgradeData::GetEventItemUnlockLevel(const std::string& itemName) const {
    for (const auto& row : eventLevelUpgradeData)
        if (row.ItemID == itemName) return row.unlockAt;
    return 0;
}

int EventItemUpgradeData::GetEventItemUpgradeLevel(const std::string& itemName, int levelNumber) const {
    try {
        for (const auto& row : eventLevelUpgradeData) {
            if (row.ItemID != itemName) continue;
            // A row without this level does not end the search; a later row of the same item may
            // still have it.
            for (const auto& entry : row.itemUpgrades)
                if (entry.LevelNo == levelNumber) return entry.StationLevel;
        }
    } catch (const std::exception& error) {
        std::string text = "Error - " + std::string(error.what()) + " : Item - " + itemName + " : Level - " +
                           std::to_string(levelNumber);
        QelDebug::LogError("Event Upgrade data => " + text);
        QelTechEvents::FireEvent("Event Upgrade data ", text);
    }
    return 0;
}

int EventItemUpgradeData::GetCurrentLevelOfUpgrade(const std::string& itemName, int gameLevel) const {
    for (const auto& row : eventLevelUpgradeData) {
        if (row.ItemID != itemName) continue;
        // A matching LevelNo wins over position. With entries for levels 5 and 6, a gameLevel of 6
        // matches the second entry, while 1 matches neither and takes that same second entry by
        // index.
        for (const auto& entry : row.itemUpgrades)
            if (entry.LevelNo == gameLevel) return entry.StationLevel;
        // A level past the end of the list counts as no upgrade rather than a read past it.
        if (gameLevel >= 0 && gameLevel < row.itemUpgrades.Count()) return row.itemUpgrades[gameLevel].StationLevel;
        return 0;
    }
    return 0;
}
