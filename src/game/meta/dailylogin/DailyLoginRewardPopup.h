#pragma once
#include "game/meta/streak/GiftItemsPopup.h"

namespace DailyLoginReward {

class DailyLoginSlotView;

/// The gift of a calendar day that holds several rewards: the gift opens at once and reveals the day's items one
/// by one; continue plays the collect sequence and closes. It grants nothing: the calendar granted the day when
/// it opened.
class DailyLoginRewardPopup : public GiftItemsPopup {
public:
    void OnCollectSequeneComplete() override;

    AUTHORED(DailyLoginRewardPopup)
    OPERATIONS(DailyLoginRewardPopup, CollectRewardButton, FastPlayShowReward)

protected:
    bool TakeRewardItems() override;
};

/// Raised with a day's slot when it is tapped; nothing in the game raises or hears it, scenes may.
class DailyLoginSignal : public Component {
public:
    static inline Event<const Ref<DailyLoginSlotView>&> DailyRewardTileClickedEvent;
    static void DailyRewardTileClick(const Ref<DailyLoginSlotView>& dailyLoginSlotView) {
        DailyRewardTileClickedEvent(dailyLoginSlotView);
    }
    AUTHORED(DailyLoginSignal)
};

} // namespace DailyLoginReward
