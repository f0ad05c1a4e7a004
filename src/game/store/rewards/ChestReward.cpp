/*
 * Drives a chest from tap to collection. The first tap plays "Open", whose completion event starts
 * the one-by-one reveal a frame later; a further tap cuts that short and lays everything out.
 * Either way OnAnimationComplete shows the continue button, and Continue runs the container's
 * collect sequence, which ends in OnCollectSequeneComplete. The base class reads the rewards
 * through Shown(), so a subclass decides which collection is used.
 */
#include "game/store/rewards/ChestReward.h"

#include "engine/animation/skeleton/SkeletonRenderer.h"
#include "engine/animation/skeleton/SkeletonState.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/store/rewards/RewardContainer.h"
#include "game/ui/framework/links/GameLink.h"
#include "game/ui/framework/presentation/audio/AudioController.h"

REGISTER(RewardFramework::ChestRewardFlow)
REGISTER(RewardFramework::ChestReward)

namespace RewardFramework {

// Switching off first makes an effect that is already active start over.
void ChestRewardFlow::PlayEffect(const Ref<Object>& effect) {
    if (!effect) return;
    effect->SetActive(false);
    effect->SetActive(true);
}

// Safe to call without a hook: the flag tells whether openHook names a listener that still has to
// be removed.
void ChestRewardFlow::DropHook() {
    if (hooked && skeletonGraphic && skeletonGraphic->Valid()) skeletonGraphic->State().onComplete.Remove(openHook);
    hooked = false;
}

void ChestRewardFlow::ChestClicked() {
    ++chestClickedCount;
    if (chestClickedCount < 2) {
        // A screen that taps its chest as it opens does so before the chest's own rig has been built.
        if (skeletonGraphic && !skeletonGraphic->Valid() && !skeletonGraphic->rig.empty()) {
            try {
                skeletonGraphic->Initialize(false);
            } catch (const std::exception& error) {
                QelDebug::LogError(std::string("The chest's rig did not load: ") + error.what());
            }
        }
        // Without a usable rig no completion event is hooked, so the rewards then come out on the
        // next tap.
        if (skeletonGraphic && skeletonGraphic->Valid()) {
            auto& state = skeletonGraphic->State();
            auto current = state.Current(0);
            if (current && current->animation == "Open") return;
            state.SetAnimation(0, "Open", false);
            // An earlier hook goes before a new one is added, so one finished "Open" cannot start
            // two reveals.
            DropHook();
            Ref<ChestRewardFlow> self(this);
            openHook = state.onComplete.Add(*this, [self](const SkeletonTrackEntry& entry) {
                if (self && entry.animation == "Open") self->ShowReward();
            });
            hooked = true;
        }
        PlayEffect(vfxOpen);
        if (rewardContainer) rewardContainer->PlaySound(rewardContainer->rewardChestOpenAudio);
        // The chest is open: its words asking for a tap go with it (a further tap still lays the rewards out at once).
        if (chestClickGO) chestClickGO->SetActive(false);
        return;
    }
    if (chestClickGO) chestClickGO->SetActive(false);
    // The running reveal is stopped and the hook dropped before the slots are laid out. Otherwise
    // the routine would go on fading and moving the same slots, or a late "Open" completion would
    // start it anew.
    if (onGoinginAnimation.IsRunning()) StopRoutine(onGoinginAnimation);
    DropHook();
    Ref<ChestRewardFlow> self(this);
    rewardContainer->SetSlotsWithoutAnimation(Shown().list, [self] {
        if (self) self->OnAnimationComplete();
    });
}

void ChestRewardFlow::ShowReward() {
    DropHook();
    StartRoutine(RevealAfterAFrame());
}

Routine ChestRewardFlow::RevealAfterAFrame() {
    co_await WaitSeconds(0);
    Ref<ChestRewardFlow> self(this);
    // The handle is kept so that ChestClicked can stop the reveal midway.
    onGoinginAnimation = StartRoutine(rewardContainer->SetSlotsEnumerator(Shown().list, [self] {
        if (self) self->OnAnimationComplete();
    }));
    co_await onGoinginAnimation;
}

void ChestRewardFlow::OnAnimationComplete() {
    // Everything is out: Continue collects, and the chest has nothing left to tap for.
    if (chestClickGO) chestClickGO->SetActive(false);
    if (continueGO) continueGO->SetActive(true);
}

void ChestRewardFlow::Continue() {
    if (continueGO) continueGO->SetActive(false);
    rewardContainer->PlaySound(rewardContainer->collectRewardAudio);
    if (auto audio = AudioController::instance) audio->PlayClickSound();
    Ref<ChestRewardFlow> self(this);
    rewardContainer->StartCollectSequence([self] {
        if (self) self->OnCollectSequeneComplete();
    });
}

// Resets the view each time the chest is enabled: slots hidden, currency bars parked and both
// prompts off until StartClaimSequence shows the tap prompt.
void ChestReward::OnEnable() {
    if (auto link = GameLink::instance) link->DisableCameraInput();
    if (rewardContainer) {
        rewardContainer->HideAllSlots();
        rewardContainer->SetHUD();
    }
    if (continueGO) continueGO->SetActive(false);
    if (chestClickGO) chestClickGO->SetActive(false);
}

// The parameter hides the inherited field of the same name. The list goes into rewards, which is
// what this class's Shown() returns to the base flow.
void ChestReward::StartClaimSequence(RewardCollection shown, std::function<void()> onComplete) {
    rewards = std::move(shown);
    sequenceCompleteCallback = std::move(onComplete);
    if (chestClickGO) chestClickGO->SetActive(true);
    if (continueGO) continueGO->SetActive(false);
    PlayEffect(vfxBG);
    if (rewardContainer) rewardContainer->PlaySound(rewardContainer->rewardChestReceiveAudio);
}

void ChestReward::OnCollectSequeneComplete() {
    if (sequenceCompleteCallback) sequenceCompleteCallback();
}

} // namespace RewardFramework
