#pragma once
#include "base/Containers.h"
#include "base/Event.h"
#include "engine/scene/Object.h"
#include "game/kitchen/level/RunTimeLevelData.h"

#include <string>

class Label;
class Image;
class BoosterUIHandler;
struct PowerupClass;
namespace UI {
class PowerupUIController;
}

/// The kitchen HUD: timer, goals, remaining customers, the pause button and the booster buttons. Opening it with
/// no level started starts the level (or the bought continue).
class KitchenScreenController : public Component {
public:
    void UpdateTimer(int seconds, float fill);
    void ResetTimer(int seconds, float fill) { UpdateTimer(seconds, fill); }
    void UpdateRaminingCustomer(int n);
    void UpdateGoal(int value);
    void UpdateSubGoal(int value);
    void UpdateTertiaryGoal(int value);
    void IncrementRunTimeHappyCustomerCountKitchenHUD();
    void EffectOnTrashItem(float value);
    void PauseButtonActivated(bool on);
    void Pause();
    void InitKitchenUI();
    /// Shows the loaded level's clock, guests and goals at their start values.
    void InitFillData();

    // Booster panel.
    void SetPowerUpPanels(bool disable);
    bool InitPowerUpPanel(bool resetFtue);
    void PowerupCallbackUseList(int slot);
    void OnPowerUpPurchaseCompletedList(Ref<UI::PowerupUIController> button);
    void ResetInGameBoosterStates();
    /// Holds booster button `slot` of the active layout while its booster's effect plays.
    void HoldBoosterButton(int slot, float seconds);
    Event<const PowerupClass&> InGamePowerUpValueChanged;

    /// "m:ss" of whole seconds.
    static std::string TimerText(int seconds);

    float LevelEndAutoCoinCollectDelay = 1.2f;
    float LevelEndResultDisplayDelay = 1.2f;
    float SubgoalFailPanelStartDelay = 0;
    float SubgoalFailPanelEndDelay = 2;

    Ref<Label> timerText;
    Ref<Image> TimerDial;
    Ref<Label> customerText;
    Ref<Object> infiniteCustomerImage;
    Ref<Label> currentGoalText;
    Ref<Image> goalImage;
    Ref<Image> goalFillBar;
    Ref<Object> SubGoalObject;
    Ref<Label> subGoalText;
    Ref<Image> subgoalImage;
    Ref<Object> subgoalStatus;
    Ref<Object> TertiaryGoalObject;
    Ref<Label> tertiaryGoalText;
    Ref<Image> tertiarygoalImage;
    Ref<Object> tertiarygoalStatus;
    Ref<Label> HappyCustomerCount;
    Ref<Label> currentCuisineLevelInfo;
    Ref<Object> pauseBtn;
    Ref<Object> pauseScreen;
    Ref<Object> topPowerUpPanelObj;
    Ref<Object> rightPowerUpPanelObj;
    List<Ref<UI::PowerupUIController>> topPowerUps;
    List<Ref<UI::PowerupUIController>> rightPowerUps;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ListenToLevelRules();
    void ShowSubPanel(GOALTYPE kind, int count, const Ref<Object>& panel, const Ref<Label>& text,
                      const Ref<Image>& icon, const Ref<Object>& status);
    void ShowSubValue(GOALTYPE kind, int value, int target, const Ref<Label>& text, const Ref<Object>& status);
    List<Ref<UI::PowerupUIController>>& ActiveLayout();

    LevelGoalsData _levelGoalsData;
    int currentGoal = 0;
    int targetGoal = 0;
    int currentTime = 0;
    bool horizontalLayout = false;

public:
    AUTHORED(KitchenScreenController, LevelEndAutoCoinCollectDelay, LevelEndResultDisplayDelay,
             SubgoalFailPanelStartDelay, SubgoalFailPanelEndDelay, timerText, TimerDial, customerText,
             infiniteCustomerImage, currentGoalText, goalImage, goalFillBar, SubGoalObject, subGoalText, subgoalImage,
             subgoalStatus, TertiaryGoalObject, tertiaryGoalText, tertiarygoalImage, tertiarygoalStatus,
             HappyCustomerCount, currentCuisineLevelInfo, pauseBtn, pauseScreen, topPowerUpPanelObj,
             rightPowerUpPanelObj, topPowerUps, rightPowerUps)
    OPERATIONS(KitchenScreenController, Pause)
};
