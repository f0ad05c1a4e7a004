/*
 * Sells one power-up or booster for gems in a popup. Opening it picks up the button that asked for
 * the purchase and shows that button's entry; buying charges the gems and then lets the button
 * grant the item through Buy. Both a purchase and a plain close end in HidePopup, which resumes a
 * level paused for a booster and runs the close callback.
 */
#include "game/kitchen/level/ui/PurchasePowerUpController.h"

#include "base/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/analytics/AnalyticsMediator.h"
#include "game/core/remote/localization/LocalizationManager.h"
#include "game/kitchen/level/GameManager.h"
#include "game/kitchen/level/ui/LevelPause.h"
#include "game/kitchen/level/ui/PowerupUIController.h"
#include "game/kitchen/powerups/PowerupShop.h"
#include "game/ui/framework/popups/GlobalPopupController.h"
#include "game/ui/framework/popups/VxPopupFlow.h"
#include "game/ui/framework/presentation/audio/AudioController.h"
#include "game/ui/framework/presentation/vfx/FlyVFXManager.h"

REGISTER(PurchasePowerUpController)

namespace {

Kelvane::Popup::GlobalPopupController* GlobalPopups() {
    auto flow = Kelvane::Popup::VxPopupFlow::Instance();
    return flow && flow->_globalPopups ? flow->_globalPopups.TryGet() : nullptr;
}

void SetText(const Ref<Label>& label, const std::string& text) {
    if (label) label->SetText(text);
}

} // namespace

void PurchasePowerUpController::OnEnable() {
    if (auto vfx = VFX::FlyVFXManager::instance) vfx->CloseRunningVfx();
    if (auto popups = GlobalPopups()) {
        // The pointer form of any_cast gives null instead of throwing when another type is held;
        // popUpRef then keeps its earlier button.
        if (auto button = std::any_cast<Ref<UI::PowerupUIController>>(&popups->SelectedpowerUpUiRef_))
            popUpRef = *button;
    }
    if (!popUpRef) return;
    closePopupCallback = popUpRef->callbackForPurchasePowerupClose;
    const auto& entry = popUpRef->powerup;
    if (powerUpIcon && !entry.powerupIcon.empty()) powerUpIcon->sprite = entry.powerupIcon;
    SetText(powerupNameText, LocalizationManager::GetTranslation(entry.powerupName, "Common_UI"));
    SetText(powerUpGemsCostText, ToText(entry.gemCost));
    SetText(powerUpDescText, LocalizationManager::GetTranslation(entry.discription, "Common_UI"));
    ShowGems();
    SetText(powerUpCountText, "X " + ToText(entry.afterPurchasepowerupCount));
    // A purchase switches the buy button off, so each opening must switch it on again.
    SetBuyable(true);
    // Only a booster pauses the level; HidePopup makes the same test to undo it.
    if (IsBooster()) LevelPause::PauseGame();
}

bool PurchasePowerUpController::IsBooster() const {
    return popUpRef && popUpRef->powerup.ingamePowerUpType != BOOSTER::NA;
}

void PurchasePowerUpController::SetBuyable(bool on) {
    if (!_buyButton) return;
    if (auto button = _buyButton->GetComponent<Button>()) button->interactable = on;
}

void PurchasePowerUpController::ShowGems() {
    SetText(totalGemsText, ToText(PowerupShop::Gems()));
    SetText(gemBalanceCountText, ToText(PowerupShop::Gems()));
}

void PurchasePowerUpController::BuyPowerUp() {
    if (!popUpRef) return;
    // A copy, so the price and counts reported below stay those of this sale even if a callback
    // refills the button.
    const auto entry = popUpRef->powerup;
    // Too few gems leaves this popup open and charges nothing; the player has to press buy again
    // after getting more.
    if (!PowerupShop::HasGems(entry.gemCost)) {
        PowerupShop::ShowLowGems(*this, [this] { PurchaseStatusCallback(); });
        return;
    }
    // The button grants nothing while a tutorial has blocked purchases; the gems stay with the player then.
    auto manager = GameManager::instance.TryGet();
    if (manager && manager->ignoreBackForTutorial) return;
    // Switched off before the charge so that a second press can't pay twice.
    SetBuyable(false);
    AnalyticsMediator::Fire_BoostPurchase_Event(AnalyticsValue(EnumName(entry.powerupType)), entry.powerupType,
                                                entry.afterPurchasepowerupCount);
    PowerupShop::AddGems(-entry.gemCost);
    popUpRef->Buy();
    // Read before HidePopup, whose callback may change the button's entry.
    bool booster = IsBooster();
    HidePopup();
    AnalyticsMediator::Fire_Gem_Sinked(entry.gemCost, booster ? "in_game_booster_purchase" : "powerup_purchase",
                                       "type_conversion", booster ? "in_game_booster_buy" : "powerup_buy");
    // Needs both flags: a booster bought while either is unset is reported with the ordinary
    // event.
    if (manager && manager->isGameStart && manager->isGameRunning)
        AnalyticsMediator::Fire_Boost_Sourced_InGame(entry.afterPurchasepowerupCount, EnumName(entry.ingamePowerUpType),
                                                     entry.powerupType, "location_booster_purchase", "type_reward",
                                                     "booster_buy");
    else
        AnalyticsMediator::Fire_Boost_Sourced(entry.afterPurchasepowerupCount, entry.powerupType,
                                              "location_booster_purchase", "type_reward", "booster_buy");
}

void PurchasePowerUpController::OnClick_Close() {
    if (auto audio = AudioController::instance) audio->PlayClickSound();
    HidePopup();
}

// The booster test comes first, so that later steps can't change whether the level is resumed.
void PurchasePowerUpController::HidePopup() {
    bool booster = IsBooster();
    if (auto flow = Kelvane::Popup::VxPopupFlow::Instance()) flow->HidePopup(flow->purchasePowerUpPopup);
    if (booster) LevelPause::ResumeGame();
    // Runs from a local copy, which stays alive even if the callback opens the popup again and
    // replaces the member.
    if (auto callback = closePopupCallback) callback();
}

// Runs when the low-gems flow reports back: refreshes the buttons and the balance, but doesn't
// retry the purchase.
void PurchasePowerUpController::PurchaseStatusCallback() {
    if (popUpRef && popUpRef->callbackRefreshPowerups) popUpRef->callbackRefreshPowerups();
    ShowGems();
}
