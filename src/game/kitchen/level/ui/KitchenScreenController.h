#pragma once
#include "base/Containers.h"
#include "base/Event.h"
#include "base/Maths.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Object.h"
#include "game/core/persistence/records/PowerUpData.h"
#include "game/kitchen/level/RunTimeLevelData.h"
#include "game/ui/framework/widgets/LevelDifficulty.h"

#include <string>

class Label;
class Image;
class Animator;
class CanvasGroup;
class RectTransform;
class BoosterUIHandler;
class ParticleSystem;
struct PowerupClass;
namespace UI {
class PowerupUIController;
}

/// The kitchen HUD: timer, goals, remaining customers, the combo bar, the pause button and the in-level booster
/// buttons. Opening it with no level started starts the level (or the bought continue); returning from the pause
/// screen keeps what it shows. It only shows what the level rules, customers and combo bar tell it.
class KitchenScreenController : public Component {
public:
    // Reached from the game core.
    void UpdateTimer(int seconds, float fill);
    void ResetTimer(int seconds, float fill);
    void UpdateRaminingCustomer(int n);
    void UpdateGoal(int value);
    void UpdateSubGoal(int value);
    void UpdateTertiaryGoal(int value);
    void IncrementRunTimeHappyCustomerCountKitchenHUD();
    void CoinCollected(Vec3 position, int coins, int tip, std::function<void()> callback);
    void PatienceEffectOnCoinCollect(float patience, Vec3 position);
    void EffectOnTrashItem(float value);
    void EffectOnTrashItem(float value, Vec3 position);
    void UpdateComboBar(int tier, float points);
    void ActivateCombo(int tier);
    void DeactivateAllCombo();
    void CustomerServed(int phaseEffect);
    void OnServeComboFilled(float fraction);
    void PauseButtonActivated(bool on);
    /// While an in-level tutorial runs the pause button is faded and takes no taps.
    void RefreshHUDForTutorial();
    void CompleteMainGoal(float value);
    /// The food hint's idle clock: `current` seconds of `limit` fill `timerProgressBar`.
    void OnTimerValueChanged(float current, float limit);

    // Bound to the screen's controls.
    void Pause();
    /// Show the goal tooltip found at that path below the screen, with the amount still missing.
    void RemainingGoldTooltip(const std::string& tooltipPath);
    void SubGoalToolTip(const std::string& tooltipPath);
    void TertiaryGoalToolTip(const std::string& tooltipPath);
    // Developer hooks, shown only with the kitchen cheats on.
    void TestCheat();
    void TestComplete();
    void TestNotComplete();
    void TestGoalNotReached();
    void TestAddPatience(int n);
    void TestAddHappyCustomer(int n);
    /// Shows the mentor chef and plays its idle cycle.
    void TestChefTurnOn();
    void UpdateGoalCheat(int value);
    void UpdateSubGoalCheat(int value);
    void ComboBarTrigger();
    void ComboBarTriggerNew(int tier);
    void ComboBarFill();

    void InitKitchenUI();
    /// Shows the loaded level's clock, guests and goals at their start values.
    void InitFillData();
    /// Queues for rasterising ahead the glyphs the HUD's counts and the combo's serve pop-up will draw, which the
    /// level's first frames would otherwise rasterise as each first shows.
    void PrimeHudGlyphs();
    /// The combo's serve pop-up's multipliers at every size its bounce passes.
    void PrimeComboTextGlyphs();
    void SetCombobarUnlockText();
    void OnLevelCompleted(bool won);

    // In-level booster panel.
    void SetPowerUpPanels(bool disable);
    /// Fills the booster buttons of the active layout; true when at least one of them is unlocked.
    bool InitPowerUpPanel(bool resetFtue);
    void PowerupCallbackUseList(int slot);
    void OnPowerUpPurchaseCompletedList(Ref<UI::PowerupUIController> button);
    void PowerupCallbackMinimizeList(Ref<UI::PowerupUIController> button);
    void ResetInGameBoosterStates();
    /// Holds booster button `slot` of the active layout while its booster's effect plays.
    void HoldBoosterButton(int slot, float seconds);
    /// True when the screen is narrower than 1.7:1, the shape that takes the row of booster buttons.
    static bool CheckForTabResolution();
    List<Ref<UI::PowerupUIController>>& inGamePowerups();
    List<Ref<BoosterUIHandler>>& inGameBoosterUIHandlers();
    List<Ref<Object>>& inGamePowerupsObjects();
    void RegisterInGamePowerUpValueChanged(Delegate<const PowerupClass&> cb) { InGamePowerUpValueChanged.Add(cb); }
    void UnRegisterInGamePowerUpValueChanged(const Delegate<const PowerupClass&>& cb) {
        InGamePowerUpValueChanged.Remove(cb);
    }
    Event<const PowerupClass&> InGamePowerUpValueChanged;

