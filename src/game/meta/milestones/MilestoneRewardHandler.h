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
    /// Where both effects go once the chest was tapped.
    Ref<Object> vfxFinalPos;
    Ref<CanvasGroup> MilestoneProgressionCanvasGroup;
    /// Plays as the popup opens.
    Ref<Object> MilestoneGlitterVfx;
    /// The chest's rig per chest variant.
    List<std::string> RewardSpineObjects;
    /// The popup's two layers, centred as it opens.
    Ref<Object> canvasLayer1RectTrans, canvasLayer2RectTrans;
    List<Ref<Object>> titles;
    Ref<Component> popup;
    int rewardIndex = 0;

    void RewardSequence();
    /// A tap on the chest: it is at its place at once, then opens (a later tap lays every item out at once).
    void ChestClicked();
    void ContinueMilestone();
    /// Marks the chest of the current milestone collected.
    void SaveMilestoneRewardCollection();

    AUTHORED(MilestoneRewardHandler, RewardChest, ChestFinalPos, vfxFinalPos, MilestoneProgressionCanvasGroup,
             MilestoneGlitterVfx, RewardSpineObjects, canvasLayer1RectTrans, canvasLayer2RectTrans, titles, popup)
    OPERATIONS(MilestoneRewardHandler, RewardSequence, ChestClicked, ContinueMilestone)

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
