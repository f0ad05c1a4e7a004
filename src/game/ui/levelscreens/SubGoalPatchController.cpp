/*
 * Fills and shows the banner for a failed sub-goal and takes it away again. Start publishes the
 * component through the static `instance` and OnDestroy withdraws it. Show sets every part anew,
 * so the banner can be used for one goal after another.
 */
#include "game/ui/levelscreens/SubGoalPatchController.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/remote/spritedirs/SpriteDirectory.h"
#include "game/ui/levelscreens/LevelGoalTexts.h"
#include "game/ui/levelscreens/LevelGoalsScreenController.h"
#include "game/ui/levelscreens/LevelScreenLinks.h"

REGISTER(SubGoalPatchController)

Ref<SubGoalPatchController> SubGoalPatchController::instance;

void SubGoalPatchController::Start() {
    instance = Ref(this);
}

void SubGoalPatchController::OnDestroy() {
    // Another banner may have registered itself in the meantime; only the current holder clears
    // the reference.
    if (instance.TryGet() == this) instance = {};
}

void SubGoalPatchController::Show(GOALTYPE failedGoal) {
    LevelScreens::SetSprite(SubgoalIcon, GameLink::GetSpriteDirectory().GetSubgoalSprite(failedGoal));
    std::string text = LevelGoalsScreenController::GetSubGoalDescription(failedGoal);
    if (text.empty()) {
        // A level started without its goals screen (a replay that skips it, a kitchen opened on its own) has kept
        // no goal texts yet: the goals screen's template holds them.
        if (auto goals = FindObjectOfType<LevelGoalsScreenController>(true)) {
            // Keeping the template's texts lets the lookup be repeated. Without a goals screen the
            // text stays empty and the banner is still shown.
            LevelGoalTexts::Keep(goals->goalsDesc, goals->subGoalDes);
            text = LevelGoalsScreenController::GetSubGoalDescription(failedGoal);
        }
    }
    LevelScreens::SetText(SubgoalFailText, text);
    LevelScreens::SetActive(_patch, true);
    bool angry = failedGoal == GOALTYPE::ANGRYCUSTOMERS || failedGoal == GOALTYPE::ANGRYTHREASHOLD;
    // The image and the mask exclude each other: ANGRYCUSTOMERS turns the image off and the mask
    // on, any goal outside the two angry ones does the reverse.
    if (_patchImage) _patchImage->object().SetActive(!angry);
    LevelScreens::SetActive(_cutoffMask, angry);
}

void SubGoalPatchController::Hide() {
    LevelScreens::SetActive(_patch, false);
    LevelScreens::SetActive(_cutoffMask, false);
}
