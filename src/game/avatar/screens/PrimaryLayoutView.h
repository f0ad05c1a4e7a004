#pragma once
#include "base/Event.h"
#include "base/Json.h"
#include "base/time/DateTime.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Object.h"
#include "game/avatar/AvatarItem.h"
#include "game/avatar/CustomizationConstants.h"
#include "game/avatar/screens/CatalogItemPool.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

class Image;
class Label;
class Button;
class Tooltip;
class RectTransform;
class ScrollRect;
class Scrollbar;

namespace Customization {
class AvatarSkin;
}

namespace Customization::View::CataLog {
class CustomizableItemPlacementUI;
class ItemInfo_View;
} // namespace Customization::View::CataLog

namespace Customization::View::Layout {

class CustomSkinApplier;
class OnboardManager;
class AvatarBackground_View;
class CustomizableAvatarView;
class AvatarSkin_UI;

/// The avatar customization screen: the category tabs down the left ("Store", "Wardrobe", "Avatar", "Face" in
/// the layout's order), the sub-category tabs of the open category along the top, and under them either the grid
/// of that sub-category's items or the row of costume sets. A tap on a tile tries the item on the avatar; its
/// button buys it (gems or bank notes) or puts it on. Switching tabs brings the worn look back.
class PrimaryLayoutView : public Component {
public:
    /// The screen shown last; other features refresh its counters after the balance changed.
    static inline PrimaryLayoutView* current = nullptr;
    /// Raised when the screen closes, with true: the avatar may have changed.
    static inline Event<bool> CustomisationClosedDelegate;

    Ref<Object> categoryTabTemplate, subTabTemplate;
    Ref<Object> shopsTabParent, itemsTabParent;
    /// The grid's content, the template of one tile and of the cell that holds a tile while it is in view.
    Ref<Object> gridContent, tileTemplate, cellTemplate;
    /// The upper and lower edge of the band whose cells hold a tile, the grid's scroll view and its bar.
    Ref<Object> lineUp, lineDown;
    Ref<ScrollRect> gridScroll;
    Ref<Scrollbar> ScrollBar;
    /// The screen's ten tiles.
    Ref<Controller::CatalogItemPoolManager> catalogItemPool;
    /// The costume rows' scroll view.
    Ref<Object> FullSkinsPanel;
    Ref<Object> OtherItemsPanel;
    Ref<Object> emptyScreenText, noCostumeText;
    /// The store's costume offer: how long the first set on offer stays (a clock and `remaingTimeText`).
    Ref<Object> remainingTimeObj;
    Ref<Label> remaingTimeText;
    /// The camera's tooltip, shown now and then while the screen is open: the first time after `tooltipDelay`
    /// seconds, then every 15.
    Ref<Tooltip> shareToolTip;
    float tooltipDelay = 3;
    /// The colour strip under the grid of a face part: its scroll view, the content and the template of a swatch.
    Ref<Object> swatchStrip, swatchesContainer, swatchTemplate;
    Ref<Object> currencyPanel, screenshotButton, mat, playerDetailsButton;
    Ref<Label> gemText, banknotesText, categoryTitle;
    Ref<AvatarSkin> avatar;
    Ref<Image> avatarBackground;
    /// The avatar's framings: on the stage, or in the background card of the "Avatar" tab.
    Ref<AvatarBackground_View> avatarBackgroundView;
    /// The costume rows of the store and of the wardrobe.
    Ref<CustomizableAvatarView> customizableAvatarView, customizableAvatarView_Wardrobe;
    /// The costume card put on last, whose tick goes when another set is put on.
    Ref<AvatarSkin_UI> avatarSkin_UI;
    /// Where the avatar stands on the stage (local position and scale): close up for the face tabs, whole for the
    /// others. They become the screen's framings each time it opens.
    Vec3 CharacterPositionForFaceCategory = CustomizationConstants::CharacterPositionForFaceCategory;
    Vec3 CharacterScaleForFaceCategory = CustomizationConstants::CharacterScaleForFaceCategory;
    Vec3 CharacterPositionForOtherCategories = CustomizationConstants::CharacterPositionForOtherCategories;
    Vec3 CharacterScaleForOtherCategories = CustomizationConstants::CharacterScaleForOtherCategories;
    std::string infoClickSFX, faceTabSfx;
    /// The onboarding's chef and its bubble, which also bring the costume hint after the market opens.
    Ref<OnboardManager> onboardManagerReference;

