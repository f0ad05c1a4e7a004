/*
 * Runs the in-level booster buttons: it picks one of two panel layouts, fills that layout's
 * buttons from the catalog and handles the taps that use or buy a booster. SetPowerUpPanels
 * settles usingHorizontalPowerUpLayouts, and the three list getters read that flag, so it has to
 * run before code that fills, resets or holds the buttons the player sees. A use takes from the
 * inventory, triggers the combo bar for its slot, saves the economy data, then refreshes the
 * button and tells the listeners of InGamePowerUpValueChanged. One slot number indexes the button,
 * handler and booster lists alike.
 */
#include "engine/draw/Screen.h"
#include "engine/ui/RectTransform.h"
#include "game/core/persistence/DataProvider.h"
#include "game/events/EventManager.h"
#include "game/kitchen/customers/CustomerHandler.h"
#include "game/kitchen/level/BaseBooster.h"
#include "game/kitchen/level/GameManager.h"
#include "game/kitchen/level/PowerupInventory.h"
#include "game/kitchen/level/ui/KitchenScreenController.h"
#include "game/kitchen/level/ui/PowerupUIController.h"
#include "game/kitchen/level/ui/TabletPlacement.h"
#include "game/kitchen/powerups/PowerupCatalog.h"
#include "game/tutorials/ui/TutorialReference.h"
#include "game/tutorials/ui/UITutorialManager.h"
#include "game/ui/framework/presentation/audio/AudioController.h"

namespace {

void Show(const Ref<Object>& object, bool on) {
    if (object) object->SetActive(on);
}

void ClickSound() {
    if (auto audio = AudioController::instance) audio->PlayClickSound();
}

bool InsideLiveEvent() {
    return EventManager::IsInsideEvent();
}

void SetGameRunning() {
    if (auto manager = GameManager::instance.TryGet()) manager->isGameRunning = true;
}

// Both panels name their buttons alike and the tours' registry keeps the first it meets; the panel shown takes the
// names over, so that a tour lifts the button the player sees.
void HandTourNamesTo(const Ref<Object>& shown, const Ref<Object>& hidden) {
    auto tours = UITutorialManager::instance.TryGet();
    if (!tours) return;
    // The hidden panel's names have to go first: while they are registered, the names of the shown
    // panel would not replace them.
    if (hidden)
        for (auto& ref : hidden->GetComponentsInChildren<TutorialReference>(true))
            tours->RemoveTutRef(ref);
    if (shown)
        for (auto& ref : shown->GetComponentsInChildren<TutorialReference>(true))
            tours->AddTutRef(ref, false);
}

} // namespace

bool KitchenScreenController::CheckForTabResolution() {
    float height = Screen::Height();
    // A 1920 by 1080 screen gives 1.78 and is false; 2048 by 1536 gives 1.33 and is true. A height
    // of 0 returns false before the division.
    return height > 0 && Screen::Width() / height < 1.7f;
}

// Returns the layout's own list by reference, so changes reach the HUD's fields. A reference taken
// before the layout flag changes keeps pointing at the other layout's list.
List<Ref<UI::PowerupUIController>>& KitchenScreenController::inGamePowerups() {
    return usingHorizontalPowerUpLayouts ? inGamePowerups_Horizontal : inGamePowerups_Vertical;
}

List<Ref<BoosterUIHandler>>& KitchenScreenController::inGameBoosterUIHandlers() {
    return usingHorizontalPowerUpLayouts ? inGameBoosterUIHandlers_Horizontal : inGameBoosterUIHandlers_Vertical;
}

List<Ref<Object>>& KitchenScreenController::inGamePowerupsObjects() {
    return usingHorizontalPowerUpLayouts ? inGamePowerupsObjects_Horizontal : inGamePowerupsObjects_Vertical;
}

