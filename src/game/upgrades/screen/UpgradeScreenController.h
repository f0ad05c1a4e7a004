#pragma once
#include "engine/routines/Routine.h"
#include "engine/scene/Object.h"
#include "game/store/ads/AdTypes.h"
#include "game/ui/tooltips/Tooltip.h"
#include "game/upgrades/delivery/UpgradeTimerManager.h"
#include "game/upgrades/screen/UpgradeShop.h"

#include <functional>
#include <memory>
#include <string>

class Label;
class Image;
class RectTransform;
class ScrollRect;
namespace CTA {
class CTAReference;
}

namespace UI {

class UpgradeEffectsUI;

/// The kind of rewarded video the upgrade screen asked for.
enum class UPGRADESCREENADSTYPE { NONE = 0, KITCHEN = 1, INTERIOR = 2, DECOR = 3 };

/// How the panel lays out a step's price. The entries are read in order: a coin or bank-note entry shows alone,
/// and a gem entry of at least 1 that follows shows beside it, so coins then gems show both while gems then coins
/// show the coins alone. The shown amount is the last coin or bank-note entry's; a bank note shows its own picture.
struct PriceLayout {
    bool free = false;
    bool twoCurrencies = false;
    bool bankNotePicture = false;
    int coinShown = 0;
    int coins = 0;
    int gems = 0;
    int bankNotes = 0;

    static PriceLayout Of(const Cost& cost);
};

/// The upgrade screen's kitchen and interior tabs: a list of the cuisine's items and the panel of the selected
/// one, with its step picture, price and buy button, or while it is under delivery the remaining time and the
/// deliver-now price. Each opening fills the items from the save, removes the rows of the earlier opening and
/// selects the recommended item of the shown tab.
class UpgradeScreenController : public Component {
public:
    /// The screen while it is open.
    static inline Ref<UpgradeScreenController> shown;

    /// Rewrites the counters of the screen's head.
    void RefreshHUD();
    void OpenKitchen();
    void OpenInterior();
    void UpgradeCallback();
    void DeliverNowCallback();
    /// The rewarded video that speeds the shown item's delivery up.
    void WatchVideo();
    /// The reward of a video watched to the end, by the kind of video asked for.
    void RewardedVideoCompleted();
    /// The reward of a video on the kitchen or the interior tab: the shown item's time reduction and its reports.
    void OnKitchenAdSuccess();
    void OnInteriorAdSuccess();
    /// A rewarded video for the upgrade screen at that point; `completed` runs when it was watched to the end,
    /// a failure shows the failed-video popup.
    static void ShowVideoAd(PointName point, std::function<void()> completed);
    /// Selects the row at that position of the shown tab.
    void Select(int index);
    /// A tour's opening: the kitchen item at that index is selected and shown, and the kitchen list scrolls to the
    /// given position (0 bottom, 1 top). An index outside the kitchen list changes nothing.
    void SetInitialSelected(int index, float kitchenScrollInitValue);

    UpgradeTab CurrentTab() const { return currentTab; }
    int SelectedIndex() const { return selectedIndex; }
    UpgradeShop* Shop() const { return shop.get(); }
    int RowCount() const { return rows.Count(); }

    Ref<Object> listContent;
    /// The scroll view of the item list.
    Ref<ScrollRect> kitchenScrollbar;
    std::string rowTemplate = "ui/upgrades/UpgradeRow";
    Ref<Image> itemIcon;
    /// The shown step's tip, on the item's picture.
    Ref<Tooltip> tooltip;
    Ref<Label> itemName;
    Ref<Label> itemLevel;
    Ref<Label> priceText;
    Ref<Label> deliveryText;
    Ref<Label> deliverNowCostText;
    Ref<Object> buyButton;
    Ref<Object> deliverNowButton;
    Ref<Object> videoButton;
    Ref<Object> maxedMark;
    Ref<Label> gemText;
    Ref<Label> coinText;
    Ref<UpgradeEffectsUI> effects;
    Ref<CTA::CTAReference> kitchenCTARef;
    Ref<CTA::CTAReference> interiorCTARef;
    /// The fame badge of the shown step.
    Ref<Object> fameGO;
    Ref<Label> fameCount;
    /// The buy button's caption: "purchase" for the first step of an item that must be bought, else "upgrade".
    Ref<Label> upgradeText;
    /// The unlock level of a locked item or the finished status, in place of the price.
    Ref<Object> specialStatusPanel;
    Ref<Object> lockIcon;
    Ref<Object> pricePanel;
    Ref<Object> soloCoinGroup;
    Ref<Object> doubleCoinGroup;
    Ref<Object> gemGroup;
    Ref<Label> upgradeCostCoinSolo;
    Ref<Label> upgradeCostCoinDouble;
    Ref<Label> upgradeCostGem;
    Ref<Image> CoinSingleImage;
    Ref<Image> CoinDoubleImage;
    Ref<Object> deliveryTimeObject;
    Ref<Object> noDeliveryTimeObject;
    /// Flashes when a delivered step changes the picture.
    Ref<Object> itemImageVFX;
    Ref<Image> SingleBarUpgradeIcon;
    Ref<Image> DoubleUpgradeFirstIcon;
    Ref<Image> DoubleUpgradeSecondIcon;

