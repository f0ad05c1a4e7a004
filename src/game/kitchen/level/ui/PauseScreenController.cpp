/*
 * Drives the pause screen and the two warning popups behind its replay and leave buttons. Opening
 * the screen stops the level and refills the power-up panel; the slot callbacks then only edit
 * runtimePowerUps, and SetPowerUps turns that list into spent, active power-ups on Resume or when
 * the screen is disabled. Replay and Leave first pass the chef-streak guard, then open a warning
 * whose own controller records the loss. Live events swap in their own popups, screens and
 * analytics throughout.
 */
#include "game/kitchen/level/ui/PauseScreenController.h"
#include "game/events/EventManager.h"

#include "engine/animation/animator/Animator.h"
#include "engine/ui/Image.h"
#include "game/analytics/AnalyticsMediator.h"
#include "game/core/foundation/diagnostics/FPSAuditing.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/foundation/views/UIWidgets.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/persistence/EconomyHandler.h"
#include "game/core/persistence/lives/UnlimitedLifeManager.h"
#include "game/kitchen/customers/NPCHandler.h"
#include "game/kitchen/customers/PlayerMovementController.h"
#include "game/kitchen/level/GameManager.h"
#include "game/kitchen/level/LevelDataHandler.h"
#include "game/kitchen/level/PowerupInventory.h"
#include "game/kitchen/level/ui/LevelPause.h"
#include "game/kitchen/level/ui/PowerupUIController.h"
#include "game/kitchen/powerups/PowerupCatalog.h"
#include "game/meta/streak/ChefStreakManager.h"
#include "game/tutorials/controller/TutorialController.h"
#include "game/ui/framework/links/GameLink.h"
#include "game/ui/framework/popups/GlobalPopupController.h"
#include "game/ui/framework/popups/PopupUI.h"
#include "game/ui/framework/popups/VxPopupFlow.h"
#include "game/ui/framework/presentation/audio/AudioController.h"
#include "game/ui/framework/presentation/audio/AudioHandler.h"
#include "game/ui/framework/presentation/vfx/FlyVFXManager.h"
#include "game/ui/framework/screenflow/VxScreenFlow.h"
#include "game/ui/settings/SettingsScreenData.h"

#include "game/ui/tooltips/TooltipManager.h"
#include <algorithm>

REGISTER(PauseScreenController)
REGISTER(QuitWarningController)
REGISTER(ReplayWarningController)
REGISTER(SwipableButtons)

namespace {

GameManager* Manager() {
    return GameManager::instance.TryGet();
}

void ClickSound() {
    if (auto audio = AudioController::instance) audio->PlayClickSound();
}

Kelvane::Popup::VxPopupFlow* PopupFlow() {
    return Kelvane::Popup::VxPopupFlow::Instance().TryGet();
}

// Active means already applied to this level, as opposed to merely picked in runtimePowerUps.
// Without a game manager nothing counts as active.
bool IsActive(POWERUP kind) {
    auto manager = Manager();
    if (!manager) return false;
    auto& active = manager->currentPowerUpList;
    return std::find(active.begin(), active.end(), kind) != active.end();
}

bool InsideLiveEvent() {
    return EventManager::IsInsideEvent();
}

// Reads the flag for how the level was started. ReplayWarningController::Replay tests a different
// one, _isUnlimitedLifeOn, so the two can disagree within one level.
bool StartedWithUnlimitedLives() {
    auto unlimited = FindObjectOfType<UnlimitedLifeManager>();
    return unlimited && unlimited->_isLevelStartedWithUnlimitedLife;
}

void SaveEconomy() {
    if (auto provider = DataProvider::instance.TryGet()) provider->SaveGame(GameDataEnum::ECONOMY_DATA);
}

void SetToggle(const Ref<Object>& holder, bool on) {
    if (!holder) return;
    if (auto toggle = holder->GetComponent<Tarvo::MVVM::UIToggle>()) toggle->SetState(on, true);
}

/// The closing of both warnings: the exit animation plays in real time, then the popup cancels itself.
Routine CloseWarning(Ref<Object> popup) {
    if (auto animator = popup->GetComponent<Animator>()) animator->SetTrigger("Exit");
    co_await WaitRealSeconds(0.3f);
    // The popup may be gone after the wait, so the reference is tested again before it is used.
    if (!popup) co_return;
    if (auto ui = popup->GetComponent<Kelvane::Popup::PopupUI>()) ui->CancelPopUp();
}

} // namespace

