#pragma once
#include "engine/scene/Object.h"

/// Switches its children on (an input system and the kitchen HUD) when the cuisine scene runs with no screen
/// flow around it, so that the kitchen can be tried on its own: the HUD then opens with no level started and
/// starts one. Inside the game the screen flow's kitchen screen does that, and the children stay off.
class StandaloneKitchen : public Component {
protected:
    void Start() override;

public:
    AUTHORED(StandaloneKitchen)
};
