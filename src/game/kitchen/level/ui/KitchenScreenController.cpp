#include "game/kitchen/level/ui/KitchenScreenController.h"

#include "base/Maths.h"
#include "base/Text.h"
#include "engine/core/Time.h"
#include "engine/draw/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/persistence/DataProvider.h"
#include "game/kitchen/level/BaseBooster.h"
#include "game/kitchen/level/DataReferenceProvider.h"
#include "game/kitchen/level/GameManager.h"
#include "game/kitchen/level/LevelDataHandler.h"
#include "game/kitchen/level/PowerupData.h"
#include "game/kitchen/level/PowerupInventory.h"
#include "game/kitchen/level/ui/PowerupUIController.h"
#include "game/ui/framework/links/GameLink.h"

REGISTER(KitchenScreenController)

namespace {

GameManager* Manager() {
    return GameManager::instance.TryGet();
}

LevelDataHandler* Rules() {
    auto manager = Manager();
    return manager ? manager->levelDataHandler.TryGet() : nullptr;
}

bool IsPositive(GOALTYPE kind) {
    switch (kind) {
    case GOALTYPE::ANGRYCUSTOMERS:
    case GOALTYPE::ANGRYTHREASHOLD:
    case GOALTYPE::CUSTOMERSEXITED:
    case GOALTYPE::TRASH:
    case GOALTYPE::BURNEDITEMS: return false;
    default: return true;
    }
}

void Show(const Ref<Object>& object, bool on) {
    if (object) object->SetActive(on);
}

} // namespace

std::string KitchenScreenController::TimerText(int seconds) {
    return ToText(seconds / 60) + ":" + Format("{0:D2}", seconds % 60);
}

void KitchenScreenController::OnEnable() {
    IncrementRunTimeHappyCustomerCountKitchenHUD();
    auto manager = Manager();
    if (manager) manager->isGameRunning = true;
    PauseButtonActivated(true);
    SetPowerUpPanels(false);
    if (!InitPowerUpPanel(true)) SetPowerUpPanels(true);
    ListenToLevelRules();
    if (auto provider = DataProvider::instance.TryGet())
        if (currentCuisineLevelInfo) currentCuisineLevelInfo->SetText(provider->GetCurrentLevelID());
    if (manager && !manager->isGameStart) {
        InitKitchenUI();
        if (auto link = GameLink::instance) link->InGameMusic();
    }
    // TODO(screens): the device back button opens the pause screen.
}

void KitchenScreenController::OnDisable() {
    if (auto manager = Manager()) manager->isGameRunning = false;
}

void KitchenScreenController::ListenToLevelRules() {
    auto rules = Rules();
    if (!rules) return;
    rules->LevelEndAutoCoinCollectDelay = LevelEndAutoCoinCollectDelay;
    rules->LevelEndResultDisplayDelay = LevelEndResultDisplayDelay;
    rules->SubgoalFailPanelStartDelay = SubgoalFailPanelStartDelay;
    rules->SubgoalFailPanelEndDelay = SubgoalFailPanelEndDelay;
    rules->timerCallback.Remove(this, &KitchenScreenController::UpdateTimer);
    rules->timerCallback.Add(this, &KitchenScreenController::UpdateTimer);
    rules->goalUpdate.Remove(this, &KitchenScreenController::UpdateGoal);
    rules->goalUpdate.Add(this, &KitchenScreenController::UpdateGoal);
    rules->subgoalUpdate.Remove(this, &KitchenScreenController::UpdateSubGoal);
    rules->subgoalUpdate.Add(this, &KitchenScreenController::UpdateSubGoal);
    rules->tertiarygoalUpdate.Remove(this, &KitchenScreenController::UpdateTertiaryGoal);
    rules->tertiarygoalUpdate.Add(this, &KitchenScreenController::UpdateTertiaryGoal);
}

void KitchenScreenController::InitKitchenUI() {
    currentGoal = targetGoal = currentTime = 0;
    InitFillData();
    auto manager = Manager();
    auto rules = Rules();
    if (manager && rules) {
        if (!rules->isLoadingGraceLevel)
            manager->OnStartGameTriggered();
        else if (!rules->isResetLoadingLevel) {
            manager->SetGameForGraceLevel();
            manager->FireGameResumedDelegate();
        }
    }
    ResetInGameBoosterStates();
}