void PauseScreenController::OnEnable() {
    // A lesson or tour on screen waits under the pause screen, hidden, for the level to go on: its bubble is
    // kept, so that it takes its tap after Resume.
    auto tutorials = TutorialController::instance;
    bool lesson = TutorialController::LessonOrTourShows();
    if (auto tooltips = TooltipManager::instance) {
        if (lesson)
            tooltips->HideScreenTooltips();
        else
            tooltips->HideAllTooltipForcefully();
    }
    if (tutorials && lesson) tutorials->HideForPause(true);
    if (auto vfx = VFX::FlyVFXManager::instance) vfx->CloseRunningVfx();
    if (auto manager = Manager()) {
        manager->isGameRunning = false;
        if (manager->npchandler) manager->npchandler->HideAllCustomers();
    }
    UpdatePauseScreen();
    LevelPause::PauseGame();
    if (auto flow = UI::VxScreenFlow::_sMyscreenFlow) flow->backScreenElement = flow->kitchenScreen;
    // SetPowerUps leaves its list filled, so the picks of the previous opening are dropped here.
    // Otherwise an old pick that is no longer active would be spent again when the screen closes.
    runtimePowerUps = {};
    _levelPowerups = PowerupCatalog::PowerupVis();
    // The order matters: the panel is filled from _levelPowerups, set just above.
    // SetDefaultPowerupsState goes last because it hides the use button of active power-ups, which
    // SetPowerupUseButtons would show again on an unlocked slot.
    InitPowerUpPanel();
    SetPowerupUseButtons();
    SetDefaultPowerupsState();
}

// Runs however the screen is closed, so it repeats the resume and the spending that Resume or
// Close may already have done. SetPowerUps tolerates this because it skips power-ups that are
// active by then.
void PauseScreenController::OnDisable() {
    if (auto tutorials = TutorialController::instance) tutorials->HideForPause(false);
    LevelPause::ResumeGame();
    if (auto manager = Manager(); manager && manager->npchandler) manager->npchandler->ShowAllCustomers();
    SetPowerUps();
    // OnEnable cleared this flag unconditionally. It comes back only for a level that has started,
    // so a pause before the start does not set the level running.
    if (auto manager = Manager(); manager && manager->isGameStart) manager->isGameRunning = true;
}

void PauseScreenController::UpdatePauseScreen() {
    SettingsScreenData::UpdateGameObj();
    SetToggle(soundBtn, SettingsScreenData::IsSoundOn);
    SetToggle(musicBtn, SettingsScreenData::IsMusicOn);
}

void PauseScreenController::ToggleSound() {
    QelDebug::Log("Toggle Sound");
    // The preference changes before the redraw, which reads the setting back, so the switch shows
    // the new state.
    SettingsScreenData::TogglePreference("IsSound");
    UpdatePauseScreen();
    ClickSound();
    if (auto manager = Manager(); manager && manager->audioHandler) manager->audioHandler->SoundToggled();
}

void PauseScreenController::ToggleMusic() {
    QelDebug::Log("Toggle Music");
    SettingsScreenData::TogglePreference("IsMusic");
    UpdatePauseScreen();
    ClickSound();
    if (auto manager = Manager(); manager && manager->audioHandler) manager->audioHandler->MusicToggled();
}

// Spends the picks before the level goes on, so they are active from the first moment after the
// pause.
void PauseScreenController::Resume() {
    SetPowerUps();
    ClickSound();
    LevelPause::ResumeGame();
    if (auto flow = UI::VxScreenFlow::_sMyscreenFlow) flow->GoBack();
}

// Unlike Resume, this does not spend the picks itself; that is left to OnDisable.
void PauseScreenController::Close() {
    ClickSound();
    if (auto flow = UI::VxScreenFlow::_sMyscreenFlow) flow->GoBack();
    LevelPause::ResumeGame();
}

// Fills one slot of the panel and ignores a slot beyond the end of the list or an unset one. The
// icon's power-up is passed apart from the entry, so that a slot can show the icon of another
// power-up.
void PauseScreenController::FillSlot(int slot, const PowerupClass& entry, POWERUP iconOf, bool unlocked) {
    if (slot >= powerups.Count() || !powerups[slot]) return;
    powerups[slot]->Init(
        slot, PowerupCatalog::Dressed(entry, iconOf), PowerupInventory::Owned(entry.powerupType),
        UI::PowerupUIController::ButtonCallback(this, &PauseScreenController::PowerupCallbackUseList),
        UI::PowerupUIController::ButtonCallback(this, &PauseScreenController::PowerupCallbackMinimizeList),
        UI::PowerupUIController::ButtonCallback(this, &PauseScreenController::OnPowerUpPurchaseCompletedList),
        [self = Ref(this)] {
            // The slot keeps this callback and may call it after the screen is gone, hence the
            // tested reference.
            if (self) self->AfterIAPStorePowerupPurchaseCallback();
        },
        nullptr, unlocked);
}

