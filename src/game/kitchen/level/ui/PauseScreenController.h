#pragma once
#include "base/Containers.h"
#include "engine/scene/Object.h"
#include "game/core/persistence/records/PowerUpData.h"

/// The pause screen and its quit and replay warnings. While it is open the level stands still (time scale 0).
class PauseScreenController : public Component {
public:
    void Resume();
    /// The quit warning's confirmation: the level is given up as a loss.
    void Quit();
    /// The replay warning's confirmation: the level is given up and the pre-level screen opens again.
    void OnReplayConfirmed();
    /// Spends and applies the power-ups picked on this screen that are not active yet.
    void SetPowerUps();
    void PickPowerUp(POWERUP kind);

    Ref<Object> kitchenHud;
    Ref<Object> powerupSelectScreen;
    List<POWERUP> runtimePowerUps;

protected:
    void OnEnable() override;

public:
    AUTHORED(PauseScreenController, kitchenHud, powerupSelectScreen)
    OPERATIONS(PauseScreenController, Resume, Quit, OnReplayConfirmed)
};
