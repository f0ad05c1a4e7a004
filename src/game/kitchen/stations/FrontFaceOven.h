#pragma once
#include "engine/scene/Object.h"
#include "game/kitchen/stations/StationData.h"
#include "game/kitchen/stations/StationObserver.h"

class StationControl;

/// An oven seen from the front: a closed door shows while food cooks in it and another once the food is done, each
/// drawn for the station's level.
class FrontFaceOven : public IStationObserver {
public:
    explicit FrontFaceOven(StationControl& station);

    void OnBehaviourActivated() override { ResetToIdle(); }
    void OnFoodPlaced() override { Show(processingDoor, true); }
    void OnFoodPicked() override { HideDoors(); }
    void OnProcessStarted() override {}
    void OnFoodReady() override;
    void OnStationReset() override { HideDoors(); }
    void OnStationUnlocked() override { ResetToIdle(); }
    void OnStationUpgraded(int) override { ResetToIdle(); }

    Ref<Object> processingDoor, completedDoor;

private:
    void ResetToIdle();
    void HideDoors();
    static void Show(const Ref<Object>& door, bool on);

    StationControl& stationControl;
    StationBehaviourData behaviourData;
};