void KitchenScreenController::InitFillData() {
    auto rules = Rules();
    if (!rules) return;
    auto row = rules->GetLoadedLevel();
    UpdateRaminingCustomer(static_cast<int>(row->customerCount));
    UpdateTimer(static_cast<int>(row->levelTime), 1);
    _levelGoalsData = rules->GetLevelGoals();
    targetGoal = _levelGoalsData.goalCount;
    ShowSubPanel(_levelGoalsData.subGoalType, _levelGoalsData.subGoalCount, SubGoalObject, subGoalText, subgoalImage,
                 subgoalStatus);
    ShowSubPanel(_levelGoalsData.tertiaryGoalType, _levelGoalsData.tertiaryGoalCount, TertiaryGoalObject,
                 tertiaryGoalText, tertiarygoalImage, tertiarygoalStatus);
    UpdateGoal(0);
}

void KitchenScreenController::ShowSubPanel(GOALTYPE kind, int count, const Ref<Object>& panel, const Ref<Label>& text,
                                           const Ref<Image>& icon, const Ref<Object>& status) {
    bool shown = kind != GOALTYPE::NA;
    Show(panel, shown);
    if (!shown) return;
    // TODO(sprites): the goal sprite of the kind from the sprite directory.
    Show(status, false);
    if (text) text->SetText(ToText(count));
    ShowSubValue(kind, 0, count, text, status);
}

void KitchenScreenController::UpdateTimer(int seconds, float fill) {
    if (timerText) timerText->SetText(TimerText(seconds));
    currentTime = seconds;
    if (TimerDial) TimerDial->fillAmount = fill;
    if (seconds < 1) PauseButtonActivated(false);
}

void KitchenScreenController::UpdateRaminingCustomer(int n) {
    auto rules = Rules();
    bool endless =
        rules && rules->currentLoadedLevel && rules->currentLoadedLevel->levelMode == LevelMode::INFINITECUSTOMERS;
    Show(infiniteCustomerImage, endless);
    if (customerText) customerText->SetText(endless ? std::string() : ToText(n));
}

void KitchenScreenController::UpdateGoal(int value) {
    currentGoal = value;
    if (currentGoalText) currentGoalText->SetText(ToText(value) + "/" + ToText(targetGoal));
    float fraction = targetGoal > 0 ? Clamp(static_cast<float>(value) / static_cast<float>(targetGoal), 0.0f, 1.0f) : 0;
    if (goalFillBar) goalFillBar->fillAmount = fraction;
}

void KitchenScreenController::ShowSubValue(GOALTYPE kind, int value, int target, const Ref<Label>& text,
                                           const Ref<Object>& status) {
    int remaining = target - value;
    if (remaining >= 1) {
        Show(status, false);
        if (text) {
            text->object().SetActive(true);
            text->SetText(target >= 2 ? ToText(value) + "/" + ToText(target) : ToText(remaining));
        }
        return;
    }
    if (text) text->object().SetActive(false);
    if (IsPositive(kind)) Show(status, true);
}

void KitchenScreenController::UpdateSubGoal(int value) {
    ShowSubValue(_levelGoalsData.subGoalType, value, _levelGoalsData.subGoalCount, subGoalText, subgoalStatus);
}

void KitchenScreenController::UpdateTertiaryGoal(int value) {
    ShowSubValue(_levelGoalsData.tertiaryGoalType, value, _levelGoalsData.tertiaryGoalCount, tertiaryGoalText,
                 tertiarygoalStatus);
}

void KitchenScreenController::IncrementRunTimeHappyCustomerCountKitchenHUD() {
    auto rules = Rules();
    if (rules && HappyCustomerCount) HappyCustomerCount->SetText(ToText(rules->GetLevelRuntimeHappyCustomerCount()));
}

void KitchenScreenController::EffectOnTrashItem(float value) {
    // TODO(screens): the trash fly effect above the bin with the truncated value.
}

void KitchenScreenController::PauseButtonActivated(bool on) {
    Show(pauseBtn, on);
    if (auto manager = Manager()) manager->CanPauseGame = on;
}

void KitchenScreenController::Pause() {
    // TODO(tutorials): nothing more while an in-level tutorial runs.
    auto manager = Manager();
    if (manager && !manager->CanPauseGame) return;
    if (manager) manager->isGameRunning = false;
    Time::SetTimeScale(Time::TimeScale() != 0 ? 0.0f : 1.0f);
    // TODO(screens): switch to the pause screen through the screen flow, with the kitchen as the back target.
    Show(pauseScreen, true);
}

List<Ref<UI::PowerupUIController>>& KitchenScreenController::ActiveLayout() {
    return horizontalLayout ? topPowerUps : rightPowerUps;
}

