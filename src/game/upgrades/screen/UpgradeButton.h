#pragma once
#include "engine/scene/Object.h"

/// The hub's upgrade button: opens the upgrade screen, whose way back is the stack screen.
class UpgradeButton : public Component {
public:
    void OpenUpgradeScreen();

    OPERATIONS(UpgradeButton, OpenUpgradeScreen)
    AUTHORED(UpgradeButton)
};
