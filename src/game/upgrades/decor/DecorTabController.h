#pragma once
#include "engine/scene/Object.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "game/ui/tooltips/Tooltip.h"
#include "game/upgrades/decor/DecorPreview.h"
#include "game/upgrades/market/UpgradeMarket.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

class Button;
class Image;
class Label;
namespace CTA {
class CTAReference;
}

namespace UI {

class DecorShop;
class DecorScrollItemController;

/// One decor group's button on the decor tab.
class DecorGroupItemController : public Component {
public:
    int index = 0;
    Ref<Object> unselectedBGObj;
    Ref<Object> selectedBGObj;
    Color unselectedColor = Color::White();
    Color selectedColor = Color::White();
    Ref<Image> icon;
    std::string itemSelectedIcon;
    std::string itemUnselectedIcon;

    void Init(int index, const std::string& selectedIcon, const std::string& unselectedIcon,
              std::function<void(int)> callback);
    void ButtonListener();
    void SetSelected();
    void SetUnselected();

    AUTHORED(DecorGroupItemController, unselectedBGObj, selectedBGObj, unselectedColor, selectedColor, icon)
    OPERATIONS(DecorGroupItemController, ButtonListener)

private:
    std::function<void(int)> _callback;
};

/// The arrows beside a poster under preview, in the restaurant: they move it to the slot before or after.
class WorldSpaceArrowPlacement : public Component {
public:
    Ref<Object> leftButton;
    Ref<Object> rightButton;
    Ref<Object> closeButton;

    WorldSpaceArrowPlacement& InitPlacementButtons(std::function<void()> left, std::function<void()> right,
                                                   std::function<void()> close);
    void ToggleButtons(bool left, bool right, bool close);
    /// Moves the arrows to a poster there and gives their frame its shape: a two-wide poster's frame is wider.
    void ChangePositionTo(Vec3 position, int orientation);
    void LeftButtonClicked();
    void RightButtonClicked();
    void CloseButtonClicked();

    AUTHORED(WorldSpaceArrowPlacement, leftButton, rightButton, closeButton)

protected:
    void Awake() override;

private:
    std::function<void()> leftButtonCallback;
    std::function<void()> rightButtonCallback;
    std::function<void()> closeButtonCallback;
};

/// The decor tab of the upgrade screen: the restaurant stays in view above a strip with the cuisine's decor
/// groups and the cards of the selected group. Choosing a card previews its item in the restaurant; posters are
/// placed slot by slot with the arrows or by tapping a slot. Leaving the tab, the group or the screen undoes
/// the preview.
class DecorTabController : public Component {
public:
    DecorTabController();
    ~DecorTabController() override;
    Ref<Object> upgradeFrame;
    Ref<Object> decorLayout;
    Ref<Image> screenDim;
    Ref<Object> decorGroupParent;
    Ref<Object> decorScrollParent;
    /// The bar of the scrolling list of the group's items.
    Ref<Scrollbar> decorScrollbar;
    Ref<ScrollRect> scrollViewDecor;
    std::string decorGroupItem = "ui/upgrades/DecorGroupButton";
    std::string decorScrollItem = "ui/upgrades/DecorCard";
    std::string placementArrowsPrefab = "ui/upgrades/PlacementArrows";
    Ref<Label> groupName;
    Ref<Label> decorCoin;
    Ref<Label> decorGem;
    Ref<Label> decorFameRatio;
    Ref<Image> decorFameFG;
    /// Says on a tap how much fame the next fame level still needs, or that every level is reached.
    Ref<Tooltip> decorFameToolTip;
    float decorFameFillMin = 0;
    float decorFameFillMax = 300;
    Ref<CTA::CTAReference> decorCTARef;
    Ref<Button> KitchenTabButton;
    Ref<Button> InteriorTabButton;
    Ref<Button> DecorTabButton;

