#pragma once
#include "game/meta/streak/ChefStreakRewards.h"
#include "game/store/rewards/RewardItem.h"

/// A gift popup that only shows items granted elsewhere: the gift opens at once and the items fill the slots one
/// by one (or all at once on fast play); continue plays the collect sequence. Each popup says which items it shows
/// and how it closes.
class GiftItemsPopup : public ChefStreakRewards {
public:
    List<RewardFramework::RewardItem> RewardItems;
    RoutineHandle OnGoingAnimation;

    Routine SetGiftSpineData() override;
    Routine ShowReward() override;
    void ShowRewardFastPlay() override;
    void CollectRewardButton() override;

protected:
    void OnEnable() override;
    /// Puts the items to show into RewardItems; false when their source is not there, and nothing is shown.
    virtual bool TakeRewardItems() = 0;
};
