#pragma once
#include "engine/scene/Object.h"
#include "game/kitchen/level/GoalType.h"

class Image;
class Label;

/// The banner on the kitchen screen that tells which sub-goal failed; the level rules fill and show it.
class SubGoalPatchController : public Component {
public:
    static Ref<SubGoalPatchController> instance;

    /// The failed goal's icon and its fail text; for angry customers the plain banner image gives way to the
    /// cut-out mask.
    void Show(GOALTYPE failedGoal);
    void Hide();

    Ref<Object> _patch;
    Ref<Image> _patchImage;
    Ref<Object> _cutoffMask;
    Ref<Label> SubgoalFailText;
    Ref<Image> SubgoalIcon;

protected:
    void Start() override;
    void OnDestroy() override;

public:
    AUTHORED(SubGoalPatchController, _patch, _patchImage, _cutoffMask, SubgoalFailText, SubgoalIcon)
};
