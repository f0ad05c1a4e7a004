/*
 * Shows a list of items in the gift box without granting or counting anything. It reuses the base
 * panel's flow but skips the closed gift: enabling leads straight to the open animation, and the
 * base's completion listener then calls the reveal here. A derived popup supplies the items
 * through TakeRewardItems, which has to succeed before fast play has anything to show.
 */
#include "game/meta/streak/GiftItemsPopup.h"

#include "engine/animation/skeleton/SkeletonRenderer.h"
#include "engine/animation/skeleton/SkeletonState.h"
#include "engine/ui/Button.h"
#include "game/store/rewards/RewardContainer.h"
#include "game/ui/framework/presentation/audio/AudioController.h"

// The base OnEnable is not called, so no manager is needed and the streak fields stay untouched.
void GiftItemsPopup::OnEnable() {
    PrepareGift();
    if (fastPlayAnimationButton) fastPlayAnimationButton->ObjectRef()->SetActive(false);
}

Routine GiftItemsPopup::SetGiftSpineData() {
    co_await WaitEndOfFrame();
    // Index 0 is the only gift used here; if either list is empty, the views keep the rig and
    // picture they already have.
    if (!giftBoxSpineData.empty() && !milestoneImg.empty()) SetGift(0);
    ShowUI(RewardUIState::OPEN);
}

Routine GiftItemsPopup::ShowReward() {
    if (!rewardContainer || !TakeRewardItems()) co_return;
    if (fastPlayAnimationButton) fastPlayAnimationButton->ObjectRef()->SetActive(true);
    Ref<GiftItemsPopup> self(this);
    // The handle goes into this class's own OnGoingAnimation; the base's onGoingAnimation stays
    // unset, so the fast-play override has to test this one.
    OnGoingAnimation = StartRoutine(rewardContainer->SetSlotsEnumerator(RewardItems, [self] {
        if (!self) return;
        if (self->fastPlayAnimationButton) self->fastPlayAnimationButton->ObjectRef()->SetActive(false);
        self->OnAnimationComplete();
    }));
    co_await OnGoingAnimation;
}

void GiftItemsPopup::ShowRewardFastPlay() {
    // A set handle also proves that ShowReward found a rewardContainer, which is used below
    // without another check.
    if (OnGoingAnimation == RoutineHandle()) return;
    if (OnGoingAnimation.IsRunning()) StopRoutine(OnGoingAnimation);
    DropOpenHook();
    if (giftBoxSpineObjOpen && giftBoxSpineObjOpen->Valid()) giftBoxSpineObjOpen->State().ClearTracks();
    if (fastPlayAnimationButton) fastPlayAnimationButton->ObjectRef()->SetActive(false);
    Ref<GiftItemsPopup> self(this);
    rewardContainer->SetSlotsWithoutAnimation(RewardItems, [self] {
        if (self) self->OnAnimationComplete();
    });
}

void GiftItemsPopup::CollectRewardButton() {
    if (continueBtn) continueBtn->SetActive(false);
    if (!rewardContainer) return;
    rewardContainer->PlaySound(rewardContainer->collectRewardAudio);
    if (auto audio = AudioController::instance.TryGet()) audio->PlayClickSound();
    Ref<GiftItemsPopup> self(this);
    rewardContainer->StartCollectSequence([self] {
        if (self) self->OnCollectSequeneComplete();
    });
}
