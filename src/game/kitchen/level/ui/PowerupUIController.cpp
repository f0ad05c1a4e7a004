#include "game/kitchen/level/ui/PowerupUIController.h"

#include "base/Text.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/kitchen/level/BaseBooster.h"
#include "game/kitchen/level/GameManager.h"
#include "game/kitchen/level/PowerupInventory.h"

#include <algorithm>

namespace UI {

REGISTER(PowerupUIController)

bool PowerupUIController::uiTutorialActive = false;

void PowerupUIController::InitInGamePowerUp(int slot, PowerupClass entry, int unlockLevel, int ownedCount,
                                            Delegate<int> useCallback,
                                            Delegate<Ref<PowerupUIController>> purchaseCallback, bool unlocked) {
    index_ = slot;
    powerup = std::move(entry);
    IsInGameBooster = true;
    callbackInGameUseList = std::move(useCallback);
    callbackBuyList = std::move(purchaseCallback);
    isUnlocked = unlocked;
    if (PowerUpIcon) PowerUpIcon->sprite = powerup.powerupIcon;
    if (PowerUpIcon) PowerUpIcon->grey = !unlocked;
    if (gemPriceCountText) gemPriceCountText->SetText(ToText(powerup.gemCost));
    if (lockGO) lockGO->SetActive(!unlocked);
    UpdateCount(ownedCount);
}

void PowerupUIController::Init(int slot, PowerupClass entry, int ownedCount,
                               Delegate<Ref<PowerupUIController>> useCallback, bool unlocked) {
    index_ = slot;
    powerup = std::move(entry);
    IsInGameBooster = false;
    callbackUseList = std::move(useCallback);
    isUnlocked = unlocked;
    if (PowerUpIcon) PowerUpIcon->sprite = powerup.powerupIcon;
    if (gemPriceCountText) gemPriceCountText->SetText(ToText(powerup.gemCost));
    if (lockGO) lockGO->SetActive(!unlocked);
    UpdateCount(ownedCount);
}

void PowerupUIController::UpdateCount(int n) {
    count = std::max(n, 0);
    if (countText) countText->SetText(ToText(count));
    ShowCount();
}

void PowerupUIController::ShowCount() {
    bool shown = isUnlocked && !isSelected;
    if (countGO) countGO->SetActive(shown && count != 0);
    if (plusIcon) plusIcon->SetActive(shown && count == 0);
}

void PowerupUIController::UserOrBuyInGameBooster() {
    if (!isUnlocked) return;
    // TODO(tutorials): nothing while an in-level tutorial runs.
    int owned = PowerupInventory::Owned(powerup.ingamePowerUpType);
    if (owned < 1 && (owned != 0 || !uiTutorialActive)) {
        NewBuy();
        return;
    }
    if (boosterUiHandler && !boosterUiHandler->canTrigger) return;
    // TODO(kitchen-customers): nothing when no customer has an open order (CustomerHandler.IsAnyOrderOpened).
    // TODO(analytics): "PowerUp_Select" and the booster-spent event.
    callbackInGameUseList(index_);
}

void PowerupUIController::UseOrBuyPreLevelBooster() {
    if (!isUnlocked) return;
    if (PowerupInventory::Owned(powerup.powerupType) < 1) {
        NewBuy();
        return;
    }
    if (auto manager = GameManager::instance.TryGet()) {
        auto& list = manager->PowerUpUseList;
        bool already = std::any_of(list.begin(), list.end(), [this](const Ref<PowerupUIController>& b) {
            return b && b->powerup.powerupType == powerup.powerupType;
        });
        if (!already) list.Add(Ref(this));
    }
    callbackUseList(Ref(this));
}

void PowerupUIController::NewBuy() {
    auto manager = GameManager::instance.TryGet();
    if (manager && manager->ignoreBackForTutorial) return;
    if (manager) manager->isGameRunning = false;
    // TODO(screens): open the purchase popup for this button (GlobalPopupController.ShowPowerUpPurchasepopup).
}

void PowerupUIController::Buy() {
    auto manager = GameManager::instance.TryGet();
    if (manager && manager->ignoreBackForTutorial) return;
    callbackBuyList(Ref(this));
    // TODO(analytics): "PowerUp_Purchased" and the booster-purchase event.
}

void PowerupUIController::SetSelected() {
    isSelected = true;
    if (selectedGO) selectedGO->SetActive(true);
    ShowCount();
}

void PowerupUIController::SetUnselected(int n) {
    isSelected = false;
    if (selectedGO) selectedGO->SetActive(false);
    UpdateCount(n);
}

} // namespace UI
