/*
 * Picks two door objects by the station's level and switches them as food is placed, finished and
 * taken. The observer methods drive it, and a change of level has to pass through ResetToIdle,
 * which picks the doors again.
 */
#include "game/kitchen/stations/FrontFaceOven.h"

#include "game/core/foundation/logging/QelDebug.h"
#include "game/kitchen/stations/StationControl.h"

FrontFaceOven::FrontFaceOven(StationControl& station) : stationControl(station), behaviourData(station.behaviourData) {
    ResetToIdle();
}

void FrontFaceOven::Show(const Ref<Object>& door, bool on) {
    if (door) door->SetActive(on);
}

void FrontFaceOven::ResetToIdle() {
    const auto& doors = behaviourData.frontFaceOvenData;
    // Doors of every level are hidden first, so that the old level's door does not stay visible
    // after an upgrade.
    for (const auto& door : doors.completedList)
        Show(door, false);
    for (const auto& door : doors.processingList)
        Show(door, false);
    int level = stationControl.stationLevel;
    if (level < 0) QelDebug::Log("YOU FORGOT TO ADD IMAGES FOR DOORS ON FRONT FACE OVEN");
    auto at = [level](const List<Ref<Object>>& list) {
        // A level outside the list gives an empty Ref, which Show ignores: level 3 with three
        // doors shows none.
        return level >= 0 && level < list.Count() ? list[level] : Ref<Object>();
    };
    completedDoor = at(doors.completedList);
    processingDoor = at(doors.processingList);
    HideDoors();
}

void FrontFaceOven::HideDoors() {
    Show(processingDoor, false);
    Show(completedDoor, false);
}

void FrontFaceOven::OnFoodReady() {
    Show(processingDoor, false);
    Show(completedDoor, true);
}
