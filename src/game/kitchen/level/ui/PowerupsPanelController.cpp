/*
 * Drives the row of pre-level power-up buttons, from filling them out of the catalog to selecting,
 * buying and remembering them. The callbacks that take a button allow several choices at once and
 * work with the manager's PowerUpUseList; those that take a slot keep a single choice in
 * lastPowerupUI. Choices made through the first group also go to RuntimePowerUps, which
 * SetRuntimePowerUps copies to the manager so that the next OnEnable can restore them. UIUpdate
 * tells listeners about each change of choice.
 */
#include "game/kitchen/level/ui/PowerupsPanelController.h"

#include "engine/ui/Image.h"
#include "game/analytics/AnalyticsMediator.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/persistence/DataProvider.h"
#include "game/kitchen/level/GameManager.h"
#include "game/kitchen/level/PowerupInventory.h"
#include "game/kitchen/level/ui/PowerUpInfoPopupController.h"
#include "game/kitchen/level/ui/PowerupUIController.h"
#include "game/kitchen/powerups/PowerupCatalog.h"
#include "game/kitchen/powerups/PowerupShop.h"
#include "game/ui/framework/popups/GlobalPopupController.h"
#include "game/ui/framework/popups/VxPopupFlow.h"
#include "game/ui/framework/presentation/audio/AudioController.h"

#include <algorithm>

REGISTER(PowerupsPanelController)

namespace {

using Button = PowerupsPanelController::Button;

// Compares kinds, not buttons, so a remembered button matches another one that shows the same
// power-up.
bool HasKind(const List<Button>& list, POWERUP kind) {
    return std::any_of(list.begin(), list.end(),
                       [kind](const Button& b) { return b && b->powerup.powerupType == kind; });
}

void AddOnce(List<Button>& list, const Button& button) {
    if (std::find(list.begin(), list.end(), button) == list.end()) list.Add(button);
}

void ClickSound() {
    if (auto audio = AudioController::instance) audio->PlayClickSound();
}

void SaveEconomy() {
    if (auto provider = DataProvider::instance.TryGet()) provider->SaveGame(GameDataEnum::ECONOMY_DATA);
}

} // namespace

// Starts from empty choices, fills the buttons, then restores the remembered choice. The fill must
// come first, because the restore compares the kinds the buttons now hold.
void PowerupsPanelController::OnEnable() {
    auto manager = GameManager::instance.TryGet();
    if (!manager) return;
    manager->PowerUpUseList = {};
    manager->currentPowerUpList = {};
    lastPowerupUI = nullptr;
    levelPowerups = PowerupCatalog::PowerupVis();
    shouldShowAdPowerUpButton = manager->AdPowerUpButtonVis();
    RefreshAllPowerups();
    if (isPowerUpSelectScreen) {
        SetDefaultPowerupsState();
        SetPowerUpUseListFromRuntimeList();
    }
    // Emptied only after both restore steps have read the manager's list; earlier, the remembered
    // choice would be lost.
    RuntimePowerUps = {};
    manager->runtimePowerUpList = {};
}

// A slot beyond the row, or one without a button, is skipped, so the level may show more kinds
// than there are buttons.
void PowerupsPanelController::FillButton(int slot, const PowerupClass& entry) {
    if (slot >= powerups.Count() || !powerups[slot]) return;
    powerups[slot]->Init(
        slot, entry, PowerupInventory::Owned(entry.powerupType),
        UI::PowerupUIController::ButtonCallback(this, &PowerupsPanelController::PowerupCallbackUseList),
        UI::PowerupUIController::ButtonCallback(this, &PowerupsPanelController::PowerupCallbackMinimizeList),
        UI::PowerupUIController::ButtonCallback(this, &PowerupsPanelController::OnPowerUpPurchaseCompletedList),
        [self = Ref(this)] {
            if (self) self->AfterIAPStorePowerupPurchaseCallback();
        },
        nullptr, PowerupCatalog::IsUnlocked(entry));
}

// The position in levelPowerups is the slot number. If the catalog holds a kind twice, the later
// entry fills the slot last and stays.
void PowerupsPanelController::RefreshAllPowerups() {
    auto catalog = PowerupCatalog::PowerUpClassData();
    for (int k = 0; k < levelPowerups.Count(); ++k)
        for (auto& e : catalog)
            if (e.powerupType == levelPowerups[k]) FillButton(k, PowerupCatalog::Dressed(e, levelPowerups[k]));
    // The extra fill needs a spare button and a third kind to dress it with. With 3 kinds and 4
    // buttons, slots 0 to 2 are filled above and slot 3 gets the first NA entry, dressed as
    // levelPowerups[2].
    if (levelPowerups.Count() >= powerups.Count() || levelPowerups.Count() < 3) return;
    for (auto& e : catalog) {
        if (e.powerupType != POWERUP::NA) continue;
        FillButton(3, PowerupCatalog::Dressed(e, levelPowerups[2]));
        break;
    }
}