void KitchenScreenController::SetPowerUpPanels(bool disable) {
    // A live event takes the row of buttons on every screen shape, while the tablet placement
    // below follows the shape alone.
    usingHorizontalPowerUpLayouts = CheckForTabResolution() || InsideLiveEvent();
    // Groups with no room in a tablet's top row move to their tablet place.
    for (auto& group : object().GetComponentsInChildren<TabletPlacement>(true))
        group->Apply(CheckForTabResolution());
    // At most one panel shows. With disable set both are hidden, yet the layout is still chosen,
    // the tour names still move and the handlers are still re-armed.
    Show(topPowerUpPanelObj, usingHorizontalPowerUpLayouts && !disable);
    Show(rightPowerUpPanelObj, !usingHorizontalPowerUpLayouts && !disable);
    if (usingHorizontalPowerUpLayouts)
        HandTourNamesTo(topPowerUpPanelObj, rightPowerUpPanelObj);
    else
        HandTourNamesTo(rightPowerUpPanelObj, topPowerUpPanelObj);
    // Only the chosen layout's handlers are re-armed. While canTrigger is false,
    // PowerupCallbackUseList spends nothing and triggers nothing for that slot.
    for (auto& handler : inGameBoosterUIHandlers())
        if (handler) handler->canTrigger = true;
}

void KitchenScreenController::InitBoosterButton(int slot, const Ref<UI::PowerupUIController>& button,
                                                const PowerupClass& entry, bool resetFtue, bool catalogFromRemote,
                                                bool& anyUnlocked) {
    int owned = PowerupInventory::Owned(entry.ingamePowerUpType);
    // The result gathers over all slots of one fill: once a button is found unlocked, the check is
    // not made again for the later ones.
    if (!anyUnlocked) anyUnlocked = button->CheckPowerupUnlock(entry.unlockAtLevel);
    // Capturing a Ref instead of the bare pointer lets the callback check that the HUD is still
    // there before it refills the panel.
    std::function<void()> refill = [self = Ref(this)] {
        if (self) self->InitPowerUpPanel(true);
    };
    std::function<void()> running = [] { SetGameRunning(); };
    // The two catalogs wire the refresh and the purchase-close callbacks the other way round.
    button->InitInGamePowerUp(
        slot, entry, entry.unlockAtLevel, owned, Delegate<int>(this, &KitchenScreenController::PowerupCallbackUseList),
        UI::PowerupUIController::ButtonCallback(this, &KitchenScreenController::OnPowerUpPurchaseCompletedList),
        catalogFromRemote ? refill : running, catalogFromRemote ? running : refill, resetFtue);
}

bool KitchenScreenController::InitPowerUpPanel(bool resetFtue) {
    // The boosters that the level unlocks are granted together, as one save.
    std::optional<DataProvider::HeldSaves> held;
    // The hold is optional because there may be no provider. Once made, it lasts until this method
    // returns, so it spans every button filled below.
    if (auto* provider = DataProvider::instance.TryGet()) held.emplace(*provider);
    auto catalog = PowerupCatalog::InGamePowerUpClassData();
    auto& buttons = inGamePowerups();
    bool anyUnlocked = false;
    // The shorter list sets the number of slots: three boosters and two buttons fill slots 0 and 1
    // only.
    for (int k = 0; k < inGameBoosters.Count() && k < buttons.Count(); ++k) {
        if (!buttons[k]) continue;
        // A catalog with entries decides alone: a button whose booster type it does not list stays
        // as it was, without falling back to the built-in data.
        if (catalog.Count() > 0) {
            for (auto& e : catalog) {
                if (e.ingamePowerUpType != buttons[k]->powerup.ingamePowerUpType) continue;
                InitBoosterButton(k, buttons[k], PowerupCatalog::Dressed(e, inGameBoosters[k]), resetFtue, true,
                                  anyUnlocked);
            }
            continue;
        }
        for (auto& j : buttons) {
            if (!j || j->powerup.ingamePowerUpType != inGameBoosters[k]) continue;
            auto builtIn = PowerupCatalog::GetInGamePowerupData(inGameBoosters[k]);
            if (builtIn) InitBoosterButton(k, buttons[k], *builtIn, resetFtue, false, anyUnlocked);
        }
    }
    return anyUnlocked;
}

