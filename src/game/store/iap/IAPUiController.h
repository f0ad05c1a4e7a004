#pragma once
#include "base/Containers.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Object.h"
#include "game/core/remote/records/RStoreRecords.h"
#include "game/store/iap/StoreCards.h"

#include <string>

class Label;
class Image;
class Animator;
class ScrollRect;

namespace UI {

class IAPRewardScreenController;

/// The gem store, as a screen or a popup: bundle and gem cards built once from the remote store slots, a first
/// page with the wheel card and a scroll page with the rest. A tap buys the card's product; while the store is
/// open its own handlers grant the slot and play the purchase reward screen.
class IAPUiController : public Component {
public:
    Ref<Label> gemText, bankNotesText, coinText;
    Ref<Image> CoinHUDImage;
    Ref<ScrollRect> ScrollSlotParent;
    Ref<Object> ScrollLayoutParent;
    Ref<Object> FirstPageBundleSlotParent, FirstPageGemSlotParent;
    Ref<Object> bundleIAP, gemIAP, spinWheelIAP;
    List<std::string> SpinWheelButtonSprites;
    Ref<Image> SpinWheelButton;
    Ref<Object> SpinWheelDialogueBox;
    Ref<Label> SpinWheelButtonText;
    Ref<Object> SpinWheelCTAIcon;
    Ref<Object> ContinueIAP;
    List<ProductItemData> bundleProductItemData, gemProductItemData;
    std::string blueTag, purpleTag;
    Ref<Animator> GemIconAnim;
    float gemIconDelay = 0.2f;
    Ref<IAPRewardScreenController> rewardScreenController;
    float slotContinueTime = 0.08f, slotGapTime = 0.1f, scrollSpeed = 0.8f;

    List<Ref<Object>> iapBundleMoreCards, iapGemMoreCards;
    List<Ref<InAppTab>> iapCards, _bundleLIst, _gemList;
    List<GameRemoteData::IapSlot> IapBundleSlots, IapGemSlots;
    std::string purchaseIDForAnalytics;
    bool canClick = false;
    bool isSpinWheelAdded = false;
    bool isPopUP = false;

    void BuyProduct(const std::string& productId);
    virtual void OnPurchaseSuccessful(const std::string& productId);
    void OnPurchaseFailed(const std::string& productId);
    void OpenWheelScreen();
    void openScrollPage();
    void SetSpinWheelButton();
    bool IsSpinWheelUnlocked() const;
    static bool ShouldShowFreeSpinCta();
    void updateGemsText();
    void ResetScreen();
    void HideLater(Ref<Object> shown, float seconds);
    /// The slots of a section in card order: by `cardPriority`, the remote order among equals.
    static List<GameRemoteData::IapSlot> SortedSlots(const List<GameRemoteData::IapSlot>& slots,
                                                     const std::string& section);
    /// The text after an unlimited-life amount: whole hours from an hour up, else whole minutes.
    static std::string LifeText(int seconds, const std::string& postfix);

    AUTHORED(IAPUiController, gemText, bankNotesText, coinText, CoinHUDImage, ScrollSlotParent, ScrollLayoutParent,
             FirstPageBundleSlotParent, FirstPageGemSlotParent, bundleIAP, gemIAP, spinWheelIAP, SpinWheelButtonSprites,
             SpinWheelButton, SpinWheelDialogueBox, SpinWheelButtonText, SpinWheelCTAIcon, ContinueIAP,
             bundleProductItemData, gemProductItemData, blueTag, purpleTag, GemIconAnim, gemIconDelay,
             rewardScreenController, slotContinueTime, slotGapTime, scrollSpeed)
    OPERATIONS(IAPUiController, openScrollPage, updateGemsText)

protected:
    void OnEnable() override;
    void OnDisable() override;
    virtual void OnReset() {}

private:
    void Build();
    Ref<InAppTab> MakeCard(const Ref<Object>& cardTemplate, const GameRemoteData::IapSlot& slot,
                           const Ref<Object>& parent, const List<ProductItemData>& icons, bool withPowerUps);
    void WritePrices();
    void Listen();
    Routine EntryAnimation();
    Routine ContinueAnimation();
    Routine HideAfter(Ref<Object> shown, float seconds);
    void DisableIAPTabLayouts();
    void PutRewardAway();
    bool built = false;
};

/// The store as a screen of the hub, the world map or a live event.
class GemStoreScreenController : public IAPUiController {
public:
    void Close();

    AUTHORED(GemStoreScreenController)
    OPERATIONS(GemStoreScreenController, Close)

protected:
    void Awake() override;
};

/// The store as a popup over other screens (for instance when gems run short).
class GemStorePopupController : public IAPUiController {
public:
    static inline Ref<GemStorePopupController> Instance;

    void updateGemsTextUI() { updateGemsText(); }
    void UpdateFreeSpinCardUI() { SetSpinWheelButton(); }
    void Close();

    AUTHORED(GemStorePopupController)
    OPERATIONS(GemStorePopupController, Close)

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnReset() override;
};

} // namespace UI
