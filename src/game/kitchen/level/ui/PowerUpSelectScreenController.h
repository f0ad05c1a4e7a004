#pragma once
#include "engine/scene/Object.h"

class PowerupsPanelController;

/// The pre-level power-up screen: leaving it by Play spends the chosen power-ups and applies them to the level.
class PowerUpSelectScreenController : public Component {
public:
    void Play();
    void Close();

    Ref<PowerupsPanelController> panel;
    Ref<Object> levelGoalsScreen;
    bool playWithVideoPowerup = false;

    AUTHORED(PowerUpSelectScreenController, panel, levelGoalsScreen)
    OPERATIONS(PowerUpSelectScreenController, Play, Close)
};
