#pragma once
#include <string>

/// The saved upgrade of a station of the current world and cuisine, by its save key (the part before the first
/// ","): its station level when `stationLevel` is set, else its food level. The last matching record counts;
/// 0 without a record or without player state.
int SavedStationLevel(const std::string& saveKey, bool stationLevel);
/// The same for a station of the given world and cuisine.
int SavedStationLevel(const std::string& saveKey, bool stationLevel, int world, int cuisine);

/// The current cuisine's share of a trashed item's value taken off the coins, 0 to 1.
float CuisineTrashValue();

/// The purchase lock saved for a station of the current world and cuisine: 1 locked, 0 bought, -1 no record.
int SavedStationLocked(const std::string& saveKey);

struct EventItemUpgradeData;
/// The event kitchen's unlock and level table of the scene's data references; nothing before they are fetched.
const EventItemUpgradeData* EventUpgradeTable();