    /// "m:ss" of whole seconds.
    static std::string TimerText(int seconds);
    /// The dial's colour at `seconds` left: normal above the start of the alert change, fully alert at its end.
    Color DialColor(int seconds) const;
    /// Tier fill's x position for its points: -260 empty, 0 full.
    static float ComboFillX(float points) { return points / 100 * 260 - 260; }

    // Tuning values; the level rules, boosters and customers read them.
    int _timerAnimationThreshold = 30;
    int _timerTickSFXThreshold = 15;
    float StartAlertTransitionTime = 45;
    float EndAlertTransitionTime = 15;
    Color NormalDialColor{0.455f, 0.8f, 0.271f, 1};
    Color AlertDialColor{0.941f, 0.208f, 0.247f, 1};
    float coinAnimationDelay = 0.5f;
    float LevelEndAutoCoinCollectDelay = 1.2f;
    float LevelEndResultDisplayDelay = 1.2f;
    float SubgoalFailPanelStartDelay = 0;
    float SubgoalFailPanelEndDelay = 2;
    float PatienceFreezeDelay = 0.5f;
    float PatienceRefillDelay = 0.2f;
    float CustomerExitTurnBackDelay = 2;

    // Scene references.
    Ref<Label> timerText;
    Ref<Image> TimerDial;
    /// A developer readout of the food hint's idle clock, fed while the food hint is switched on.
    Ref<Image> timerProgressBar;
    Ref<Label> customerText;
    Ref<Object> infiniteCustomerImage;
    Ref<Object> customerGoalStatus;
    Ref<CanvasGroup> RedAlertGroup;
    Ref<Animator> TimerIconAnimator, CoinIconAnimator, CustomerIconAnimator, RedAlertAnimator;
    Ref<Object> NoMoreCustomerPointer, TimeUpPointer, SubGoalFailPointer, TertiaryGoalFailPointer;
    Ref<Label> currentGoalText;
    Ref<Label> targetGoalText;
    Ref<Image> goalImage;
    Ref<Image> targetGoalImage;
    Ref<Image> goalFillBar;
    Ref<Image> starImage;
    std::string starCompleteImage = "icon_star";
    std::string starInCompleteImage = "hud_star_slot";
    Ref<Object> starVfx;
    Ref<Object> SubGoalObject;
    Ref<Label> subGoalText;
    Ref<Image> subgoalImage;
    /// The backing of the value, shown only for a target above 1 (a count "v/N").
    Ref<Object> subgoalTextBG;
    Ref<Object> subgoalStatus;
    Ref<Image> subgoalStatusImage;
    Ref<Object> TertiaryGoalObject;
    Ref<Label> tertiaryGoalText;
    Ref<Image> tertiarygoalImage;
    Ref<Object> tertiarygoalTextBG;
    Ref<Object> tertiarygoalStatus;
    Ref<Image> tertiarygoalStatusImage;
    /// The met-goal mark of the sprite directory, taken when the HUD opens.
    std::string complete;
    Ref<Label> HappyCustomerCount;
    List<Ref<Object>> comboInactives, comboActives;
    List<Ref<RectTransform>> comboFillRectTrans;
    List<Ref<Label>> comboUnlockText;
    List<Ref<Object>> comboLockGO;
    Ref<Image> comboSKFill;
    Ref<Object> comboBarVFX;
    Ref<Label> comboText;
    List<std::string> comboFillAudio;
    std::string timerRedAlertTickAudio;
    Ref<Object> coinFlyTarget;
    Ref<Object> pauseBtn;
    List<Ref<Object>> cheatButtons;
    Ref<Label> currentCuisineLevelInfo;
    /// Re-skins the HUD for hard levels.
    UI::LevelDifficulty levelSpeicficSpriteData;

