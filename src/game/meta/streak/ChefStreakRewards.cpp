#include "game/meta/streak/ChefStreakRewards.h"

#include "engine/animation/skeleton/SkeletonRenderer.h"
#include "engine/animation/skeleton/SkeletonState.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/analytics/AnalyticsMediator.h"
#include "game/kitchen/level/PowerupData.h"
#include "game/store/common/PlayerReach.h"
#include "game/store/rewards/RewardContainer.h"

REGISTER(ChefStreakRewards)

void ChefStreakRewards::ShowUI(RewardUIState rewardUIState) {
    switch (rewardUIState) {
    case RewardUIState::OPEN:
        if (openPanel) openPanel->SetActive(true);
        if (closedPanel) closedPanel->SetActive(false);
        StartRoutine(OpenPanelAnim());
        break;
    case RewardUIState::CLOSED:
        if (closedPanel) closedPanel->SetActive(true);
        if (openPanel) openPanel->SetActive(false);
        StartRoutine(ClosePanelAnim());
        break;
    case RewardUIState::NONE: break;
    }
}

Routine ChefStreakRewards::ClosePanelAnim() {
    co_await WaitEndOfFrame();
    if (giftBoxSpineObjClose && giftBoxSpineObjClose->Valid()) giftBoxSpineObjClose->SetAnimation(0, "Active", true);
}

Routine ChefStreakRewards::OpenPanelAnim() {
    co_await WaitEndOfFrame();
    if (!giftBoxSpineObjOpen || !giftBoxSpineObjOpen->Valid()) co_return;
    giftBoxSpineObjOpen->SetAnimation(0, "Open", false);
    DropOpenHook();
    Ref<ChefStreakRewards> self(this);
    openHook = giftBoxSpineObjOpen->State().onComplete.Add(*this, [self](const SkeletonTrackEntry& entry) {
        if (self) self->OnSpineAnimationComplete(entry);
    });
}

void ChefStreakRewards::OnSpineAnimationComplete(const SkeletonTrackEntry&) {
    DropOpenHook();
    StartRoutine(ShowReward());
}

void ChefStreakRewards::DropOpenHook() {
    if (openHook && giftBoxSpineObjOpen && giftBoxSpineObjOpen->Valid())
        giftBoxSpineObjOpen->State().onComplete.Remove(openHook);
    openHook = 0;
}

void ChefStreakRewards::OpenRewardsPanel() {
    if (rewardContainer) rewardContainer->PlaySound(rewardContainer->rewardChestOpenAudio);
    if (giftBoxSpineObjClose && giftBoxSpineObjClose->Valid())
        giftBoxSpineObjClose->SetAnimation(0, "Disappear", false);
    ShowUI(RewardUIState::OPEN);
}

void ChefStreakRewards::FastPlayShowReward() {
    ShowRewardFastPlay();
}

void ChefStreakRewards::OnAnimationComplete() {
    if (continueBtn) continueBtn->SetActive(true);
}

void ChefStreakRewards::OnDisable() {
    DropOpenHook();
}

void ChefStreakRewards::SetGift(int index) {
    const std::string rig = giftBoxSpineData.at(index);
    const std::string sprite = milestoneImg.at(index);
    for (const auto* view : {&giftBoxSpineObjOpen, &giftBoxSpineObjClose})
        if (*view && (*view)->rig != rig) {
            (*view)->rig = rig;
            (*view)->Initialize(true);
        }
    if (openGiftImg) openGiftImg->SetSprite(sprite);
    if (closeGiftImg) closeGiftImg->SetSprite(sprite);
}

void ChefStreakRewards::RewardAnalytics() {
    const auto& powerups = StoreReach::Powerups().powerups;
    for (const auto& item : _rewards.list) {
        if (item.type != RewardFramework::RewardType::Powerup) continue;
        if (item.pVal2 < 0 || item.pVal2 >= powerups.Count()) continue;
        AnalyticsMediator::Fire_Boost_Sourced(item.pVal1, powerups[item.pVal2].powerupType, "location_caketower",
                                              "type_reward", "caketower_rewards");
    }
}
