/*
 * Fills a bar of tiers from customers served and turns full tiers into boosters. Each serve adds
 * points to the current tier, which lose value over time; a full tier arms its booster and passes
 * the filling on to the next unlocked tier. Triggering the booster drains the tiers from the top
 * down, after which the first one runs again. `currentTierIndex` is the tier being filled,
 * `activeTierIndex` the one whose booster was armed last and `depletingIndex` the one draining,
 * with -1 for none.
 */
#include "game/kitchen/customers/ComboBarHandler.h"

#include "engine/core/Time.h"
#include "game/analytics/AnalyticsMediator.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/remote/RemoteDataHandler.h"
#include "game/kitchen/customers/ChefController.h"
#include "game/kitchen/customers/CustomerHandler.h"
#include "game/kitchen/level/BaseBooster.h"
#include "game/kitchen/level/GameManager.h"
#include "game/kitchen/level/KitchenGameEvents.h"
#include "game/kitchen/level/LevelDataHandler.h"
#include "game/meta/challenges/GameEventsHelper.h"
#include "game/ui/framework/links/UILink.h"

#include <algorithm>

REGISTER(ComboBarHandler)

const ServePhase& ComboTierState::Phase(int index) const {
    // Phase 0, like any index outside 1 to 3, gives the default time.
    switch (index) {
    case 1: return tier.orderTimeBonus1;
    case 2: return tier.orderTimeBonus2;
    case 3: return tier.orderTimeBonus3;
    default: return tier.defaultTime;
    }
}

// A serve inside the time range of the present phase moves one phase up, to 3 at most; a later one
// falls back to 0. The multiplier is that of the new phase, so a quick serve from phase 0 already
// earns the first bonus. A time equal to the range counts as late.
float ComboTierState::GetBonusPoints(float timeSinceLastServed) {
    int phase = currentPhase.value_or(0);
    if (timeSinceLastServed < Phase(phase).timeRange)
        currentPhase = std::min(phase + 1, 3);
    else
        currentPhase = 0;
    return Phase(*currentPhase).bonusMultiplier;
}

// True only for the serve that fills the bar. `isDecayEnabled` also marks the tier as open for
// points: filling clears it, and later serves then add nothing until it is set again. With 10 base
// points, a tier multiplier of 2 and a bonus of 1.5, one serve adds 30. A complete fill leaves the
// phase as it is.
bool ComboTierState::Served(float timeSinceLastServed, bool fillCompletely) {
    if (!currentPhase) currentPhase = 0;
    if (!isDecayEnabled) return false;
    if (fillCompletely)
        currentPtsValue = maxBarVal;
    else
        currentPtsValue = std::clamp(
            currentPtsValue + baseFillPts * tier.tierMultiplier * GetBonusPoints(timeSinceLastServed), 0.f, maxBarVal);
    if (currentPtsValue < maxBarVal) return false;
    isDecayEnabled = false;
    return true;
}

void ComboTierState::Decay(float seconds) {
    // A full tier has the flag cleared and so keeps its points until it is drained.
    if (isDecayEnabled) currentPtsValue = std::clamp(currentPtsValue - tier.tierDecayRate * seconds, 0.f, maxBarVal);
}

namespace {

// Gives an empty reference when there is no manager, so callers check the result.
Ref<ChefController> Chef() {
    auto manager = GameManager::instance;
    return manager ? manager->chefController : Ref<ChefController>();
}

} // namespace

void ComboBarHandler::Start() {
    LoadTiers();
}