// A visible minimise button marks a selected slot. These are collected before the refill, which
// runs Init on the buttons again, and get their selected look back afterwards.
void PowerupsPanelController::AfterIAPStorePowerupPurchaseCallback() {
    List<Button> selected;
    for (auto& button : powerups)
        if (button && button->minimizeButton && button->minimizeButton->ActiveSelf()) selected.Add(button);
    RefreshAllPowerups();
    for (auto& button : selected)
        button->SetSelectedStateUI();
}

// Relies on OnEnable having found the manager, as does the next method.
void PowerupsPanelController::SetDefaultPowerupsState() {
    auto manager = GameManager::instance.TryGet();
    for (auto& button : powerups) {
        if (!button) continue;
        POWERUP kind = button->powerup.powerupType;
        // A remembered power-up the player no longer owns is not chosen again: starting the level would spend it.
        if (HasKind(manager->runtimePowerUpList, kind) && PowerupInventory::Owned(kind) >= 1) button->SetSelected();
    }
}

void PowerupsPanelController::SetPowerUpUseListFromRuntimeList() {
    auto manager = GameManager::instance.TryGet();
    for (auto& remembered : manager->runtimePowerUpList) {
        if (!remembered || PowerupInventory::Owned(remembered->powerup.powerupType) < 1) continue;
        // The kind check keeps a power-up from being listed twice when it is already there.
        if (!HasKind(manager->PowerUpUseList, remembered->powerup.powerupType)) manager->PowerUpUseList.Add(remembered);
    }
}

void PowerupsPanelController::PowerupCallbackUseList(Button button) {
    if (!button) return;
    button->SetSelected();
    UIUpdate();
    AddOnce(RuntimePowerUps, button);
}

void PowerupsPanelController::PowerupCallbackMinimizeList(Button button) {
    ClickSound();
    if (!button) return;
    POWERUP kind = button->powerup.powerupType;
    if (auto manager = GameManager::instance.TryGet()) {
        auto& list = manager->PowerUpUseList;
        // Searches by kind, since the list may hold a remembered button rather than the one
        // pressed.
        auto it = std::find_if(list.begin(), list.end(),
                               [kind](const Button& b) { return b && b->powerup.powerupType == kind; });
        if (it != list.end()) {
            button->SetUnselected(PowerupInventory::Owned(kind));
            list.erase(it);
        }
    }
    if (selectPowerupText) selectPowerupText->SetActive(true);
    UIUpdate();
    // Also forgets the choice for a replay, whether or not the kind was on the use list.
    std::erase(RuntimePowerUps, button);
}

// Grants the power-up but takes no gems: the caller must have charged them already, as
// PowerupCallbackBuyList does through TakeGems.
void PowerupsPanelController::OnPowerUpPurchaseCompletedList(Button button) {
    ClickSound();
    if (!button) return;
    // A purchase adds one, whatever pack size the popup shows.
    PowerupInventory::Add(button->powerup.powerupType, 1);
    SaveEconomy();
    if (auto manager = GameManager::instance.TryGet()) {
        auto& list = manager->PowerUpUseList;
        // A button already on the list is not added or selected again; the purchase then only
        // raises the owned count.
        if (std::find(list.begin(), list.end(), button) == list.end()) {
            list.Add(button);
            button->SetSelected();
        }
    }
    UIUpdate();
    AddOnce(RuntimePowerUps, button);
}

// All or nothing: with 100 gems and a price of 120 the low-gems popup opens and nothing is
// deducted; with 150, adding -120 leaves 30. Callers must stop on false.
bool PowerupsPanelController::TakeGems(const Button& button) {
    if (!PowerupShop::HasGems(button->powerup.gemCost)) {
        ShowIAPPopupOnLowGems();
        return false;
    }
    PowerupShop::AddGems(-button->powerup.gemCost);
    return true;
}

