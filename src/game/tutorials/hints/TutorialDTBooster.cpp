/*
 * Lights one booster button at a time during a level, chosen by remote conditions on customers,
 * patience, pending orders and time left. Init gathers the buttons and subscribes to level events
 * if the hint is switched on and offered for this level. From then on the level clock drives the
 * checks: TimeLeftInLevel stores the time and runs CheckCondition, which moves the animation when
 * a different booster becomes due. A scripted tutorial or the level's result unsubscribes and
 * stops the animations; when the tutorial ends, Init runs again.
 */
#include "game/tutorials/hints/TutorialDTBooster.h"

#include "game/analytics/QelTechEvents.h"
#include "game/core/foundation/diagnostics/DevSettings.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/persistence/DataProvider.h"
#include "game/kitchen/customers/CustomerControl.h"
#include "game/kitchen/customers/CustomerHandler.h"
#include "game/kitchen/customers/PatienceHandler.h"
#include "game/kitchen/level/BaseBooster.h"
#include "game/kitchen/level/GameManager.h"
#include "game/kitchen/level/LevelDataHandler.h"
#include "game/kitchen/level/ui/KitchenScreenController.h"
#include "game/kitchen/level/ui/PowerupUIController.h"
#include "game/tutorials/controller/TutorialController.h"
#include "game/tutorials/hints/DynamicHintRule.h"
#include "game/ui/framework/screenflow/VxScreenFlow.h"

REGISTER(TutorialDTBooster)

namespace {

using GameRemoteData::ConditionType;

// Null when there is no remote data; callers then treat the hint as unavailable.
const GameRemoteData::DynamicBoosterTutData* BoosterData() {
    auto data = DynamicHintRule::Data();
    return data ? &data->dynamicBoosterTuts : nullptr;
}

// Both ends count: a range of 2 to 4 accepts 2, 3.5 and 4 but not 4.5.
bool Within(float value, const GameRemoteData::RangeCondition& range) {
    return range.minValue <= value && value <= range.maxValue;
}

} // namespace

void TutorialDTBooster::Start() {
    if (auto controller = TutorialController::instance)
        controller->OnTutorialStateChanged.Add(this, &TutorialDTBooster::InGameFTUEStatus);
}

// Runs again when a scripted tutorial ends, so the tutorial flag and the button list are read
// afresh before the checks. Without a kitchen screen the list is empty and no booster can become
// due.
void TutorialDTBooster::Init() {
    auto controller = TutorialController::instance;
    isInGameFTUE_Running = controller && controller->isTutorialOn;
    ingamePowerupList = {};
    if (auto screen = FindObjectOfType<KitchenScreenController>()) ingamePowerupList = screen->inGamePowerups();
    if (!DynamicHintRule::Switched(&DevSettingsData::showDTBooster) || !IsDTBoosterAvailable() || isInGameFTUE_Running)
        return;
    RegisterCallbacks();
}

// Repeated states are dropped. When a tutorial ends, Init reads isTutorialOn from the controller
// again, so the controller must have cleared that flag before raising this event; otherwise the
// hint stays unsubscribed.
void TutorialDTBooster::InGameFTUEStatus(bool isTutorialOn) {
    if (isTutorialOn == isInGameFTUE_Running) return;
    if (isTutorialOn) {
        isInGameFTUE_Running = true;
        UnRegisterCallbacks();
        CancelAllPopAnimation();
    } else {
        Init();
    }
}

// Needs an entry for the current cuisine that is switched on and whose start and end levels take
// in the current one. Nothing is cached here, and TimeLeftInLevel asks again on every call.
bool TutorialDTBooster::IsDTBoosterAvailable() const {
    auto data = BoosterData();
    auto provider = DataProvider::instance;
    if (!data || !provider) return false;
    auto entry = DynamicHintRule::ForCuisine(data->dtBoosterCuisineConfig, DynamicHintRule::CurrentCuisineId());
    return entry && entry->isOn &&
           provider->CheckIfCurrentLevelIDExistsInRange(entry->dynamicTutorialStartLevel,
                                                        entry->dynamicTutorialEndLevel);
}