    /// A tab of either strip.
    struct Tab {
        Ref<Object> object;
        std::string category, subCategory;
        /// The sub-category's server id, which keys its colour codes.
        std::string id;
        /// The category tab a sub-tab belongs to, by index.
        int parent = -1;
        bool enabled = true;
    };
    std::vector<Tab> _allLeftButtons, _allTopButtons;
    std::string currentTabName;
    int currentTopTab = -1;

    /// The new-item counts on the category and sub-category tabs: the store's unseen arrivals, the reward
    /// badges elsewhere; a count below 1 hides the badge, and a locked store shows none.
    void UpdateTabsForNewItems(bool isStoreEnabled);
    /// Starts (true) or stops (false) the share tooltip's timer; neither during the onboarding or a tour.
    void ShowToolTip(bool isShow);
    /// Writes the gem and bank-note balances into the counters.
    void RefreshHUD();
    /// Charges a price; the callback with true once it is paid. Short of it, the gem store or the conversion
    /// opens instead and a conversion that succeeds charges again.
    void BuyItem(const std::string& currencyType, int currencyAmount, std::function<void(bool)> callback);
    void OnLeftTabClicked(int index);
    void OnTopTabClicked(int index);
    void OpenGemStore();
    void OpenInfoPage();
    /// The player's profile; the avatar hides while it is open.
    void DisplayPlayerProfilePopUp();
    void HideCustomizationCharacter();
    void ShowCustomizationCharacter();
    /// The screen's framings take the stage's own values.
    void SetCharatcerPosition();
    /// A category opened: the avatar glides (eased) to the face framing for "Face", to the whole one for the
    /// others; for "Avatar" it is placed at the background card's framing at once. Nothing during the onboarding.
    void UpdateTargetPosition(const std::string& tabName);
    /// The avatar back in its framing on the stage for the open category (after a popup hid it).
    void ResetCharacterPosition(int action = 0);
    /// The background card shows the background of that name (tried or put on).
    void ApplyAvatarBackground(const std::string& avatarBgIcon);
    /// Plays an animation once; the callback, when given, runs when it ends and idling starts again. The animation
    /// already playing is not started again, and its callback is never called.
    void PlayAnim(const std::string& animName, std::function<void(const std::string&)> callback = {});
    /// "Idle_UI", looping, unless it already plays.
    void PlayIdleAnim();
    /// The glide in progress (for checks).
    bool CharacterMoving() const { return characterMoving; }
    const Vec3& TargetPosition() const { return targetPosition; }
    /// Leaves the screen for the one it came from; the avatars elsewhere dress again.
    void CloseScreen();
    /// The close without the click: to the screen it came from unless `toBackScreen` is false (the caller
    /// switches itself).
    void Leave(bool toBackScreen);
    /// Puts an item on and keeps it (the onboarding's dice).
    void PutOn(PC_SubCategoryEnum sub, const std::string& name, const std::string& version) {
        ApplyItem(sub, name, version);
    }
    /// The worn look again, in place of any try-on.
    void ShowWornLook() { ApplySavedAvatarCostumes(); }
    /// Shows an item on the avatar without keeping it; an empty name blanks the sub-category.
    void TryOn(PC_SubCategoryEnum sub, const std::string& name, const std::string& version) {
        TryItem(sub, name, version);
    }
    /// The avatar's reaction to clothes: the animation once, then "Idle_UI" again; an empty name (or one the rig
    /// lacks) goes back to idling. The animation already playing is not started again.
    void PlayWardrobeAnimation(const std::string& animation);
    /// The animation a sub-category's clothes play when tried or put on; none for the others.
    static std::string WardrobeAnimation(const std::string& subCategoryName);
    /// Puts a costume set on and keeps it.
    void PutOnCostume(const std::string& name, const std::string& version) { ApplyCostume(name, version); }

    /// The first (category, sub-tab) pair the screen opens on.
    struct FirstTab {
        int category = 0, subTab = 0;
    };
    /// The first tab: the face's head shapes in the onboarding, else the store when it is open, else the face
    /// while the wardrobe is locked, else the wardrobe.
    static FirstTab ChooseFirstTab(bool onboarding, bool storeEnabled, bool wardrobeUnlocked, int headShapeTab);

