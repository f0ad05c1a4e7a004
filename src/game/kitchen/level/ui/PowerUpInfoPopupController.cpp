/*
 * Places the info popup beside the button that opened it, holds back its close control for 0.4
 * seconds, and hides it through the popup flow.
 */
#include "game/kitchen/level/ui/PowerUpInfoPopupController.h"
#include "game/events/EventManager.h"

#include "game/ui/framework/popups/VxPopupFlow.h"

REGISTER(PowerUpInfoPopupController)

void PowerUpInfoPopupController::OnEnable() {
    // A zero position counts as not set and leaves the container where it was authored.
    if (Container && InfoButtonPosition != Vec3{})
        Container->transform().SetPosition(InfoButtonPosition +
                                           (EventManager::IsInsideEvent() ? EventOffset : MainGameOffset));
    if (EnableButton) EnableButton->SetActive(false);
    iconRoutine = StartRoutine(ShowCloseLater());
}

Routine PowerUpInfoPopupController::ShowCloseLater() {
    // Real time: the pause screen opens this popup over a stopped game.
    co_await WaitRealSeconds(0.4f);
    if (EnableButton) EnableButton->SetActive(true);
}

void PowerUpInfoPopupController::HidePopup() {
    // Stops a wait still running, which would otherwise show the close control again after the
    // popup was hidden.
    iconRoutine.Stop();
    if (EnableButton) EnableButton->SetActive(false);
    auto flow = Kelvane::Popup::VxPopupFlow::Instance();
    if (!flow) return;
    if (powerUpInfoType == PowerUpInfoType::OnPauseScreen) flow->HidePopup(flow->pausePowerUpInfoPopup);
    if (powerUpInfoType == PowerUpInfoType::OnGoalScreen) flow->HidePopup(flow->powerUpInfoPopup);
}
