/*
 * Finds the in-level boosters that unlock at the current level and records them as taught once the
 * level is won. Init matches the remote booster entries against the HUD's buttons and subscribes
 * to the level result; LevelResult saves on a win and then resets, which also unsubscribes. A loss
 * saves nothing, so a later Init can pick the same boosters again.
 */
#include "game/tutorials/scripted/TutorialBooster.h"

#include "game/core/persistence/DataProvider.h"
#include "game/core/remote/RemoteDataHandler.h"
#include "game/kitchen/level/ui/KitchenScreenController.h"
#include "game/kitchen/level/ui/PowerupUIController.h"
#include "game/tutorials/controller/TutorialController.h"

REGISTER(TutorialBooster)

void TutorialBooster::Init() {
    auto controller = TutorialController::instance;
    if (!controller || controller->totalTutorialCustomers >= 1) return;
    doShowTutorial = false;
    inGamePowerupsTut = {};
    auto* provider = DataProvider::instance.TryGet();
    if (!provider) return;
    provider->ConvertLevelIDToNumber(provider->GetCurrentLevelID(), worldNumber, cuisineNumber, levelNumber);
    inGamepowerUps = {};
    if (provider->remoteDataHandler)
        if (auto remote = provider->remoteDataHandler->GetPowerUpData())
            inGamepowerUps = remote->powerUpDataJson.inGamepowerups;
    auto hud = FindObjectOfType<KitchenScreenController>(true);
    for (auto& entry : inGamepowerUps) {
        if (TutorialController::IsTutorialCompleted(EnumName(entry.ingamePowerUpType))) continue;
        // levelNumber is one lower than the unlock number it is compared with: levelNumber 4
        // selects entries whose unlockAtLevel is 5.
        if (levelNumber + 1 != entry.unlockAtLevel || !hud) continue;
        for (auto& button : hud->inGamePowerups())
            if (button && button->powerup.ingamePowerUpType == entry.ingamePowerUpType) {
                inGamePowerupsTut.Add(button);
                doShowTutorial = true;
                break;
            }
    }
    // Init may run again before a result arrives; the flag keeps the handler from being added
    // twice.
    if (!listening) {
        controller->levelResultForTutorials.Add(this, &TutorialBooster::LevelResult);
        listening = true;
    }
}

void TutorialBooster::LevelResult(bool won) {
    if (won)
        for (auto& button : inGamePowerupsTut)
            if (button) TutorialController::instance->SaveDataForTutorial(EnumName(button->powerup.ingamePowerUpType));
    // Resetting clears inGamePowerupsTut, so it must follow the loop that saves from it.
    ResetTutorial();
}

void TutorialBooster::ResetTutorial() {
    if (listening)
        if (auto controller = TutorialController::instance)
            controller->levelResultForTutorials.Remove(this, &TutorialBooster::LevelResult);
    listening = false;
    inGamePowerupsTut = {};
    inGamepowerUps = {};
    doShowTutorial = false;
}
