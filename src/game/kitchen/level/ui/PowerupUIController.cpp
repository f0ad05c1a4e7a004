/*
 * Drives one power-up button, either on the pre-level screen or in the kitchen during a level.
 * Init or InitInGamePowerUp has to run first: it stores the owner's callbacks, fills the widgets
 * through CommonFill and settles whether the button is locked. A tap then leads to use when the
 * player owns the power-up and otherwise to the purchase popup, with the owner's callbacks doing
 * the use or purchase itself. Unlocks are remembered in saved prefs keyed by slot index, so moving
 * a power-up to another slot changes which prefs it reads.
 */
#include "game/kitchen/level/ui/PowerupUIController.h"
#include "game/events/EventManager.h"
#include "game/tutorials/ui/UITutorialManager.h"

#include "base/Text.h"
#include "engine/animation/animator/Animator.h"
#include "engine/animation/particles/ParticleSystem.h"
#include "engine/animation/skeleton/SkeletonRenderer.h"
#include "engine/animation/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/analytics/AnalyticsMediator.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/persistence/ProgressionHandler.h"
#include "game/core/remote/RemoteDataHandler.h"
#include "game/core/remote/localization/LocalizationManager.h"
#include "game/kitchen/customers/CustomerHandler.h"
#include "game/kitchen/level/BaseBooster.h"
#include "game/kitchen/level/GameManager.h"
#include "game/kitchen/level/LevelDataHandler.h"
#include "game/kitchen/level/PowerupInventory.h"
#include "game/tutorials/controller/TutorialController.h"
#include "game/tutorials/triggers/TriggerList.h"
#include "game/ui/framework/popups/GlobalPopupController.h"
#include "game/ui/framework/popups/VxPopupFlow.h"
#include "game/ui/framework/presentation/audio/AudioClipSets.h"
#include "game/ui/framework/presentation/audio/AudioController.h"
#include "game/ui/framework/screenflow/VxScreenFlow.h"

#include <algorithm>

