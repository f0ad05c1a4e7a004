#pragma once
#include "base/Containers.h"
#include "base/Event.h"
#include "engine/scene/Object.h"
#include "game/kitchen/stations/StationData.h"
#include "game/kitchen/stations/StationObserver.h"
#include "game/kitchen/stations/Stations.h"

#include <string>

class Button;
class GameSceneClickHandle;
class SpriteRenderer;
class ParticleSystem;
class Food;
class StationControl;
class CustomerControl;
class ContainerControl;
class PlayerMovementController;
class AssistantControl;

/// The base of every tappable kitchen object the chef walks to: stations, storage and tray slots, seats.
/// Callbacks are multicast: registering a handler twice runs it twice; an unregister takes off one registration.
class ABaseStation : public Component, public IDestinationReachObserver {
public:
    List<Ref<Object>> wayPoints;
    List<Ref<Object>> TutorialWayPoints;
    List<Ref<Object>> asistanceWaypoints;
    Ref<Button> stationButton;
    /// The tap receiver; not interactable while the station is locked.
    Ref<GameSceneClickHandle> stationButtonRef;
    Ref<SpriteRenderer> stationSprite;
    int ProcessStepCounts = 1;
    Stations station{};
    bool isLocked = false;
    StationData baseStationData;
    Ref<Food> stationFood;
    Event<Ref<ABaseStation>> inputAcceptedCallback;
    Event<Ref<ABaseStation>> onPlayerReachedStationCallback;
    /// "foodProcess" (cooking and juicing), "burnProcess" or "drinkProcess" (drinks and side dishes).
    Event<Ref<ABaseStation>, std::string> timerCompleteCallback;
    bool isAcceptingInput = true;
    Ref<PlayerMovementController> playerMovementController;
    Ref<AssistantControl> helperPlayerControl;
    Ref<ParticleSystem> dtHighlightGlowVFX;
    Ref<ParticleSystem> dtHighlightRippleVFX;

    void OnThisStationReached() override;
    virtual void OnInputAccepted();
    virtual bool IsStationLocked() const { return isLocked; }
    virtual const StationData& GetStationData() const { return baseStationData; }
    virtual Ref<Food> GetFoodOnStation() const { return stationFood; }
    virtual void RegisterInputAcceptedCallback(Delegate<Ref<ABaseStation>> handler);
    virtual void RegisterPlayerReachedCallback(Delegate<Ref<ABaseStation>> handler);
    virtual void RegisterTimerCompletedCallback(Delegate<Ref<ABaseStation>, std::string> handler);
    virtual void UnRegisterInputAcceptedCallback(const Delegate<Ref<ABaseStation>>& handler);
    virtual void UnregisterPlayerReachedCallback(const Delegate<Ref<ABaseStation>>& handler);
    virtual void UnregisterTimerCallback(const Delegate<Ref<ABaseStation>, std::string>& handler);
    virtual void DisableInput() { isAcceptingInput = false; }
    virtual void EnableInput() { isAcceptingInput = true; }
    virtual Ref<StationControl> GetAsStation();
    virtual Ref<CustomerControl> GetAsCustomer();
    virtual Ref<ContainerControl> GetAsContainer();
    virtual void ActiveVFXNew(const Ref<ParticleSystem>& effect, bool isEnable);

    AUTHORED(ABaseStation, wayPoints, TutorialWayPoints, asistanceWaypoints, stationButton, stationButtonRef,
             stationSprite, ProcessStepCounts, station, isLocked, baseStationData, isAcceptingInput, dtHighlightGlowVFX,
             dtHighlightRippleVFX)
};

/// An empty component some station objects carry.
class StationBase : public Component {
public:
    AUTHORED(StationBase)
};
