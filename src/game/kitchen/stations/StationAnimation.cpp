/*
 * Turns station events into clip requests on track 0 of the station's skeleton. Init hooks the
 * placed, picked-up and burn-start callbacks; the remaining play methods are called directly. A
 * request picks a list of clip names by level, food or raw station, then either replaces the track
 * with SetAnimation or queues behind it with AddAnimation. The level seen at pick-up or process
 * end is kept in currentStationLevel, because the burn-start callback passes no station to read it
 * from.
 */
#include "game/kitchen/stations/StationAnimation.h"

#include "engine/animation/skeleton/SkeletonRenderer.h"
#include "game/kitchen/stations/StationControl.h"
#include "game/kitchen/stations/food/Food.h"

REGISTER(StationAnimation)
REGISTER(JuicerStationAnimation)

std::optional<List<std::string>>
StationAnimation::StationAnimationData::GetStationAnimationList(int stationLevel, const std::string& foodName) const {
    // An empty food name gives the general list even for food-dependent data. Callers that pass ""
    // rely on this when they read the result without a check.
    if (!isFoodDependentAnimation || foodName.empty()) return animations.animationList;
    // The first entry with the food's name wins, and it must hold a list for the given level.
    for (const auto& entry : foodDependentAnimationData)
        if (entry.foodName == foodName) return entry.stationFoodAniamtion[stationLevel].animationList;
    return std::nullopt;
}

// Called from the station's Start, before the first idle clip is requested.
void StationAnimation::Init(StationControl& station) {
    station.itemPlacedNewCallback.Add(this, &StationAnimation::PlayProcessAnimation);
    station.itemPickedUpNewCallback.Add(this, &StationAnimation::PlayIdleAnimationAfterPick);
    station.onBurnStartCallback.Add(this, &StationAnimation::PlayOnburningAnimation);
}

void StationAnimation::ReloadSpineData() {
    if (stationSkeletonAnim) stationSkeletonAnim->Initialize(true);
}

void StationAnimation::PlayIdleAnimation(int stationlevel) {
    if (!stationSkeletonAnim) return;
    if (!idleAnim.empty()) stationSkeletonAnim->SetAnimation(0, idleAnim[stationlevel], false);
    // When both idle sources are filled, this request comes second on the same track and replaces
    // the first. The list is read as one name per level, so level 2 plays the third name.
    if (!idleSpineAnimation.animations.animationList.empty()) {
        auto names = idleSpineAnimation.GetStationAnimationList(stationlevel, "");
        // NOLINTNEXTLINE(bugprone-unchecked-optional-access): without a food name the list is always there
        stationSkeletonAnim->SetAnimation(0, names.value()[stationlevel], false);
    }
}

void StationAnimation::PlayIdleAnimationAfterPick(Ref<StationControl> station, Ref<Food> food) {
    // Stored before the early return, so that the burn animation knows the level even when there
    // is no idle clip to play.
    currentStationLevel = station->stationLevel;
    if (!stationSkeletonAnim || idleAnim.empty()) return;
    stationSkeletonAnim->Initialize(true);
    // Processing hid the food's visuals; they must be back now that the food is in a hand.
    DisableFoodConatinerChlid(food, true);
    stationSkeletonAnim->SetAnimation(0, idleAnim[currentStationLevel], false);
}

void StationAnimation::PlayTapAnimation(int stationLevel) {
    if (!stationSkeletonAnim) return;
    // ClickAnims counts only as a full set of four for levels 0 to 3. With four names level 2
    // plays ClickAnims[2]; with three names it falls through to tapAnims[2].
    if (stationLevel >= 0 && stationLevel <= 3 && ClickAnims.Count() == 4) {
        stationSkeletonAnim->SetAnimation(0, ClickAnims[stationLevel], false);
        return;
    }
    if (!tapAnims.empty()) stationSkeletonAnim->SetAnimation(0, tapAnims[stationLevel], false);
}

