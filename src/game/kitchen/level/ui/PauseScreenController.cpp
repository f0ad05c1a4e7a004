#include "game/kitchen/level/ui/PauseScreenController.h"

#include "engine/core/Time.h"
#include "game/core/persistence/DataProvider.h"
#include "game/kitchen/level/GameManager.h"
#include "game/kitchen/level/LevelDataHandler.h"
#include "game/kitchen/level/PowerupInventory.h"

#include <algorithm>

REGISTER(PauseScreenController)

namespace {

GameManager* Manager() {
    return GameManager::instance.TryGet();
}

void PauseGame() {
    if (auto manager = Manager()) {
        manager->FireGamePausedDelegate();
        manager->OnGamePaused();
    }
    // TODO(kitchen-customers): pause the movement of every customer.
}

void ResumeGame() {
    if (auto manager = Manager()) {
        manager->FireGameResumedDelegate();
        manager->OnGameResumed();
    }
    // TODO(kitchen-customers): resume the movement of every customer.
}

} // namespace

void PauseScreenController::OnEnable() {
    if (auto manager = Manager()) manager->isGameRunning = false;
    PauseGame();
}

void PauseScreenController::PickPowerUp(POWERUP kind) {
    if (std::find(runtimePowerUps.begin(), runtimePowerUps.end(), kind) == runtimePowerUps.end())
        runtimePowerUps.Add(kind);
}

void PauseScreenController::SetPowerUps() {
    auto manager = Manager();
    if (!manager) return;
    auto& active = manager->currentPowerUpList;
    for (auto kind : runtimePowerUps) {
        if (std::find(active.begin(), active.end(), kind) != active.end()) continue;
        PowerupInventory::Add(kind, -1);
        active.Add(kind);
        // TODO(analytics): the booster-spent event at "PauseScreen".
        // TODO(kitchen-customers): PlayerMovementController.SetSuperShoePowerup for SUPERSHOES.
    }
}

void PauseScreenController::Resume() {
    SetPowerUps();
    ResumeGame();
    object().SetActive(false);
    if (kitchenHud) kitchenHud->SetActive(true);
    if (auto manager = Manager()) manager->isGameRunning = true;
}

void PauseScreenController::Quit() {
    auto manager = Manager();
    if (!manager) return;
    // TODO(live-events): mark the event level lost.
    manager->OnLevelQuitConfirmed();
    manager->ResetStreak();
    if (manager->levelDataHandler) manager->levelDataHandler->SetLooseData(GOALFAILTYPE::NA);
    // TODO(analytics): the level quit event; TODO(chef-streak): the streak reset.
    Time::SetTimeScale(1);
    object().SetActive(false);
}

void PauseScreenController::OnReplayConfirmed() {
    auto manager = Manager();
    if (!manager) return;
    // TODO(lives): the low-life popup when no life is left.
    if (manager->levelDataHandler) {
        manager->levelDataHandler->ResetGraceValues();
        manager->levelDataHandler->SetLooseData(GOALFAILTYPE::NA);
    }
    manager->ResetStreak();
    manager->StartNPCHandler();
    object().SetActive(false);
    if (kitchenHud) kitchenHud->SetActive(false);
    if (powerupSelectScreen) powerupSelectScreen->SetActive(true);
}
