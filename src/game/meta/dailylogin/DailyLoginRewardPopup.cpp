#include "game/meta/dailylogin/DailyLoginRewardPopup.h"

#include "engine/animation/skeleton/SkeletonRenderer.h"
#include "engine/animation/skeleton/SkeletonState.h"
#include "engine/ui/Button.h"
#include "game/meta/dailylogin/DailyLoginController.h"
#include "game/store/rewards/RewardContainer.h"
#include "game/ui/framework/links/GameLink.h"
#include "game/ui/framework/popups/VxPopupFlow.h"
#include "game/ui/framework/presentation/audio/AudioController.h"

namespace DailyLoginReward {

REGISTER(DailyLoginRewardPopup)
REGISTER(DailyLoginSignal)

void DailyLoginRewardPopup::OnEnable() {
    if (rewardContainer) rewardContainer->PlaySound(rewardContainer->rewardChestReceiveAudio);
    StartRoutine(SetGiftSpineData());
    if (rewardContainer) {
        rewardContainer->HideAllSlots();
        rewardContainer->SetHUD();
    }
    if (continueBtn) continueBtn->SetActive(false);
    if (fastPlayAnimationButton) fastPlayAnimationButton->ObjectRef()->SetActive(false);
}

Routine DailyLoginRewardPopup::SetGiftSpineData() {
    co_await WaitEndOfFrame();
    if (!giftBoxSpineData.empty() && !milestoneImg.empty()) SetGift(0);
    ShowUI(RewardUIState::OPEN);
}

Routine DailyLoginRewardPopup::ShowReward() {
    auto* controller = GameLink::GetDailyLoginController();
    if (!controller || !rewardContainer) co_return;
    auto& data = controller->DailyLoginData;
    RewardItems = data.Days().at(data.LastDayIndex).Reward;
    if (fastPlayAnimationButton) fastPlayAnimationButton->ObjectRef()->SetActive(true);
    Ref<DailyLoginRewardPopup> self(this);
    OnGoingAnimation = StartRoutine(rewardContainer->SetSlotsEnumerator(RewardItems, [self] {
        if (!self) return;
        if (self->fastPlayAnimationButton) self->fastPlayAnimationButton->ObjectRef()->SetActive(false);
        self->OnAnimationComplete();
    }));
    co_await OnGoingAnimation;
}

void DailyLoginRewardPopup::ShowRewardFastPlay() {
    if (OnGoingAnimation == RoutineHandle()) return;
    if (OnGoingAnimation.IsRunning()) StopRoutine(OnGoingAnimation);
    DropOpenHook();
    if (giftBoxSpineObjOpen && giftBoxSpineObjOpen->Valid()) giftBoxSpineObjOpen->State().ClearTracks();
    if (fastPlayAnimationButton) fastPlayAnimationButton->ObjectRef()->SetActive(false);
    Ref<DailyLoginRewardPopup> self(this);
    rewardContainer->SetSlotsWithoutAnimation(RewardItems, [self] {
        if (self) self->OnAnimationComplete();
    });
}

void DailyLoginRewardPopup::CollectRewardButton() {
    if (continueBtn) continueBtn->SetActive(false);
    if (!rewardContainer) return;
    rewardContainer->PlaySound(rewardContainer->collectRewardAudio);
    if (auto audio = AudioController::instance.TryGet()) audio->PlayClickSound();
    Ref<DailyLoginRewardPopup> self(this);
    rewardContainer->StartCollectSequence([self] {
        if (self) self->OnCollectSequeneComplete();
    });
}

void DailyLoginRewardPopup::OnCollectSequeneComplete() {
    // The hub's counters stood still while the calendar was open: they show the new balances again.
    if (auto* controller = GameLink::GetDailyLoginController())
        controller->UpdateHUDAfterDailyRewardInRestaurantScreen();
    if (auto popups = Kelvane::Popup::VxPopupFlow::Instance().TryGet())
        popups->HidePopup(popups->dailyLoginRewardPopup);
}

} // namespace DailyLoginReward