// The looping variant. The base plays the level's tap clip whatever the initial step; the juicer
// override chooses by that step.
void StationAnimation::PlayTapAnimation(int stationLevel, bool, const std::string&) {
    if (stationSkeletonAnim && !tapAnims.empty()) stationSkeletonAnim->SetAnimation(0, tapAnims[stationLevel], true);
}

void JuicerStationAnimation::PlayTapAnimation(int stationLevel, bool, const std::string& initialStep) {
    if (!stationSkeletonAnim) return;
    const std::pair<Stations, const List<std::string>*> fruits[] = {
        {station1, &juicerAnim1}, {station2, &juicerAnim2}, {station3, &juicerAnim3}};
    // The step text is matched against the enum name that CreateRawItem stored in the food.
    // Without a match, or with an empty list for it, the track stays as it was.
    for (const auto& [bit, names] : fruits)
        if (EnumName(bit) == initialStep && !names->empty())
            stationSkeletonAnim->SetAnimation(0, (*names)[stationLevel], true);
}

void StationAnimation::PlayProcessAnimation(Ref<StationControl> station, Ref<Food> food) {
    if (!food) return;
    ProcessSequenceAnimation(
        food, processingAnimationData.GetStationAnimationList(station->stationLevel, food->foodName), false, true);
}

// The food may be gone by now; its name is then empty and the general list is used. The last clip
// does not loop, and the hidden food reappears after a short delay.
void StationAnimation::PlayProcessEndAnimation(const StationControl& station) {
    std::string foodName = station.food ? station.food->foodName : "";
    auto names = onProcessEndAnimationData.GetStationAnimationList(station.stationLevel, foodName);
    currentStationLevel = station.stationLevel;
    ProcessSequenceAnimation(station.food, names, true, false);
}

void StationAnimation::PlayOnburningAnimation() {
    if (!stationSkeletonAnim || burnSpineAnimation.animations.animationList.empty()) return;
    auto names = burnSpineAnimation.GetStationAnimationList(currentStationLevel, "");
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): without a food name the list is always there
    stationSkeletonAnim->AddAnimation(0, names.value()[currentStationLevel], true, 0);
}

void StationAnimation::ProcessSequenceAnimation(const Ref<Food>& food, const std::optional<List<std::string>>& names,
                                                bool foodContainerEnable, bool loopLastClip) {
    if (!names || !stationSkeletonAnim || names->empty()) return;
    DisableFoodConatinerChlid(food, false);
    if (foodContainerEnable) StartRoutine(EnableFood(food, true));
    // For the names a, b, c this sets a, then queues b and c, and only c takes loopLastClip. With
    // a single name the loop below is skipped and the same clip is set and then queued as the last
    // one.
    stationSkeletonAnim->SetAnimation(0, names->front(), false);
    for (int i = 1; i < names->Count() - 1; ++i)
        stationSkeletonAnim->AddAnimation(0, (*names)[i], false, 0);
    stationSkeletonAnim->AddAnimation(0, names->back(), loopLastClip, 0);
}

void StationAnimation::DisableFoodConatinerChlid(const Ref<Food>& food, bool isChildEnable) {
    if (!food) return;
    if (food->spriteFood) food->spriteFood->SetActive(isChildEnable);
    if (food->spineFood) food->spineFood->SetActive(isChildEnable);
}

// The food is taken by value so the routine keeps its own Ref across the wait; a reference
// parameter could outlive the caller's variable.
Routine StationAnimation::EnableFood(Ref<Food> food, bool isChildEnable) {
    co_await WaitSeconds(0.379f);
    DisableFoodConatinerChlid(food, isChildEnable);
}

void StationAnimation::Cheat() {
    // Changes every StationAnimation found, not just this one. Burn, processing and process-end
    // data are left alone.
    for (auto& animation : FindObjectsOfType<StationAnimation>()) {
        animation->idleSpineAnimation.animations.animationList = animation->idleAnim;
        animation->tapASpineAnimation.animations.animationList = animation->tapAnims;
        animation->ClickSpineAnimation.animations.animationList = animation->ClickAnims;
    }
}
