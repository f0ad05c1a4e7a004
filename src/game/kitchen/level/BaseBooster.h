#pragma once
#include "base/Containers.h"
#include "base/Handle.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Object.h"
#include "game/core/persistence/records/PowerUpData.h"

#include <string>

class CustomerControl;

/// One of the three combo-bar boosters. It is armed at creation; its button's hold disarms it until the hold ends.
class BaseBooster {
public:
    explicit BaseBooster(BOOSTER kind) : booster(kind) {}
    virtual ~BaseBooster() = default;

    /// Whether some seat has a customer whose order is set.
    virtual bool isTriggerValid(const List<Ref<CustomerControl>>& customers);
    virtual void TriggerPowerUp(const List<Ref<CustomerControl>>& customers);

    void ArmBooster() { canTrigger = true; }
    void DisarmBooster() { canTrigger = false; }
    bool CanTrigger() const { return canTrigger; }
    BOOSTER GetPowerUpType() const { return booster; }

    BOOSTER booster;
    bool canTrigger = true;

protected:
    /// Holds HUD booster button `slot` for the seconds and counts the use for the level.
    void HoldButtonAndCount(int slot, float seconds);
};

class PatienceFeeze : public BaseBooster {
public:
    PatienceFeeze() : BaseBooster(BOOSTER::PAUSEPATIENCE) {}
    void TriggerPowerUp(const List<Ref<CustomerControl>>& customers) override;
    /// F: seconds the patience stands still while no remote combo-bar record is held; the record's
    /// `patienceFreezData` replaces it.
    float freezTime = 5;
};

class PatienceRefill : public BaseBooster {
public:
    PatienceRefill() : BaseBooster(BOOSTER::REFILLPATIENCE) {}
    void TriggerPowerUp(const List<Ref<CustomerControl>>& customers) override;
    /// R: seconds the refilled patience stands still while no remote combo-bar record is held; the record's
    /// `patienceRefillData` replaces it.
    float freezTime = 3;
};

class AutoServeCustomers : public BaseBooster {
public:
    AutoServeCustomers() : BaseBooster(BOOSTER::AUTOSERVECUSTOMERS) {}
    void TriggerPowerUp(const List<Ref<CustomerControl>>& customers) override;
};

/// The hold state of one HUD booster button: a use is accepted only while `canTrigger` is set.
class BoosterUIHandler : public Component {
public:
    /// Holds the button: the booster is disarmed for `seconds` of game time, then armed again.
    void TriggerUIWait(Shared<BaseBooster> booster, float seconds);
    void ResetTriggerUIWait(Shared<BaseBooster> booster);
    void ArmBooster();
    void Hold() { canTrigger = false; }

    float waitSeconds = 2;
    Shared<BaseBooster> selectedBooster;
    bool canTrigger = true;

private:
    Routine HoldRoutine(float seconds);
    RoutineHandle hold;

public:
    AUTHORED(BoosterUIHandler, waitSeconds, canTrigger)
};
