#include "game/kitchen/level/ui/PurchasePowerUpController.h"

#include "base/Text.h"
#include "engine/ui/Label.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/persistence/EconomyHandler.h"
#include "game/kitchen/level/GameManager.h"
#include "game/kitchen/level/PowerupInventory.h"
#include "game/kitchen/level/ui/PowerupUIController.h"

REGISTER(PurchasePowerUpController)

void PurchasePowerUpController::Open(const Ref<UI::PowerupUIController>& button) {
    popUpRef = button;
    object().SetActive(true);
    auto provider = DataProvider::instance.TryGet();
    int gems = provider && provider->economy ? provider->economy->GetGems() : 0;
    if (powerUpGemsCostText) powerUpGemsCostText->SetText(ToText(button->powerup.gemCost));
    if (gemBalanceCountText) gemBalanceCountText->SetText(ToText(gems));
    if (powerUpCountText) powerUpCountText->SetText("X " + ToText(button->powerup.afterPurchasepowerupCount));
    if (button->powerup.ingamePowerUpType != BOOSTER::NA)
        if (auto manager = GameManager::instance.TryGet()) manager->OnGamePaused();
}

void PurchasePowerUpController::BuyPowerUp() {
    if (!popUpRef) return;
    auto manager = GameManager::instance.TryGet();
    if (manager && manager->ignoreBackForTutorial) return;
    if (!PowerupInventory::TakeGemsForPack(popUpRef->powerup)) {
        // TODO(store): the not-enough-gems event, then the gem store (or the no-internet popup when offline).
        return;
    }
    // TODO(analytics): booster purchase, gem sink and booster sourced events.
    popUpRef->Buy();
    HidePopup();
}

void PurchasePowerUpController::HidePopup() {
    object().SetActive(false);
    if (popUpRef && popUpRef->powerup.ingamePowerUpType != BOOSTER::NA)
        if (auto manager = GameManager::instance.TryGet()) manager->OnGameResumed();
}
