#pragma once
#include "base/Containers.h"
#include "base/Event.h"
#include "base/Reflect.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "game/core/foundation/views/UIWidgets.h"
#include "game/events/EventSchedule.h"
#include "game/store/iap/IapService.h"
#include "game/store/iap/ProductData.h"
#include "game/store/rewards/RewardItem.h"

#include <optional>
#include <string>

class Animator;
class Button;
class Image;
class Label;
class UIRewardVFX;

namespace Kelvane::Popup {
class Popup1Btn;
}

namespace Pantrova::EventSystem {

class UIRewardList;

/// The pass of the entered pass event: its price tier for the days the event has run, its purchase and what a
/// success does. A success records the pass, grants once the special rewards of the levels already won and saves
/// the event at once; the purchase carries a note of the player record, so that a success that arrives after the
/// buying popup is gone does the same from the store.
namespace EventPass {
/// The price tier of the days the entered event has run, clamped to the tiers there are; nothing outside a pass
/// event or without tiers.
std::optional<KeyDetails> CurrentKey();
/// Starts the purchase of the tier's pass product with the note of the entered player record.
void Purchase(const KeyDetails& key);
/// Records the bought pass of the entered record; answers the special rewards granted now (empty when it was
/// already recorded). With `currentLevelWon` (the reward popup of a just-won level) the current level counts as
/// won, as does a level won and not yet applied.
List<RewardFramework::RewardItem> OnPurchased(const std::string& productID, bool currentLevelWon = false);
/// The purchase is refused when costumes are offered and the backend has not been reached yet.
bool RefusedWithoutBackend(int costumeRewardsCount, const std::string& info);
/// The price and struck-through price of the tier into the labels and the discount into the badge.
void ShowPrice(const KeyDetails& key, const Ref<Label>& price, const Ref<Label>& slashPrice,
               const Ref<Tarvo::MVVM::UIBadgeView>& badge);
/// Hands the purchase outcomes to the popup's `OnPurchaseSuccess` and `OnPurchaseFailed` while it lives.
template <class PassPopup>
void ListenForPurchases(const Ref<PassPopup>& popup) {
    iap::IapService::SetPurchaseListener(
        popup,
        [popup](const std::string& id) {
            if (popup) popup->OnPurchaseSuccess(id);
        },
        [popup](const std::string& id) {
            if (popup) popup->OnPurchaseFailed(id);
        });
}
} // namespace EventPass

/// The pass offer: what the pass gives, its price with the struck-through price and the discount, and Buy.
class UIEventKeyRewardsPopup : public Component {
public:
    /// Raised after a successful pass purchase; the event screen moves on to the pass reward popup.
    static inline Event<> OnPassPurchase;

    Ref<Tarvo::MVVM::UIBadgeView> DiscountBadgeRewardScreen;
    Ref<Object> EventPassGenericReward, EventPassDefaultReward, ScrollArrows;
    Ref<Object> GlobalCustomisationCostume_01, GlobalCustomisationCostume_02;
    KeyDetails keyDetails;
    std::optional<iap::ProductData> passIAPCostData, passIAPSlashCostData;
    Ref<Label> keyPrice, keySlashPrice;
    Ref<Object> IAPFeedbackScreen;
    Ref<Image> CoinsImages;
    Ref<Kelvane::Popup::Popup1Btn> popup;
    Ref<Button> GetButton;
    Ref<UIRewardList> EventRewardList;
    Ref<UIRewardVFX> EventRewardVFX;
    List<RewardFramework::RewardItem> rewards, showrewards;
    int costumeRewardsCount = 0;

    void BuyPass();
    void ClosePassScreen();
    void OnPurchaseSuccess(const std::string& productID);
    void OnPurchaseFailed(const std::string& productId);

    AUTHORED(UIEventKeyRewardsPopup, DiscountBadgeRewardScreen, EventPassGenericReward, EventPassDefaultReward,
             ScrollArrows, GlobalCustomisationCostume_01, GlobalCustomisationCostume_02, keyPrice, keySlashPrice,
             IAPFeedbackScreen, CoinsImages, popup, GetButton, EventRewardList, EventRewardVFX)
    OPERATIONS(UIEventKeyRewardsPopup, BuyPass, ClosePassScreen)

protected:
    void OnEnable() override;
    void Update() override;

private:
    Routine ShowCostumes();
    /// The two watches after a failed purchase: the failure popup on top, then gone again.
    enum class FailureWatch { None, WaitForPopup, WaitForDismissal };
    FailureWatch failureWatch = FailureWatch::None;
};

/// After a purchase: the pass artwork, then the special rewards the pass has brought for the levels won, and
/// Collect. The pass and its rewards were recorded at the purchase; collecting only tells the event screen.
class UIEventPassRewardsPopup : public Component {
public:
    static inline Event<> OnCollectPassRewards;
    static inline Event<> OnPassRewardPopUpClose;

    Ref<UIRewardList> EventRewardList;
    Ref<UIRewardVFX> EventRewardVFX;
    List<RewardFramework::RewardItem> rewards, Showrewards;
    bool delegateDone = false;
    Ref<Object> passObject, RewardItem, rewardScreenCollectButton;
    Ref<Animator> valentinePassRewardPopUp;

    void CollectButtonOnRewardPass();
    void ShowRewardsUI();
    void Collect();
    void ClosePassRewardsPopUp();

    AUTHORED(UIEventPassRewardsPopup, EventRewardList, EventRewardVFX, passObject, RewardItem,
             rewardScreenCollectButton, valentinePassRewardPopUp)
    OPERATIONS(UIEventPassRewardsPopup, CollectButtonOnRewardPass, Collect, ClosePassRewardsPopUp)

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// A small popup that says the pass is the player's, with Collect, which closes it.
class UIEvenPassCollectPopup : public Component {
public:
    static inline Event<> OnCollectPass;
    bool delegateDone = false;

    void Collect();

    AUTHORED(UIEvenPassCollectPopup)
    OPERATIONS(UIEvenPassCollectPopup, Collect)

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// What the pass adds to each level, with a button that leads on to the pass popup.
class UIEventLevelRewardInfoPopup : public Component {
public:
    Ref<Kelvane::Popup::Popup1Btn> popup;

    void OpenHalloweenPassScreen();
    void Close();

    AUTHORED(UIEventLevelRewardInfoPopup, popup)
    OPERATIONS(UIEventLevelRewardInfoPopup, OpenHalloweenPassScreen, Close)
};

} // namespace Pantrova::EventSystem
