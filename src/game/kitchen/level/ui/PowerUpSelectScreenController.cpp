#include "game/kitchen/level/ui/PowerUpSelectScreenController.h"

#include "game/core/persistence/DataProvider.h"
#include "game/kitchen/level/GameManager.h"
#include "game/kitchen/level/PowerupInventory.h"
#include "game/kitchen/level/ui/PowerupUIController.h"
#include "game/kitchen/level/ui/PowerupsPanelController.h"

#include <algorithm>

REGISTER(PowerUpSelectScreenController)

void PowerUpSelectScreenController::Play() {
    // TODO(screens): nothing while a popup is open.
    auto manager = GameManager::instance.TryGet();
    if (!manager) return;
    if (!playWithVideoPowerup) {
        if (manager->PowerUpUseList.Count() == 0) {
            PowerupsPanelController::ResetPowerUpStreak();
        } else {
            PowerupsPanelController::IncrementPowerUpStreak();
            for (auto& button : manager->PowerUpUseList) {
                if (!button) continue;
                POWERUP kind = button->powerup.powerupType;
                // TODO(tutorials): a power-up the UI tutorial made free costs nothing and completes its step.
                PowerupInventory::Add(kind, -1);
                auto& active = manager->currentPowerUpList;
                if (std::find(active.begin(), active.end(), kind) == active.end()) active.Add(kind);
                // TODO(analytics): the booster-spent event; TODO(game-events): the used power-up event.
            }
            if (auto provider = DataProvider::instance.TryGet()) provider->SaveGame(GameDataEnum::ECONOMY_DATA);
        }
    }
    playWithVideoPowerup = false;
    // TODO(screens): switch to the level goals screen with the camera moved to the kitchen.
    object().SetActive(false);
    if (levelGoalsScreen) levelGoalsScreen->SetActive(true);
}

void PowerUpSelectScreenController::Close() {
    // TODO(screens): back to the hub, the event screen or the event map.
    if (auto manager = GameManager::instance.TryGet()) manager->runtimePowerUpList = {};
    object().SetActive(false);
}
