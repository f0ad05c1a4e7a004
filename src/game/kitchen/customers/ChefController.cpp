/*
 * Runs the chef as a chain of clips and walks in which the end of each step starts the next. A
 * booster call claims `booster` and starts the anticipation clip, and `CompleteAnimation` answers
 * the end of that clip with a walk to the customers or, for serve-all, with the trail. Arrival
 * plays the act's clip, whose end sends the chef home along the reversed path. `booster` is the
 * shared lock: while it is not `NA`, further boosters and mood reactions are ignored, so each
 * chain has to end by setting it back.
 */
#include "game/kitchen/customers/ChefController.h"
#include "game/tutorials/controller/TutorialController.h"
#include "game/tutorials/ui/UITutorialManager.h"

#include "engine/animation/animator/Animator.h"
#include "engine/animation/particles/ParticleSystem.h"
#include "engine/animation/skeleton/SkeletonRenderer.h"
#include "engine/animation/skeleton/SkeletonState.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/remote/RemoteDataHandler.h"
#include "game/kitchen/level/GameManager.h"

REGISTER(ChefController)
REGISTER(BoosterTrail)
REGISTER(ChefOVAbility3Vfx)

namespace {

void Flash(const Ref<ParticleSystem>& effect, bool on) {
    if (!effect) return;
    effect->object().SetActive(on);
    if (on) effect->Play();
}

// Unset entries are skipped, so the result can be shorter than the list. Waypoints A, B, C come
// out as C, B, A when reversed, which gives the way home from the same list.
List<Vec3> Positions(const List<Ref<Object>>& points, bool reversed) {
    List<Vec3> out;
    for (const auto& p : points)
        if (p) out.Add(p->transform().Position());
    if (reversed) std::reverse(out.begin(), out.end());
    return out;
}

} // namespace

void ChefController::OnEnable() {
    character.player = ObjectRef();
    // `speed` is handed over only here, so a change made while the chef is enabled waits for the
    // next enable.
    character._speed = speed;
    character.Init();
}

void ChefController::OnDisable() {
    character.Disable();
}

bool ChefController::IsUnlocked() {
    auto provider = DataProvider::instance;
    auto remote = provider ? provider->remoteDataHandler : nullptr;
    auto global = remote && remote->GetRemoteData() ? remote->GetGlobalGameData() : nullptr;
    // Without remote settings there is no level to wait for.
    if (!global || global->chefUnlockLevelID.empty()) return true;
    // `provider` needs no check of its own: `global` can only be set when the provider was there.
    return provider->CheckUnlockWithLevelID(global->chefUnlockLevelID);
}

bool ChefController::ShowWhenUnlocked() {
    bool unlocked = IsUnlocked();
    // Switches the object only on a real change, so that asking again at every level start does no
    // needless work.
    if (object().ActiveSelf() != unlocked) object().SetActive(unlocked);
    return unlocked;
}

void ChefController::Start() {
    ShowWhenUnlocked();
    if (anim && anim->Valid())
        anim->State().onComplete.Add(*this, [this](const SkeletonTrackEntry& e) { CompleteAnimation(e.animation); });
    PlayAnim(GameManager::IsW01C01L01Running() ? firstLevelAnim : idleAnim, 1, true);
}

void ChefController::Update() {
    // While a lesson's guide or a tour's mentor speaks for her from the lower right corner, where she stands, the
    // mentor steps out of the picture, so that she is never in the kitchen twice; she goes on playing unseen.
    if (anim) {
        auto lessons = TutorialController::instance.TryGet();
        auto tours = UITutorialManager::instance.TryGet();
        bool tourMentor = tours && tours->activeOV && tours->activeOV->ActiveInHierarchy();
        // The conditional binds looser than `||`, so either speaker alone is enough for alpha 0.
        // Only the alpha changes, so clips still run and their ends still drive the chain.
        anim->color.a = (lessons && lessons->GuideShown()) || tourMentor ? 0.f : 1.f;
    }
    if (isAnticipationPlay) {
        // Cleared before playing, so one request starts the clip once and not anew on every frame.
        isAnticipationPlay = false;
        PlayAnim(anticipationAnim, 1, false);
    }
    Vec3 p = transform().Position();
    // The walker leaves depth alone, so it is set here each frame from the height on screen. With
    // the default values y = -4 gives 0.01 and y = -5 gives -0.2; exactly -4.5 counts as the lower
    // side.
    p.z = p.y > -4.5f ? minZ : maxZ;
    transform().SetPosition(p);
}

