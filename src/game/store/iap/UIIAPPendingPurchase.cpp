/*
 * Dresses the popup from the static product id when it is enabled, then uses its closing to move
 * on to the next pending reward. The id must be set before the object is enabled, since OnEnable
 * reads it there and nothing here refreshes the icon later. The gem's flight starts from the
 * icon's position, so it runs while the popup is closing.
 */
#include "game/store/iap/UIIAPPendingPurchase.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/remote/localization/LocalizationManager.h"
#include "game/core/remote/records/RStoreRecords.h"
#include "game/store/common/PlayerReach.h"
#include "game/store/iap/IapService.h"
#include "game/ui/framework/presentation/vfx/FlyVFXSettings.h"

REGISTER(UIIAPPendingPurchase)

void UIIAPPendingPurchase::OnEnable() {
    if (preregisterRespose) preregisterRespose->SetActive(false);
    if (purchaseResponse) {
        // Switching off first gives the object a fresh activation even if it was already active.
        purchaseResponse->SetActive(false);
        purchaseResponse->SetActive(true);
    }
    if (purchaseResponseText)
        purchaseResponseText->SetText(LocalizationManager::GetTranslation("IAP_successResponse", "Common_UI"));
    if (nameText) nameText->SetText(LocalizationManager::GetTranslation("IAP_restoreHeader", "Common_UI"));
    const auto* slot = iap::IapService::FindSlot(popupTriggerProductId);
    if (!slot || !iconImage) return;
    const List<std::string>* sprites = slot->iapType == "bundle" ? &bundleQuantityImages
                                       : slot->iapType == "gem"  ? &gemQuantityImages
                                                                 : nullptr;
    // quantityType is the list index: with three sprites, 0 to 2 pick one, while 3 or -1 keeps the
    // icon already there.
    if (sprites && slot->quantityType >= 0 && slot->quantityType < sprites->Count())
        iconImage->SetSprite((*sprites)[slot->quantityType]);
}

void UIIAPPendingPurchase::FlyGemVFX() {
    if (!iconImage || !gemTarget) return;
    VFX::FlyVFXSettings flight;
    flight.flyVFXPrefabType = VFX::VFXPrefabType::GemWithTrail;
    flight.duration = 1.2f;
    flight.ifStraight = false;
    flight.section = 0.5f;
    flight.deviation = -1;
    flight.originPos = iconImage->object().transform().Position();
    flight.destinationPos = gemTarget->transform().Position();
    flight.CalcPath();
    StoreReach::Fly(flight, false);
}

void UIIAPPendingPurchase::onClose() {
    FlyGemVFX();
    iap::IapService::ProcessPendingReward(1.0f);
}