    /// The order the grid lists the items of a wardrobe, face or background entry in: no rarity (reversed),
    /// then "Exclusive" and "Special" (both reversed), then "Regular"; items of other rarities are left out.
    static std::vector<JsonValue> WardrobeOrder(const std::vector<JsonValue>& items);
    /// The order the costume rows list their sets in: "Exclusive", "Special", then "Regular", each reversed;
    /// sets of other rarities are left out.
    static std::vector<JsonValue> CostumeOrder(const std::vector<JsonValue>& items);
    /// Whether an item counts as new in the sub-category of the category (the tabs' and cards' badges).
    static bool IsNewItem(const std::string& catName, const std::string& subCatName, const std::string& itemName);
    /// Takes an item off the new-item lists; the tabs count again.
    void RemoveNewItemId(const std::string& itemName, const std::string& catName, const std::string& subCatName);
    /// Whether the price can be recorded once paid: the purchase queue lacks the name and the store entry holds
    /// the item.
    static bool CanRecordPurchase(const std::string& itemName, const std::string& subCategory);
    /// The seconds from `now` to a catalogue item's `expiryTime`; an item without one (or one that does not read)
    /// ended long ago.
    static double RemainingTime(const JsonValue& item, const DateTime& now);
    /// The offer timer's text: "01d : 02h", "01h : 02m", "01m : 02s", or "05s" under a minute.
    static std::string OfferTimeText(double seconds);
    /// An offer with more than a year left, which the store shows without a countdown.
    static bool IsOpenEndedOffer(double seconds);
    /// A swatch's colour from its code ("#rrggbb" or "#rrggbbaa"), none when it does not read.
    static std::optional<Color> SwatchColour(const std::string& colorCode);
    /// Lends the pool's tiles to the cells whose middle lies inside the band and takes them back from the cells
    /// that left it. A cell entering the band while every tile is lent stays blank until it leaves and comes back.
    void UpdateScrollView();
    /// The grid scrolled.
    void OnSliderValueChanged() { UpdateScrollView(); }
    /// Every lent tile goes back to the pool.
    void ReleaseAll();
    /// Whether a catalogue entry's first item is the empty item "none" (in any case).
    static bool HasFirstEmptyItem(const JsonValue* entry);
    /// The tile shown by the grid's cell of that item, or none while the cell is out of view.
    Ref<CataLog::ItemInfo_View> TileOf(const std::string& itemName) const;
    /// A swatch chosen: the avatar, its records and the open grid's thumbnails take the colour.
    void ApplyColor(const std::string& colorCode, PC_SubCategoryEnum sub);
    /// The open sub-category's swatches mark its worn colour again and its tiles take the colours worn now (the dice
    /// recoloured the face).
    void RefreshSwatches();
    /// The skin's colour and the colour worn on `sub` (the skin's for the nose), where the avatar has them.
    static std::pair<std::optional<Color>, std::optional<Color>> WornColours(PC_SubCategoryEnum sub);
    /// A tile's buttons, by the tile's item name: its price is charged, or its item put on. The buttons call them
    /// by name, so that a copy of a button lifted above a tour does the same.
    void BuyTileItem(const std::string& itemName);
    void ApplyTileItem(const std::string& itemName);
    /// The costume hint once the market has opened ("pc_CostumeFtueAfterMarketUnlock" 1): the onboarding's chef
    /// says two things, a tap after each; the hint then counts as shown (2). Left before its end, it comes again.
    Routine ShowUnlockMarketFTUE();
    /// Lifts an object onto a sorting layer of its own with a canvas; `RemoveCanvas` takes that canvas off again.
    static void AddCanvas(const Ref<Object>& object, const std::string& sortingLayer, int order);
    static void RemoveCanvas(const Ref<Object>& object);
    /// The tour anchors of the open grid: during the market's tour the first tile's buy button, during the
    /// wardrobe's tour for a returning player the first tile's put-on button; registered again with the tours.
    void AddTutorialAnchors();