void ComboBarHandler::LoadTiers() {
    // The remote combo-bar record's tiers and fill rate, when the game holds one with the three tiers; else the
    // kitchen's own.
    auto provider = DataProvider::instance;
    auto remote = provider ? provider->remoteDataHandler : nullptr;
    if (remote && remote->GetRemoteData() && remote->GetRemoteData()->comboBarData) {
        auto record = remote->GetComboBarData();
        if (record.comboTierListDefault.Count() >= 3) {
            comboTierListDefault = record.comboTierListDefault;
            baseFillRate = record.baseFillRate;
        }
    }
    // The states are built anew, so points, phases and unlocks made earlier are lost with a
    // reload.
    comboTierList.clear();
    for (const auto& tier : comboTierListDefault) {
        ComboTierState state;
        state.tier = tier;
        state.baseFillPts = baseFillRate;
        comboTierList.Add(std::move(state));
    }
    static const TUTORIALID names[] = {TUTORIALID::COMBO_BAR1, TUTORIALID::COMBO_BAR2, TUTORIALID::COMBO_BAR3};
    // The position decides the booster: freeze for tier 0, refill for 1, serve-all for 2. A tier
    // beyond the third gets none, hence the null checks wherever a booster is used.
    for (int i = 0; i < comboTierList.Count() && i < 3; ++i) {
        comboTierList[i].tier.nameData = names[i];
        if (i == 0) comboTierList[i].booster = std::make_shared<PatienceFeeze>();
        if (i == 1) comboTierList[i].booster = std::make_shared<PatienceRefill>();
        if (i == 2) comboTierList[i].booster = std::make_shared<AutoServeCustomers>();
    }
}

ComboTierState* ComboBarHandler::Current() {
    return currentTierIndex >= 0 && currentTierIndex < comboTierList.Count() ? &comboTierList[currentTierIndex]
                                                                             : nullptr;
}

void ComboBarHandler::ResetComboBar() {
    // Lets a reset work before `Start` has filled the list. Tiers already loaded keep their lock
    // state.
    if (comboTierList.Count() == 0) LoadTiers();
    currentTierIndex = activeTierIndex = depletingIndex = -1;
    isDepleting = false;
    firedSinceLastFill = false;
    depletionSpeed = 500;
    timeSinceLastServed = 0;
    for (auto& t : comboTierList) {
        t.currentPhase.reset();
        t.currentPtsValue = 0;
        t.isDecayEnabled = true;
        t.isPaused = false;
        t.running = false;
    }
    StopAllRoutines();
}

void ComboBarHandler::SetUICallbacks() {
    for (int i = 0; i < comboTierList.Count() && i < 3; ++i)
        SetComboTierCallbacks(i);
}

void ComboBarHandler::SetComboTierCallbacks(int tier) {
    auto& t = comboTierList[tier];
    t.tier.indexInList = tier;
    auto provider = DataProvider::instance;
    int level = provider ? provider->levelNumber() : 0;
    // Outside the first cuisine every tier is unlocked, without an announcement.
    if (provider && (provider->worldNumber() > 0 || provider->cuisineNumber() > 0)) {
        t.tier.isLocked = false;
        return;
    }
    // For a tier unlocked at level 5, level 4 changes nothing, level 5 unlocks and announces it,
    // and level 7 unlocks it silently. The lock check below keeps a repeated call from announcing
    // twice.
    if (level < t.tier.UnlockedAtLevel) return;
    if (t.tier.isLocked) {
        t.tier.isLocked = false;
        if (level == t.tier.UnlockedAtLevel) {
            comboUnlockedCallback(tier);
            if (auto link = UILink::instance) link->OnComboBarUnlocked(tier);
            if (tier == 0) AnalyticsMediator::OV_Ability_1_Unlocked();
            if (tier == 1) AnalyticsMediator::OV_Ability_2_Unlocked();
            if (tier == 2) AnalyticsMediator::OV_Ability_3_Unlocked();
        }
    }
}

void ComboBarHandler::InitialTier() {
    currentTierIndex = 0;
    if (auto* t = Current()) {
        t->running = true;
        t->isDecayEnabled = true;
    }
}

void ComboBarHandler::OnCustomerServed() {
    OnCustomerServed(timeSinceLastServed);
    // Reset after the serve has been judged, since the bonus depends on the gap since the previous
    // one.
    timeSinceLastServed = 0;
}

void ComboBarHandler::OnCustomerServed(float timeSince) {
    if (comboTierList.Count() == 0) return;
    if (!Current()) InitialTier();
    auto* t = Current();
    if (!t || t->tier.isLocked) return;
    orderServedCallback();
    if (t->Served(timeSince, false)) {
        // Reported before the next call, which may move `currentTierIndex` on to another tier.
        onTierUpdated(currentTierIndex, t->maxBarVal);
        OnTierThresholdReached();
    }
    // Asks for the current tier again instead of using `t`: after a fill, the effect is that of
    // the tier now being filled.
    onCustomerServedPhase(Current() ? Current()->GetPhaseVFX() : 0);
}

