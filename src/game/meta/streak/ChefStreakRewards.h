#pragma once
#include "base/Containers.h"
#include "base/Event.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Object.h"
#include "game/store/rewards/RewardCollection.h"

#include <string>

class Button;
class Image;
class SkeletonGraphic;
struct SkeletonTrackEntry;

namespace RewardFramework {
class RewardContainer;
}

enum class RewardUIState : int { CLOSED = 0, OPEN = 1, NONE = 2 };
ENUM_NAMES(RewardUIState, CLOSED, OPEN, NONE)

/// The gift-box reward panel of the cake tower: a closed gift for the milestone just reached that opens when
/// tapped, reveals its rewards in the shared reward display, and on collect grants them, counts the milestone and,
/// at the layer's top, moves the cake to the next layer. Other gift popups derive from it: they reuse its views,
/// its open and close animations and its hooks, and supply their own enable step and the five operations below.
class ChefStreakRewards : public Component {
public:
    Ref<Object> closedPanel;
    Ref<Object> openPanel;
    List<std::string> milestoneImg;
    /// The gift's rig per milestone index.
    List<std::string> giftBoxSpineData;
    Ref<Image> openGiftImg, closeGiftImg;
    Ref<SkeletonGraphic> giftBoxSpineObjOpen, giftBoxSpineObjClose;
    int milestonecount = 0;
    RewardFramework::RewardCollection _rewards;
    Ref<RewardFramework::RewardContainer> rewardContainer;
    Ref<Object> continueBtn;
    int currentStreak = 0;
    int totalMilestoneCount = 0;
    RoutineHandle onGoingAnimation;
    Ref<Button> fastPlayAnimationButton;

    void ShowUI(RewardUIState rewardUIState);
    /// The closed gift's tap.
    void OpenRewardsPanel();
    /// The fast-play button's tap.
    void FastPlayShowReward();
    /// Shows the collect button; the end of every reveal.
    void OnAnimationComplete();
    void RewardAnalytics();
    /// The entry of the day's reward list a gift shows: that of the pending milestone on its layer, as its marker
    /// promises, else the next one in the order collected (`taken` counts from 1); always inside the list.
    static int RewardEntryFor(int taken, int pendingMilestone, int milestonesPerLayer, int layer, int listSize);

    virtual Routine SetGiftSpineData();
    virtual Routine ShowReward();
    virtual void ShowRewardFastPlay();
    virtual void CollectRewardButton();
    virtual void OnCollectSequeneComplete();

    AUTHORED(ChefStreakRewards, closedPanel, openPanel, milestoneImg, giftBoxSpineData, openGiftImg, closeGiftImg,
             giftBoxSpineObjOpen, giftBoxSpineObjClose, rewardContainer, continueBtn, fastPlayAnimationButton)
    FIELD_MARKS(ChefStreakRewards, Sprite(milestoneImg), Required(rewardContainer))
    OPERATIONS(ChefStreakRewards, OpenRewardsPanel, FastPlayShowReward, CollectRewardButton)

protected:
    void OnEnable() override;
    void OnDisable() override;
    Routine ClosePanelAnim();
    Routine OpenPanelAnim();
    void OnSpineAnimationComplete(const SkeletonTrackEntry& trackEntry);
    /// The gift as a popup opens: the received sound, the gift's rig, empty slots, the counters, no continue.
    void PrepareGift();
    /// Removes the open gift's completion listener.
    void DropOpenHook();
    /// Gives both gift views the rig and picture of one milestone index.
    void SetGift(int index);

private:
    ListenerId openHook = 0;
};

/// The reward record of a milestone; declared for the feature.
struct ChefStreakRewardData {
    RewardFramework::RewardCollection _reward1;
    RECORD(ChefStreakRewardData, _reward1)
};
