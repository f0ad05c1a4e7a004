#include "game/tutorials/controller/TutorialController.h"

#include "base/Text.h"
#include "engine/ui/Label.h"
#include "game/analytics/AnalyticsMediator.h"
#include "game/core/foundation/diagnostics/DevSettings.h"
#include "game/events/EventManager.h"
#include "game/kitchen/customers/CustomerControl.h"
#include "game/kitchen/level/GameManager.h"
#include "game/kitchen/level/LevelData.h"
#include "game/tutorials/scripted/TutorialBooster.h"
#include "game/tutorials/scripted/TutorialCoinsCollect.h"
#include "game/tutorials/scripted/TutorialFoodItem.h"
#include "game/tutorials/scripted/TutorialFoodItemUnlocked.h"
#include "game/tutorials/scripted/TutorialNewCustomerType.h"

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
    newCustomerTypeTutorial = self.GetComponent<TutorialNewCustomerType>();
    foodItemUnlocked = self.GetComponent<TutorialFoodItemUnlocked>();
    tutorialBooster = self.GetComponent<TutorialBooster>();
    // TODO(hints): the burn tutorial, the dynamic hints and the ongoing-foods tracker, each found by its type.
}

void TutorialController::OnLevelStart() {
    totalTutorialCustomers = _currentLevelData ? _currentLevelData->GetTotalTutorialCustomers() : 0;
    if (_levelNumText) _levelNumText->SetText("Level : " + ToText(_currentLevelNum + 1));
    for (auto& seat : customerControls)
        if (seat)
            seat->RegisterCoinsShownCallback(Delegate<Ref<CustomerControl>>(this, &TutorialController::OnCoinShown));
    if (totalTutorialCustomers >= 1) EnableFoodTutorial();
    // TODO(tutorials): the combo bar and storage tray tutorials.
    // TODO(hints): burn tutorial after the combo bar tutorial, dynamic booster hint after the storage tray tutorial.
    if (newCustomerTypeTutorial && Setting(&DevSettingsData::showNewCustomerTutorial)) newCustomerTypeTutorial->Init();
    if (tutorialBooster && Setting(&DevSettingsData::showInGameBoosterTutorial)) tutorialBooster->Init();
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
    if (foodItemUnlocked) foodItemUnlocked->Init();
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
