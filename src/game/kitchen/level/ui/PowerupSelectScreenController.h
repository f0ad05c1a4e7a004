#pragma once
#include "base/Event.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Object.h"
#include "game/kitchen/level/RunTimeLevelData.h"

class Label;
class Image;
class Button;
class PowerupsPanelController;

/// The pre-level power-up screen: the level number, its goals with how each is failed, the player's coins and gems,
/// the assistant, and the power-up panel. Play spends the chosen power-ups, applies them to the level and moves on
/// to the level goals screen.
class PowerupSelectScreenController : public Component {
public:
    void Play();
    void Close();
    void OpenUpgradeScreen();
    // The rewarded-ad offers; their play buttons stay hidden.
    void ShowAd();
    void ShowAdToPlayWithPowerUp();
    void RewardedVideoClosed();
    void RewardedVideoCompleted();
    void RewardedVideoCompletedWithPower();
    void RewardedVideoFailed();
    void SetPlayButtons(bool showDouble);
    bool GetVideoAdButtonCondition() const { return false; }
    void OnGemUpdated();
    /// One goal label's fail hint: the goal kind's text, with its target where the text takes one.
    void PopulateLevelFailDiaglogueBox(const Ref<Label>& label, GOALTYPE kind, GOALFAILTYPE failType);

    Ref<Label> level;
    Ref<Label> goldText;
    Ref<Label> gemText;
    Ref<Image> CoinHUDImage;
    Ref<Object> oneGO, twoGO, threeGO;
    Ref<Image> oneGoalImg;
    Ref<Label> oneGoalText, oneGoalDialogueBoxText;
    Ref<Image> twoGoalImg, twoSubgoalImg;
    Ref<Label> twoGoalText, twoSubgoalText, twoGoalDialogueBoxText, twoSubgoalDialogueBoxText;
    Ref<Image> threeGoalImg, threeSubgoalImg, threeTertiaryGoalImg;
    Ref<Label> threeGoalText, threeSubgoalText, threeTertiaryGoalText, threeGoalDialogueBoxText,
        threeSubgoalDialogueBoxText, threeTertiarygoalDialogueBoxText;
    Ref<Object> SinglePlayPanel, DoublePlayPanel;
    Ref<Button> PlayBtn, UpgradeBtn;
    Ref<Label> UpgradeButtonDialogueBoxText;
    Ref<Object> upgCTARefGO;
    Ref<PowerupsPanelController> powerupsPanel;
    Ref<Object> AssistantObj_Parent;
    Ref<Object> PlayButtonStarObject;
    Ref<Object> blurredBg;
    /// Where the entered event's decoration of this screen goes.
    Ref<Object> eventDecorationHolder;
    LevelGoalsData levelGoalsData;
    bool isMustHaveUpgradeDone = true;

protected:
    void OnEnable() override;
    void OnDisable() override;
    /// The upgrade hint's bubble, once no tour runs.
    Routine ShowUpgradeBubble(Ref<Object> bubble);

private:
    void ShowGoals();
    void ShowGoal(const Ref<Image>& image, const Ref<Label>& count, const Ref<Label>& hint, GOALTYPE kind, int target,
                  GOALFAILTYPE failType, bool main);
    void SpendChosenPowerups();
    /// The upgrade bubble after a failed try (or on a hard level) in a market not yet fully upgraded, and the
    /// must-have badge on the upgrade button.
    void CheckForFailedPromptCondition();
    /// The entered event's decoration of the screen; none outside an event.
    void AssignDecorationBG();

public:
    AUTHORED(PowerupSelectScreenController, level, goldText, gemText, CoinHUDImage, oneGO, twoGO, threeGO, oneGoalImg,
             oneGoalText, oneGoalDialogueBoxText, twoGoalImg, twoSubgoalImg, twoGoalText, twoSubgoalText,
             twoGoalDialogueBoxText, twoSubgoalDialogueBoxText, threeGoalImg, threeSubgoalImg, threeTertiaryGoalImg,
             threeGoalText, threeSubgoalText, threeTertiaryGoalText, threeGoalDialogueBoxText,
             threeSubgoalDialogueBoxText, threeTertiarygoalDialogueBoxText, SinglePlayPanel, DoublePlayPanel, PlayBtn,
             UpgradeBtn, UpgradeButtonDialogueBoxText, upgCTARefGO, powerupsPanel, AssistantObj_Parent,
             PlayButtonStarObject, blurredBg, eventDecorationHolder)
    OPERATIONS(PowerupSelectScreenController, Play, Close, OpenUpgradeScreen, ShowAd, ShowAdToPlayWithPowerUp)
};
