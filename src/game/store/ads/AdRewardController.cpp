/*
 * Offers gems for a rewarded video and pays them out. The static methods of AdRewardController
 * look up the controller and act on its video player, and CheckStoreFreeGem starts a routine that
 * waits for screens and popups to settle before it shows the free-gem popup. When the popup's
 * video completes, StoreFreeGemPopupController refreshes the store's button, starts the gem
 * flight, adds the gems and later cancels the popup.
 */
#include "game/store/ads/AdRewardController.h"

#include "base/Text.h"
#include "engine/ui/Label.h"
#include "game/core/remote/config/RemoteConfigController.h"
#include "game/core/remote/records/RAdRecords.h"
#include "game/store/ads/AdVideoPlayer.h"
#include "game/store/common/PlayerReach.h"
#include "game/ui/framework/popups/PopupUI.h"
#include "game/ui/framework/popups/VxPopupFlow.h"
#include "game/ui/framework/presentation/GenericUtilities.h"
#include "game/ui/framework/presentation/audio/AudioController.h"
#include "game/ui/framework/screenflow/VxScreenFlow.h"

REGISTER(AdRewardController)
REGISTER(StoreFreeGemPopupController)

namespace {
Ref<AdRewardController> Existing() {
    // Looked up anew at each call and possibly null, so each caller tests the result.
    return FindObjectOfType<AdRewardController>();
}
} // namespace

void AdRewardController::Start() {
    RemoteConfigController::remoteConfigFetched.Add(this, &AdRewardController::RemoteConfigDataFetched);
}

void AdRewardController::RemoteConfigDataFetched(bool) {
    // The argument is ignored: the button is set up again after each fetch, whether or not the
    // data is the newest.
    InitializeStoreGem();
}

void AdRewardController::InitializeStoreGem() {
    auto self = Existing();
    if (self && self->StoreGemVideoPlayer)
        self->StoreGemVideoPlayer->InitializeAndRefresh(self->StoreGemPlacementID, false);
}

void AdRewardController::RefreshStoreFreeGem() {
    auto self = Existing();
    if (self && self->StoreGemVideoPlayer) self->StoreGemVideoPlayer->Refresh();
}

void AdRewardController::CheckStoreFreeGem() {
    auto self = Existing();
    if (!self || !self->StoreGemVideoPlayer || !self->StoreGemVideoPlayer->pIsInitialized) return;
    float left = 0;
    // A running timer rules the offer out. The time left is received only because the call asks
    // for a variable, and is not read.
    if (self->StoreGemVideoPlayer->IsTimerRunning(left)) return;
    self->StartRoutine(self->OfferAfterTheSwitch());
}

Routine AdRewardController::OfferAfterTheSwitch() {
    co_await WaitUntil([] {
        auto flow = UI::VxScreenFlow::_sMyscreenFlow;
        // A missing screen flow also ends the wait, since its switch could never finish; the loop
        // below then leaves the routine.
        return !flow || flow->isScreenSwitched;
    });
    // What leaving the store opened takes its turn first: a pack's popup, and when the pack is bought there, its
    // reward screen (a switch held behind the popup, which a free-gems popup queued meanwhile would hold back). The
    // free gems come once the screen the store went back to is settled again; the player gone on to another screen
    // (not one shown for the moment, as a reward screen is) goes without them.
    auto flow = UI::VxScreenFlow::_sMyscreenFlow;
    Screens back = flow ? flow->currentActiveScreen : Screens::None;
    for (;;) {
        flow = UI::VxScreenFlow::_sMyscreenFlow;
        auto popups = Kelvane::Popup::VxPopupFlow::Instance();
        if (!flow || !popups) co_return;
        // Settled means no switch running or pending, no queued screen, and no popup open or
        // queued. With a popup open over the screen in `back`, the loop waits frame by frame; once
        // it closes, the offer is shown on that same screen, while another settled screen ends the
        // routine. A settled Screens::None, when it is not `back`, keeps it waiting.
        bool settled = flow->isScreenSwitched && !flow->isSwitchPending() && flow->screenQueue.empty() &&
                       !popups->pHasActiveOrQueuedPopups();
        if (settled && flow->currentActiveScreen == back) break;
        if (settled && flow->currentActiveScreen != Screens::None) co_return;
        co_await WaitFrame();
    }
    if (auto popups = Kelvane::Popup::VxPopupFlow::Instance()) popups->ShowPopup(popups->storeFreeGemPopup);
}

void StoreFreeGemPopupController::OnEnable() {
    if (gemText) gemText->SetText(ToText(StoreReach::Gems()));
}

void StoreFreeGemPopupController::ButtonClickSound() {
    if (auto audio = AudioController::instance) audio->PlayClickSound();
}

void StoreFreeGemPopupController::OnVideoComplete() {
    AdRewardController::RefreshStoreFreeGem();
    FlyGemVFX();
    // The amount comes from the placement's entry. Without a player or an entry no gems are added,
    // and the popup is still closed.
    if (adVideoPlayer)
        if (const auto* entry = adVideoPlayer->pADProperty()) StoreReach::AddGems(entry->videoAdsInventory.gems);
    StartRoutine(CloseLater());
}

void StoreFreeGemPopupController::FlyGemVFX() {
    if (!vfxOrigin || !gemVfxSetting.destinationObj) {
        OnGemVFXEnd();
        return;
    }
    // Works on a copy, so the positions and the callback belong to this flight and the authored
    // setting keeps its values.
    auto flight = gemVfxSetting;
    flight.originPos = vfxOrigin->transform().Position();
    flight.destinationPos = flight.destinationObj->transform().Position();
    // The callback holds a Ref instead of `this`, because the popup can be gone before the flight
    // ends; the test inside then skips the call.
    Ref<StoreFreeGemPopupController> self(this);
    flight.callback = [self] {
        if (self) self->OnGemVFXEnd();
    };
    flight.CalcPath();
    StoreReach::Fly(flight, false);
}

void StoreFreeGemPopupController::OnGemVFXEnd() {
    if (gemText) GenericUtilities::ShowIncrementEffect(gemText, StoreReach::Gems(), 1.0f, false);
}

Routine StoreFreeGemPopupController::CloseLater() {
    co_await WaitSeconds(2);
    // The field holds a plain Component, so the popup's own type is looked up on the same object.
    // Without it nothing is cancelled.
    if (auto two = popup2Btn ? popup2Btn->ObjectRef()->GetComponent<Kelvane::Popup::Popup2Btn>() : nullptr)
        two->CancelPopUp();
}
