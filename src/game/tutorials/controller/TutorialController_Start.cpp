/*
 * Finds the tutorial components on the controller's own object and starts them for a level.
 * FindTutorialComponents has to run before OnLevelStart, because the start code reads the cached
 * references and silently skips an empty one. OnLevelStart takes the number of tutorial customers
 * from the level data, and that number decides whether the food guide is switched on. The coin and
 * custom guides are started separately, on request.
 */
#include "game/tutorials/controller/TutorialController.h"

#include "base/Text.h"
#include "engine/ui/Label.h"
#include "game/analytics/AnalyticsMediator.h"
#include "game/core/foundation/diagnostics/DevSettings.h"
#include "game/events/EventManager.h"
#include "game/kitchen/customers/CustomerControl.h"
#include "game/kitchen/level/GameManager.h"
#include "game/kitchen/level/LevelData.h"
#include "game/tutorials/hints/OnGoingFoodsManager.h"
#include "game/tutorials/hints/TutorialBurn.h"
#include "game/tutorials/hints/TutorialDTBooster.h"
#include "game/tutorials/hints/TutorialDTBurn.h"
#include "game/tutorials/hints/TutorialDTCoin.h"
#include "game/tutorials/hints/TutorialDTFood.h"
#include "game/tutorials/scripted/TutorialBooster.h"
#include "game/tutorials/scripted/TutorialCoinsCollect.h"
#include "game/tutorials/scripted/TutorialComboBar.h"
#include "game/tutorials/scripted/TutorialCustom.h"
#include "game/tutorials/scripted/TutorialFoodItem.h"
#include "game/tutorials/scripted/TutorialFoodItemUnlocked.h"
#include "game/tutorials/scripted/TutorialNewCustomerType.h"
#include "game/tutorials/scripted/TutorialStorageTray.h"

namespace {

// Reads one developer switch through a pointer to member. With no DevSettings instance it returns
// true, so the tutorials it gates still run.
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
    comboBarTutorial = self.GetComponent<TutorialComboBar>();
    storageTrayTutorial = self.GetComponent<TutorialStorageTray>();
    customTutorial = self.GetComponent<TutorialCustom>();
    onGoingFoodsManager = self.GetComponent<OnGoingFoodsManager>();
    dtFoodController = self.GetComponent<TutorialDTFood>();
    dtCoinController = self.GetComponent<TutorialDTCoin>();
    dtBurnController = self.GetComponent<TutorialDTBurn>();
    dtBoosterController = self.GetComponent<TutorialDTBooster>();
    burnTutorial = self.GetComponent<TutorialBurn>();
}

void TutorialController::OnLevelStart() {
    // Set before the steps below, since EnableFoodTutorial and the delayed routine both read it.
    // Without level data it is 0, which keeps the food guide off.
    totalTutorialCustomers = _currentLevelData ? _currentLevelData->GetTotalTutorialCustomers() : 0;
    // Levels count from 0, so level 0 shows as "Level : 1".
    if (_levelNumText) _levelNumText->SetText("Level : " + ToText(_currentLevelNum + 1));
    // The seats stay from level to level: the last level's listener goes before this one's comes.
    Delegate<Ref<CustomerControl>> coinsShown(this, &TutorialController::OnCoinShown);
    for (auto& seat : customerControls)
        if (seat) {
            seat->UnRegisterCoinsShown(coinsShown);
            seat->RegisterCoinsShownCallback(coinsShown);
        }
    if (totalTutorialCustomers >= 1) EnableFoodTutorial();
    if (comboBarTutorial) comboBarTutorial->Init();
    if (burnTutorial) burnTutorial->Init();
    if (storageTrayTutorial) storageTrayTutorial->Init();
    if (dtBoosterController) dtBoosterController->Init();
    if (newCustomerTypeTutorial && Setting(&DevSettingsData::showNewCustomerTutorial)) newCustomerTypeTutorial->Init();
    if (tutorialBooster && Setting(&DevSettingsData::showInGameBoosterTutorial)) tutorialBooster->Init();
    // Inside an event the unlock guide waits and then depends on the customer count; outside one
    // it starts at once, whatever the count.
    if (EventManager::IsInsideEvent())
        StartRoutine(InitializeFoodItemTutorialWithDelay());
    else
        InitializeFoodItemUnlocked();
    // The tracker first: the hints take over its list and register after it, so it hears every event first.
    if (onGoingFoodsManager) onGoingFoodsManager->Init();
    if (dtFoodController) dtFoodController->Init();
    if (dtCoinController) dtCoinController->Init();
    if (dtBurnController) dtBurnController->Init();
}

Routine TutorialController::InitializeFoodItemTutorialWithDelay() {
    co_await WaitSeconds(0.3f);
    // The count is read after the wait. With 2 tutorial customers the unlock guide stays off; with
    // 0 it starts.
    if (totalTutorialCustomers == 0) InitializeFoodItemUnlocked();
}

void TutorialController::InitializeFoodItemUnlocked() {
    if (foodItemUnlocked) foodItemUnlocked->Init();
}

void TutorialController::EnableFoodTutorial() {
    // Repeats the test in OnLevelStart, so a call from elsewhere changes nothing on a level
    // without tutorial customers.
    if (totalTutorialCustomers < 1) return;
    if (foodTutorial) foodTutorial->SetEnabled(true);
    // Tutorial mode and the back flag are set even when the food component is absent.
    SetTutorialOn(true);
    if (auto manager = GameManager::instance) manager->ignoreBackForTutorial = true;
}

void TutorialController::ShowCoinTutorial() {
    if (coinTutorial) coinTutorial->SetEnabled(true);
    // Sent even when there is no coin component to enable.
    AnalyticsMediator::CallByName("FTUE_Coin_Collected_FT");
}

void TutorialController::ShowCustomTutorial(int tutIndex, std::function<void()> customTutOverAction) {
    // Without a custom component the callback is dropped uncalled, so a caller must not wait for
    // it.
    if (customTutorial) customTutorial->Init(tutIndex, std::move(customTutOverAction));
}

std::string TutorialController::GetCurrentFoodTutorialId() const {
    return foodTutorial ? foodTutorial->_currentTutorialName : std::string();
}