    /// The delivery bar: its fill grows and the truck drives from the start to the end as the step comes nearer.
    Ref<Object> deliveryBar;
    Ref<RectTransform> deliveryTimeFGRectTrans;
    Ref<RectTransform> truckRectTrans;
    float deliveryFGMin = 0;
    float deliveryFGMax = 400;
    float deliveryFGHeight = 28;
    float truckMin = 0;
    float truckMax = 400;
    /// The video button's caption: "Speed up" above the cut-off, "Deliver now" below it.
    Ref<Label> watchVideoLabel;

    /// The dimming overlay of the decor tab, under the kind being edited.
    Ref<Image> OverlayBG;
    /// Fades the overlay in (to 0.7) or out over half a second.
    void SetOverlayBG(bool on);

    /// The affordability look of a buy button: breathing when the player holds every price, still otherwise.
    static void ButtonWobble(int coins, int bankNotes, int gems, const Ref<Object>& button);
    /// The effect icons of a step: one for a single effect, two for two; other counts leave them.
    void UpdateUpgradeIcons(const List<UpgradeEffect>& effects);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void ShowTab(UpgradeTab tab);
    /// Shows that tab from now on; the popup link keeps a copy, so that camera input follows the shown tab.
    void SetCurrentTab(UpgradeTab tab);
    void FillList();
    void ClearRows();
    void ShowPanel() { FillUpgradePanel(selectedIndex, false); }
    /// Fills the panel for the item at that index of the shown tab; `delivered` plays the picture change of a
    /// step that has just arrived.
    void FillUpgradePanel(int index, bool delivered);
    /// The price of the shown step, laid out by the order of its entries.
    void updateCostTexts(const Upgrade& step);
    void SetUpgradeIcon(const Ref<Image>& icon, UpgradeEffectType type);
    /// After a purchase: the buy layout goes and the deliver-now layout grows in.
    void SwitchToDeliverNowPanel();
    Routine ChangeItemIconAfterProductDelivery(UpgradeItem item, int fromLevel);
    void ShowBoughtItem();
    Routine ShowBoughtItemAfterTour();
    /// The screen's buttons follow a feature that sent the player to a tab, then forget it.
    void AchievementCompleteInHandler();
    void MarkSelectedRow();
    /// The delivery bar, the time left, the deliver-now price and the video caption of the shown item's delivery.
    void TimerRunningCallback(const UpgradeItem& item, float remaining);
    void RefreshTabBadges();
    /// The open tab's button looks open.
    void ShowTabButtons();
    /// A row the player tapped: its badge, and the tab's when it was the last, go out.
    void LookAt(int index);

    Shared<UpgradeData> data;
    std::unique_ptr<UpgradeShop> shop;
    List<Ref<Object>> rows;
    UpgradeTab currentTab = UpgradeTab::Kitchen;
    UPGRADESCREENADSTYPE adWatchType = UPGRADESCREENADSTYPE::NONE;
    int selectedIndex = 0;
    ListenerId deliveredListener{};
    int tempCoin = 0;
    int tempGem = 0;
    int tempBankNote = 0;

public:
    AUTHORED(UpgradeScreenController, listContent, kitchenScrollbar, rowTemplate, itemIcon, tooltip, itemName,
             itemLevel, priceText, deliveryText, deliverNowCostText, buyButton, deliverNowButton, videoButton,
             maxedMark, gemText, coinText, effects, kitchenCTARef, interiorCTARef, fameGO, fameCount, upgradeText,
             specialStatusPanel, lockIcon, pricePanel, soloCoinGroup, doubleCoinGroup, gemGroup, upgradeCostCoinSolo,
             upgradeCostCoinDouble, upgradeCostGem, CoinSingleImage, CoinDoubleImage, deliveryTimeObject,
             noDeliveryTimeObject, itemImageVFX, SingleBarUpgradeIcon, DoubleUpgradeFirstIcon, DoubleUpgradeSecondIcon,
             OverlayBG, deliveryBar, deliveryTimeFGRectTrans, truckRectTrans, deliveryFGMin, deliveryFGMax,
             deliveryFGHeight, truckMin, truckMax, watchVideoLabel)
    OPERATIONS(UpgradeScreenController, OpenKitchen, OpenInterior, UpgradeCallback, DeliverNowCallback, WatchVideo,
               RewardedVideoCompleted, OnKitchenAdSuccess, OnInteriorAdSuccess)
};

} // namespace UI
