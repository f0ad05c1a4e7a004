#pragma once
#include "game/kitchen/stations/Stations.h"

/// Set operations on process sets, shared by every station through the game manager.
class BitwiseOperation {
public:
    int AddProcess(int existingProcess, int newProcess) const;
    Stations AddProcess(Stations existingProcess, Stations newProcess) const;
    /// True when the two share a bit.
    bool IsStationAlreadyUsed(Stations existingStations, Stations currentStation) const;
    void Check(Stations exStation, Stations curStation) const;
    void showMassage() const {}
};
