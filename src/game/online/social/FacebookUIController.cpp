/*
 * While enabled, passes each UpdateFacebookUI event on to the connect panels, and stops listening
 * when disabled.
 */
#include "game/online/social/FacebookUIController.h"

#include "game/online/social/FacebookConnectUI.h"

REGISTER(FacebookUIController)

void FacebookUIController::OnEnable() {
    listener = UpdateFacebookUI.Add([] { FacebookConnectUI::FacebookLoggedIn(); });
}

void FacebookUIController::OnDisable() {
    UpdateFacebookUI.Remove(listener);
}