// Slot i shows the i-th power-up of the level, whatever the order of the catalog. A power-up with
// no catalog entry leaves its slot as it was.
void PauseScreenController::InitPowerUpPanel() {
    auto catalog = PowerupCatalog::PowerUpClassData();
    for (int i = 0; i < _levelPowerups.Count(); ++i)
        for (auto& e : catalog)
            if (e.powerupType == _levelPowerups[i]) FillSlot(i, e, e.powerupType, PowerupCatalog::IsUnlocked(e));
    // Fills a spare fourth slot with the catalog's first NA entry, locked, under the icon of the
    // third power-up. With 4 slots and 3 level power-ups, slot 3 is filled this way; with 4
    // power-ups no slot is spare, and with 2 there is no third icon to borrow, so both return
    // here.
    if (_levelPowerups.Count() >= powerups.Count() || _levelPowerups.Count() < 3) return;
    for (auto& e : catalog) {
        if (e.powerupType != POWERUP::NA) continue;
        FillSlot(3, e, _levelPowerups[2], false);
        break;
    }
}

void PauseScreenController::SetPowerupUseButtons() {
    // A locked slot reads as locked: its lock and the level that opens it, with no use button beneath.
    for (auto& slot : powerups)
        if (slot && slot->UseButton) slot->UseButton->SetActive(slot->isUnlocked);
}

// Shows power-ups already active in this level as selected and takes away their use button, since
// Pick would refuse them anyway.
void PauseScreenController::SetDefaultPowerupsState() {
    for (auto& slot : powerups) {
        if (!slot || !IsActive(slot->powerup.powerupType)) continue;
        slot->SetSelected(false);
        if (slot->UseButton) slot->UseButton->SetActive(false);
    }
}

// Only notes the choice; the inventory is untouched until SetPowerUps. A kind is listed once at
// most, so picking it twice cannot spend two.
void PauseScreenController::Pick(POWERUP kind, const Button& button) {
    if (IsActive(kind)) return;
    if (std::find(runtimePowerUps.begin(), runtimePowerUps.end(), kind) == runtimePowerUps.end())
        runtimePowerUps.Add(kind);
    button->SetSelected(false);
}

void PauseScreenController::PowerupCallbackUseList(Button button) {
    if (button) Pick(button->powerup.powerupType, button);
}

// Takes a pick back. There is nothing to refund, because a pick has not been spent yet. A kind
// that is not in the list leaves the button unchanged.
void PauseScreenController::PowerupCallbackMinimizeList(Button button) {
    ClickSound();
    if (!button) return;
    POWERUP kind = button->powerup.powerupType;
    auto it = std::find(runtimePowerUps.begin(), runtimePowerUps.end(), kind);
    if (it == runtimePowerUps.end()) return;
    button->SetUnselected(PowerupInventory::Owned(kind));
    runtimePowerUps.erase(it);
}

void PauseScreenController::OnPowerUpPurchaseCompletedList(Button button) {
    ClickSound();
    if (!button) return;
    // The bought unit goes into the inventory and is saved at once, then picked like an owned one.
    // From 0 owned, the purchase makes 1 and closing the screen brings it back to 0. If the kind
    // is already active, Pick refuses it and the unit stays in the inventory.
    PowerupInventory::Add(button->powerup.powerupType, 1);
    SaveEconomy();
    Pick(button->powerup.powerupType, button);
}

void PauseScreenController::AfterIAPStorePowerupPurchaseCallback() {
    // Filling the panel again sets up every matching slot anew, so the selected slots are noted
    // first, by their visible minimize button, and get their selected look back afterwards.
    List<Button> selected;
    for (auto& slot : powerups)
        if (slot && slot->minimizeButton && slot->minimizeButton->ActiveSelf()) selected.Add(slot);
    InitPowerUpPanel();
    for (auto& slot : selected)
        slot->SetSelectedStateUI();
}

