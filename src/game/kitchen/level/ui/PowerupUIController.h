#pragma once
#include "base/Event.h"
#include "engine/scene/Object.h"
#include "game/kitchen/level/PowerupData.h"

class Label;
class Image;
class BoosterUIHandler;

namespace UI {

/// One button for one catalog entry: a pre-level power-up to select, or an in-level booster to fire. It keeps
/// no inventory; its count is what the panel gives it.
class PowerupUIController : public Component {
public:
    void InitInGamePowerUp(int slot, PowerupClass entry, int unlockLevel, int ownedCount, Delegate<int> useCallback,
                           Delegate<Ref<PowerupUIController>> purchaseCallback, bool unlocked);
    void Init(int slot, PowerupClass entry, int ownedCount, Delegate<Ref<PowerupUIController>> useCallback,
              bool unlocked);
    void UpdateCount(int n);
    /// In-level tap: use one owned booster, or buy when none is owned (a tutorial may allow a use at 0).
    void UserOrBuyInGameBooster();
    /// Pre-level tap: select when owned, else buy.
    void UseOrBuyPreLevelBooster();
    /// Called after the gems were taken; nothing while a tutorial blocks purchases.
    void Buy();
    void SetSelected();
    void SetUnselected(int n);

    PowerupClass powerup;
    int index_ = 0;
    int count = 0;
    bool isUnlocked = false;
    bool isSelected = false;
    bool IsInGameBooster = false;
    Ref<Label> countText;
    Ref<Label> gemPriceCountText;
    Ref<Image> PowerUpIcon;
    Ref<Object> countGO;
    Ref<Object> plusIcon;
    Ref<Object> lockGO;
    Ref<Object> selectedGO;
    Ref<BoosterUIHandler> boosterUiHandler;

    /// Whether a UI tutorial runs; during one a booster can be used at a count of 0.
    static bool uiTutorialActive;

private:
    void ShowCount();
    void NewBuy();

    Delegate<int> callbackInGameUseList;
    Delegate<Ref<PowerupUIController>> callbackUseList;
    Delegate<Ref<PowerupUIController>> callbackBuyList;

public:
    AUTHORED(PowerupUIController, index_, IsInGameBooster, countText, gemPriceCountText, PowerUpIcon, countGO, plusIcon,
             lockGO, selectedGO, boosterUiHandler)
    OPERATIONS(PowerupUIController, UserOrBuyInGameBooster, UseOrBuyPreLevelBooster)
};

} // namespace UI