    AUTHORED(PrimaryLayoutView, categoryTabTemplate, subTabTemplate, shopsTabParent, itemsTabParent, gridContent,
             tileTemplate, cellTemplate, lineUp, lineDown, gridScroll, ScrollBar, catalogItemPool, FullSkinsPanel,
             OtherItemsPanel, emptyScreenText, noCostumeText, swatchStrip, swatchesContainer, swatchTemplate,
             remainingTimeObj, remaingTimeText, shareToolTip, tooltipDelay, currencyPanel, screenshotButton, mat,
             playerDetailsButton, gemText, banknotesText, categoryTitle, avatar, avatarBackground, avatarBackgroundView,
             customizableAvatarView, customizableAvatarView_Wardrobe, CharacterPositionForFaceCategory,
             CharacterScaleForFaceCategory, CharacterPositionForOtherCategories, CharacterScaleForOtherCategories,
             infoClickSFX, faceTabSfx, onboardManagerReference)
    FIELD_MARKS(PrimaryLayoutView, Required(categoryTabTemplate), Required(subTabTemplate), Required(tileTemplate))
    OPERATIONS(PrimaryLayoutView, RefreshHUD, OpenGemStore, OpenInfoPage, DisplayPlayerProfilePopUp, CloseScreen,
               BuyTileItem, ApplyTileItem)

protected:
    friend class CustomizableAvatarView;
    friend class AvatarSkin_UI;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    void BuildTabs();
    void ShowGrid(const Tab& tab);
    void ShowCostumes(const Tab& tab);
    /// The swatches of the tab's colour codes; a sub-category without codes shows no strip.
    void CreateSwatches(const Tab& tab, PC_SubCategoryEnum sub);
    /// The selection mark goes to the swatch of the sub-category's worn colour.
    void UpdateSwatches(PC_SubCategoryEnum sub);
    /// Counts the first store set's remaining time down once a second; when it ends, the ended sets' cards go and
    /// the next set on offer takes over, and with none left the row says so.
    Routine OfferTimer(double seconds);
    /// The store's clock counts the first set's remaining time down (the one running stops).
    void StartOfferTimer(double seconds);
    /// The store row with no set left on offer.
    void SetNoCostumeText();
    /// The wardrobe's outfit row is empty: it says where outfits come from.
    void SetNoOwnedCostumeText();
    /// The universal time of the game clock.
    static DateTime Now();
    /// The grid makes room for the strip while it shows.
    void ShowSwatchStrip(bool shown);
    void ClearChildren(const Ref<Object>& parent);
    /// Dresses the avatar with the worn look (a try-on ends).
    void ApplySavedAvatarCostumes();
    /// On the face tabs the avatar shows without eyewear, and without headgear when its hairstyle fills every
    /// hair slot.
    void DisableHeadGearOnFaceCategoryView();
    /// The analytics of a tried or applied item of the open grid.
    void ReportChoice(bool applied, PC_SubCategoryEnum sub, const std::string& name) const;
    void TryItem(PC_SubCategoryEnum sub, const std::string& name, const std::string& version);
    void ApplyItem(PC_SubCategoryEnum sub, const std::string& name, const std::string& version);
    void ApplyCostume(const std::string& name, const std::string& version);
    void ShowBackground(const std::string& name);
    /// Builds the open sub-category's grid or row again (ticks, bought cards).
    void RebuildCurrentTab();
    /// The put-on dialog for a costume set.
    void OpenDressPopup(const Ref<CustomSkinApplier>& applier, const std::string& costumeName);
    void RefreshTiles();
    Routine RefreshTilesNextFrame();
    void BuyTile(const JsonValue& item, PC_SubCategoryEnum sub, const std::string& subName);
    std::string ThumbnailSprite(PC_SubCategoryEnum sub, const std::string& name, const std::string& version) const;

    /// One listed item: its cell, and the tile lent to the cell while it is in view.
    struct Tile {
        Ref<Object> object;
        Ref<CataLog::CustomizableItemPlacementUI> cell;
        std::string name, version;
        PC_SubCategoryEnum sub = PC_SubCategoryEnum::Top;
        bool store = false, emptyItem = false;
        JsonValue item;
        /// The lent tile's object, or none.
        Ref<Object> Lent() const;
    };
    /// The grid's cells in listing order.
    std::vector<Tile> tiles;
    /// A tile lent to a cell: its price, badges, buttons and picture for the cell's item.
    void ServeTile(Tile& tile);
    Routine UpdateScrollViewNextFrame();
    /// Whether the tile's picture still loads (its buttons take no tap then).
    static bool TileLoading(const Tile& tile);
    /// The tab the grid shows.
    int gridTab = -1;
    /// The pool the grid lends from: the screen's own, else the first one made.
    Controller::CatalogItemPoolManager* Pool() const;
    struct Swatch {
        Ref<Object> object;
        Color color;
    };
    std::vector<Swatch> swatches;
    bool gridRectKept = false;
    RoutineHandle offerTimer, toolTipDisposable;
    Routine ShareToolTipLoop();
    Vec2 gridSize, gridPosition;
    std::string triedName;
    /// A purchase is on its way from the tap to its record: further taps on buy buttons do nothing.
    bool buying = false;
    /// The costume hint runs.
    bool marketHintRunning = false;
    bool built = false;
    /// The glide between framings.
    bool characterMoving = false;
    Vec3 targetPosition, targetScale;
    std::function<void(const std::string&)> animComplete;
    ListenerId animCompleteListener{};
    bool animListening = false;
    bool storeEnabled = false;
    std::string pendingCurrency;
    int pendingAmount = 0;
    std::function<void(bool)> pendingAction;
};

} // namespace Customization::View::Layout