void ComboBarHandler::OnTierThresholdReached() {
    if (!Current()) InitialTier();
    // The booster armed before is disarmed first, so a higher tier replaces the lower one's
    // booster and does not add to it.
    if (activeTierIndex >= 0 && comboTierList[activeTierIndex].booster)
        comboTierList[activeTierIndex].booster->DisarmBooster();
    activeTierIndex = currentTierIndex;
    // Each fill allows one trigger; `OnPowerUpTriggered` sets the flag again.
    firedSinceLastFill = false;
    if (auto& booster = comboTierList[activeTierIndex].booster) booster->ArmBooster();
    if (auto manager = GameManager::instance;
        manager && manager->levelDataHandler && manager->levelDataHandler->GetGameTimeCount() > 3)
        FireKitchenGameEvent([&] { GameEventsHelper::FireEventFillCombobar(activeTierIndex); });
    if (auto& booster = comboTierList[activeTierIndex].booster) {
        auto chef = Chef();
        switch (booster->GetPowerUpType()) {
        case BOOSTER::AUTOSERVECUSTOMERS:
            if (chef) chef->ServeAllAudio();
            AnalyticsMediator::FireComboBarReachedEvent(3);
            break;
        case BOOSTER::REFILLPATIENCE:
            if (chef) chef->RestoreBoosterAudio();
            AnalyticsMediator::FireComboBarReachedEvent(2);
            break;
        case BOOSTER::PAUSEPATIENCE:
            if (chef) chef->FreezeBoosterAudio();
            AnalyticsMediator::FireComboBarReachedEvent(1);
            break;
        default: break;
        }
    }
    int next = currentTierIndex + 1;
    // With three unlocked tiers, filling 0 moves on to 1, 1 to 2, and filling 2 stops the run.
    // When the next tier is locked neither branch applies: the full tier stays current and keeps
    // its points, as its decay is already off.
    if (next < comboTierList.Count() && !comboTierList[next].tier.isLocked) {
        Current()->running = false;
        Current()->ResetPhase();
        currentTierIndex = next;
        Current()->running = true;
        Current()->isDecayEnabled = true;
    } else if (next >= comboTierList.Count()) {
        Current()->running = false;
        Current()->ResetPhase();
    }
    // The index is read after the move, so filling tier 0 reports 1 when tier 1 is open.
    onThresholdReachCallback(currentTierIndex, *Current());
}

void ComboBarHandler::OnPowerUpTriggered() {
    auto manager = GameManager::instance;
    if (!manager || !manager->isGameStart || activeTierIndex < 0) return;
    auto& booster = comboTierList[activeTierIndex].booster;
    if (!booster) return;
    List<Ref<CustomerControl>> seats;
    if (auto registry = FindObjectOfType<CustomerHandler>()) seats = registry->customersList;
    // Kept apart from the check of the seats, so the refusal below can tell a booster that is not
    // ready from one that lacks customers.
    bool armed = booster->CanTrigger() && !firedSinceLastFill;
    if (armed && booster->isTriggerValid(seats)) {
        if (!isDepleting) {
            isDepleting = true;
            // Draining starts at the third tier, or at the last of a shorter list, whichever tier
            // was armed. Empty tiers on the way take one frame each.
            StartDepleting(std::min(2, comboTierList.Count() - 1));
        }
        booster->TriggerPowerUp(seats);
        firedSinceLastFill = true;
        FireKitchenGameEvent([&] { GameEventsHelper::FireEventUseCombobar(activeTierIndex); });
        comboBarTriggerredCallback();
        return;
    }
    auto chef = Chef();
    if (chef && chef->object().ActiveInHierarchy() && chef->IsEnabled() &&
        !comboTierList[activeTierIndex].tier.isLocked)
        chef->ChefTooltipOnTiggerFailed(armed ? "Wait for Customers Chef!" : "Ability is not ready yet!");
}

