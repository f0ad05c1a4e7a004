#pragma once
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
namespace CTA {
class CTAReference;
}

namespace UI {

class UpgradeEffectsUI;

/// The upgrade screen's kitchen and interior tabs: a list of the cuisine's items and the panel of the selected
/// one, with its step picture, price and buy button, or while it is under delivery the remaining time and the
/// deliver-now price. Each opening fills the items from the save, removes the rows of the earlier opening and
/// selects the recommended item of the shown tab.
class UpgradeScreenController : public Component {
public:
    void OpenKitchen();
    void OpenInterior();
    void UpgradeCallback();
    void DeliverNowCallback();
    /// The rewarded video that speeds the shown item's delivery up.
    void WatchVideo();
    void RewardedVideoCompleted();
    /// A rewarded video for the upgrade screen at that point; `completed` runs when it was watched to the end,
    /// a failure shows the failed-video popup.
    static void ShowVideoAd(PointName point, std::function<void()> completed);
    /// Selects the row at that position of the shown tab.
    void Select(int index);

    UpgradeTab CurrentTab() const { return currentTab; }
    int SelectedIndex() const { return selectedIndex; }
    UpgradeShop* Shop() const { return shop.get(); }
    int RowCount() const { return rows.Count(); }

    Ref<Object> listContent;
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

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void ShowTab(UpgradeTab tab);
    void FillList();
    void ClearRows();
    void ShowPanel();
    void RefreshHUD();
    void RefreshTabBadges();
    /// The open tab's button looks open.
    void ShowTabButtons();
    /// A row the player tapped: its badge, and the tab's when it was the last, go out.
    void LookAt(int index);

    Shared<UpgradeData> data;
    std::unique_ptr<UpgradeShop> shop;
    List<Ref<Object>> rows;
    UpgradeTab currentTab = UpgradeTab::Kitchen;
    int selectedIndex = 0;
    ListenerId deliveredListener{};

public:
    AUTHORED(UpgradeScreenController, listContent, rowTemplate, itemIcon, tooltip, itemName, itemLevel, priceText,
             deliveryText, deliverNowCostText, buyButton, deliverNowButton, videoButton, maxedMark, gemText, coinText,
             effects, kitchenCTARef, interiorCTARef)
    OPERATIONS(UpgradeScreenController, OpenKitchen, OpenInterior, UpgradeCallback, DeliverNowCallback, WatchVideo,
               RewardedVideoCompleted)
};

} // namespace UI
