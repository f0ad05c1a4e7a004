/*
 * Shows how each goal of a lost level ended and reports back which kinds of goal failed. FillRows
 * picks one of three prepared layouts by the number of goals and hands the matching widgets to
 * FillMainRow and FillSideRow. Those take the verdict from GoalRowResult, so the counts, the
 * status mark and the reported outcome agree. Each row then fills its explanation text, using the
 * fail type that belongs to that row.
 */
#include "game/ui/levelscreens/GoalResultRows.h"

#include "base/Text.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/remote/spritedirs/SpriteDirectory.h"
#include "game/ui/levelscreens/GoalNotMetOffer.h"
#include "game/ui/levelscreens/GoalNotMetTexts.h"
#include "game/ui/levelscreens/LevelScreenLinks.h"

REGISTER(GoalResultRows)

namespace {

// The text is set even when the label is hidden, so it does not keep a number from an earlier
// level. An unset label is skipped.
void ShowCount(const Ref<Label>& label, const std::string& text, bool shown) {
    if (!label) return;
    label->object().SetActive(shown);
    label->SetText(text);
}

Ref<Object> ParentOf(const Ref<Label>& label) {
    return label ? label->object().Parent() : Ref<Object>();
}

} // namespace

// The outcome starts with nothing failed, and the rows only ever set its flags. One failed row is
// therefore enough, and a later complete row does not clear it.
GoalResultRows::Outcome GoalResultRows::FillRows(const LevelNotCompletedData& data, bool hideDialogues) {
    Outcome outcome;
    if (!oneGO || !twoGO || !threeGO)
        QelDebug::LogWarning("primary/secondary/tertiary goal GO not set in editor - NULL REF");
    // All layouts are switched off before one is chosen, since the previous showing may have used
    // another number of rows.
    for (const auto& layout : {oneGO, twoGO, threeGO})
        LevelScreens::SetActive(layout, false);
    if (hideDialogues)
        for (const auto& box : DialogueBoxes())
            LevelScreens::SetActive(box, false);

    switch (GoalRowResult::RowCount(data)) {
    case 1:
        LevelScreens::SetActive(oneGO, true);
        FillMainRow(
            {oneGoalImg, oneGoalStatusImg, oneGoalFinalCountText, oneGoalRequiredCountText, oneGoalDialogueText}, data,
            outcome);
        break;
    case 2:
        LevelScreens::SetActive(twoGO, true);
        FillMainRow(
            {twoGoalImg, twoGoalStatusImg, twoGoalFinalCountText, twoGoalRequiredCountText, twoGoalDialogueText}, data,
            outcome);
        FillSideRow({twoSubgoalImg, twoSubgoalStatusImg, twoSubgoalFinalCountText, twoSubgoalRequiredCountText,
                     twoSubGoalDialogueText},
                    data, data.subGoalType, data.subGoalFinalCount, data.subGoalRequiredCount, GOALFAILTYPE::SECONDARY,
                    outcome);
        break;
    default:
        LevelScreens::SetActive(threeGO, true);
        // The parts are checked before any row is filled. If one is not set, the layout stays
        // visible but unfilled, and the returned outcome reports no failed goal.
        if (!ThreeRowPartsSet()) {
            QelDebug::LogWarning("tertiary goal editor public variables not assigned values - NULL REF");
            break;
        }
        FillMainRow({threeGoalImg, threeGoalStatusImg, threeGoalFinalCountText, threeGoalRequiredCountText,
                     threeGoalDialogueText},
                    data, outcome);
        FillSideRow({threeSubgoalImg, threeSubgoalStatusImg, threeSubgoalFinalCountText, threeSubgoalRequiredCountText,
                     threeSubGoalDialogueText},
                    data, data.subGoalType, data.subGoalFinalCount, data.subGoalRequiredCount, GOALFAILTYPE::SECONDARY,
                    outcome);
        FillSideRow({threeTertiarygoalImg, threeTertiarygoalStatusImg, threeTertiaryFinalCountText,
                     threeTertiaryRequiredCountText, threeTertiaryGoalDialogueText},
                    data, data.tertiaryGoalType, data.tertiaryGoalFinalCount, data.tertiaryGoalRequiredCount,
                    GOALFAILTYPE::TERTIARY, outcome);
        break;
    }
    return outcome;
}

