/*
 * Two debug buttons call the public play and stop methods, which do nothing when the object has no
 * SkeletonRenderer.
 */
#include "game/devtools/prototypes/SkeletalAnimationTest.h"

#include "engine/animation/skeleton/SkeletonRenderer.h"
#include "engine/animation/skeleton/SkeletonState.h"
#include "engine/scene/Object.h"

REGISTER(SkeletalAnimationTest)

void SkeletalAnimationTest::PlaySkeletalAnimation() {
    auto skeleton = GetComponent<SkeletonRenderer>();
    if (!skeleton) return;
    // Initialize comes before SetAnimation, so that the clip is set on the renewed skeleton.
    skeleton->Initialize(true);
    skeleton->SetAnimation(0, animName, isLoop);
}

void SkeletalAnimationTest::StopAnimation() {
    if (auto skeleton = GetComponent<SkeletonRenderer>()) skeleton->State().ClearTracks();
}

void SkeletalAnimationTest::OnGUI() {
    if (Gui::Button({10, 10, 180, 40}, "Play")) PlaySkeletalAnimation();
    if (Gui::Button({200, 10, 180, 40}, "Stop")) StopAnimation();
}
