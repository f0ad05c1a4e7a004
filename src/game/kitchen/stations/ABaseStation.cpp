/*
 * Supplies the default behaviour of a station: hooks that only log until a subclass overrides
 * them, and registration of handlers on three events, for accepted input, an arrived player and a
 * completed timer. Nothing here raises those events. The GetAs methods look for another component
 * on the same object rather than casting this one.
 */
#include "game/kitchen/stations/ABaseStation.h"

#include "engine/animation/particles/ParticleSystem.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "game/core/foundation/diagnostics/GameSceneClickHandle.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/kitchen/customers/CustomerControl.h"
#include "game/kitchen/stations/StationControl.h"
#include "game/kitchen/stations/food/ContainerControl.h"

REGISTER(StationBase)

void ABaseStation::OnThisStationReached() {
    QelDebug::Log("Base class invoked for Station ReachedCallback, method not overriden", "");
}

void ABaseStation::OnInputAccepted() {
    QelDebug::Log("Base class invoked for Input Accept Callback, method not overriden", "");
}

void ABaseStation::RegisterInputAcceptedCallback(Delegate<Ref<ABaseStation>> handler) {
    inputAcceptedCallback.Add(std::move(handler));
}
void ABaseStation::RegisterPlayerReachedCallback(Delegate<Ref<ABaseStation>> handler) {
    onPlayerReachedStationCallback.Add(std::move(handler));
}
void ABaseStation::RegisterTimerCompletedCallback(Delegate<Ref<ABaseStation>, std::string> handler) {
    timerCompleteCallback.Add(std::move(handler));
}
void ABaseStation::UnRegisterInputAcceptedCallback(const Delegate<Ref<ABaseStation>>& handler) {
    // The handler is matched against the registered ones, so keep the delegate used at
    // registration to take it off later.
    inputAcceptedCallback.Remove(handler);
}
void ABaseStation::UnregisterPlayerReachedCallback(const Delegate<Ref<ABaseStation>>& handler) {
    onPlayerReachedStationCallback.Remove(handler);
}
void ABaseStation::UnregisterTimerCallback(const Delegate<Ref<ABaseStation>, std::string>& handler) {
    timerCompleteCallback.Remove(handler);
}

// An empty Ref tells the caller that this object carries no StationControl, so test the result
// before using it.
Ref<StationControl> ABaseStation::GetAsStation() {
    return GetComponent<StationControl>();
}
Ref<CustomerControl> ABaseStation::GetAsCustomer() {
    return GetComponent<CustomerControl>();
}
Ref<ContainerControl> ABaseStation::GetAsContainer() {
    return GetComponent<ContainerControl>();
}

// The parameters are unnamed because the base touches no effect.
void ABaseStation::ActiveVFXNew(const Ref<ParticleSystem>&, bool) {
    QelDebug::Log("Base class invoked for ActiveVFXNew method not overriden", "");
}
REGISTER(ABaseStation)