    void OnClick_OpenDecor();
    void OpenDecor();
    /// The decor opening of a feature that sends the player to the decor tab: the kitchen tab shows first and the
    /// decor tab opens after a moment.
    void OpenAchivementsDecor();
    /// Draws the edited kind above the screen's dimming overlay while an item is tried; `forceDefault` (or a wall
    /// or floor) puts every kind back and clears the overlay.
    void SetDecorItemSortingOrderBasedOnSelection(bool forceDefault);
    /// Leaves the screen from the decor tab.
    void CloseDecor();
    void OpenKitchenFromDecor();
    void OpenInteriorFromDecor();
    /// Hides the decor layout and undoes a preview; the kitchen and interior tabs call this.
    void LeaveDecor();
    /// The hub's chef stands right of the door, in front of the right-hand poster places: while the decor tab is
    /// open she waits in the doorway, between the poster places, so that a tried poster never stands over her.
    void StepChefAside(bool aside);
    bool IsOpen() const { return open; }

    void DecorGroupCallback(int group);
    void DecorListSelectedCallback(int index);
    void DecorListPreviewCallback(int index);
    void DecorListBuyCallback(int index);
    void DecorListAdsCallback(int index, const std::string& itemID);
    void DecorListInstallCallback(int index);
    void DecorListApplyCallback(int index);
    void DecorItemRefresh();
    void OnDecorAdSuccess();
    /// Counts the video for the item it was watched for; the last one obtains and places the item.
    void UpdateDecorRewardAfterAds();
    void MoveLeft();
    void MoveRight();
    void ClosePlacementButtons();
    /// Holds the three tab buttons for that many seconds of real time, then gives them back the state they had
    /// before the first lock; a lock started while one runs only extends it.
    void DecorButtonAnimCheck(float delay);
    /// Ends the running lock and gives the tab buttons back their state.
    void ResetDecorAnimCoroutine();
    bool TabsLocked() const { return tabsHeld; }

    int GroupCount() const { return groups.Count(); }
    int CardCount() const { return cards.Count(); }
    int SelectedGroup() const { return selectedGroup; }
    const DecorPreview& Preview() const { return preview; }

    AUTHORED(DecorTabController, upgradeFrame, decorLayout, screenDim, decorGroupParent, decorScrollParent,
             decorScrollbar, scrollViewDecor, decorGroupItem, decorScrollItem, placementArrowsPrefab, groupName,
             decorCoin, decorGem, decorFameRatio, decorFameFG, decorFameToolTip, decorFameFillMin, decorFameFillMax,
             decorCTARef, KitchenTabButton, InteriorTabButton, DecorTabButton)
    OPERATIONS(DecorTabController, OnClick_OpenDecor, CloseDecor, OpenKitchenFromDecor, OpenInteriorFromDecor)

protected:
    void OnDisable() override;

private:
    Routine TabLock(float delay);
    void GiveTabsBack();
    void FillDecor();
    void FillDecorList(int group);
    /// Once the list is laid out, its bar stands at the selected item: 1 − index ÷ count.
    Routine ScrollToItem(int index, int count);
    /// Once the list is laid out, it is centred on the card of the installed item.
    Routine CentreOnInstalled(Ref<DecorScrollItemController> installed);
    void FillDecorFame();
    void RefreshHUD();
    void RefreshCards();
    void ClearGroups();
    void ClearCards();
    DecorScrollItemController* Card(int index) const;
    const DecorUpgrade* Item(int index) const;
    void ShowPlacement();
    void HidePlacement();
    void HighlightEmptyAndSelectedSlot(bool reset);
    void TogglePosterBackgroudSprites(bool state);
    void AfterObtained(int index);
    void Place(int index);

    Shared<UpgradeData> data;
    std::unique_ptr<DecorShop> shop;
    DecorPreview preview;
    List<Ref<Object>> groups;
    List<Ref<Object>> cards;
    Ref<WorldSpaceArrowPlacement> placementArrowsManager;
    int selectedGroup = 0;
    int selectedCard = -1;
    int currentCuisinePosterIndex = -1;
    int previouslySelectedPosterIndex = -1;
    int _index = -1;
    std::string adWatchID;
    bool open = false;
    /// Where the chef stood before she stepped aside, while she is aside.
    std::optional<Vec3> chefHome;
    RoutineHandle DecorAnimCoroutine;
    bool tabsHeld = false;
    bool upgButtonStateStoreKitchen = true;
    bool upgButtonStateStoreInterior = true;
    bool upgButtonStateStoreDecor = true;
};

} // namespace UI