std::string ChefController::CurrentAnimation() const {
    // Reads track 0, the one `PlayAnim` writes. An empty string means that nothing is playing.
    if (!anim || !anim->Valid()) return {};
    auto current = anim->State().Current(0);
    return current ? current->animation : std::string();
}

void ChefController::PlayAnim(const std::string& animName, float speedValue, bool isLoop) {
    // An unknown clip leaves the running clip and its speed untouched. No end will then be
    // reported for it, which is why the booster steps check for their clip and go on by
    // themselves.
    if (!anim || !anim->Valid() || !anim->HasAnimation(animName)) return;
    anim->timeScale = speedValue;
    anim->SetAnimation(0, animName, isLoop);
}

void ChefController::PlayChefAnim(int index, CHARACTEREMOTES charMots) {
    // Moods that arrive during a booster or a tutorial are dropped, not counted for later.
    if (booster != BOOSTER::NA || isTutPlay) return;
    // Adds `index` and answers true when the limit is reached, starting again from 0. With limit 3
    // and steps of 1 the third call reacts; with steps of 2 the second does (4 >= 3), and the
    // surplus is lost.
    auto counted = [&](int& current, int limit) {
        current += index;
        if (current < limit) return false;
        current = 0;
        return true;
    };
    // The line of a reaction has the number of its mood.
    auto react = [&](const std::string& animation) {
        GetAudio(static_cast<CHEFAUDIOTYPE>(charMots));
        PlayAnim(animation, 1, false);
    };
    switch (charMots) {
    case CHARACTEREMOTES::GRUMPY:
        if (counted(curGrumpyIndex, grumpyIndex)) react(worriedAnim);
        break;
    case CHARACTEREMOTES::ANGRY:
        if (counted(curAngryIndex, angryIndex)) react(worriedAnim);
        break;
    case CHARACTEREMOTES::PISSEDOFF:
        if (counted(curLeavingIndex, leavingIndex)) react(worriedAnim);
        break;
    case CHARACTEREMOTES::TRASH:
        // The count is only read here. With the default limit 0 the first call reacts at once (0
        // >= 0); the limit of 1 set afterwards keeps later calls quiet for as long as the count
        // stays 0.
        if (curTrashIndex >= trashIndex) {
            react(concernAnim);
            trashIndex = 1;
        }
        break;
    case CHARACTEREMOTES::BURN:
        if (curBurnIndex >= burnIndex) {
            react(concernAnim);
            burnIndex = 1;
        }
        break;
    default: break;
    }
}

std::string ChefController::GetAudio(CHEFAUDIOTYPE chefAudioType) {
    if (audioList.Count() == 0) return {};
    const MultiLanguageAudio* line = &audioList[0];
    for (const auto& entry : audioList)
        if (entry.chefAudioType == chefAudioType) line = &entry;
    tooltipKey = line->localizedText;
    return isSecondLanguage ? line->secondLanguageAudio : line->enlishAudio;
}

void ChefController::PlayBoosterVFX(int index) {
    // Puts out only the glow directly before: index 2 hides glow 1 and leaves glow 0 as it is.
    // `index` must not be negative.
    if (index > 0 && index - 1 < boosterVFX.Count()) Flash(boosterVFX[index - 1], false);
    if (index < boosterVFX.Count()) Flash(boosterVFX[index], true);
}

void ChefController::HideBoosterVFX() {
    for (auto& glow : boosterVFX)
        if (glow) glow->object().SetActive(false);
}

void ChefController::ActivateZMask(bool setActive) {
    if (zMask) zMask->SetActive(setActive);
}

void ChefController::ShowTrailVFX() {
    if (chefTrailVfxObj) chefTrailVfxObj->SetActive(true);
}

void ChefController::HideTrailVFX() {
    if (chefTrailVFX_1) chefTrailVFX_1->object().SetActive(false);
}

