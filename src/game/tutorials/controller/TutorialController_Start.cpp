#include "game/tutorials/controller/TutorialController.h"

#include "base/Text.h"
#include "engine/ui/Label.h"
#include "game/analytics/AnalyticsMediator.h"
#include "game/core/foundation/diagnostics/DevSettings.h"
#include "game/events/EventManager.h"
#include "game/kitchen/customers/CustomerControl.h"
#include "game/kitchen/level/GameManager.h"
#include "game/kitchen/level/LevelData.h"
#include "game/tutorials/scripted/TutorialCoinsCollect.h"
#include "game/tutorials/scripted/TutorialFoodItem.h"

namespace {

bool Setting(bool DevSettingsData::* flag) {
    auto* settings = DevSettings::instance.TryGet();
    return !settings || settings->data.*flag;
}

} // namespace

void TutorialController::FindTutorialComponents() {
    auto& self = object();
    foodTutorial = self.GetComponent<TutorialFoodItem>();
    coinTutorial = self.GetComponent<TutorialCoinsCollect>();
    // TODO(hints): the burn tutorial, the dynamic hints and the ongoing-foods tracker, each found by its type.
}

void TutorialController::OnLevelStart() {
    totalTutorialCustomers = _currentLevelData ? _currentLevelData->GetTotalTutorialCustomers() : 0;
    if (_levelNumText) _levelNumText->SetText("Level : " + ToText(_currentLevelNum + 1));
    for (auto& seat : customerControls)
        if (seat)
            seat->RegisterCoinsShownCallback(Delegate<Ref<CustomerControl>>(this, &TutorialController::OnCoinShown));
    if (totalTutorialCustomers >= 1) EnableFoodTutorial();
    // TODO(tutorials): combo bar, storage tray, new customer type and booster tutorials.
    // TODO(hints): burn tutorial after the combo bar tutorial, dynamic booster hint after the storage tray tutorial.
    (void)Setting(&DevSettingsData::showNewCustomerTutorial);
    if (EventManager::IsInsideEvent())
        StartRoutine(InitializeFoodItemTutorialWithDelay());
    else
        InitializeFoodItemUnlocked();
    // TODO(hints): the ongoing-foods tracker, then the dynamic food, coin and burn hints.
}

Routine TutorialController::InitializeFoodItemTutorialWithDelay() {
    co_await WaitSeconds(0.3f);
    if (totalTutorialCustomers == 0) InitializeFoodItemUnlocked();
}

void TutorialController::InitializeFoodItemUnlocked() {
    // TODO(tutorials): the food item unlocked tutorial.
}

void TutorialController::EnableFoodTutorial() {
    if (totalTutorialCustomers < 1) return;
    if (foodTutorial) foodTutorial->SetEnabled(true);
    isTutorialOn = true;
    if (auto manager = GameManager::instance) manager->ignoreBackForTutorial = true;
}

void TutorialController::ShowCoinTutorial() {
    if (coinTutorial) coinTutorial->SetEnabled(true);
    AnalyticsMediator::CallByName("FTUE_Coin_Collected_FT");
}

void TutorialController::ShowCustomTutorial(int, std::function<void()>) {
    // TODO(tutorials): start the custom tutorial with that index and end callback.
}

std::string TutorialController::GetCurrentFoodTutorialId() const {
    return foodTutorial ? foodTutorial->_currentTutorialName : std::string();
}
