#pragma once
#include "base/Event.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Object.h"
#include "game/store/rewards/RewardCollection.h"

#include <functional>

class SkeletonGraphic;
class ParticleSystem;

namespace RewardFramework {

class RewardContainer;

/// A tap-to-open chest over a reward container: the first tap plays the chest's "Open" and then reveals the
/// rewards one by one, a later tap reveals all of them at once, and continue collects them. It grants nothing; the
/// owner grants before. The tap count is never reset, so a chest opened before reveals at once on its next claim.
class ChestRewardFlow : public Component {
public:
    Ref<RewardContainer> rewardContainer;
    Ref<SkeletonGraphic> skeletonGraphic;
    Ref<Object> continueGO;
    Ref<Object> chestClickGO;
    Ref<Object> vfxBG;
    Ref<Object> vfxOpen;

    int chestClickedCount = 0;
    RoutineHandle onGoinginAnimation;

    void ChestClicked();
    void Continue();

    AUTHORED(ChestRewardFlow, rewardContainer, skeletonGraphic, continueGO, chestClickGO, vfxBG, vfxOpen)
    OPERATIONS(ChestRewardFlow, ChestClicked, Continue)

protected:
    /// The collection being shown.
    virtual const RewardCollection& Shown() const { return shown; }
    virtual void OnCollectSequeneComplete() {}
    RewardCollection shown;
    virtual void OnAnimationComplete();
    void ShowReward();
    void PlayEffect(const Ref<Object>& effect);

private:
    Routine RevealAfterAFrame();
    ListenerId openHook{};
    bool hooked = false;
    void DropHook();
};

/// The plain chest of the family; the inbox shows a claimed message's rewards with it.
class ChestReward : public ChestRewardFlow {
public:
    RewardCollection rewards;
    std::function<void()> sequenceCompleteCallback;

    void StartClaimSequence(RewardCollection shown, std::function<void()> onComplete);

    AUTHORED(ChestReward)
    OPERATIONS(ChestReward)

protected:
    void OnEnable() override;
    const RewardCollection& Shown() const override { return rewards; }
    void OnCollectSequeneComplete() override;
};

} // namespace RewardFramework
