#include "game/ui/levelscreens/SubGoalPatchController.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/remote/spritedirs/SpriteDirectory.h"
#include "game/ui/levelscreens/LevelGoalsScreenController.h"
#include "game/ui/levelscreens/LevelScreenLinks.h"

REGISTER(SubGoalPatchController)

Ref<SubGoalPatchController> SubGoalPatchController::instance;

void SubGoalPatchController::Start() {
    instance = Ref(this);
}

void SubGoalPatchController::OnDestroy() {
    if (instance.TryGet() == this) instance = {};
}

void SubGoalPatchController::Show(GOALTYPE failedGoal) {
    LevelScreens::SetSprite(SubgoalIcon, GameLink::GetSpriteDirectory().GetSubgoalSprite(failedGoal));
    LevelScreens::SetText(SubgoalFailText, LevelGoalsScreenController::GetSubGoalDescription(failedGoal));
    LevelScreens::SetActive(_patch, true);
    bool angry = failedGoal == GOALTYPE::ANGRYCUSTOMERS || failedGoal == GOALTYPE::ANGRYTHREASHOLD;
    if (_patchImage) _patchImage->object().SetActive(!angry);
    LevelScreens::SetActive(_cutoffMask, angry);
}

void SubGoalPatchController::Hide() {
    LevelScreens::SetActive(_patch, false);
    LevelScreens::SetActive(_cutoffMask, false);
}
