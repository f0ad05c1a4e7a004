#pragma once
#include <string>

/// The kitchen's once-per-install moments ("First_Time_Food_Trash" and the like): the first time, the device
/// preference of that name is set and the analytics event of that name goes out with the level, cuisine and
/// world numbers; later calls do nothing. Nothing happens without the player-state facade.
void ReportFirstTimeKitchenEvent(const std::string& name);
