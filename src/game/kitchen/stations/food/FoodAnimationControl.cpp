/*
 * Plays the idle and tap animations of a food's skeleton, choosing the name by food level. The
 * public play calls all go through Play, which builds the skeleton if needed, starts the animation
 * and records its name.
 */
#include "game/kitchen/stations/food/FoodAnimationControl.h"

#include "engine/animation/skeleton/SkeletonRenderer.h"
#include "engine/animation/skeleton/SkeletonState.h"

#include <algorithm>

REGISTER(FoodAnimationControl)

void FoodAnimationControl::Init() {
    // The listeners are attached only to a skeleton that is already valid; otherwise this returns
    // and Init has to be called again later.
    if (!foodSkeletonAnim || !foodSkeletonAnim->Valid()) return;
    auto& state = foodSkeletonAnim->State();
    state.onComplete.Add(*this, [this](const SkeletonTrackEntry& e) { Food_Tap_Complete(e); });
    state.onStart.Add(*this, [this](const SkeletonTrackEntry& e) { Food_Tap_Start(e); });
}

void FoodAnimationControl::ReloadSpineData() {
    if (foodSkeletonAnim) foodSkeletonAnim->Initialize(true);
}

void FoodAnimationControl::PlayIdleAnimation(int foodLevel) {
    Play(idleAnim, foodLevel, false);
}

void FoodAnimationControl::PlayTapAnimation(int foodLevel) {
    Play(tapAnim, foodLevel, false);
}

void FoodAnimationControl::PlayTapAnimation(int foodLevel, bool isLoop) {
    Play(tapAnim, foodLevel, isLoop);
}

void FoodAnimationControl::Food_Idle_Start(const SkeletonTrackEntry& entry) {
    curAnimationName = entry.animation;
}

void FoodAnimationControl::Food_Idle_Complete(const SkeletonTrackEntry& entry) {
    curAnimationName = entry.animation;
}

void FoodAnimationControl::Food_Tap_Start(const SkeletonTrackEntry& entry) {
    // The listener sits on the whole skeleton state, so idle animations started there also arrive
    // here.
    curAnimationName = entry.animation;
}

void FoodAnimationControl::Food_Tap_Complete(const SkeletonTrackEntry&) {}

void FoodAnimationControl::Play(const List<std::string>& names, int foodLevel, bool loop) {
    if (!foodSkeletonAnim || names.empty()) return;
    if (!foodSkeletonAnim->Valid()) foodSkeletonAnim->Initialize(false);
    // A food level past the authored names plays the last one.
    int index = std::clamp(foodLevel, 0, names.Count() - 1);
    foodSkeletonAnim->SetAnimation(0, names[index], loop);
    // Set directly, so the name is right even if Init never attached the listeners.
    curAnimationName = names[index];
}