void PauseScreenController::SetPowerUps() {
    auto manager = Manager();
    if (!manager) return;
    for (auto kind : runtimePowerUps) {
        if (!IsActive(kind)) {
            // Taken before the spending, because the analytics event reports the earlier stock:
            // with 2 owned, it sends 2 while the inventory drops to 1.
            int before = PowerupInventory::Owned(kind);
            PowerupInventory::Add(kind, -1);
            manager->currentPowerUpList.Add(kind);
            if (InsideLiveEvent())
                AnalyticsMediator::Fire_Ft_BoostSpent_Event(EventManager::CurrentLevel() + 1, EnumName(kind),
                                                            "PauseScreen");
            AnalyticsMediator::Fire_BoostSpent_Event(AnalyticsValue(std::string()), EnumName(kind), -1, "PauseScreen",
                                                     before);
        }
        // Stands outside the check above, so picked super shoes are applied to the player again on
        // a second run, though not spent again.
        if (kind == POWERUP::SUPERSHOES && manager->playerController) manager->playerController->SetSuperShoePowerup();
    }
}

bool PauseScreenController::ChefStreakGuard() {
    return ChefStreakManager::OfferGiveup();
}

void PauseScreenController::Replay() {
    ClickSound();
    // When the guard has shown its own popup, neither the warning nor the replay event follows.
    if (ChefStreakGuard()) return;
    ShowReplayPopUp();
    // Reported when the warning opens, whether or not the player confirms.
    if (InsideLiveEvent())
        AnalyticsMediator::Fire_FT_Level_Replay_Event(EventManager::CurrentLevel(), 0);
    else
        AnalyticsMediator::Fire_Level_Replay_Event();
}

void PauseScreenController::Leave() {
    ClickSound();
    if (ChefStreakGuard()) return;
    ShowQuitPopUp();
}

void PauseScreenController::ShowReplayPopUp() {
    auto popups = PopupFlow();
    if (!popups) return;
    popups->ShowPopup(InsideLiveEvent() ? popups->eventReplayWarningPopUp : popups->ReplayWarningPopUp);
}

void PauseScreenController::ShowQuitPopUp() {
    auto popups = PopupFlow();
    if (!popups) return;
    popups->ShowPopup(InsideLiveEvent() ? popups->eventQuitWarningPopUp : popups->QuitWarningPopUp);
}

void PauseScreenController::ShowInfoPopup() {
    ClickSound();
    if (auto popups = PopupFlow(); popups && popups->_globalPopups)
        popups->_globalPopups->ShowPowerUpInfopopupOnPause();
}

void QuitWarningController::OnEnable() {
    bool unlimited = StartedWithUnlimitedLives();
    // Both pairs switch in opposition, so the text and the life picture agree on whether a life is
    // at stake.
    if (unlimitedLifeQuitWarning) unlimitedLifeQuitWarning->SetActive(unlimited);
    if (unlimitedLifeObject) unlimitedLifeObject->SetActive(unlimited);
    if (normalQuitWarning) normalQuitWarning->SetActive(!unlimited);
    if (reduceLifeObject) reduceLifeObject->SetActive(!unlimited);
    // Inside a live event the life at stake is one of the event's own.
    if (InsideLiveEvent() && reduceLifeObject && !EventManager::LiveIcon().empty())
        if (auto image = reduceLifeObject->GetComponent<Image>()) image->sprite = EventManager::LiveIcon();
}

void QuitWarningController::PlayClickSfx() {
    ClickSound();
}

