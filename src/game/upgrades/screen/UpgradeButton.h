#pragma once
#include "engine/scene/Object.h"

namespace CTA {
class CTAReference;
}

/// The hub's upgrade button: rebuilds the call-to-action badges each time the hub shows (new upgrades at the level
/// reached badge it). Its tap is the hub's, which opens the upgrade screen.
class UpgradeButton : public Component {
public:
    Ref<CTA::CTAReference> badge;

protected:
    void OnEnable() override;

public:
    AUTHORED(UpgradeButton, badge)
};
