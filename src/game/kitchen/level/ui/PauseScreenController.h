#pragma once
#include "base/Containers.h"
#include "base/Event.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene/Object.h"
#include "game/core/persistence/records/PowerUpData.h"

namespace UI {
class PowerupUIController;
}

/// The pause screen: opening it stands the level still; it shows the sound and music switches, lets the player
/// pick more power-ups for the rest of the level (spent when the screen closes), and offers resume, replay and
/// leave, the last two behind a warning popup.
class PauseScreenController : public Component {
public:
    using Button = Ref<UI::PowerupUIController>;

    void UpdatePauseScreen();
    void ToggleSound();
    void ToggleMusic();
    void Resume();
    void Close();
    void Replay();
    void Leave();
    void ShowReplayPopUp();
    void ShowQuitPopUp();
    void ShowInfoPopup();
    void PowerupCallbackUseList(Button button);
    void PowerupCallbackMinimizeList(Button button);
    void OnPowerUpPurchaseCompletedList(Button button);
    void AfterIAPStorePowerupPurchaseCallback();
    /// Spends and applies the power-ups picked here that are not active yet; a second run spends nothing.
    void SetPowerUps();
    void InitPowerUpPanel();
    void SetPowerupUseButtons();
    void SetDefaultPowerupsState();

    Ref<Object> soundBtn;
    Ref<Object> musicBtn;
    List<POWERUP> _levelPowerups;
    List<Button> powerups;
    List<POWERUP> runtimePowerUps;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// The chef-streak guard of replay and leave: true when it showed the give-up popup instead.
    bool ChefStreakGuard();
    void Pick(POWERUP kind, const Button& button);
    void FillSlot(int slot, const struct PowerupClass& entry, POWERUP iconOf, bool unlocked);

public:
    AUTHORED(PauseScreenController, soundBtn, musicBtn, powerups)
    OPERATIONS(PauseScreenController, ToggleSound, ToggleMusic, Resume, Close, Replay, Leave, ShowInfoPopup)
};

/// The quit warning: confirming gives the level up as a loss.
class QuitWarningController : public Component {
public:
    void Quit();
    void Cancel() {}
    void PlayClickSfx();
    void Close();

    Ref<Object> normalQuitWarning, unlimitedLifeQuitWarning;
    Ref<Object> reduceLifeObject, unlimitedLifeObject;

protected:
    void OnEnable() override;

public:
    AUTHORED(QuitWarningController, normalQuitWarning, unlimitedLifeQuitWarning, reduceLifeObject, unlimitedLifeObject)
    OPERATIONS(QuitWarningController, Quit, Cancel, PlayClickSfx, Close)
};

/// The replay warning: confirming gives the level up and opens the pre-level screen again, when a life is left.
class ReplayWarningController : public Component {
public:
    void Quit();
    void Replay();
    void OnReplayConfirmed();
    void ShowLowLifePopup();
    void Cancel();
    void Close();

    Ref<Object> normalReplayWarning, unlimitedLifeReplayWarning;

protected:
    void OnEnable() override;

public:
    AUTHORED(ReplayWarningController, normalReplayWarning, unlimitedLifeReplayWarning)
    OPERATIONS(ReplayWarningController, Quit, Replay, Cancel, Close)
};

/// Reports a finger sliding onto the object, such as a swipe across the seated customers.
class SwipableButtons : public Component, public PointerEnterHandler {
public:
    void RegisterSwipeCallback(Delegate<> onSwipe) { swipeCallback.Add(std::move(onSwipe)); }
    void UnRegisterSwipeCallback(const Delegate<>& onSwipe) { swipeCallback.Remove(onSwipe); }
    void OnPointerEnter(PointerEvent& eventData) override;

    Event<> swipeCallback;

    AUTHORED(SwipableButtons)
};
