#pragma once
#include "engine/scene/Object.h"

namespace CTA {
class CTAReference;
}

/// The hub's upgrade button: rebuilds the call-to-action badges each time the hub shows (new upgrades at the level
/// reached badge it) and opens the upgrade screen, whose way back is the stack screen.
class UpgradeButton : public Component {
public:
    void OpenUpgradeScreen();

    Ref<CTA::CTAReference> badge;

protected:
    void OnEnable() override;

public:
    OPERATIONS(UpgradeButton, OpenUpgradeScreen)
    AUTHORED(UpgradeButton, badge)
};
