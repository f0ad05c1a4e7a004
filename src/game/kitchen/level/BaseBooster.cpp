/*
 * Carries out the three combo-bar boosters on the seated customers and times the hold of their
 * buttons. Each TriggerPowerUp override acts on the eligible seats and then calls
 * HoldButtonAndCount, which holds the HUD button, reports the use to analytics and counts it for
 * the level. BoosterUIHandler keeps the hold itself: it disarms button and booster together and
 * arms both when its routine ends.
 */
#include "game/kitchen/level/BaseBooster.h"

#include "game/analytics/AnalyticsMediator.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/remote/RemoteDataHandler.h"
#include "game/kitchen/customers/ChefController.h"
#include "game/kitchen/customers/CustomerControl.h"
#include "game/kitchen/level/GameManager.h"
#include "game/kitchen/level/LevelDataHandler.h"
#include "game/kitchen/level/ui/KitchenScreenController.h"

REGISTER(BoosterUIHandler)

namespace {

// Guards against empty seats as well, so the loops below can pass over null entries.
bool Eligible(const Ref<CustomerControl>& seat) {
    return seat && seat->isCustomerAffected();
}

ChefController* Chef() {
    auto manager = GameManager::instance.TryGet();
    return manager ? manager->chefController.TryGet() : nullptr;
}

Ref<KitchenScreenController> Hud() {
    return FindObjectOfType<KitchenScreenController>();
}

/// The freeze or refill seconds of the remote combo-bar record; the fallback while no remote set is held.
float RemoteFreezeSeconds(bool refill, float fallback) {
    auto provider = DataProvider::instance.TryGet();
    // Every link down to comboBarData is checked before the record is read; one missing link gives
    // the caller's own freezTime, such as 5 for the freeze.
    if (!provider || !provider->remoteDataHandler || !provider->remoteDataHandler->GetRemoteData() ||
        !provider->remoteDataHandler->GetRemoteData()->comboBarData)
        return fallback;
    auto data = provider->remoteDataHandler->GetComboBarData();
    return static_cast<float>(refill ? data.patienceRefillData.freezTime : data.patienceFreezData.freezTime);
}

} // namespace

bool BaseBooster::isTriggerValid(const List<Ref<CustomerControl>>& customers) {
    for (auto& seat : customers)
        if (Eligible(seat)) return true;
    return false;
}

// Base fallback that only logs; the concrete boosters override it.
void BaseBooster::TriggerPowerUp(const List<Ref<CustomerControl>>&) {
    QelDebug::Log(EnumName(booster) + "booster is not defined");
}

// The slot is both the HUD button and the level's counter index: 0 freeze, 1 refill, 2 serve all.
// Without a HUD the use is still reported and counted.
void BaseBooster::HoldButtonAndCount(int slot, float seconds) {
    if (auto hud = Hud()) hud->HoldBoosterButton(slot, seconds);
    AnalyticsMediator::FireComboBarActivatedEvent(EnumName(booster));
    auto manager = GameManager::instance.TryGet();
    if (manager && manager->levelDataHandler) manager->levelDataHandler->OnComboBarUsed(slot);
}

void PatienceFeeze::TriggerPowerUp(const List<Ref<CustomerControl>>& customers) {
    float seconds = RemoteFreezeSeconds(false, freezTime);
    auto hud = Hud();
    for (auto& seat : customers) {
        if (!Eligible(seat)) continue;
        if (auto chef = Chef()) chef->ChefFreezeBoosterActive();
        if (hud) seat->PatienceFreezeDelay = hud->PatienceFreezeDelay;
        seat->PausePatienceWithDelay(seconds, true);
        seat->ShowSelfieVFXWithDelay(seconds);
    }
    HoldButtonAndCount(0, seconds);
}

void PatienceRefill::TriggerPowerUp(const List<Ref<CustomerControl>>& customers) {
    float seconds = RemoteFreezeSeconds(true, freezTime);
    auto hud = Hud();
    for (auto& seat : customers) {
        if (!Eligible(seat)) continue;
        if (auto chef = Chef()) chef->ChefRestoreBoosterActive();
        // Must precede the refill call, which reads this field as its argument. Without a HUD the
        // seat keeps its own delay.
        if (hud) seat->PatienceRefillDelay = hud->PatienceRefillDelay;
        seat->RefillPatienceWithDelay(seat->PatienceRefillDelay);
        seat->PausePatienceWithDelay(seconds, false);
        seat->ShowCandyVFXWithDelay(5);
    }
    HoldButtonAndCount(1, seconds);
}

void AutoServeCustomers::TriggerPowerUp(const List<Ref<CustomerControl>>& customers) {
    if (auto chef = Chef()) chef->ChefServeAllBoosterActive();
    for (auto& seat : customers)
        if (Eligible(seat)) seat->AutoServeCustomers();
    // The hold is a fixed 3 seconds here; no remote value is consulted.
    HoldButtonAndCount(2, 3);
}

void BoosterUIHandler::TriggerUIWait(Shared<BaseBooster> booster, float seconds) {
    selectedBooster = std::move(booster);
    waitSeconds = seconds;
    if (selectedBooster) selectedBooster->DisarmBooster();
    canTrigger = false;
    // Ends an earlier hold first. Otherwise a 5-second hold begun at 0 would arm the button at 5,
    // although a second one begun at 3 should last until 8.
    hold.Stop();
    hold = StartRoutine(HoldRoutine(seconds));
}

Routine BoosterUIHandler::HoldRoutine(float seconds) {
    co_await WaitSeconds(seconds);
    ArmBooster();
}

// Sets two separate flags, the booster's and the button's; the button is armed even when no
// booster is selected.
void BoosterUIHandler::ArmBooster() {
    if (selectedBooster) selectedBooster->ArmBooster();
    canTrigger = true;
}

// Cuts the hold short: the pending routine is stopped, then the given booster is selected and
// armed at once.
void BoosterUIHandler::ResetTriggerUIWait(Shared<BaseBooster> booster) {
    hold.Stop();
    selectedBooster = std::move(booster);
    ArmBooster();
}
