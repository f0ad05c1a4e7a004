#pragma once
#include "engine/ui/ImmediateGui.h"

#include <string>

/// Tries a skeleton's clips in a test scene: Play starts `animName` on track 0 of the object's skeleton, afresh;
/// Stop clears its tracks. Both are debug buttons, and operations for controls.
class SkeletalAnimationTest : public ImmediateGui {
public:
    bool isLoop = true;
    std::string animName;

    void PlaySkeletalAnimation();
    void StopAnimation();
    void OnGUI() override;

    AUTHORED(SkeletalAnimationTest, isLoop, animName)
    OPERATIONS(SkeletalAnimationTest, PlaySkeletalAnimation, StopAnimation)
};
