#pragma once
#include "base/Containers.h"
#include "engine/scene/Object.h"

namespace UI {
class PowerupUIController;
}

/// The row of pre-level power-up buttons. It keeps the choice on the game manager's `PowerUpUseList` and remembers
/// it for a replay; nothing is spent here.
class PowerupsPanelController : public Component {
public:
    /// Fills the buttons from the catalog; the pre-level screen's panel restores the remembered choice.
    void InitPowerUpPanel();
    void PowerupCallbackUseList(Ref<UI::PowerupUIController> button);
    void PowerupCallbackMinimizeList(Ref<UI::PowerupUIController> button);
    void OnPowerUpPurchaseCompletedList(Ref<UI::PowerupUIController> button);
    /// Remembers this panel's choice for a replay.
    void SetRuntimePowerUps();
    /// The power-up streak: kept when the level starts with power-ups, reset when it starts without.
    static void IncrementPowerUpStreak();
    static void ResetPowerUpStreak();

    List<Ref<UI::PowerupUIController>> powerupButtons;
    bool isPowerUpSelectScreen = true;
    List<Ref<UI::PowerupUIController>> RuntimePowerUps;

protected:
    void OnEnable() override { InitPowerUpPanel(); }

private:
    void RestoreRememberedChoice();

public:
    AUTHORED(PowerupsPanelController, powerupButtons, isPowerUpSelectScreen)
};
