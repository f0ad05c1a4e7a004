#pragma once

/// What a walk of the chef or the assistant reports when it ends at its object.
class IDestinationReachObserver {
public:
    virtual ~IDestinationReachObserver() = default;
    virtual void OnThisStationReached() = 0;
};

/// The moments of a cooking station that its behaviour reacts to.
class IStationObserver {
public:
    virtual ~IStationObserver() = default;
    virtual void OnBehaviourActivated() = 0;
    virtual void OnFoodPlaced() = 0;
    virtual void OnFoodPicked() = 0;
    virtual void OnProcessStarted() = 0;
    virtual void OnFoodReady() = 0;
    virtual void OnStationReset() = 0;
    virtual void OnStationUnlocked() = 0;
    virtual void OnStationUpgraded(int level) = 0;
};

/// The behaviour of a plain station: reacts to nothing.
class StationObserver : public IStationObserver {
public:
    void OnBehaviourActivated() override {}
    void OnFoodPlaced() override {}
    void OnFoodPicked() override {}
    void OnProcessStarted() override {}
    void OnFoodReady() override {}
    void OnStationReset() override {}
    void OnStationUnlocked() override {}
    void OnStationUpgraded(int) override {}
};
