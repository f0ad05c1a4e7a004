#pragma once
#include "game/store/rewards/ChestReward.h"

class CanvasGroup;

namespace Scripts::MilestoneSystem {

/// The chest half of the milestone status popup: grants the milestone's rewards when the popup opens, flies the
/// chest from the meter to its place, opens it on a tap and lays the items out; Continue flies them into the
/// counters, marks the chest collected and closes the popup.
class MilestoneRewardHandler : public RewardFramework::ChestRewardFlow {
public:
    RewardFramework::RewardCollection _rewards;
    std::string key;
    Ref<Object> RewardChest;
    Ref<Object> ChestFinalPos;
    Ref<CanvasGroup> MilestoneProgressionCanvasGroup;
    List<Ref<Object>> titles;
    Ref<Component> popup;
    int rewardIndex = 0;

    void RewardSequence();
    void ContinueMilestone();

    AUTHORED(MilestoneRewardHandler, RewardChest, ChestFinalPos, MilestoneProgressionCanvasGroup, titles, popup)
    OPERATIONS(MilestoneRewardHandler, RewardSequence, ContinueMilestone)

protected:
    void OnEnable() override;
    const RewardFramework::RewardCollection& Shown() const override { return _rewards; }
    void OnCollectSequeneComplete() override;

private:
    void GiveRewards();
    void PostRewardSequence();
    Routine Flight();
};

} // namespace Scripts::MilestoneSystem
