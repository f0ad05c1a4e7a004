#pragma once
#include "base/Handle.h"
#include "engine/scene/Object.h"
#include "game/core/persistence/records/PowerUpData.h"

/// One of the three combo-bar boosters: its kind, and whether its button may fire it now.
class BaseBooster {
public:
    explicit BaseBooster(BOOSTER kind) : kind(kind) {}
    virtual ~BaseBooster() = default;
    BOOSTER kind;
};

class PatienceFeeze : public BaseBooster {
public:
    PatienceFeeze() : BaseBooster(BOOSTER::PAUSEPATIENCE) {}
};

class PatienceRefill : public BaseBooster {
public:
    PatienceRefill() : BaseBooster(BOOSTER::REFILLPATIENCE) {}
};

class AutoServeCustomers : public BaseBooster {
public:
    AutoServeCustomers() : BaseBooster(BOOSTER::AUTOSERVECUSTOMERS) {}
};

/// The hold state of one booster button: a use is accepted only while `canTrigger` is set; the booster's effect
/// holds the button until it has played out.
class BoosterUIHandler : public Component {
public:
    void ResetTriggerUIWait(Shared<BaseBooster> newBooster) {
        booster = std::move(newBooster);
        canTrigger = true;
    }
    void Hold() { canTrigger = false; }
    void Release() { canTrigger = true; }

    bool canTrigger = true;
    Shared<BaseBooster> booster;

    AUTHORED(BoosterUIHandler, canTrigger)
};
