#pragma once
#include "engine/scene/Object.h"

class Label;
namespace UI {
class PowerupUIController;
}

/// The purchase popup: sells one pack of a power-up or booster for gems.
class PurchasePowerUpController : public Component {
public:
    /// Opens for the button; an in-level booster pauses the level meanwhile.
    void Open(const Ref<UI::PowerupUIController>& button);
    /// Takes the gems and lets the button record the purchase. While a tutorial blocks purchases nothing is taken
    /// and nothing is reported as bought.
    void BuyPowerUp();
    void OnClick_Close() { HidePopup(); }
    void HidePopup();

    Ref<UI::PowerupUIController> popUpRef;
    Ref<Label> powerUpGemsCostText;
    Ref<Label> gemBalanceCountText;
    Ref<Label> powerUpCountText;

    AUTHORED(PurchasePowerUpController, powerUpGemsCostText, gemBalanceCountText, powerUpCountText)
    OPERATIONS(PurchasePowerUpController, BuyPowerUp, OnClick_Close, HidePopup)
};
