#pragma once
#include "engine/routines/Routine.h"
#include "engine/scene/Object.h"

/// Shows its target once the player state and the saved timers have loaded: for scenes that try a store screen
/// on its own, in place of the start-up sequence. The screens read balances and ad timers when they show.
class OpenWhenPlayerReady : public Component {
public:
    Ref<Object> target;
    /// Also start the timer service, as the start-up sequence would, and wait for the saved timers.
    bool startTimers = false;

    AUTHORED(OpenWhenPlayerReady, target, startTimers)

protected:
    void Start() override;

private:
    Routine Open();
};
