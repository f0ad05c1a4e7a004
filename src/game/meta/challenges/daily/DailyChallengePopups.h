#pragma once
#include "engine/scene/Object.h"
#include "game/meta/streak/GiftItemsPopup.h"
#include "game/store/rewards/RewardItem.h"

class AdVideoPlayer;
class Image;
class Label;
namespace Kelvane::Popup {
class Popup1Btn;
}

namespace DailyChallengeSystem {

/// The reroll popup: pays the price the screen stored in the manager (a video, gems or coins) and reports the
/// verdict through the manager's flags. A paid reroll is performed here, in the save that takes the payment; the
/// screen only plays the card's swap when the popup closes.
class DailyQuestReRoll_PopUp : public Component {
public:
    Ref<Object> adsButton;
    Ref<Object> button;
    Ref<Image> icon;
    Ref<Label> description;
    Ref<Label> rerollCostText;
    Ref<Kelvane::Popup::Popup1Btn> popUpref;
    Ref<AdVideoPlayer> adVideo;

    void TryRerollChallenge();
    void ShowAdForReroll();
    void RewardedVideoCompleted();
    void RewardedVideoClosed();
    void RewardedVideoFailed();
    void UpdateRewardAfterAds();
    void ShowAdFailedPopup();

    AUTHORED(DailyQuestReRoll_PopUp, adsButton, button, icon, description, rerollCostText, popUpref, adVideo)
    OPERATIONS(DailyQuestReRoll_PopUp, TryRerollChallenge, ShowAdForReroll, RewardedVideoCompleted, RewardedVideoClosed,
               RewardedVideoFailed)

protected:
    void OnEnable() override;
};

/// The gift of a milestone with several items: the gift opens, the items fill the slots, continue plays the
/// collect sequence and closes. The milestone granted them when it was reached; this popup only shows them.
class DailyQuestRewardPopUp : public GiftItemsPopup {
public:
    void OnCollectSequeneComplete() override;

    AUTHORED(DailyQuestRewardPopUp)
    OPERATIONS(DailyQuestRewardPopUp, CollectRewardButton, FastPlayShowReward)

protected:
    bool TakeRewardItems() override;
};

} // namespace DailyChallengeSystem