// Records the level as lost, reports the quit and then settles the chef streak. In a live event
// the loss is flagged before the game manager is told of the quit. Without a game manager nothing
// happens at all.
void QuitWarningController::Quit() {
    auto manager = Manager();
    if (!manager) return;
    if (InsideLiveEvent()) EventManager::IsLevelLost = true;
    manager->OnLevelQuitConfirmed();
    manager->ResetStreak();
    if (manager->levelDataHandler) manager->levelDataHandler->SetLooseData(GOALFAILTYPE::NA);
    auto provider = DataProvider::instance.TryGet();
    // The stored counter is one ahead of the reported retries: 3 gives 2, while 0 is held at 0
    // instead of going negative. Without a data provider the result is also 0.
    int retry =
        provider ? std::max(0, provider->GetPlayerPref(GameManager::PrefKey(GameManager::LevelPrefs::RETRYCOUNT)) - 1)
                 : 0;
    if (InsideLiveEvent()) {
        int timeSpent = manager->levelDataHandler ? manager->levelDataHandler->levelNotCompletedData.levelTime : 0;
        auto link = GameLink::instance.TryGet();
        AnalyticsMediator::Fire_FT_Level_Quit_Event(EventManager::CurrentLevel(), retry, timeSpent,
                                                    EventManager::KeyPurchased(),
                                                    link ? link->GetLife(EventManager::CurrentEvent) : 0);
    } else {
        AnalyticsMediator::LevelQuitArgs args;
        if (manager->levelDataHandler) {
            const auto& record = manager->levelDataHandler->levelNotCompletedData;
            args.ability1 = record.combo1_used;
            args.ability2 = record.combo2_used;
            args.ability3 = record.combo3_used;
            args.timeSpent = manager->levelDataHandler->GetGameTimeCount();
        }
        args.noBurnStatus = IsActive(POWERUP::NOBURN);
        args.retryCount = retry;
        // The audit is ended before its minimum, average and maximum are read. Without an audit
        // the three arguments keep their defaults.
        if (auto& fps = manager->fpsAuditing) {
            fps->FpsAuditingEnd();
            args.fpsMin = fps->MinFPS();
            args.fpsAvg = fps->AvgFPS(0);
            args.fpsMax = fps->MaxFPS();
        }
        AnalyticsMediator::FireLevelQuitEvent(args);
    }
    if (auto streak = ChefStreakManager::_instance.TryGet(); streak && streak->LossCounts(true))
        streak->LoseStreak(true, false);
}

// Returns at once; the popup is cancelled about 0.3 seconds later, after its exit animation.
void QuitWarningController::Close() {
    StartRoutine(CloseWarning(Ref(&object())));
}

void ReplayWarningController::OnEnable() {
    // Pauses on its own account, even over a level that is already paused. This class does not
    // resume the level itself.
    LevelPause::PauseGame();
    bool unlimited = StartedWithUnlimitedLives();
    if (normalReplayWarning) normalReplayWarning->SetActive(!unlimited);
    if (unlimitedLifeReplayWarning) unlimitedLifeReplayWarning->SetActive(unlimited);
}

// The confirm button: the same as Replay, with a click sound.
void ReplayWarningController::Quit() {
    ClickSound();
    Replay();
}

// Lets the replay through with unlimited lives on or with at least one life. At 0 lives the
// low-life popup is shown and this warning stays open. No life is deducted in this method.
void ReplayWarningController::Replay() {
    auto unlimited = FindObjectOfType<UnlimitedLifeManager>();
    if (unlimited && unlimited->_isUnlimitedLifeOn) {
        // Cleared so that the old level's flag does not carry over into the next start.
        unlimited->_isLevelStartedWithUnlimitedLife = false;
        OnReplayConfirmed();
        return;
    }
    auto provider = DataProvider::instance.TryGet();
    // A missing provider or economy counts as 0 lives, which leads to the low-life popup.
    int lives = provider && provider->economy ? provider->economy->GetLife() : 0;
    if (lives < 1) {
        QelDebug::Log("Show Not Enough Life Pop up");
        ShowLowLifePopup();
        return;
    }
    OnReplayConfirmed();
}

void ReplayWarningController::ShowLowLifePopup() {
    if (auto popups = PopupFlow(); popups && popups->_globalPopups) popups->_globalPopups->ShowLowLifePopup();
}

// Books the current attempt as a loss before moving to the power-up selection screen. Without a
// game manager the booking is skipped, but the screen still changes and the warning still closes.
void ReplayWarningController::OnReplayConfirmed() {
    auto manager = Manager();
    if (manager && manager->levelDataHandler) {
        manager->levelDataHandler->ResetGraceValues();
        manager->levelDataHandler->SetLooseData(GOALFAILTYPE::NA);
    }
    if (manager) manager->StartNPCHandler();
    if (auto flow = UI::VxScreenFlow::_sMyscreenFlow)
        flow->SwitchToScreen(InsideLiveEvent() ? flow->eventPowerupSelectScreen : flow->powerupSelectScreen);
    Close();
}

void ReplayWarningController::Cancel() {
    ClickSound();
    Close();
}

void ReplayWarningController::Close() {
    StartRoutine(CloseWarning(Ref(&object())));
}

// Fires on every entry of the pointer, without passing the event data on to the subscribers.
void SwipableButtons::OnPointerEnter(PointerEvent&) {
    swipeCallback();
}
