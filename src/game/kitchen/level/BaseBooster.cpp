#include "game/kitchen/level/BaseBooster.h"

#include "game/core/foundation/logging/QelDebug.h"
#include "game/kitchen/level/GameManager.h"
#include "game/kitchen/level/LevelDataHandler.h"
#include "game/kitchen/level/ui/KitchenScreenController.h"

REGISTER(BoosterUIHandler)

bool BaseBooster::isTriggerValid(const List<Ref<CustomerControl>>& customers) {
    // TODO(kitchen-customers): true when some customer is not empty and has its order set.
    return !customers.empty();
}

void BaseBooster::TriggerPowerUp(const List<Ref<CustomerControl>>&) {
    QelDebug::Log(EnumName(booster) + "booster is not defined");
}

void BaseBooster::HoldButtonAndCount(int slot, float seconds) {
    if (auto hud = FindObjectOfType<KitchenScreenController>()) hud->HoldBoosterButton(slot, seconds);
    // TODO(analytics): the combo-bar booster activated event with the booster's name.
    auto manager = GameManager::instance.TryGet();
    if (manager && manager->levelDataHandler) manager->levelDataHandler->OnComboBarUsed(slot);
}

void PatienceFeeze::TriggerPowerUp(const List<Ref<CustomerControl>>& customers) {
    // TODO(kitchen-customers): for each eligible customer the chef's freeze act, PausePatienceWithDelay(F, true)
    // and ShowSelfieVFXWithDelay(F).
    HoldButtonAndCount(0, freezTime);
}

void PatienceRefill::TriggerPowerUp(const List<Ref<CustomerControl>>& customers) {
    // TODO(kitchen-customers): for each eligible customer the chef's restore act, RefillPatienceWithDelay,
    // PausePatienceWithDelay(R, false) and ShowCandyVFXWithDelay(5).
    HoldButtonAndCount(1, freezTime);
}

void AutoServeCustomers::TriggerPowerUp(const List<Ref<CustomerControl>>& customers) {
    // TODO(kitchen-customers): the chef's serve-all act once, then AutoServeCustomers on each eligible customer.
    HoldButtonAndCount(2, 3);
}

void BoosterUIHandler::TriggerUIWait(Shared<BaseBooster> booster, float seconds) {
    selectedBooster = std::move(booster);
    waitSeconds = seconds;
    if (selectedBooster) selectedBooster->DisarmBooster();
    canTrigger = false;
    hold.Stop();
    hold = StartRoutine(HoldRoutine(seconds));
}

Routine BoosterUIHandler::HoldRoutine(float seconds) {
    co_await WaitSeconds(seconds);
    ArmBooster();
}

void BoosterUIHandler::ArmBooster() {
    if (selectedBooster) selectedBooster->ArmBooster();
    canTrigger = true;
}

void BoosterUIHandler::ResetTriggerUIWait(Shared<BaseBooster> booster) {
    hold.Stop();
    selectedBooster = std::move(booster);
    ArmBooster();
}
