#pragma once
#include "game/kitchen/level/RunTimeLevelData.h"
#include "game/ui/levelscreens/GoalResultRows.h"

#include <string>

class PowerupsPanelController;

/// The screen that closes a lost level once the continue offer was refused: how each goal ended, the player's
/// level and lives, and Replay, Leave or the way to the upgrade shop. Every entry books one loss and clears the
/// fail counters of the continue offers.
class LevelFailedScreenController : public GoalResultRows {
public:
    void Replay();
    void Leave();
    void GoToShop();
    void CloseToShop();
    /// Called by the screen's entry animation when the lives part shows: the lives follow the life manager.
    void EnableLivesInHUD();
    void LifeUpdate(const std::string& life, const std::string& timer, bool isUnlimitedLifeOn,
                    const std::string& unlimitedTimer);

    Ref<Label> level;
    Ref<Label> levelText;
    Ref<Label> playerNameText;
    Ref<Label> lifeText;
    Ref<Label> lifeTimerText;
    Ref<Object> unlimitedLifeSymbol;
    Ref<Image> staticHeart;
    Ref<Object> warningPopup;
    Ref<Object> toShopPopup;
    Ref<PowerupsPanelController> PowerupsPanelController;
    std::string closeButtonClickSadAudio;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void InitFillData();
    void CheckForFailedPromptCondition();
    void ResetChefStreak();
    void FireLossAnalytics();
    std::string GoalFailType() const;

    LevelNotCompletedData _data;
    LevelCompletedData _CompletionData; // NOLINT(bugprone-reserved-identifier): the design's name
    bool IsLivesInHUD = false;

public:
    AUTHORED(LevelFailedScreenController, level, levelText, playerNameText, lifeText, lifeTimerText,
             unlimitedLifeSymbol, staticHeart, warningPopup, toShopPopup, PowerupsPanelController,
             closeButtonClickSadAudio)
    FIELD_MARKS(LevelFailedScreenController, Sound(closeButtonClickSadAudio))
    OPERATIONS(LevelFailedScreenController, Replay, Leave, GoToShop, CloseToShop, EnableLivesInHUD)
};

/// The content of the popup that suggests upgrades after repeated fails.
class LevelFailUpgradePopupController : public Component {
public:
    void ToStoreClick();
    void ButtonClicked();

    AUTHORED(LevelFailUpgradePopupController)
    OPERATIONS(LevelFailUpgradePopupController, ToStoreClick, ButtonClicked)
};