void ChefController::SetChefObjectLayer(int upIndex, ChefAnimPoses animName, float animCustomSpeed, bool customAnimPlay,
                                        std::string layerName, bool isTapToContinue) {
    animSpeed = animCustomSpeed;
    isAnimLoopPlay = customAnimPlay;
    // Order 3 on the default layer is taken as a tutorial call and moved to the tutorial layer.
    // `isTutPlay` is set anew on every call, so a call with an ordinary layer ends the tutorial
    // state, lifts the mask and lets reactions through again.
    if (upIndex == 3 && layerName == "Default") {
        isTutPlay = true;
        layerName = "Tutorial";
    } else {
        isTutPlay = layerName == "UITutorial";
    }
    ActivateZMask(isTutPlay);
    if (anim)
        for (auto& skeleton : anim->object().GetComponentsInChildren<SkeletonAnimation>(true)) {
            skeleton->sortingLayerName = layerName;
            skeleton->sortingOrder = upIndex;
        }
    // The clip is looked up by the enumerator's own name, so the names in `ChefAnimPoses` have to
    // match the skeleton's clips.
    PlayAnim(std::string(EnumName(animName)), animSpeed, isAnimLoopPlay);
    ShowAnimatedHand(isTapToContinue);
}

void ChefController::ShowAnimatedHand(bool isTapToContinue) {
    if (animatedHand) animatedHand->SetActive(false);
    // Stops a wait still running from an earlier call, which would otherwise show the hand after
    // it was hidden.
    handAnimationTween.Stop();
    if (isTapToContinue && GameManager::IsW01C01L01Running()) handAnimationTween = StartRoutine(ShowHandAfter(3));
}

Routine ChefController::ShowHandAfter(float seconds) {
    co_await WaitRealSeconds(seconds);
    if (animatedHand) animatedHand->SetActive(true);
}

void ChefController::Face(float x) {
    if (!anim) return;
    Vec3& s = anim->transform().localScale;
    // The absolute value makes this set a side instead of flipping it: a scale of -0.5 with x = 1
    // becomes 0.5, and stays so on a second call.
    s.x = std::abs(s.x) * x;
}

void ChefController::ChefFreezeBoosterActive() {
    if (booster != BOOSTER::NA) return;
    booster = BOOSTER::PAUSEPATIENCE;
    resetToDefaulPositionPath = freezeWaypointList;
    // The clip is left to the next `Update`; its end then starts the walk.
    isAnticipationPlay = true;
}

void ChefController::ChefRestoreBoosterActive() {
    if (booster != BOOSTER::NA) return;
    booster = BOOSTER::REFILLPATIENCE;
    resetToDefaulPositionPath = restoreWaypointList;
    isAnticipationPlay = true;
}

void ChefController::ChefServeAllBoosterActive() {
    if (booster != BOOSTER::NA) return;
    booster = BOOSTER::AUTOSERVECUSTOMERS;
    Face(1);
    resetToDefaulPositionPath = serveAllWaypointList;
    PlayAnim(anticipationAbility3Anim, 1, false);
    // Without an anticipation clip the dash follows at once.
    if (!anim || !anim->Valid() || !anim->HasAnimation(anticipationAbility3Anim))
        CompleteAnimation(anticipationAbility3Anim);
}

void ChefController::WalkAbility(const List<Ref<Object>>& path, float speedFactor, float animSpeed,
                                 std::string arrival) {
    Face(1);
    character.speedMultipler = speedFactor;
    if (CurrentAnimation() != runAnim) PlayAnim(runAnim, animSpeed, true);
    // Noted at the start of the walk and carried along by value, so the arrival effects do not
    // depend on what `booster` holds by then.
    bool freeze = booster == BOOSTER::PAUSEPATIENCE;
    character.FollowPathTransform(Positions(path, false), [this, arrival, freeze] {
        PlayAnim(arrival, 1, false);
        StartRoutine(AfterArrival(arrival, freeze));
    });
}

Routine ChefController::AfterArrival(std::string animation, bool freeze) {
    if (freeze) {
        co_await WaitSeconds(0.5f);
        // Started as a routine of its own, so the clip check below runs right after the wait and
        // not after the two seconds of light.
        StartRoutine(FlashFor(flashLightVFX, custFlashLightVFX, 0, 2));
    } else {
        co_await WaitSeconds(0.2f);
        StartRoutine(FlashFor(candyVFX, {}, 0, 0.8f));
    }
    // Without the act's clip the chef turns back at once.
    if (!anim || !anim->Valid() || !anim->HasAnimation(animation)) MoveToDefaultPosition(resetToDefaulPositionPath);
}

