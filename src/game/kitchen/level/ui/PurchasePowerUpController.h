#pragma once
#include "engine/scene/Object.h"

#include <functional>

class Label;
class Image;
namespace UI {
class PowerupUIController;
}

/// The purchase popup: sells one pack of a power-up or booster for gems to the button that opened it. An in-level
/// booster's popup pauses the level while it is open.
class PurchasePowerUpController : public Component {
public:
    /// Takes the gems and lets the button record the purchase; with too few gems it leads to the gem store. While
    /// a tutorial blocks purchases (under which the button would grant nothing) it takes nothing and reports no
    /// purchase.
    void BuyPowerUp();
    void OnClick_Close();
    void HidePopup();
    /// The gem store closed.
    void PurchaseStatusCallback();

    Ref<UI::PowerupUIController> popUpRef;
    Ref<Image> powerUpIcon;
    Ref<Label> powerupNameText;
    Ref<Label> powerUpGemsCostText;
    Ref<Label> totalGemsText;
    Ref<Label> powerUpDescText;
    Ref<Label> powerUpCountText;
    Ref<Label> gemBalanceCountText;
    Ref<Object> _buyButton;
    std::function<void()> closePopupCallback;

protected:
    void OnEnable() override;

private:
    void ShowGems();
    bool IsBooster() const;
    void SetBuyable(bool on);

public:
    AUTHORED(PurchasePowerUpController, powerUpIcon, powerupNameText, powerUpGemsCostText, totalGemsText,
             powerUpDescText, powerUpCountText, gemBalanceCountText, _buyButton)
    OPERATIONS(PurchasePowerUpController, BuyPowerUp, OnClick_Close, HidePopup)
};