// The explanation labels are left out of this check because PopulateLevelFailDiaglogueBox copes
// with an unset one by itself.
bool GoalResultRows::ThreeRowPartsSet() const {
    return threeGoalImg && threeGoalStatusImg && threeSubgoalImg && threeSubgoalStatusImg && threeGoalFinalCountText &&
           threeGoalRequiredCountText && threeSubgoalFinalCountText && threeSubgoalRequiredCountText &&
           threeTertiarygoalImg && threeTertiarygoalStatusImg && threeTertiaryFinalCountText &&
           threeTertiaryRequiredCountText;
}

// A box is the parent object of its label, so hiding the box takes the whole explanation away and
// not just its words. Unset labels add nothing to the list.
List<Ref<Object>> GoalResultRows::DialogueBoxes() const {
    List<Ref<Object>> boxes;
    for (const auto& text : {oneGoalDialogueText, twoGoalDialogueText, twoSubGoalDialogueText, threeGoalDialogueText,
                             threeSubGoalDialogueText, threeTertiaryGoalDialogueText})
        if (auto box = ParentOf(text)) boxes.Add(box);
    return boxes;
}

// With 7 reached of 10, the labels read "7" and "/10", the goal is marked as not complete and the
// outcome notes a main-goal failure. Unlike a side row, the main row always shows its counts.
void GoalResultRows::FillMainRow(const RowParts& row, const LevelNotCompletedData& data, Outcome& outcome) {
    LevelScreens::SetSprite(row.icon, LevelScreens::GoalSprite(data.goalType));
    auto result = GoalRowResult::Main(data.goalFinalCount, data.goalRequiredCount);
    ShowCount(row.finalCount, ToText(result.reached), true);
    ShowCount(row.requiredCount, "/" + ToText(data.goalRequiredCount), true);
    LevelScreens::ShowGoalStatus(row.status, result.complete);
    if (!result.complete) outcome.mainGoalFailed = true;
    PopulateLevelFailDiaglogueBox(row.dialogue, data, data.goalType, GOALFAILTYPE::PRIMARY);
}

void GoalResultRows::FillSideRow(const RowParts& row, const LevelNotCompletedData& data, GOALTYPE type, int finalCount,
                                 int requiredCount, GOALFAILTYPE failType, Outcome& outcome) {
    LevelScreens::SetSprite(row.icon, GameLink::GetSpriteDirectory().GetSubgoalSprite(type));
    // The type decides how the counts are judged. For a limit, the result hides both count labels,
    // and only the status mark tells how the goal ended.
    auto result = GoalRowResult::Side(type, finalCount, requiredCount);
    ShowCount(row.finalCount, ToText(result.reached), result.countsShown);
    ShowCount(row.requiredCount, "/" + ToText(requiredCount), result.countsShown);
    LevelScreens::ShowGoalStatus(row.status, result.complete);
    if (!result.complete) outcome.subGoalFailed = true;
    PopulateLevelFailDiaglogueBox(row.dialogue, data, type, failType);
}

// Fills in the words only and does not open the box. A type without an explanation, or the fail
// type NA, leaves the text as it was.
void GoalResultRows::PopulateLevelFailDiaglogueBox(const Ref<Label>& text, const LevelNotCompletedData& data,
                                                   GOALTYPE type, GOALFAILTYPE failType) {
    if (!text) {
        QelDebug::LogWarning("text is null");
        return;
    }
    auto dialogue = GoalNotMetTexts::DialogueFor(type);
    if (dialogue.key.empty() || failType == GOALFAILTYPE::NA) return;
    // The number comes from the row's own fail type: a SERVEDISHES sub-goal with SECONDARY and a
    // required count of 12 passes 12. A type such as TRASH takes no number and passes -1, so
    // Format leaves the text alone.
    int number = dialogue.withNumber ? GoalNotMetTexts::RequiredCountOf(data, failType) : -1;
    text->SetText(GoalNotMetTexts::GetTranslation(dialogue.key, number));
}
