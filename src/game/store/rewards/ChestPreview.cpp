/*
 * Plays a chest from the chest table as a stand-alone show: once the economy, reward and timer
 * singletons exist, it fetches the named collection, restarts the chest and hides it again after
 * the rewards are collected.
 */
#include "game/store/rewards/ChestPreview.h"

#include "engine/animation/skeleton/SkeletonRenderer.h"
#include "game/core/foundation/timers/TimerManager.h"
#include "game/core/persistence/DataProvider.h"
#include "game/store/rewards/ChestReward.h"
#include "game/store/rewards/RewardManager.h"

REGISTER(RewardFramework::ChestPreview)

namespace RewardFramework {

void ChestPreview::Start() {
    StartRoutine(OpenWhenReady());
}

Routine ChestPreview::OpenWhenReady() {
    co_await WaitUntil([] {
        return DataProvider::instance && DataProvider::instance->economy && RewardManager::instance &&
               TimerFramework::TimerManager::instance;
    });
    Replay();
}

void ChestPreview::Replay() {
    if (!chest || !RewardManager::instance) return;
    const auto* drawn = RewardManager::instance->GetRewardCollection(chestName, true);
    auto holder = chest->ObjectRef();
    // Switching off and on runs the chest's OnEnable, which hides the slots and the tap prompt.
    // StartClaimSequence must come afterwards, because it shows that prompt again.
    holder->SetActive(false);
    holder->SetActive(true);
    if (chest->skeletonGraphic && chest->skeletonGraphic->Valid())
        chest->skeletonGraphic->State().SetAnimation(0, "Active", true);
    Ref<ChestPreview> self(this);
    chest->StartClaimSequence(drawn ? *drawn : RewardCollection{}, [self] {
        if (self && self->chest) self->chest->ObjectRef()->SetActive(false);
    });
}

} // namespace RewardFramework