// The subscribed flag keeps a second Init from adding the listeners twice. Each registration needs
// its counterpart in UnRegisterCallbacks, with the same method and delegate type.
void TutorialDTBooster::RegisterCallbacks() {
    auto game = GameManager::instance;
    if (!game || subscribed) return;
    subscribed = true;
    game->RegisterGamePausedCallback(Delegate<>(this, &TutorialDTBooster::OnGamePausedCallback));
    game->RegisterGameResumedCallback(Delegate<>(this, &TutorialDTBooster::OnGameResumedCallback));
    if (auto rules = game->levelDataHandler) {
        rules->RegisterLevelResultCallback(Delegate<bool>(this, &TutorialDTBooster::FinalLevelResult));
        rules->RegisterTimeLeftForLevel(Delegate<int>(this, &TutorialDTBooster::TimeLeftInLevel));
    }
    if (auto customers = game->customerHandler)
        customers->RegisterCustomerOrderGivenCallback(
            CustomerHandler::SeatListener(this, &TutorialDTBooster::OnOrderGiven));
}

void TutorialDTBooster::UnRegisterCallbacks() {
    auto game = GameManager::instance;
    if (!game || !subscribed) return;
    subscribed = false;
    game->UnRegisterGamePausedCallback(Delegate<>(this, &TutorialDTBooster::OnGamePausedCallback));
    game->UnRegisterGameResumedCallback(Delegate<>(this, &TutorialDTBooster::OnGameResumedCallback));
    if (auto rules = game->levelDataHandler) {
        rules->UnRegisterLevelResultCallback(Delegate<bool>(this, &TutorialDTBooster::FinalLevelResult));
        rules->UnRegisterTimeLeftForLevel(Delegate<int>(this, &TutorialDTBooster::TimeLeftInLevel));
    }
    if (auto customers = game->customerHandler)
        customers->UnRegisterCustomerOrderGivenCallback(
            CustomerHandler::SeatListener(this, &TutorialDTBooster::OnOrderGiven));
}

// A win and a loss are treated alike. Unsubscribing ends the clock calls, so no later tick lights
// a button again.
void TutorialDTBooster::FinalLevelResult(bool) {
    UnRegisterCallbacks();
    CancelAllPopAnimation();
}

void TutorialDTBooster::TimeLeftInLevel(int timeLeft) {
    // Stored before the check, because LevelTime conditions read it.
    levelTimeLeft = static_cast<float>(timeLeft);
    if (IsDTBoosterAvailable() && !isInGameFTUE_Running) CheckCondition();
}

// Keeps the animation on the first booster in list order that is due. With buttons A, B and C, of
// which B and C are due, B is lit; once B's conditions fail, the next call cancels it and lights
// C.
void TutorialDTBooster::CheckCondition() {
    // One button whose handler has canTrigger false silences the hint for the whole list. Buttons
    // without a handler don't block.
    for (const auto& button : ingamePowerupList) {
        if (button && button->boosterUiHandler && !button->boosterUiHandler->canTrigger) {
            CancelAllPopAnimation();
            return;
        }
    }
    List<PowerupDtStatus> statuses;
    for (const auto& button : ingamePowerupList) {
        if (!button) continue;
        auto type = button->powerup.ingamePowerUpType;
        statuses.Add({type, CheckPoweupDtCondition(type)});
    }
    // Points into statuses, so that list must not change from here on.
    const PowerupDtStatus* due = nullptr;
    for (const auto& status : statuses)
        if (status.isActive) {
            due = &status;
            break;
        }
    if (!due) {
        CancelAllPopAnimation();
        return;
    }
    // The same booster is still due: its animation goes on instead of being restarted at every
    // tick.
    if (due->powerupType == currentActivePowerupDt) return;
    // Cancelling resets currentActivePowerupDt to NA, so the new type is recorded only after it.
    CancelAllPopAnimation();
    ActivatePowerup(ButtonOf(due->powerupType), true);
    currentActivePowerupDt = due->powerupType;
}

