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

/// The gift-box reward panel: a closed gift that opens when tapped, reveals its rewards in the shared reward
/// display, and collects them. The gift popups of the daily calendar and of the cake tower derive from it: they
/// reuse its views, its open and close animations and its hooks, and supply the six operations below.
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

    virtual Routine SetGiftSpineData() = 0;
    virtual Routine ShowReward() = 0;
    virtual void ShowRewardFastPlay() = 0;
    virtual void CollectRewardButton() = 0;
    virtual void OnCollectSequeneComplete() = 0;

    AUTHORED(ChefStreakRewards, closedPanel, openPanel, milestoneImg, giftBoxSpineData, openGiftImg, closeGiftImg,
             giftBoxSpineObjOpen, giftBoxSpineObjClose, rewardContainer, continueBtn, fastPlayAnimationButton)
    FIELD_MARKS(ChefStreakRewards, Sprite(milestoneImg), Required(rewardContainer))

protected:
    void OnDisable() override;
    Routine ClosePanelAnim();
    Routine OpenPanelAnim();
    void OnSpineAnimationComplete(const SkeletonTrackEntry& trackEntry);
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