    // Booster panel references.
    List<BOOSTER> inGameBoosters{BOOSTER::PAUSEPATIENCE, BOOSTER::REFILLPATIENCE, BOOSTER::AUTOSERVECUSTOMERS};
    Ref<Object> topPowerUpPanelObj;
    Ref<Object> rightPowerUpPanelObj;
    List<Ref<Object>> inGamePowerupsObjects_Horizontal, inGamePowerupsObjects_Vertical;
    List<Ref<UI::PowerupUIController>> inGamePowerups_Horizontal, inGamePowerups_Vertical;
    List<Ref<BoosterUIHandler>> inGameBoosterUIHandlers_Horizontal, inGameBoosterUIHandlers_Vertical;
    bool usingHorizontalPowerUpLayouts = false;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationQuit() override;

private:
    void ShowCheatButtons();
    void ListenToLevel();
    void StopListening();
    void ApplyRemoteThresholds();
    /// The parts of one sub-goal panel.
    struct SubPanel {
        const Ref<Object>& panel;
        const Ref<Label>& text;
        const Ref<Image>& icon;
        const Ref<Object>& textBG;
        const Ref<Object>& status;
        const Ref<Image>& statusImage;
    };
    SubPanel SubGoalPanel() const {
        return {SubGoalObject, subGoalText, subgoalImage, subgoalTextBG, subgoalStatus, subgoalStatusImage};
    }
    SubPanel TertiaryGoalPanel() const {
        return {TertiaryGoalObject, tertiaryGoalText,   tertiarygoalImage,
                tertiarygoalTextBG, tertiarygoalStatus, tertiarygoalStatusImage};
    }
    void ShowSubPanel(GOALTYPE kind, int count, const SubPanel& parts);
    void ShowSubValue(GOALTYPE kind, int value, int target, const SubPanel& parts);
    void TimerAlerts(int seconds);
    Routine CountGoal(int value);
    void ComboTextAnimEnd();
    void InitBoosterButton(int slot, const Ref<UI::PowerupUIController>& button, const PowerupClass& entry,
                           bool resetFtue, bool catalogFromRemote, bool& anyUnlocked);
    void OnTierUpdated(int tier, float points);
    void OnTierFilled(int tier, const struct ComboTierState& state);
    void OnComboFired();
    void ListenToComboBar(bool on);

    LevelGoalsData _levelGoalsData;
    int currentGoal = 0;
    int targetGoal = 0;
    int _initialGoal = 0;
    int currentTime = 0;
    int currentSubGoal = 0;
    int currentTertiaryGoal = 0;
    float _fraction = 0;
    float timerTickElapse = 0;
    bool listening = false;

public:
    AUTHORED(KitchenScreenController, _timerAnimationThreshold, _timerTickSFXThreshold, StartAlertTransitionTime,
             EndAlertTransitionTime, NormalDialColor, AlertDialColor, coinAnimationDelay, LevelEndAutoCoinCollectDelay,
             LevelEndResultDisplayDelay, SubgoalFailPanelStartDelay, SubgoalFailPanelEndDelay, PatienceFreezeDelay,
             PatienceRefillDelay, CustomerExitTurnBackDelay, timerText, TimerDial, timerProgressBar, customerText,
             infiniteCustomerImage, customerGoalStatus, RedAlertGroup, TimerIconAnimator, CoinIconAnimator,
             CustomerIconAnimator, RedAlertAnimator, NoMoreCustomerPointer, TimeUpPointer, SubGoalFailPointer,
             TertiaryGoalFailPointer, currentGoalText, targetGoalText, goalImage, targetGoalImage, goalFillBar,
             starImage, starCompleteImage, starInCompleteImage, starVfx, SubGoalObject, subGoalText, subgoalImage,
             subgoalTextBG, subgoalStatus, subgoalStatusImage, TertiaryGoalObject, tertiaryGoalText, tertiarygoalImage,
             tertiarygoalTextBG, tertiarygoalStatus, tertiarygoalStatusImage, HappyCustomerCount, comboInactives,
             comboActives, comboFillRectTrans, comboUnlockText, comboLockGO, comboSKFill, comboBarVFX, comboText,
             comboFillAudio, timerRedAlertTickAudio, coinFlyTarget, pauseBtn, cheatButtons, currentCuisineLevelInfo,
             levelSpeicficSpriteData, inGameBoosters, topPowerUpPanelObj, rightPowerUpPanelObj,
             inGamePowerupsObjects_Horizontal, inGamePowerupsObjects_Vertical, inGamePowerups_Horizontal,
             inGamePowerups_Vertical, inGameBoosterUIHandlers_Horizontal, inGameBoosterUIHandlers_Vertical)
    FIELD_MARKS(KitchenScreenController, Sprite(starCompleteImage), Sprite(starInCompleteImage), Sound(comboFillAudio),
                Sound(timerRedAlertTickAudio))
    OPERATIONS(KitchenScreenController, Pause, RemainingGoldTooltip, SubGoalToolTip, TertiaryGoalToolTip,
               ComboBarTrigger, ComboBarTriggerNew, ComboBarFill, TestCheat, TestComplete, TestNotComplete,
               TestGoalNotReached, TestAddPatience, TestAddHappyCustomer, TestChefTurnOn)
};
