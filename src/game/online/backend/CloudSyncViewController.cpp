/*
 * Shows the login controller's sync state as a coloured icon with a tooltip. Enabling draws the
 * current state and then subscribes, so later status events run the same Refresh; disabling
 * unsubscribes and stops a pending hide. Refresh reads the state anew and redraws from it, so it
 * may run any number of times.
 */
#include "game/online/backend/CloudSyncViewController.h"

#include "engine/animation/animator/Animator.h"
#include "engine/ui/Image.h"
#include "game/online/backend/AsyncLoginController.h"
#include "game/ui/framework/popups/VxPopupFlow.h"
#include "game/ui/tooltips/Tooltip.h"

namespace com::tarvo::qel::server::core {

REGISTER(CloudSyncViewController)

using SyncState = AsyncLoginController::DataSyncState;

void CloudSyncViewController::OnEnable() {
    ShowImages(true);
    Refresh();
    syncListener = AsyncLoginController::DataSyncStatusAction.Add(*this, [this] { Refresh(); });
}

void CloudSyncViewController::OnDisable() {
    ShowImages(false);
    AsyncLoginController::DataSyncStatusAction.Remove(syncListener);
    hiding.Stop();
}

void CloudSyncViewController::PlayAnimation(const std::string& trigger) {
    if (wifiIndicatorAnimator) wifiIndicatorAnimator->SetTrigger(trigger);
}

void CloudSyncViewController::ShowImages(bool shown) {
    if (wifiBG) wifiBG->SetEnabled(shown);
    if (wifiImage) wifiImage->SetEnabled(shown);
}

// The tooltip keys do not name their states; they are the authored ones.
void CloudSyncViewController::Refresh() {
    // Stops the hide left by an earlier success: with success at 0 s and progress at 3 s, the old
    // routine would hide the new state at 5 s.
    hiding.Stop();
    ShowImages(true);
    PlayAnimation("Idle");
    // The colour for states the switch does not name, since its default branch sets only the key.
    Color background = syncNoInternetColor;
    switch (AsyncLoginController::GetDataSyncState()) {
    case SyncState::SyncInProgress:
        background = syncInProgressColor;
        tooltipKey = "Unstable internet";
        break;
    case SyncState::SyncSuccess:
        background = syncSuccessColor;
        tooltipKey = "Syncing your progress\xEF\xBF\xBD";
        PlayAnimation("Blink");
        hiding = StartRoutine(HideLater());
        break;
    default: tooltipKey = "No internet"; break;
    }
    if (wifiBG) wifiBG->SetColor(background);
    // The tip is drawn on the topmost layer: over an open popup it would cover the popup, so it is left out.
    auto popups = Kelvane::Popup::VxPopupFlow::Instance();
    // tooltipKey is already stored here, so TooltipKey() follows the state even when no tip is
    // shown.
    if (!tooltip || (popups && popups->GetTopMostName())) return;
    tooltip->localizationKey = tooltipKey;
    tooltip->ShowTooltip(tooltip->width, tooltip->height, tooltip->offset);
}

Routine CloudSyncViewController::HideLater() {
    co_await WaitSeconds(HideAfterSuccessSeconds);
    ShowImages(false);
}

} // namespace com::tarvo::qel::server::core