void PowerupsPanelController::PowerupCallbackBuyList(Button button) {
    ClickSound();
    if (!button || !TakeGems(button)) return;
    OnPowerUpPurchaseCompletedList(button);
    AnalyticsMediator::Fire_Gem_Sinked(button->powerup.gemCost, "booster_porchase", "type_conversion", "booster_buy");
    AnalyticsMediator::Fire_Boost_Sourced(button->powerup.afterPurchasepowerupCount, button->powerup.powerupType,
                                          "location_booster_purchase", "type_reward", "booster_buy");
}

void PowerupsPanelController::ShowIAPPopupOnLowGems() {
    PowerupShop::ShowLowGems(*this, [this] { OnInAppPopupComplete(); });
}

void PowerupsPanelController::OnInAppPopupComplete() {
    QelDebug::Log("On IAP Completed........");
}

// Keeps at most one slot selected: going from slot 0 to slot 2 first unselects slot 0 with its
// current owned count, then makes slot 2 the last one.
void PowerupsPanelController::Select(const Button& button) {
    if (lastPowerupUI == button) return;
    if (lastPowerupUI) lastPowerupUI->SetUnselected(PowerupInventory::Owned(lastPowerupUI->powerup.powerupType));
    lastPowerupUI = button;
    button->SetSelected();
}

void PowerupsPanelController::PowerupCallbackUse(int slot) {
    ClickSound();
    // Pressing the slot that is already selected ends here, so it doesn't raise the streak again.
    if (slot < 0 || slot >= powerups.Count() || !powerups[slot] || lastPowerupUI == powerups[slot]) return;
    Select(powerups[slot]);
    UIUpdate();
    incrementPowerUpStreak();
}

void PowerupsPanelController::PowerupCallbackBuy(int slot) {
    ClickSound();
    // TakeGems stands last in the chain, so an invalid slot never costs gems.
    if (slot < 0 || slot >= powerups.Count() || !powerups[slot] || !TakeGems(powerups[slot])) return;
    OnPowerUpPurchaseCompleted(slot);
    AnalyticsMediator::Fire_Gem_Sinked(powerups[slot]->powerup.gemCost, "booster_purchase", "type_conversion",
                                       "booster_buy");
}

// Can be bound to a control by itself, so it checks the slot again. It grants one and selects the
// slot without charging.
void PowerupsPanelController::OnPowerUpPurchaseCompleted(int slot) {
    ClickSound();
    if (slot < 0 || slot >= powerups.Count() || !powerups[slot]) return;
    PowerupInventory::Add(powerups[slot]->powerup.powerupType, 1);
    SaveEconomy();
    Select(powerups[slot]);
    UIUpdate();
}

// Ignores the slot it is given and drops whichever selection is current; with none, only the text
// and the listeners are updated.
void PowerupsPanelController::PowerupCallbackMinimize(int) {
    ClickSound();
    if (lastPowerupUI) lastPowerupUI->SetUnselected(PowerupInventory::Owned(lastPowerupUI->powerup.powerupType));
    lastPowerupUI = nullptr;
    if (selectPowerupText) selectPowerupText->SetActive(true);
    UIUpdate();
}

// Appends to the manager's list without clearing it; OnEnable is what empties it, so call this
// once per opening.
void PowerupsPanelController::SetRuntimePowerUps() {
    auto manager = GameManager::instance.TryGet();
    if (!manager) return;
    for (auto& button : RuntimePowerUps)
        manager->runtimePowerUpList.Add(button);
}

void PowerupsPanelController::ShowInfoPopup() {
    ClickSound();
    // The position is stored before the popup is shown; without a button the previous position
    // stays in place.
    if (InfoButton)
        PowerUpInfoPopupController::InfoButtonPosition = InfoButton->object().transform().Position();
    else
        QelDebug::Log("Image reference not assigned in editor");
    auto popups = Kelvane::Popup::VxPopupFlow::Instance();
    if (popups && popups->_globalPopups) popups->_globalPopups->ShowPowerUpInfopopup();
}

void PowerupsPanelController::incrementPowerUpStreak() {
    auto provider = DataProvider::instance.TryGet();
    if (!provider) return;
    auto key = GameManager::PrefKey(GameManager::LevelPrefs::POWERUPSTREAK);
    int value = provider->GetPlayerPref(key);
    // Both -1 and 0 start the streak at 1; a stored 4 becomes 5.
    provider->SetPlayerPref(key, value != -1 && value != 0 ? value + 1 : 1);
}

void PowerupsPanelController::resetPowerUpStreak() {
    if (auto provider = DataProvider::instance.TryGet())
        provider->SetPlayerPref(GameManager::PrefKey(GameManager::LevelPrefs::POWERUPSTREAK), 0);
}
