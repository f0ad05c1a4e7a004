/*
 * Works on data taken once, on enable, from the shared milestone handler: the rewards are copied
 * and paid before any animation starts, so the rest is presentation. Two routes lead to the same
 * state, the flight running its course or a tap that puts the chest at its place, and both pass
 * through PostRewardSequence. The tap then hands over to the base ChestRewardFlow, which gets the
 * copied rewards through Shown. The completion callback gives back the camera input taken on
 * enable.
 */
#include "game/meta/milestones/MilestoneRewardHandler.h"

#include "engine/animation/skeleton/SkeletonRenderer.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/analytics/AnalyticsMediator.h"
#include "game/core/foundation/GameServices.h"
#include "game/core/persistence/DataProvider.h"
#include "game/meta/milestones/MilestoneSystemHandler.h"
#include "game/store/rewards/RewardContainer.h"
#include "game/store/rewards/RewardHandler.h"
#include "game/ui/framework/links/GameLink.h"
#include "game/ui/framework/popups/PopupUI.h"
#include "platform/prefs/Preferences.h"

REGISTER(Scripts::MilestoneSystem::MilestoneRewardHandler)

namespace Scripts::MilestoneSystem {

void MilestoneRewardHandler::OnEnable() {
    if (auto link = GameLink::instance) link->DisableCameraInput();
    if (rewardContainer) rewardContainer->HideAllSlots();
    if (continueGO) continueGO->SetActive(false);
    if (chestClickGO) chestClickGO->SetActive(true);
    auto handler = GetMilestoneSystemInstance();
    // A copy, so the items laid out stay the ones paid even when the shared handler moves on to
    // another milestone.
    _rewards = handler->GetRewardCollection();
    if (rewardContainer) rewardContainer->SetHUD();
    GiveRewards();
    if (rewardContainer) rewardContainer->PlaySound(rewardContainer->rewardChestReceiveAudio);
    rewardIndex = handler->GetRewardIndex();
    // GetRewardIndex can fall outside the rig list, hence both bounds. "Active" is looked up only
    // after Initialize, on the new rig.
    if (skeletonGraphic && rewardIndex >= 0 && rewardIndex < static_cast<int>(RewardSpineObjects.size()) &&
        skeletonGraphic->rig != RewardSpineObjects[rewardIndex]) {
        skeletonGraphic->rig = RewardSpineObjects[rewardIndex];
        skeletonGraphic->Initialize(true);
        if (skeletonGraphic->Valid() && skeletonGraphic->HasAnimation("Active"))
            skeletonGraphic->SetAnimation(0, "Active", true);
    }
    for (const auto& layer : {canvasLayer1RectTrans, canvasLayer2RectTrans})
        if (auto rect = layer ? layer->GetComponent<RectTransform>() : nullptr) {
            rect->anchorMin = rect->anchorMax = rect->pivot = {0.5f, 0.5f};
            rect->anchoredPosition = {0, 0};
        }
    PlayEffect(MilestoneGlitterVfx);
    Invoke("RewardSequence", 3);
}

// Runs on enable, before any tap, so a popup closed early has already paid its items.
void MilestoneRewardHandler::GiveRewards() {
    // The grant's save also clears the win's note of the chest: a chest is paid once, whenever the game is closed.
    MilestoneSystemHandler::ClearPendingChest();
    // Each item is reported just before its grant, with the balances around it.
    RewardFramework::RewardHandler::GiveRewardsReported(_rewards, "milestone", "type_reward", "milestone_rewards");
    // The index counts from 0 and the event from 1, so the first milestone is reported as 1.
    AnalyticsMediator::Fire_Cuisine_Milestone_Reward_Event(GetMilestoneSystemInstance()->currentMilestoneIndex + 1,
                                                           _rewards.list);
}

void MilestoneRewardHandler::RewardSequence() {
    StartRoutine(Flight());
}

Routine MilestoneRewardHandler::Flight() {
    float t = 0, p = 0;
    while (p < 20) {
        if (MilestoneProgressionCanvasGroup) MilestoneProgressionCanvasGroup->alpha = Lerp(1, 0, t);
        if (RewardChest && ChestFinalPos) {
            auto& chest = RewardChest->transform();
            // The lerp starts from the current position, so each frame covers a share of the
            // distance left: half of it at t = 1. The loop ends only after a pass with t at 2 or
            // more, where p reaches 20 and the share is 1, so the chest lands exactly on its
            // place.
            chest.localPosition = Lerp(chest.localPosition, ChestFinalPos->transform().localPosition, Clamp01(t / 2));
            chest.localScale = Lerp(chest.localScale, Vec3{0.8f, 0.8f, 1}, Clamp01(t / 2));
        }
        p = Lerp(0, 20, t / 2);
        t += Time::DeltaTime();
        co_await WaitFrame();
    }
    PostRewardSequence();
}

// Can run twice for one chest, from a tap and again from the end of Flight; the second SetActive
// calls change nothing.
void MilestoneRewardHandler::PostRewardSequence() {
    if (MilestoneProgressionCanvasGroup) MilestoneProgressionCanvasGroup->ObjectRef()->SetActive(false);
    for (const auto& title : titles)
        if (title) title->SetActive(true);
    PlayEffect(vfxBG);
}

void MilestoneRewardHandler::ChestClicked() {
    if (MilestoneProgressionCanvasGroup) MilestoneProgressionCanvasGroup->alpha = 0;
    // A Flight still running no longer moves the chest, as its start and target are now equal.
    if (RewardChest && ChestFinalPos) {
        RewardChest->transform().localPosition = ChestFinalPos->transform().localPosition;
        RewardChest->transform().localScale = {0.8f, 0.8f, 1};
    }
    if (vfxFinalPos)
        for (const auto& effect : {vfxBG, vfxOpen})
            if (effect) {
                // Parent first, then zero: the local position is measured from the new parent.
                effect->SetParent(vfxFinalPos);
                effect->transform().localPosition = {0, 0, 0};
            }
    PostRewardSequence();
    ChestRewardFlow::ChestClicked();
}

void MilestoneRewardHandler::ContinueMilestone() {
    SaveMilestoneRewardCollection();
    Continue();
}

void MilestoneRewardHandler::SaveMilestoneRewardCollection() {
    auto provider = DataProvider::instance.TryGet();
    if (!provider) return;
    // ShowMilestoneRewardPopup reads the same key and stays closed on 1. Payment does not depend
    // on this mark.
    key = MilestoneSystemHandler::CollectedKey(provider->GetCurrentCuisineID(),
                                               GetMilestoneSystemInstance()->currentMilestoneIndex);
    GameServices::Preferences().SetInt(key, 1);
}

void MilestoneRewardHandler::OnCollectSequeneComplete() {
    if (auto link = GameLink::instance) link->EnableCameraInput(true);
    if (auto one = popup ? popup->ObjectRef()->GetComponent<Kelvane::Popup::Popup1Btn>() : nullptr) one->CancelPopUp();
}

} // namespace Scripts::MilestoneSystem
