#pragma once
#include "engine/scene/Object.h"
#include "game/kitchen/level/RunTimeLevelData.h"

class Image;
class Label;

/// The goal rows of a lost level, in the one-, two- and three-row layouts, as the goal-not-met popup and the
/// level-failed screen show them: icons, reached and required counts, complete marks and the explanation of
/// each goal. The screens derive from it and fill it from the level's fail record.
class GoalResultRows : public Component {
public:
    /// The parts of one row; any of them may be missing.
    struct RowParts {
        Ref<Image> icon;
        Ref<Image> status;
        Ref<Label> finalCount;
        Ref<Label> requiredCount;
        Ref<Label> dialogue;
    };

    /// Which goals the rows found unmet.
    struct Outcome {
        bool mainGoalFailed = false;
        bool subGoalFailed = false;
    };

    Ref<Object> oneGO, twoGO, threeGO;
    Ref<Image> oneGoalImg, oneGoalStatusImg;
    Ref<Label> oneGoalFinalCountText, oneGoalRequiredCountText, oneGoalDialogueText;
    Ref<Image> twoGoalImg, twoGoalStatusImg, twoSubgoalImg, twoSubgoalStatusImg;
    Ref<Label> twoGoalFinalCountText, twoGoalRequiredCountText, twoSubgoalFinalCountText, twoSubgoalRequiredCountText;
    Ref<Label> twoGoalDialogueText, twoSubGoalDialogueText;
    Ref<Image> threeGoalImg, threeGoalStatusImg, threeSubgoalImg, threeSubgoalStatusImg;
    Ref<Label> threeGoalFinalCountText, threeGoalRequiredCountText, threeSubgoalFinalCountText,
        threeSubgoalRequiredCountText;
    Ref<Label> threeGoalDialogueText, threeSubGoalDialogueText;
    Ref<Image> threeTertiarygoalImg, threeTertiarygoalStatusImg;
    Ref<Label> threeTertiaryFinalCountText, threeTertiaryRequiredCountText, threeTertiaryGoalDialogueText;

protected:
    /// Hides the three layouts and shows the one the goals need, filled. With `hideDialogues` the explanation
    /// boxes start hidden. A three-row layout with a missing part logs and stops filling.
    Outcome FillRows(const LevelNotCompletedData& data, bool hideDialogues);
    /// The parents of the goal explanation texts: their dialogue boxes.
    List<Ref<Object>> DialogueBoxes() const;

private:
    void FillMainRow(const RowParts& row, const LevelNotCompletedData& data, Outcome& outcome);
    void FillSideRow(const RowParts& row, const LevelNotCompletedData& data, GOALTYPE type, int finalCount,
                     int requiredCount, GOALFAILTYPE failType, Outcome& outcome);
    static void PopulateLevelFailDiaglogueBox(const Ref<Label>& text, const LevelNotCompletedData& data, GOALTYPE type,
                                              GOALFAILTYPE failType);
    bool ThreeRowPartsSet() const;

public:
    AUTHORED(GoalResultRows, oneGO, twoGO, threeGO, oneGoalImg, oneGoalStatusImg, oneGoalFinalCountText,
             oneGoalRequiredCountText, oneGoalDialogueText, twoGoalImg, twoGoalStatusImg, twoSubgoalImg,
             twoSubgoalStatusImg, twoGoalFinalCountText, twoGoalRequiredCountText, twoSubgoalFinalCountText,
             twoSubgoalRequiredCountText, twoGoalDialogueText, twoSubGoalDialogueText, threeGoalImg, threeGoalStatusImg,
             threeSubgoalImg, threeSubgoalStatusImg, threeGoalFinalCountText, threeGoalRequiredCountText,
             threeSubgoalFinalCountText, threeSubgoalRequiredCountText, threeGoalDialogueText, threeSubGoalDialogueText,
             threeTertiarygoalImg, threeTertiarygoalStatusImg, threeTertiaryFinalCountText,
             threeTertiaryRequiredCountText, threeTertiaryGoalDialogueText)
};