Routine ChefController::FlashFor(Ref<ParticleSystem> a, Ref<ParticleSystem> b, float wait, float shown) {
    if (wait > 0) co_await WaitSeconds(wait);
    Flash(a, true);
    Flash(b, true);
    co_await WaitSeconds(shown);
    Flash(a, false);
    Flash(b, false);
}

// `booster` is released on arrival, not at the start, so the chef takes no new booster or reaction
// on the way home.
void ChefController::MoveToDefaultPosition(const List<Ref<Object>>& resetPath) {
    Face(-1);
    if (CurrentAnimation() != runAnim) PlayAnim(runAnim, 1, true);
    character.FollowPathTransform(Positions(resetPath, true), [this] {
        booster = BOOSTER::NA;
        Face(1);
        PlayAnim(idleAnim, 1, true);
    });
}

void ChefController::CompleteAnimation(const std::string& finished) {
    if (finished == worriedAnim || finished == concernAnim) PlayAnim(idleAnim, 1, true);
    if (finished == boosterFreezePatienceAnim || finished == boosterRestorePatienceAnim)
        MoveToDefaultPosition(resetToDefaulPositionPath);
    if (finished == boosterServeAllCustAnim) PlayAnim(idleAnim, 1, true);
    // Both anticipation clips have the same name by default, so the name alone cannot tell the
    // acts apart; `booster` decides which one follows.
    if (finished == anticipationAnim && booster == BOOSTER::PAUSEPATIENCE) {
        if (boosterVFX.Count() > 0 && boosterVFX[0]) boosterVFX[0]->object().SetActive(false);
        WalkAbility(freezeWaypointList, chefSpeedFreeze, chefAnimSpeedFreeze, boosterFreezePatienceAnim);
    } else if (finished == anticipationAnim && booster == BOOSTER::REFILLPATIENCE) {
        if (boosterVFX.Count() > 1 && boosterVFX[1]) boosterVFX[1]->object().SetActive(false);
        WalkAbility(restoreWaypointList, chefSpeedRestore, chefAnimSpeedRestore, boosterRestorePatienceAnim);
    }
    if (finished == anticipationAbility3Anim && booster == BOOSTER::AUTOSERVECUSTOMERS) {
        // The trail stands in for the chef during the dash. The skeleton comes back through
        // `EnableOV` or `FinishTrail`, which the trail animation calls.
        if (anim) anim->object().SetActive(false);
        if (chefTrailVfxObj) chefTrailVfxObj->SetActive(true);
        if (trailAnimator) trailAnimator->SetTrigger("boosterTrailTrigger");
        if (boosterVFX.Count() > 2 && boosterVFX[2]) boosterVFX[2]->object().SetActive(false);
    }
    if (finished == stopAnim) PlayAnim(idleAnim, 1, true);
}

void ChefController::FinishTrail() {
    if (anim) anim->object().SetActive(true);
    if (chefTrailVFX_1) chefTrailVFX_1->object().SetActive(false);
    booster = BOOSTER::NA;
}

void ChefController::EnableOV() {
    StartRoutine(StopSkid());
}

Routine ChefController::StopSkid() {
    // The clip is set while the skeleton is still hidden and shown at the end of the frame, so the
    // chef does not reappear in its old pose. By default this clip is also `stopAnim`, whose end
    // leads to idle.
    PlayAnim(stopSkidAnim, 2, false);
    co_await WaitEndOfFrame();
    if (anim) anim->object().SetActive(true);
}

void ChefController::DisableOV() {
    booster = BOOSTER::NA;
}

void ChefController::SetToIdle() {
    StartRoutine(IdleAfterFirstLevel());
}

Routine ChefController::IdleAfterFirstLevel() {
    co_await WaitRealSeconds(0.3f);
    // Checked after the wait, so a clip that has replaced the greeting meanwhile is not cut off.
    if (CurrentAnimation() == firstLevelAnim) PlayAnim(idleAnim, 1, true);
}