namespace UI {

REGISTER(PowerupUIController)

namespace {

void Show(const Ref<Object>& object, bool on) {
    if (object) object->SetActive(on);
}

std::string Text(const std::string& key) {
    return key.empty() ? std::string() : LocalizationManager::GetTranslation(key, "Common_UI");
}

// Without a provider the result is -1, which callers testing for more than 0 take as not set.
int InSavePref(const std::string& key) {
    auto provider = DataProvider::instance.TryGet();
    return provider ? provider->GetPlayer_PrefNew(key) : -1;
}

void SetInSavePref(const std::string& key, int value) {
    if (auto provider = DataProvider::instance.TryGet()) provider->SetPlayer_PrefNew(key, value);
}

void SaveEconomy() {
    if (auto provider = DataProvider::instance.TryGet()) provider->SaveGame(GameDataEnum::ECONOMY_DATA);
}

bool IgnoredForTutorial() {
    auto manager = GameManager::instance.TryGet();
    return manager && manager->ignoreBackForTutorial;
}

} // namespace

// Joins the prefix and the slot index: "SuperBooster_" in slot 2 gives "SuperBooster_2".
// CommonFill has to set index_ first, or the pref of another slot is read.
std::string PowerupUIController::SlotPref(const std::string& prefix) const {
    return prefix + ToText(index_);
}

// The first trigger with this entry's id decides, and later ones with the same id aren't looked
// at. It holds only on the level that unlocks the power-up, once this slot's FTUE pref is set, and
// if the trigger may run again. With unlockAtLevel 5, ProgressLevel must be 4.
bool PowerupUIController::CheckIfPowerupFtueWillTrigger() {
    auto provider = DataProvider::instance.TryGet();
    if (!provider || !provider->remoteDataHandler) return false;
    for (const auto& trigger : provider->GetTriggerData().triggers)
        if (trigger.triggerID == powerup.ftueTriggerId)
            return ProgressLevel() + 1 == powerup.unlockAtLevel && InSavePref(SlotPref("InGamePowerUP_FTUE_")) > 0 &&
                   trigger.ifCanTriggerAgain;
    return false;
}

// In cuisine 0 the level number itself measures progress; in later cuisines that number alone
// would not, so the total of levels played is used. The value counts from zero, which is why
// callers add 1 before comparing it with an unlock level.
int PowerupUIController::ProgressLevel() {
    auto provider = DataProvider::instance.TryGet();
    if (!provider) return 0;
    if (provider->cuisineNumber() == 0) return provider->levelNumber();
    return provider->progressionHandler ? provider->progressionHandler->GetTotalLevelPlayed() : 0;
}

// Shared by both kinds of button. The slot and entry are stored first because everything after
// reads them, and a negative owned count is shown as 0.
void PowerupUIController::CommonFill(int slot, PowerupClass entry, int ownedCount) {
    index_ = slot;
    powerup = std::move(entry);
    if (powerupNameLoc) powerupNameLoc->SetText(Text(powerup.powerupName));
    // Has to come before ShowEntryAnimation, which takes the icon from this image. An entry
    // without an icon keeps the picture already there.
    if (PowerUpIcon && !powerup.powerupIcon.empty()) PowerUpIcon->sprite = powerup.powerupIcon;
    count = std::max(ownedCount, 0);
    if (countText) countText->SetText(ToText(count));
    if (gemPriceCountText) gemPriceCountText->SetText(ToText(powerup.gemCost));
    if (powerupDesLoc) {
        powerupDesLoc->SetText(Text(powerup.discription));
        powerupDesLoc->object().SetActive(false);
    }
    Show(minimizeButton, false);
    ShowEntryAnimation();
}

void PowerupUIController::ShowEntryAnimation() {
    if (!powerupAnimationSkel) return;
    // The view takes the entry's rig and is rebuilt for each entry; the picture its "icon" slot is drawn with maps
    // to the entry's own icon.
    if (!powerup.powerupAnimation.empty()) powerupAnimationSkel->rig = powerup.powerupAnimation;
    if (!powerupAnimationSkel->rig.empty()) powerupAnimationSkel->Initialize(true);
    if (!powerupAnimationSkel->Valid()) return;
    std::string icon = PowerUpIcon ? std::string(PowerUpIcon->sprite) : powerup.powerupIcon;
    auto& pose = powerupAnimationSkel->Pose();
    int slot = pose.Data().SlotIndex("icon");
    // SlotIndex may find no "icon" slot; the negative result has to be caught before it is cast to
    // an unsigned index.
    if (slot < 0 || icon.empty()) return;
    const std::string& drawn = pose.Data().slots[static_cast<std::size_t>(slot)].attachment;
    if (!drawn.empty() && drawn != icon) pose.RemapSprite(drawn, icon);
}

// State 2 plays the active animation and queues the looping idle behind it on the same track, 3
// plays the lock animation, and any other value plays idle. The loop argument counts only for
// states 2 and 3, since idle always loops.
void PowerupUIController::PlayPowerupAnimation(int state, bool loop) {
    // A button whose entry has no rig shows no animation.
    if (!powerupAnimationSkel || !powerupAnimationSkel->Valid()) return;
    if (state == 2) {
        powerupAnimationSkel->SetAnimation(0, powerupAnimActiveKey, loop);
        powerupAnimationSkel->AddAnimation(0, powerupAnimIdleKey, true, 1.5f);
    } else if (state == 3) {
        powerupAnimationSkel->SetAnimation(0, powerupAnimLockKey, loop);
    } else {
        powerupAnimationSkel->SetAnimation(0, powerupAnimIdleKey, true);
    }
}

void PowerupUIController::ShowName(bool on) {
    if (powerupNameLoc) powerupNameLoc->object().SetActive(on);
}

void PowerupUIController::SetBackground(const std::string& sprite) {
    if (BGImage && !sprite.empty()) BGImage->sprite = sprite;
}

// Sets up a pre-level button. The saved pref wins over the unlocked argument: once a slot has been
// unlocked it stays so, even if a later call passes false.
void PowerupUIController::Init(int slot, PowerupClass entry, int ownedCount, ButtonCallback useCallback,
                               ButtonCallback minimizeCallback, ButtonCallback purchaseCallback,
                               std::function<void()> refreshCallback, std::function<void()> purchaseCloseCallback,
                               bool unlocked) {
    IsInGameBooster = false;
    isUnlocked = unlocked;
    callbackUseList = std::move(useCallback);
    callMinimizeList = std::move(minimizeCallback);
    callbackBuyList = std::move(purchaseCallback);
    callbackRefreshPowerups = std::move(refreshCallback);
    callbackForPurchasePowerupClose = std::move(purchaseCloseCallback);
    CommonFill(slot, std::move(entry), ownedCount);
    if (powerupAnimationSkel && powerupAnimationSkel->Valid())
        powerupAnimationSkel->SetAnimation(0, powerupAnimActiveKey, false);
    PlayPowerupAnimation(1, false);
    Show(BestTag, false);
    // The opposite trigger is reset first, because a trigger stays pending until a transition
    // consumes it and could otherwise fire later and undo this state.
    if (animator) {
        animator->ResetTrigger("OnEnter");
        animator->SetTrigger("OnExit");
    }
    if (unlocked || InSavePref(SlotPref("SuperBooster_")) > 0) {
        isUnlocked = true;
        ShowName(true);
        Show(lockGO, false);
        if (unlockText) unlockText->object().SetActive(false);
        // The count and the plus icon exclude each other: the plus stands in when none are owned.
        Show(countGO, count != 0);
        Show(plusIcon, count == 0);
        SetBackground(NonSelectedPowerUpBG);
        SetInSavePref(SlotPref("SuperBooster_"), 1);
    } else {
        ShowName(false);
        // Replaces the idle animation started above on the same track.
        PlayPowerupAnimation(3, false);
        Show(countGO, false);
        Show(plusIcon, false);
        Show(lockGO, true);
        if (unlockText) {
            unlockText->object().SetActive(true);
            unlockText->SetText(Text("PowerupSelectScreen_UnlocksLater"));
        }
        SetBackground(DisabledPowerUpBG);
    }
    // Uses isUnlocked rather than the argument, as the saved pref may have raised it in the branch
    // above.
    SetLockedIcon(!isUnlocked);
    PlaySelectedVFX(false);
    auto manager = GameManager::instance.TryGet();
    // The recommendation is marked only on an unlocked button, so a locked one never carries the
    // tag after this call.
    if (isUnlocked && manager && manager->levelDataHandler &&
        powerup.powerupType == manager->levelDataHandler->GetRecommendedPowerUp()) {
        if (vfxRecommend) vfxRecommend->Play();
        Show(BestTag, true);
    }
}

// Sets up an in-level button, which goes by ingamePowerUpType and its own prefs. Unlocking takes
// both checks: progress far enough, and no introduction still to be waited for.
void PowerupUIController::InitInGamePowerUp(int slot, PowerupClass entry, int unlockLevel, int ownedCount,
                                            Delegate<int> useCallback, ButtonCallback purchaseCallback,
                                            std::function<void()> refreshCallback,
                                            std::function<void()> purchaseCloseCallback, bool resetFtue) {
    IsInGameBooster = true;
    callbackInGameUseList = std::move(useCallback);
    callbackBuyInGameList = std::move(purchaseCallback);
    callbackRefreshPowerups = std::move(refreshCallback);
    callbackForPurchasePowerupClose = std::move(purchaseCloseCallback);
    CommonFill(slot, std::move(entry), ownedCount);
    PlayPowerupAnimation(1, false);
    Show(buttonShine, true);
    // Done before the unlock checks, so they run against the prefs as they stand after the reset.
    if (resetFtue && CheckIfPowerupFtueWillTrigger()) {
        QelDebug::Log(Format("Reset FTUE - {0} - > {1}", EnumName(powerup.ingamePowerUpType), "True"));
        SetInSavePref(SlotPref("InGamePowerUP_FTUE_"), -1);
    }
    if (CheckPowerupUnlock(unlockLevel) && CheckPowerupFtueUnlock(unlockLevel)) {
        isUnlocked = true;
        // The starting gift is granted once per slot: the pref is below 1 only until it is set to
        // 1 further down. The count is read again afterwards because CommonFill stored the amount
        // owned before the gift; with 0 owned and a gift of 3, the button would otherwise show 0.
        if (InSavePref(SlotPref("InGamePowerUP_")) < 1) {
            PowerupInventory::Add(powerup.ingamePowerUpType, powerup.defaultPowerupCnt);
            SaveEconomy();
            count = std::max(PowerupInventory::Owned(powerup.ingamePowerUpType), 0);
        }
        ShowName(true);
        Show(lockGO, false);
        if (unlockText) unlockText->object().SetActive(false);
        SetInSavePref(SlotPref("InGamePowerUP_"), 1);
        SaveEconomy();
        UpdateCount(count);
        SetBackground(NonSelectedPowerUpBG);
    } else {
        isUnlocked = false;
        ShowName(false);
        Show(countGO, false);
        Show(lockGO, true);
        if (unlockText) {
            unlockText->object().SetActive(true);
            unlockText->SetText(Text("PowerupSelectScreen_UnlocksLater"));
        }
        Show(plusIcon, false);
        PlayPowerupAnimation(3, false);
        SetBackground(DisabledPowerUpBG);
        Show(buttonShine, false);
    }
    SetShinning(false);
    SetLockedIcon(!isUnlocked);
}

// For unlock level 8, a ProgressLevel of 7 is enough, as 7 + 1 >= 8. The pref keeps an already
// unlocked power-up open whatever the progress now reads.
bool PowerupUIController::CheckPowerupUnlock(int level) const {
    return ProgressLevel() + 1 >= level || InSavePref(SlotPref("InGamePowerUP_")) > 0;
}

// Holds the power-up back only on its exact unlock level, while its tour exists and the pref isn't
// set. For level 8, a ProgressLevel of 7 with such a tour gives false; at 8 the comparison is 8
// against 9 and it passes.
bool PowerupUIController::CheckPowerupFtueUnlock(int level) const {
    return level != ProgressLevel() + 1 || CheckFTUEUnlockPrefValue() || !HasUnlockTour();
}

// Missing data or an empty trigger id counts as no tour, so the power-up isn't kept locked waiting
// for a tour that can't be found.
bool PowerupUIController::HasUnlockTour() const {
    auto provider = DataProvider::instance.TryGet();
    if (!provider || !provider->remoteDataHandler || powerup.ftueTriggerId.empty()) return false;
    auto global = provider->remoteDataHandler->GetGlobalGameData();
    if (!global) return false;
    for (const auto& trigger : global->FTUETriggerJson.triggers)
        if (trigger.triggerID == powerup.ftueTriggerId) return true;
    return false;
}

bool PowerupUIController::CheckFTUEUnlockPrefValue() const {
    return InSavePref(SlotPref(IngamePowerupPrefix)) > 0;
}

// Keeps the label, the count badge and the plus icon in step; they should change together through
// here when the amount changes.
void PowerupUIController::UpdateCount(int n) {
    count = std::max(n, 0);
    if (countText) countText->SetText(ToText(count));
    Show(countGO, count != 0);
    Show(plusIcon, count == 0);
}

void PowerupUIController::PlaySelectedVFX(bool on) {
    // The list holds copies of the two Refs, which still point to the same effects. Each is
    // activated before it is played.
    for (auto& vfx : {vfx1, vfx2}) {
        if (!vfx) continue;
        vfx->object().SetActive(on);
        if (on)
            vfx->Play();
        else
            vfx->Stop();
    }
}

void PowerupUIController::SetSelected(bool playVfx) {
    if (animator) {
        animator->ResetTrigger("OnExit");
        animator->SetTrigger("OnEnter");
    }
    SetSelectedStateUI();
    PlaySelectedVFX(playVfx);
    PlayPowerupAnimation(2, loopPowerupAnimation);
    SetBackground(SelectedPowerUpBG);
}

// A selected button offers the minimize button in place of the count and the plus icon.
void PowerupUIController::SetSelectedStateUI() {
    Show(plusIcon, false);
    Show(countGO, false);
    Show(minimizeButton, true);
}

// Undoes SetSelected and takes the count to show from the caller rather than the inventory. Every
// call also reports "PowerUp_Close", so it isn't a neutral way to refresh the look.
void PowerupUIController::SetUnselected(int n) {
    if (animator) {
        animator->ResetTrigger("OnEnter");
        animator->SetTrigger("OnExit");
    }
    count = std::max(n, 0);
    if (countText) countText->SetText(ToText(count));
    Show(plusIcon, count == 0);
    if (powerupDesLoc) powerupDesLoc->object().SetActive(false);
    Show(minimizeButton, false);
    Show(countGO, true);
    PlaySelectedVFX(false);
    PlayPowerupAnimation(1, false);
    SetBackground(NonSelectedPowerUpBG);
    AnalyticsMediator::FirePowerUpEvent("PowerUp_Close", powerup.AnalyticsName);
}

void PowerupUIController::SetShinning(bool on) {
    if (!shileVFX) return;
    // Stopping first makes a repeated call with true restart the effect from its beginning.
    shileVFX->Stop();
    if (on) shileVFX->Play();
}

void PowerupUIController::SetLockedIcon(bool locked) {
    if (PowerUpIcon) PowerUpIcon->grey = locked;
    if (powerupAnimationSkel) powerupAnimationSkel->grey = locked;
}

// The alert is raised only for a power-up the player can use now: unlocked and with at least one
// in the inventory.
void PowerupUIController::ShowTimerAlert() {
    if (alertAnimator && isUnlocked && PowerupInventory::Owned(powerup.ingamePowerUpType) >= 1)
        alertAnimator->SetTrigger("OnEnter");
}

void PowerupUIController::ResetTimerAlert() {
    if (alertAnimator) alertAnimator->ResetTrigger("OnEnter");
}

void PowerupUIController::PlayClip(const std::string& clip) {
    if (clip.empty()) return;
    if (auto audio = AudioController::instance) audio->PlaySFX(clip, 1);
}

void PowerupUIController::UseOrBuyPreLevelBooster() {
    auto flow = VxScreenFlow::_sMyscreenFlow;
    // Taps are dropped while a screen switch is pending, so a power-up can't be chosen on a screen
    // that is already leaving.
    if ((flow && flow->isSwitchAnimPending) || !isUnlocked) return;
    if (auto tours = UITutorialManager::instance.TryGet(); tours && tours->isCurrenBoosterItemFree)
        tours->CompleteCurrentStep();
    // Asks the inventory instead of the count member, which holds only what was last displayed.
    if (PowerupInventory::Owned(powerup.powerupType) < 1)
        NewBuy();
    else
        Use();
}

// Marks the power-up as chosen without deducting it; the spending happens when the level is
// started from the pre-level screen. The list takes one button per powerupType, so choosing the
// same kind twice spends one, while the callback runs either way.
void PowerupUIController::Use() {
    if (powerupAudio) PlayClip(powerupAudio->GetPowerupEquipAudio(powerup.powerupType));
    AnalyticsMediator::FirePowerUpEvent("PowerUp_Select", powerup.AnalyticsName);
    if (auto manager = GameManager::instance.TryGet()) {
        auto& list = manager->PowerUpUseList;
        bool already = std::any_of(list.begin(), list.end(), [this](const Ref<PowerupUIController>& b) {
            return b && b->powerup.powerupType == powerup.powerupType;
        });
        if (!already) list.Add(Ref(this));
    }
    callbackUseList(Ref(this));
}

void PowerupUIController::UserOrBuyInGameBooster() {
    if (auto tutorials = TutorialController::instance; tutorials && tutorials->isTutorialOn) return;
    if (!isUnlocked) return;
    int owned = PowerupInventory::Owned(powerup.ingamePowerUpType);
    bool uiTutorialActive = UITutorialManager::TourActive();
    // Owning 0 normally leads to the purchase popup, but during a tour it goes on to use, so the
    // tour can show a power-up the player doesn't have yet. A negative amount always leads to the
    // popup.
    if (owned < 1 && (owned != 0 || !uiTutorialActive)) {
        NewBuy();
        return;
    }
    // Read before the use, because the callback may change canTrigger and the pulse should follow
    // the state at the moment of the tap.
    bool accepts = !boosterUiHandler || boosterUiHandler->canTrigger;
    UseInGame(index_);
    // The use callback runs foreign code, so the button is checked to still exist before it is
    // animated.
    if (accepts && Ref(this)) {
        auto root = Ref(&object());
        // A quick squeeze to 0.8 that snaps back to full size. The lambda holds the object by Ref
        // and tests it, as it may be gone when the tween ends.
        Tween::Scale(root, 0.8f, 0.01f).OnComplete([root] {
            if (root) root->transform().localScale = {1, 1, 1};
        });
    }
}

// Does nothing while the booster's handler refuses or no customer order is open, so no sound,
// event or callback comes from such a tap. The deduction isn't made here; the owner gets the slot
// number through the callback.
void PowerupUIController::UseInGame(int slot) {
    if (boosterUiHandler && !boosterUiHandler->canTrigger) return;
    auto manager = GameManager::instance.TryGet();
    if (!manager || !manager->customerHandler || !manager->customerHandler->IsAnyOrderOpened()) return;
    if (powerupAudio) PlayClip(powerupAudio->powerupSelectedAudio);
    // Taken before the callback so the spent event carries the amount owned beforehand.
    int before = PowerupInventory::Owned(powerup.ingamePowerUpType);
    AnalyticsMediator::FirePowerUpEvent("PowerUp_Select", powerup.AnalyticsName);
    if (EventManager::IsInsideEvent())
        AnalyticsMediator::Fire_Ft_BoostSpent_Event(EventManager::CurrentLevel() + 1,
                                                    EnumName(powerup.ingamePowerUpType), analyticsLocation);
    AnalyticsMediator::Fire_BoostSpent_Event(AnalyticsValue(std::string()), EnumName(powerup.ingamePowerUpType),
                                             powerup.defaultPowerupCnt, analyticsLocation, before);
    callbackInGameUseList(slot);
    SetShinning(false);
}

void PowerupUIController::NewBuy() {
    if (IgnoredForTutorial()) return;
    if (auto audio = AudioController::instance) audio->PlayClickSound();
    // The game is stopped before the popup opens, so the level doesn't run on behind it. The
    // purchase itself comes later, through Buy.
    if (auto manager = GameManager::instance.TryGet()) manager->isGameRunning = false;
    auto popups = Kelvane::Popup::VxPopupFlow::Instance();
    if (popups && popups->_globalPopups) popups->_globalPopups->ShowPowerUpPurchasepopup(Ref(this));
}

void PowerupUIController::Buy() {
    if (IgnoredForTutorial()) return;
    // The entry's powerupType tells the two kinds apart: NA means an in-level power-up, so its own
    // purchase callback is used. Only the callback matching the Init method that was called has
    // been set.
    if (powerup.powerupType != POWERUP::NA)
        callbackBuyList(Ref(this));
    else
        callbackBuyInGameList(Ref(this));
    if (powerupAudio) PlayClip(powerupAudio->powerupBoughtAudio);
    AnalyticsMediator::FirePowerUpPurchasedEvent(powerup.AnalyticsName, powerup.gemCost, 0, "Gem",
                                                 powerup.AnalyticsName);
    AnalyticsMediator::Fire_BoostPurchase_Event(AnalyticsValue(std::string()), powerup.powerupType,
                                                powerup.afterPurchasepowerupCount);
}

void PowerupUIController::Minimize() {
    if (IgnoredForTutorial()) return;
    if (powerupAudio) PlayClip(powerupAudio->powerupRemovedAudio);
    // Deselecting is left to the owner: this only plays the sound and passes the button on, so the
    // look changes when the owner calls SetUnselected.
    callMinimizeList(Ref(this));
}

} // namespace UI
