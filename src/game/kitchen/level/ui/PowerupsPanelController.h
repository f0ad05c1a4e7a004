#pragma once
#include "base/Containers.h"
#include "base/Event.h"
#include "engine/scene/Object.h"
#include "game/core/persistence/records/PowerUpData.h"

class Image;
namespace UI {
class PowerupUIController;
}

/// The row of pre-level power-up buttons. It keeps the choice on the game manager's `PowerUpUseList`, buys with
/// gems and remembers the choice for a replay; nothing is spent here.
class PowerupsPanelController : public Component {
public:
    using Button = Ref<UI::PowerupUIController>;

    /// Fills the buttons with the kinds the level shows.
    void RefreshAllPowerups();
    void PowerupCallbackUseList(Button button);
    void PowerupCallbackMinimizeList(Button button);
    void OnPowerUpPurchaseCompletedList(Button button);
    void PowerupCallbackBuyList(Button button);
    void AfterIAPStorePowerupPurchaseCallback();
    // One at a time, bound per slot.
    void PowerupCallbackUse(int slot);
    void PowerupCallbackBuy(int slot);
    void OnPowerUpPurchaseCompleted(int slot);
    void PowerupCallbackMinimize(int slot);
    /// Remembers this panel's choice for a replay.
    void SetRuntimePowerUps();
    void ShowInfoPopup();
    void ShowIAPPopupOnLowGems();
    void OnInAppPopupComplete();
    bool GetVideoAdButtonCondition() const { return false; }
    /// The power-up streak: one more for a start with power-ups, reset for a start without.
    static void incrementPowerUpStreak();
    static void resetPowerUpStreak();

    List<Button> powerups;
    Ref<Object> selectPowerupText;
    Ref<Image> InfoButton;
    bool isPowerUpSelectScreen = true;
    Event<> UIUpdate;
    List<POWERUP> levelPowerups;
    Button lastPowerupUI;
    List<Button> RuntimePowerUps;
    bool playWithVideoPowerup = false;
    bool shouldShowAdPowerUpButton = false;

protected:
    void OnEnable() override;

private:
    void FillButton(int slot, const struct PowerupClass& entry);
    void SetDefaultPowerupsState();
    void SetPowerUpUseListFromRuntimeList();
    void Select(const Button& button);
    bool TakeGems(const Button& button);

public:
    AUTHORED(PowerupsPanelController, powerups, selectPowerupText, InfoButton, isPowerUpSelectScreen)
    OPERATIONS(PowerupsPanelController, PowerupCallbackUse, PowerupCallbackBuy, OnPowerUpPurchaseCompleted,
               PowerupCallbackMinimize, ShowInfoPopup)
};
