#pragma once
#include "game/kitchen/stations/AProcessProvider.h"

class StationControl;
class Food;
class BurnProcess;
class SpriteRenderer;
class Transform;

/// The cook clock of a station. Enabling it starts a run on the station's food; it disables itself when the run
/// completes, and the station enables it again for the next food.
class ProcessControl : public AProcessProvider {
public:
    float startTime = 0;
    float processTime = 0;
    Ref<StationControl> stationControl;
    Ref<SpriteRenderer> processBarImg;
    Ref<Object> processBarRotatingHand;
    bool isPauseProcess = false;
    Ref<BurnProcess> burnProcess;

    void PauseProcess() override { isPauseProcess = true; }
    void ResumeProcess() override { isPauseProcess = false; }
    /// Skips time of a run that has just started; `burnTime` is the part beyond the cook time.
    virtual void ReduceProcessTime(float time, float burnTime);
    virtual void DelayedSetProgressBar();
    bool isProcessComplted() const { return startTime >= processTime; }
    float GetStationFreeTime() const { return processTime - startTime; }
    void SetPriorityData();
    void ProgressBarUpdate1();
    void ProgressBarUpdate();
    void CookingBoostPowerup();
    void InstantCookingPowerup();

protected:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    /// The run's completion; the food may be gone already after a run of time 0.
    void Complete();
    /// The finished food's state and steps.
    virtual void FinishFood(Food& food);
    /// What follows the completion notification; `foodStays` when the food is still on the station.
    virtual void AfterCompletion(bool foodStays);
    void BeginRun(bool markProcessing, bool setParticleColour, bool loopAudio);

public:
    AUTHORED(ProcessControl)
    OPERATIONS(ProcessControl, DelayedSetProgressBar)
};

/// The cook clock of a juice station: hides the food while it is juiced and keeps running during the game
/// manager's station pause.
class JuicerProcessControl : public ProcessControl {
public:
    bool _playProcessAnim = true;

protected:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void FinishFood(Food& food) override;
    void AfterCompletion(bool foodStays) override;

public:
    AUTHORED(JuicerProcessControl)
    OPERATIONS(JuicerProcessControl, DelayedSetProgressBar)
};

/// The dial angle in degrees for `elapsed` of `total`: 360 × clamp01(elapsed / total); 0 for a total of 0.
float DialAngle(float elapsed, float total);
