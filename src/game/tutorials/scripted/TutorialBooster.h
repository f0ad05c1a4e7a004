#pragma once
#include "base/Containers.h"
#include "engine/scene/Object.h"
#include "game/kitchen/powerups/PowerupClass.h"

namespace UI {
class PowerupUIController;
}

/// Remembers the in-level boosters that unlock at this level and saves each as taught when the level is won. It
/// shows nothing: the booster's own unlock look on the HUD is its introduction.
class TutorialBooster : public Component {
public:
    List<PowerupClass> inGamepowerUps;
    List<Ref<UI::PowerupUIController>> inGamePowerupsTut;
    bool doShowTutorial = false;
    int worldNumber = -1, cuisineNumber = -1, levelNumber = -1;

    void Init();
    void ResetTutorial();

private:
    void LevelResult(bool won);
    bool listening = false;

public:
    AUTHORED(TutorialBooster)
};
