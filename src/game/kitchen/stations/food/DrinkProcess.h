#pragma once
#include "engine/scene/Object.h"

class StationControl;
class ContainerControl;
class SpriteRenderer;
class ParticleSystem;

/// The clock of a drink or side-dish station: prepares the items of one brew into a stack slot or on the station.
/// Only the items created for the brew it runs are touched; a drink taken earlier keeps its processes.
class DrinkProcess : public Component {
public:
    float startTime = 0;
    float processTime = 0;
    Ref<StationControl> stationControl;
    Ref<ContainerControl> container;
    Ref<SpriteRenderer> processBarImg;
    Ref<Object> processBarRotatingHand;
    bool playProcessAnim = false;

    void Initialize(const Ref<ContainerControl>& slot) { container = slot; }
    void ReduceProcessTime(float seconds) { startTime += seconds; }
    void CookingBoostPowerup();
    void InstantCookingPowerup();
    void SetPriorityData();
    void ProgressBarUpdate1();
    void ProgressBarUpdate();

protected:
    /// Drinks mark the station processing, record their steps and may brew several items at once.
    virtual bool IsDrink() const { return true; }
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    void Complete();
    Ref<ParticleSystem> ProcessEffect() const;

public:
    AUTHORED(DrinkProcess)
};

/// The clock of a side-dish station.
class SideDishProcess : public DrinkProcess {
protected:
    bool IsDrink() const override { return false; }

public:
    AUTHORED(SideDishProcess)
};
