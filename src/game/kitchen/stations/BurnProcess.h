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
    /// False while the remote no-burn window of the player's current cuisine is open, else true.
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
    /// The cuisine of the remote no-burn settings is played and has fewer completed levels than their level.
    static bool NoBurnWindowOpen();

public:
    AUTHORED(BurnProcess, isBurnEnabled)
    OPERATIONS(BurnProcess, BurnChefAudio)
};
