#pragma once
#include "game/kitchen/stations/AProcessProvider.h"

class StationControl;
class SpriteRenderer;

/// The burn clock of a station: started when a finished food stays on a station that burns.
class BurnProcess : public AProcessProvider {
public:
    float startTime = 0;
    float burnTime = 0;
    Ref<StationControl> stationControl;
    Ref<SpriteRenderer> burnBarImg;
    Ref<Object> burnBarRotatingHand;
    bool isBurnEnabled = true;
    bool isPauseBurn = false;

    void PauseProcess() override;
    void ResumeProcess() override { isPauseBurn = false; }
    bool IsBurnEnabled();
    void SetNoBurnPower(bool bForced);
    void BurnChefAudio();
    void StopNoBurnVFX();
    void ProgressBarUpdate();

protected:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    void Burn();

public:
    AUTHORED(BurnProcess, isBurnEnabled)
    OPERATIONS(BurnProcess, BurnChefAudio)
};
