#pragma once
#include "base/Containers.h"
#include "base/Event.h"
#include "engine/scene/Object.h"
#include "engine/ui/ControlEvent.h"
#include "game/store/offers/CurrentOfferDetails.h"
#include "game/store/rewards/RewardCollection.h"

#include <any>
#include <functional>
#include <string>

class Image;
class Label;

namespace Offers {

using GameRemoteData::OfferBundleData;
using GameRemoteData::OffersData;

/// One reward slot of an offer popup.
class OfferRewardItemUI : public Component {
public:
    Ref<Image> image;
    Ref<Label> quanity;
    Ref<Object> glitterVFX;

    void Set(const std::string& sprite, const std::string& quantity, bool showGlitterVFX, bool showX);

    AUTHORED(OfferRewardItemUI, image, quanity, glitterVFX)
};

/// The slots of a popup for packs with that many rewards.
struct SetOfRewards {
    int numberOfRewards = 0;
    Ref<Object> setOfRewardParent;
    List<Ref<OfferRewardItemUI>> RewardList;
    RECORD(SetOfRewards, numberOfRewards, setOfRewardParent, RewardList)
};

/// The content of an offer popup, loaded from the offer's bundle: it shows the offer's texts, price and rewards,
/// sells it through the purchase service, grants it, marks it taken and moves on to the offer reward screen.
class OffersPopupController : public Component {
public:
    static constexpr const char* offerTimerGroup = "OfferGrp";
    /// The popup content created last.
    static inline Ref<OffersPopupController> Instance;

    bool useSingleRewardSet = false;
    List<SetOfRewards> setOfRewards;
    List<Ref<Object>> costumeSetsPrefab;
    Ref<Label> offerTitle;
    Ref<Label> offerDescription;
    Ref<Label> tagValueText;
    Ref<Label> tagValueSuffixtext;
    Ref<Label> OfferCountDownText;
    Ref<Label> _offerSlashedPrice;
    Ref<Label> _offerPrice;
    Ref<Label> _offerNAText;
    Ref<Image> mainBG;
    Ref<Object> moreTag;
    Ref<Object> countDownObject;
    /// The close confirmation; shown by the close button.
    Ref<Object> closeConfirmation;
    ControlEvent<> purchaseSuccessfulEvent;

    CurrentOfferDetails currentOfferDetails;
    RunningTimersDetails currentOfferTimer;
    std::string currentOfferUniqueID;
    OffersData currentOffer;
    bool triggerTimeOffer = false;
    bool moreTagVisibility = false;
    std::string productIdTimed, productIdTimedSlashed;
    std::string _priceTimed, _priceTimedSlashed;
    std::string _productIdToBuy;
    bool canClick = false;
    std::string purchaseIDForAnalytics;
    int timeRemainingInSeconds = 0;
    Event<bool, OfferPopup, const std::string&> _purchaseStatus;
    RewardFramework::RewardCollection rewardCollection;
    Event<const OffersData&> UIExtension;
    List<std::any> screenParams;

    void Init(const CurrentOfferDetails& details);
    void BuyProduct();
    void OnOfferPopupClosed();
    void ClosePurchaseSuccessfulPopUp();
    /// The close confirmation: 1 gives the offer up, anything else goes back to it.
    void OfferCloseConfirmAction(int action);
    void ConfirmClose() { OfferCloseConfirmAction(1); }
    void KeepOffer() { OfferCloseConfirmAction(0); }
    /// The action of the purchase-failed popup: the pack can be bought again.
    void abcd(int action);
    void Hide(std::function<void()> completion = {});
    void RegisterForUIExtension(Delegate<const OffersData&> listener);
    void UnRegisterForUIExtension(const Delegate<const OffersData&>& listener);
    bool CheckOfferPopupType(OfferPopup kind) const { return currentOffer.offerPopup == kind; }
    void OfferTimerUpdate(const std::string& name, const std::string& timeText, const std::string& formatted,
                          float seconds);
    void OfferTimerComplete(const std::string& name, float deltaTime);
    void OnPurchaseSuccessful(const std::string& productId);
    void OnPurchaseFailed(const std::string& productId);
    void SavePopupAction();
    void SwitchScreenAfterPurchase();
    static std::string SetCost(const std::string& productId);
    void SetProductIdSlotsAndPrice();
    void FireOffersPopupAnalytics(const std::string& triggerId, bool isPurchase);
    void SetCostumeSetsAsRewards(const List<RewardFramework::RewardItem>& costumeRewards);
    void InitFillData();
    void RegisterTimerListeners();
    void UnRegisterTimerListeners();
    void ConstructOfferScreen();
    /// The quantity text of a reward slot.
    static std::string QuantityText(const RewardFramework::RewardItem& item);

    AUTHORED(OffersPopupController, useSingleRewardSet, setOfRewards, costumeSetsPrefab, offerTitle, offerDescription,
             tagValueText, tagValueSuffixtext, OfferCountDownText, _offerSlashedPrice, _offerPrice, _offerNAText,
             mainBG, moreTag, countDownObject, closeConfirmation, purchaseSuccessfulEvent)
    OPERATIONS(OffersPopupController, BuyProduct, OnOfferPopupClosed, ClosePurchaseSuccessfulPopUp, ConfirmClose,
               KeepOffer)

protected:
    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    bool initialised = false;
    bool built = false;
    bool hiding = false;
};

/// The offer pack popup's frame: loads the offer's popup content from its bundle and hands it the details.
class OfferPackPannel : public Component {
public:
    Ref<Object> offerpackParentObject;
    Ref<Object> offerpackBundlePrefab;
    CurrentOfferDetails currentOfferData;

    AUTHORED(OfferPackPannel, offerpackParentObject)

protected:
    void OnEnable() override;
    void OnDestroy() override;
};

} // namespace Offers
