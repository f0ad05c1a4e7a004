#pragma once
#include "base/Event.h"
#include "engine/scene/Object.h"
#include "game/kitchen/level/PowerupData.h"

#include <functional>
#include <string>

class Label;
class Image;
class Animator;
class ParticleSystem;
class BoosterUIHandler;
class PowerupUIAudio;
class SkeletonGraphic;

namespace UI {

/// One button for one catalog entry: a pre-level power-up to select, or an in-level booster to fire. It keeps
/// no inventory: its count comes from the player's inventory, and it reports use, purchase and minimise to the
/// panel that filled it.
class PowerupUIController : public Component {
public:
    using ButtonCallback = Delegate<Ref<PowerupUIController>>;

    /// Pre-level fill: the pre-level panel and the pause screen.
    void Init(int slot, PowerupClass entry, int ownedCount, ButtonCallback useCallback, ButtonCallback minimizeCallback,
              ButtonCallback purchaseCallback, std::function<void()> refreshCallback,
              std::function<void()> purchaseCloseCallback, bool unlocked);
    /// In-level fill: the HUD's booster panel.
    void InitInGamePowerUp(int slot, PowerupClass entry, int unlockLevel, int ownedCount, Delegate<int> useCallback,
                           ButtonCallback purchaseCallback, std::function<void()> refreshCallback,
                           std::function<void()> purchaseCloseCallback, bool resetFtue);

    void UpdateCount(int n);
    void SetSelected(bool playVfx = true);
    void SetSelectedStateUI();
    void SetUnselected(int n);
    /// Track 0 of the skeletal view: 2 plays "Active" and then "Idle" 1.5 s after its pass, 3 plays "Lock",
    /// anything else plays "Idle".
    void PlayPowerupAnimation(int state, bool loop);
    void SetShinning(bool on);
    void SetLockedIcon(bool locked);
    void ShowTimerAlert();
    void ResetTimerAlert();
    /// The dynamic booster hint: the shine, a pulse repeated with rests, the tapping hand and the waiting fill.
    void SetPowerupDtAnimation(bool on);
    void SetCheatDTTimer(float duration, float value);
    void SetCheatColor(bool, const std::string&) {}

    /// Unlock rules of an in-level slot for a booster that unlocks at level `level`.
    bool CheckPowerupUnlock(int level) const;
    /// False only on the booster's unlock level while its unlock tour has not run. A booster whose
    /// `ftueTriggerId` names no trigger has no such tour: nothing would open it there, so it opens with its level.
    bool CheckPowerupFtueUnlock(int level) const;
    bool CheckFTUEUnlockPrefValue() const;
    /// The progress level P: the level number in the first cuisine, else the levels played over all cuisines.
    static int ProgressLevel();

    // Bound to the button's controls.
    void UseOrBuyPreLevelBooster();
    void UserOrBuyInGameBooster();
    void Minimize();
    void ButtonListener() {}
    /// Called by the purchase popup after it took the gems; nothing while a tutorial blocks purchases.
    void Buy();

    PowerupClass powerup;
    int index_ = 0;
    int count = 0;
    bool isUnlocked = false;
    bool IsInGameBooster = false;
    std::string analyticsLocation = "PowerUpSelection";
    Ref<Animator> animator;
    Ref<Animator> alertAnimator;
    Ref<Label> powerupNameLoc;
    Ref<Label> powerupDesLoc;
    Ref<Label> countText;
    Ref<Label> gemPriceCountText;
    Ref<Label> unlockText;
    Ref<Object> countGO;
    Ref<Object> plusIcon;
    Ref<Object> minimizeButton;
    Ref<Object> lockGO;
    Ref<Object> buttonShine;
    Ref<Object> UseButton;
    Ref<Object> BestTag;
    Ref<ParticleSystem> vfx1, vfx2, vfxRecommend, shileVFX;
    Ref<Image> BGImage;
    std::string SelectedPowerUpBG, NonSelectedPowerUpBG, DisabledPowerUpBG;
    Ref<Image> PowerUpIcon;
    Ref<BoosterUIHandler> boosterUiHandler;
    Ref<PowerupUIAudio> powerupAudio;
    Ref<Object> powerupRootObject;
    Ref<SkeletonGraphic> powerupAnimationSkel;
    bool loopPowerupAnimation = false;
    Ref<SkeletonGraphic> handAnimate;
    Ref<Image> dTIndicationImage;

    static inline const std::string powerupAnimIdleKey = "Idle";
    static inline const std::string powerupAnimActiveKey = "Active";
    static inline const std::string powerupAnimLockKey = "Lock";
    static inline const std::string IngamePowerupPrefix = "InGamePowerUP_FTUE_";

    // Callbacks out, whichever the fill set.
    ButtonCallback callbackUseList;
    ButtonCallback callMinimizeList;
    ButtonCallback callbackBuyList;
    Delegate<int> callbackInGameUseList;
    ButtonCallback callbackBuyInGameList;
    std::function<void()> callbackRefreshPowerups;
    std::function<void()> callbackForPurchasePowerupClose;

private:
    void Use();
    void UseInGame(int slot);
    void NewBuy();
    void ShowName(bool on);
    void SetBackground(const std::string& sprite);
    void PlaySelectedVFX(bool on);
    void PlayClip(const std::string& clip);
    void CommonFill(int slot, PowerupClass entry, int ownedCount);
    void ShowEntryAnimation();
    std::string SlotPref(const std::string& prefix) const;
    /// The slot's unlock tour will run again at this level: the slot's FTUE pref must then start over.
    bool CheckIfPowerupFtueWillTrigger();
    /// The trigger list holds the one named by the entry's `ftueTriggerId`: the booster has an unlock tour.
    bool HasUnlockTour() const;
    std::string HintTweenId() const;
    Ref<Object> HintRoot();
    void PlayHintPop();

public:
    AUTHORED(PowerupUIController, powerup, index_, IsInGameBooster, analyticsLocation, animator, alertAnimator,
             powerupNameLoc, powerupDesLoc, countText, gemPriceCountText, unlockText, countGO, plusIcon, minimizeButton,
             lockGO, buttonShine, UseButton, BestTag, vfx1, vfx2, vfxRecommend, shileVFX, BGImage, SelectedPowerUpBG,
             NonSelectedPowerUpBG, DisabledPowerUpBG, PowerUpIcon, boosterUiHandler, powerupAudio, powerupRootObject,
             powerupAnimationSkel, loopPowerupAnimation, handAnimate, dTIndicationImage)
    FIELD_MARKS(PowerupUIController, Sprite(SelectedPowerUpBG), Sprite(NonSelectedPowerUpBG), Sprite(DisabledPowerUpBG))
    OPERATIONS(PowerupUIController, UserOrBuyInGameBooster, UseOrBuyPreLevelBooster, Minimize, ButtonListener)
};

} // namespace UI