void KitchenScreenController::SetPowerUpPanels(bool disable) {
    float aspect = Screen::Height() > 0 ? Screen::Width() / Screen::Height() : 16.0f / 9.0f;
    // TODO(live-events): the horizontal layout inside a live event too.
    horizontalLayout = aspect < 1.7f;
    Show(topPowerUpPanelObj, horizontalLayout && !disable);
    Show(rightPowerUpPanelObj, !horizontalLayout && !disable);
    for (auto& button : ActiveLayout())
        if (button && button->boosterUiHandler) button->boosterUiHandler->canTrigger = true;
}

bool KitchenScreenController::InitPowerUpPanel(bool resetFtue) {
    auto manager = Manager();
    if (!manager || !manager->referenceProvider || !manager->referenceProvider->powerupData) return false;
    const auto& catalog = *manager->referenceProvider->powerupData;
    // TODO(facade): the remote booster list (DataProvider.GetInGamePowerUpClassData) dressed with these icons.
    auto provider = DataProvider::instance.TryGet();
    int progress = provider ? provider->levelNumber() : 0;
    bool anyUnlocked = false;
    auto& layout = ActiveLayout();
    for (int k = 0; k < layout.Count() && k < catalog.inGamepowerUps.Count(); ++k) {
        if (!layout[k]) continue;
        const auto& entry = catalog.inGamepowerUps[k];
        bool unlocked = progress + 1 >= entry.unlockAtLevel;
        anyUnlocked = anyUnlocked || unlocked;
        layout[k]->InitInGamePowerUp(
            k, entry, entry.unlockAtLevel, PowerupInventory::Owned(entry.ingamePowerUpType),
            Delegate<int>(this, &KitchenScreenController::PowerupCallbackUseList),
            Delegate<Ref<UI::PowerupUIController>>(this, &KitchenScreenController::OnPowerUpPurchaseCompletedList),
            unlocked);
    }
    return anyUnlocked;
}

void KitchenScreenController::PowerupCallbackUseList(int slot) {
    auto& layout = ActiveLayout();
    if (slot < 0 || slot >= layout.Count() || !layout[slot]) return;
    auto& button = *layout[slot];
    bool accepted = !button.boosterUiHandler || button.boosterUiHandler->canTrigger;
    if (accepted) {
        // TODO(tutorials): a use that the UI tutorial made free costs nothing and completes its step.
        int left = PowerupInventory::SpendBooster(button.powerup.ingamePowerUpType, false);
        // TODO(kitchen-customers): fire the booster of combo tier `slot` (ComboBarHandler.TriggerPowerUpNew), which
        // holds the button's handler while its effect plays.
        button.UpdateCount(left);
        InGamePowerUpValueChanged(button.powerup);
    }
    // TODO(kitchen-customers): after a serve-all, CustomerHandler.ResumePatienceAllCustomers.
}

void KitchenScreenController::OnPowerUpPurchaseCompletedList(Ref<UI::PowerupUIController> button) {
    if (!button) return;
    PowerupInventory::Add(button->powerup.ingamePowerUpType, button->powerup.afterPurchasepowerupCount);
    if (auto provider = DataProvider::instance.TryGet()) provider->SaveGame(GameDataEnum::ECONOMY_DATA);
    button->UpdateCount(PowerupInventory::Owned(button->powerup.ingamePowerUpType));
    InGamePowerUpValueChanged(button->powerup);
}

void KitchenScreenController::ResetInGameBoosterStates() {
    auto& layout = ActiveLayout();
    for (int k = 0; k < layout.Count(); ++k) {
        if (!layout[k] || !layout[k]->boosterUiHandler) continue;
        Shared<BaseBooster> booster;
        if (k == 0) booster = Shared<BaseBooster>(MakeShared<PatienceFeeze>());
        if (k == 1) booster = Shared<BaseBooster>(MakeShared<PatienceRefill>());
        if (k == 2) booster = Shared<BaseBooster>(MakeShared<AutoServeCustomers>());
        layout[k]->boosterUiHandler->ResetTriggerUIWait(booster);
    }
}

void KitchenScreenController::HoldBoosterButton(int slot, float seconds) {
    auto& layout = ActiveLayout();
    if (slot < 0 || slot >= layout.Count() || !layout[slot] || !layout[slot]->boosterUiHandler) return;
    auto& handler = *layout[slot]->boosterUiHandler;
    handler.TriggerUIWait(handler.selectedBooster, seconds);
}
