/*
 * Treats a set of processes as a bit mask: adding is a bitwise or, so adding a member twice
 * changes nothing, and the membership test is a bitwise and.
 */
#include "game/kitchen/stations/BitwiseOperation.h"

#include "base/Text.h"
#include "game/core/foundation/logging/QelDebug.h"

int BitwiseOperation::AddProcess(int existingProcess, int newProcess) const {
    return existingProcess | newProcess;
}

Stations BitwiseOperation::AddProcess(Stations existingProcess, Stations newProcess) const {
    return existingProcess | newProcess;
}

bool BitwiseOperation::IsStationAlreadyUsed(Stations existingStations, Stations currentStation) const {
    // One shared bit is enough: sets 6 and 2 give 2, so the result is true, while 4 and 2 give 0.
    bool used = ToInt(existingStations & currentStation) != 0;
    QelDebug::Log(used ? "its already done..." : "not yet done...", "");
    return used;
}

void BitwiseOperation::Check(Stations exStation, Stations curStation) const {
    QelDebug::Log("temp :::: " + ToText(ToInt(exStation | curStation)), "");
}