void KitchenScreenController::PowerupCallbackUseList(int slot) {
    ClickSound();
    auto& buttons = inGamePowerups();
    auto& handlers = inGameBoosterUIHandlers();
    if (slot < 0 || slot >= buttons.Count() || !buttons[slot]) return;
    auto& button = *buttons[slot];
    // A slot past the end of the handler list uses the handler that the button itself carries. If
    // that is unset too, the use goes ahead without a canTrigger test.
    Ref<BoosterUIHandler> handler = slot < handlers.Count() ? handlers[slot] : button.boosterUiHandler;
    BOOSTER kind = button.powerup.ingamePowerUpType;
    if (!handler || handler->canTrigger) {
        // The count never drops below 0, even for a use at 0 that a tutorial lets through; a use that a tour made
        // free takes nothing and lets the tour go on.
        auto tours = UITutorialManager::instance.TryGet();
        // Being free implies that tours is set, which is why the block at the end uses it
        // unchecked. The flag is cleared there, so one grant covers one use.
        bool free = tours && tours->isCurrenBoosterItemFree;
        if (!free) PowerupInventory::SpendBooster(kind, false);
        ComboBarTriggerNew(slot);
        if (auto provider = DataProvider::instance.TryGet()) provider->SaveGame(GameDataEnum::ECONOMY_DATA);
        // The count is read back from the inventory after the spend, so a free use shows the same
        // number as before.
        button.UpdateCount(PowerupInventory::Owned(kind));
        button.PlayPowerupAnimation(2, false);
        InGamePowerUpValueChanged(button.powerup);
        if (free) {
            tours->isCurrenBoosterItemFree = false;
            tours->CompleteCurrentStep();
        }
    }
    // This stands outside the canTrigger test, so a tap on an auto-serve button that is still
    // waiting also resumes the customers' patience.
    if (kind == BOOSTER::AUTOSERVECUSTOMERS)
        if (auto manager = GameManager::instance.TryGet(); manager && manager->customerHandler)
            manager->customerHandler->ResumePatienceAllCustomers();
}

void KitchenScreenController::OnPowerUpPurchaseCompletedList(Ref<UI::PowerupUIController> button) {
    ClickSound();
    if (!button) return;
    PowerupInventory::Add(button->powerup.ingamePowerUpType, button->powerup.afterPurchasepowerupCount);
    if (auto provider = DataProvider::instance.TryGet()) provider->SaveGame(GameDataEnum::ECONOMY_DATA);
    button->UpdateCount(PowerupInventory::Owned(button->powerup.ingamePowerUpType));
    InGamePowerUpValueChanged(button->powerup);
}

void KitchenScreenController::PowerupCallbackMinimizeList(Ref<UI::PowerupUIController>) {
    ClickSound();
}

void KitchenScreenController::ResetInGameBoosterStates() {
    auto& handlers = inGameBoosterUIHandlers();
    for (int k = 0; k < handlers.Count(); ++k) {
        if (!handlers[k]) continue;
        handlers[k]->canTrigger = true;
        Shared<BaseBooster> booster;
        // The slots are tied to fixed boosters in the default order of inGameBoosters: 0 pauses
        // patience, 1 refills it, 2 serves automatically. Reordering that list needs the same
        // change here. A slot of 3 or more only has canTrigger set.
        if (k == 0) booster = Shared<BaseBooster>(MakeShared<PatienceFeeze>());
        if (k == 1) booster = Shared<BaseBooster>(MakeShared<PatienceRefill>());
        if (k == 2) booster = Shared<BaseBooster>(MakeShared<AutoServeCustomers>());
        if (booster) handlers[k]->ResetTriggerUIWait(booster);
    }
}

void KitchenScreenController::HoldBoosterButton(int slot, float seconds) {
    auto& handlers = inGameBoosterUIHandlers();
    if (slot < 0 || slot >= handlers.Count() || !handlers[slot]) return;
    auto& handler = *handlers[slot];
    // The wait runs for whichever booster the handler has selected, so the slot only chooses the
    // handler, not the booster.
    handler.TriggerUIWait(handler.selectedBooster, seconds);
}
