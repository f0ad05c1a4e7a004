#include "game/kitchen/level/ui/PowerupsPanelController.h"

#include "game/core/persistence/DataProvider.h"
#include "game/kitchen/level/DataReferenceProvider.h"
#include "game/kitchen/level/GameManager.h"
#include "game/kitchen/level/LevelDataHandler.h"
#include "game/kitchen/level/PowerupData.h"
#include "game/kitchen/level/PowerupInventory.h"
#include "game/kitchen/level/ui/PowerupUIController.h"

#include <algorithm>

REGISTER(PowerupsPanelController)

namespace {

bool HasKind(const List<Ref<UI::PowerupUIController>>& list, POWERUP kind) {
    return std::any_of(list.begin(), list.end(),
                       [kind](const Ref<UI::PowerupUIController>& b) { return b && b->powerup.powerupType == kind; });
}

} // namespace

void PowerupsPanelController::InitPowerUpPanel() {
    auto manager = GameManager::instance.TryGet();
    if (!manager) return;
    manager->currentPowerUpList = {};
    manager->PowerUpUseList = {};
    if (!isPowerUpSelectScreen) manager->runtimePowerUpList = {};
    if (manager->referenceProvider && manager->referenceProvider->powerupData) {
        const auto& catalog = *manager->referenceProvider->powerupData;
        auto provider = DataProvider::instance.TryGet();
        int level = provider ? provider->levelNumber() : 0;
        // TODO(facade): the remote catalog and the level's visible kinds (its powerupVisibility column).
        for (int k = 0; k < powerupButtons.Count() && k < catalog.powerups.Count(); ++k) {
            if (!powerupButtons[k]) continue;
            const auto& entry = catalog.powerups[k];
            powerupButtons[k]->Init(
                k, entry, PowerupInventory::Owned(entry.powerupType),
                Delegate<Ref<UI::PowerupUIController>>(this, &PowerupsPanelController::PowerupCallbackUseList),
                level + 1 >= entry.unlockAtLevel);
        }
    }
    if (isPowerUpSelectScreen) RestoreRememberedChoice();
    RuntimePowerUps = {};
    manager->runtimePowerUpList = {};
}

void PowerupsPanelController::RestoreRememberedChoice() {
    auto manager = GameManager::instance.TryGet();
    List<POWERUP> remembered;
    for (auto& button : manager->runtimePowerUpList)
        if (button) remembered.Add(button->powerup.powerupType);
    // A remembered power-up the player no longer owns is not chosen again: starting the level would spend it.
    auto owned = PowerupInventory::StillOwned(remembered);
    for (auto& button : powerupButtons) {
        if (!button || std::find(owned.begin(), owned.end(), button->powerup.powerupType) == owned.end()) continue;
        button->SetSelected();
        if (!HasKind(manager->PowerUpUseList, button->powerup.powerupType)) manager->PowerUpUseList.Add(button);
        RuntimePowerUps.Add(button);
    }
}

void PowerupsPanelController::PowerupCallbackUseList(Ref<UI::PowerupUIController> button) {
    if (!button) return;
    button->SetSelected();
    if (!HasKind(RuntimePowerUps, button->powerup.powerupType)) RuntimePowerUps.Add(button);
}

void PowerupsPanelController::PowerupCallbackMinimizeList(Ref<UI::PowerupUIController> button) {
    if (!button) return;
    auto manager = GameManager::instance.TryGet();
    auto drop = [&button](List<Ref<UI::PowerupUIController>>& list) {
        std::erase_if(list, [&button](const Ref<UI::PowerupUIController>& b) {
            return !b || b->powerup.powerupType == button->powerup.powerupType;
        });
    };
    if (manager) drop(manager->PowerUpUseList);
    drop(RuntimePowerUps);
    button->SetUnselected(PowerupInventory::Owned(button->powerup.powerupType));
}

void PowerupsPanelController::OnPowerUpPurchaseCompletedList(Ref<UI::PowerupUIController> button) {
    if (!button) return;
    PowerupInventory::Add(button->powerup.powerupType, button->powerup.afterPurchasepowerupCount);
    if (auto provider = DataProvider::instance.TryGet()) provider->SaveGame(GameDataEnum::ECONOMY_DATA);
    button->UpdateCount(PowerupInventory::Owned(button->powerup.powerupType));
}

void PowerupsPanelController::SetRuntimePowerUps() {
    auto manager = GameManager::instance.TryGet();
    if (!manager) return;
    for (auto& button : RuntimePowerUps)
        manager->runtimePowerUpList.Add(button);
}

void PowerupsPanelController::IncrementPowerUpStreak() {
    auto provider = DataProvider::instance.TryGet();
    if (!provider) return;
    auto key = GameManager::PrefKey(GameManager::LevelPrefs::POWERUPSTREAK);
    provider->SetPlayerPref(key, std::max(0, provider->GetPlayerPref(key)) + 1);
}

void PowerupsPanelController::ResetPowerUpStreak() {
    if (auto provider = DataProvider::instance.TryGet())
        provider->SetPlayerPref(GameManager::PrefKey(GameManager::LevelPrefs::POWERUPSTREAK), 0);
}