// Fires the booster directly: it does not ask whether it is armed or valid, and the bar is not
// drained.
void ComboBarHandler::TriggerPowerUpNew(int index) {
    if (index < 0 || index >= comboTierList.Count() || !comboTierList[index].booster) return;
    List<Ref<CustomerControl>> seats;
    if (auto registry = FindObjectOfType<CustomerHandler>()) seats = registry->customersList;
    comboTierList[index].booster->TriggerPowerUp(seats);
}

void ComboBarHandler::CompletelyFillComboBar(int indexInList) {
    for (int i = 0; i <= indexInList && i < comboTierList.Count(); ++i) {
        if (!Current()) InitialTier();
        if (comboTierList[i].Served(timeSinceLastServed, true)) {
            // Each fill moves `currentTierIndex` on, so with unlocked tiers an index of 2 passes
            // the threshold three times and leaves the last booster armed. A tier that is full
            // already answers false and is skipped, and one that is not current fills without
            // arming anything.
            if (currentTierIndex == i) OnTierThresholdReached();
        }
    }
}

void ComboBarHandler::StartDepleting(int index) {
    // No tier runs while the bar drains. `Step` calls this again with the next lower index, and
    // -1, after tier 0, ends the draining and makes the first tier current.
    for (auto& t : comboTierList)
        t.running = false;
    if (index >= 0) {
        depletingIndex = index;
        return;
    }
    depletingIndex = -1;
    currentTierIndex = 0;
    if (auto* t = Current()) {
        t->running = true;
        t->isDecayEnabled = true;
    }
    isDepleting = false;
}

// Holds back only the decay of the running tier: serves, the serve timer and draining go on.
void ComboBarHandler::Pause() {
    for (auto& t : comboTierList)
        t.isPaused = true;
}

void ComboBarHandler::Resume() {
    for (auto& t : comboTierList)
        t.isPaused = false;
}

BOOSTER ComboBarHandler::GetActiveType() const {
    if (activeTierIndex < 0 || !comboTierList[activeTierIndex].booster) return BOOSTER::NA;
    return comboTierList[activeTierIndex].booster->GetPowerUpType();
}

std::shared_ptr<BaseBooster> ComboBarHandler::GetActivePowerUp() const {
    if (activeTierIndex < 0 || activeTierIndex >= comboTierList.Count()) return nullptr;
    return comboTierList[activeTierIndex].booster;
}

List<bool> ComboBarHandler::GetLockedStatuses() const {
    List<bool> out;
    for (const auto& t : comboTierList)
        out.Add(t.tier.isLocked);
    return out;
}

List<int> ComboBarHandler::GetComboTierUnlockLevels() const {
    List<int> out;
    for (const auto& t : comboTierList)
        out.Add(t.tier.UnlockedAtLevel);
    return out;
}

void ComboBarHandler::Update() {
    Step(Time::DeltaTime());
}

void ComboBarHandler::Step(float seconds) {
    // The timer stops at the default range, where a serve in phase 0 counts as late. With a range
    // of 4, 3.9 plus 0.2 gives 4.
    if (auto* t = Current(); t && timeSinceLastServed < t->tier.defaultTime.timeRange)
        timeSinceLastServed = std::min(timeSinceLastServed + seconds, t->tier.defaultTime.timeRange);
    if (isDepleting && depletingIndex >= 0) {
        // A fixed amount each frame, whatever the frame time.
        auto& t = comboTierList[depletingIndex];
        // With a fixed step of 0.02 and a speed of 500, a tier loses 10 points per frame.
        t.currentPtsValue = std::clamp(t.currentPtsValue - Time::FixedDeltaTime() * depletionSpeed, 0.f, t.maxBarVal);
        onTierUpdated(depletingIndex, t.currentPtsValue);
        if (t.currentPtsValue <= 0) {
            // Opens the emptied tier for points again; without this `Served` would refuse it in
            // the next round.
            t.isDecayEnabled = true;
            StartDepleting(depletingIndex - 1);
        }
        return;
    }
    auto* t = Current();
    if (!t || !t->running || t->isPaused) return;
    // The listener gets the value before this frame's decay, so a tier filled by a serve is first
    // shown with all its points.
    onTierUpdated(currentTierIndex, t->currentPtsValue);
    t->Decay(seconds);
}