Ref<UI::PowerupUIController> TutorialDTBooster::ButtonOf(BOOSTER type) const {
    for (const auto& button : ingamePowerupList)
        if (button && button->powerup.ingamePowerUpType == type) return button;
    return {};
}

// Both unlock checks must pass, then one enabled condition for the type is enough. Conditions are
// alternatives, while the entries inside one must all hold: if the first asks for X and Y and the
// second for Z, Z alone makes the booster due.
bool TutorialDTBooster::CheckPoweupDtCondition(BOOSTER type) const {
    auto button = ButtonOf(type);
    auto provider = DataProvider::instance;
    auto data = BoosterData();
    if (!button || !provider || !data) return false;
    if (!provider->CheckUnlockWithLevelID(button->powerup.unlockLevelId) ||
        !button->CheckPowerupFtueUnlock(button->powerup.unlockAtLevel))
        return false;
    auto game = GameManager::instance;
    auto counted =
        game && game->customerHandler ? game->customerHandler->GetAllAffectedCustomers() : List<Ref<CustomerControl>>{};
    // With no affected customers nothing is due, not even by a condition on the time left.
    if (counted.empty()) return false;
    for (const auto& condition : data->dtBoosterConditions) {
        if (condition.boosterType != type || !condition.conditionEnable) continue;
        // A condition without range entries stays true and so holds at once.
        bool holds = true;
        for (const auto& entry : condition.boosterRangeCondition)
            if (!CheckForConidtionType(entry, counted)) {
                holds = false;
                break;
            }
        if (holds) return true;
    }
    return false;
}

// An entry has two parts: condition bounds the measured value, costumerRange bounds a number of
// customers. That number is everyone counted for Customer and LevelTime, but only the matching
// customers for Patience and orderLeft.
bool TutorialDTBooster::CheckForConidtionType(const GameRemoteData::BoosterConditionParameters& entry,
                                              const List<Ref<CustomerControl>>& counted) const {
    int n = static_cast<int>(counted.size());
    switch (entry.conditionType) {
    case ConditionType::Customer: return entry.condition.CheckRange(n) && entry.costumerRange.CheckRange(n);
    case ConditionType::LevelTime:
        return entry.condition.CheckRange(static_cast<int>(levelTimeLeft)) && entry.costumerRange.CheckRange(n);
    case ConditionType::Patience:
    case ConditionType::orderLeft: {
        // Example for orderLeft with a condition of 1 to 2: customers with 1, 3 and 2 orders
        // pending give m = 2, and costumerRange is asked about 2, not 3.
        int m = 0;
        for (const auto& customer : counted) {
            // A customer without a patience handler counts as patience 0.
            float value = entry.conditionType == ConditionType::Patience
                              ? (customer->patienceHandler ? customer->patienceHandler->currentPatienceValue : 0)
                              : static_cast<float>(customer->GetPendingOrderList().size());
            if (Within(value, entry.condition)) ++m;
        }
        // No match fails outright, even if costumerRange would accept 0.
        return m >= 1 && entry.costumerRange.CheckRange(m);
    }
    default: return entry.costumerRange.CheckRange(n);
    }
}

void TutorialDTBooster::ActivatePowerup(const Ref<UI::PowerupUIController>& button, bool on) {
    if (!button) return;
    QelDebug::Log(debugLogCategory + " -> " + button->powerup.AnalyticsName + " - BoosterDT Activate");
    button->SetPowerupDtAnimation(on);
}

// Forgets the active type as well, so the next booster found due counts as new and is lit, even if
// it is the one just cancelled.
void TutorialDTBooster::CancelAllPopAnimation() {
    currentActivePowerupDt = BOOSTER::NA;
    for (const auto& button : ingamePowerupList)
        if (button) button->SetPowerupDtAnimation(false);
}

void TutorialDTBooster::OnGameResumedCallback() {
    StartRoutine(ShowTutorialHandTemp());
}

Routine TutorialDTBooster::ShowTutorialHandTemp() {
    return DynamicHintRule::RestoreAfterResume("Booster", [this] {
        if (auto button = ButtonOf(currentActivePowerupDt)) ActivatePowerup(button, true);
    });
}
