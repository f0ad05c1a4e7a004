/*
 * Stops and restarts a running level by passing the request on to the game manager, the assistant
 * and the customers, in the same order both ways. Without a game manager both calls do nothing. No
 * state is kept here, so pauses are not counted: two pauses need no second resume from this code.
 */
#include "game/kitchen/level/ui/LevelPause.h"

#include "game/kitchen/customers/AssistantControl.h"
#include "game/kitchen/customers/CharacterHandler.h"
#include "game/kitchen/customers/CustomerControl.h"
#include "game/kitchen/customers/CustomerHandler.h"
#include "game/kitchen/level/GameManager.h"

namespace {

void EachCustomer(bool pause) {
    auto manager = GameManager::instance.TryGet();
    if (!manager || !manager->customerHandler) return;
    for (auto& seat : manager->customerHandler->customersList) {
        // A seat can be in the list with nobody on it.
        if (!seat || !seat->customer) continue;
        if (pause)
            seat->customer->PauseMovement();
        else
            seat->customer->ResumeMovement();
    }
}

} // namespace

void LevelPause::PauseGame() {
    auto manager = GameManager::instance.TryGet();
    if (!manager) return;
    manager->FireGamePausedDelegate();
    manager->OnGamePaused();
    if (manager->assitantConroller) manager->assitantConroller->Pause();
    EachCustomer(true);
}

void LevelPause::ResumeGame() {
    auto manager = GameManager::instance.TryGet();
    if (!manager) return;
    manager->FireGameResumedDelegate();
    manager->OnGameResumed();
    if (manager->assitantConroller) manager->assitantConroller->Resume();
    EachCustomer(false);
}
