/*
 * Drives the customization screen from the catalogue's layout. BuildTabs makes the category tabs
 * and their sub-tabs and opens a first one; OnLeftTabClicked picks a category, OnTopTabClicked a
 * kind, and ShowGrid builds a light cell per item. The costly tile objects come from a pool:
 * UpdateScrollView lends them to cells inside the visible band, ServeTile fills them, and
 * ReleaseAll returns them, which must happen before the cells are destroyed. RefreshTiles and
 * UpdateSwatches then redraw the marks from what the avatar system says is worn.
 */
#include "game/avatar/screens/PrimaryLayoutView.h"
#include "game/avatar/screens/PrimaryLayoutViewParts.h"

#include "base/time/WallClock.h"
#include "engine/animation/skeleton/SkeletonRenderer.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/analytics/AnalyticsMediator.h"
#include "game/avatar/AssetBundleDataHandler.h"
#include "game/avatar/AvatarSkin.h"
#include "game/avatar/BootStrapAvatarSystem.h"
#include "game/avatar/CostumePreload.h"
#include "game/avatar/CustomizationSync.h"
#include "game/avatar/LocalDataManager.h"
#include "game/avatar/screens/AvatarBackground_View.h"
#include "game/avatar/screens/CatalogItemPool.h"
#include "game/avatar/screens/CustomSkinApplier.h"
#include "game/avatar/screens/CustomizableAvatarView.h"
#include "game/avatar/screens/ItemInfo_View.h"
#include "game/avatar/screens/OnboardManager.h"
#include "game/avatar/screens/PutOnDialog_View.h"
#include "game/core/foundation/GameServices.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/foundation/timers/TimerManager.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/persistence/GamePrefHandler.h"
#include "game/core/persistence/records/PlayerData.h"
#include "game/core/remote/RemoteDataHandler.h"
#include "game/core/remote/localization/LocalizationManager.h"
#include "game/kitchen/level/GameManager.h"
#include "game/store/conversion/CurrencyShortfall.h"
#include "game/tutorials/ui/TutorialReference.h"
#include "game/tutorials/ui/UITutorialManager.h"
#include "game/ui/framework/links/GameLink.h"
#include "game/ui/framework/popups/VxPopupFlow.h"
#include "game/ui/framework/presentation/GenericUtilities.h"
#include "game/ui/framework/presentation/audio/AudioController.h"
#include "game/ui/framework/screenflow/VxScreenFlow.h"
#include "game/ui/tooltips/Tooltip.h"

#include <algorithm>
#include <cctype>

REGISTER(Customization::View::Layout::PrimaryLayoutView)

namespace Customization::View::Layout {

using namespace parts;

namespace parts {

// Anything that is not an object gives nullptr, so the readers below accept any JSON value without
// asking its type first.
const JsonValue* Member(const JsonValue& json, std::string_view key) {
    return json.IsObject() ? json.Find(key) : nullptr;
}

std::string Text(const JsonValue& json, std::string_view key) {
    const JsonValue* v = Member(json, key);
    return v && v->IsString() ? v->AsString() : std::string();
}

// A missing key and a value that is not a number both read as 0, so a caller cannot tell them from
// a stored 0.
int Int(const JsonValue& json, std::string_view key) {
    const JsonValue* v = Member(json, key);
    return v && v->IsNumber() ? static_cast<int>(v->AsInt()) : 0;
}

// Returns a reference in both cases, which is why the empty list is static. A list that was found
// lives inside `json` and must not be used after it changes or goes.
const std::vector<JsonValue>& Items(const JsonValue& json, std::string_view key) {
    static const std::vector<JsonValue> none;
    const JsonValue* v = Member(json, key);
    return v && v->IsArray() ? v->Items() : none;
}

// Case does not matter: "None" and "NONE" match too. The unsigned char parameter keeps bytes above
// 127 from reaching tolower as negative numbers, which is undefined.
bool IsNone(const std::string& name) {
    std::string lower = name;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower == "none";
}

std::string Tr(const std::string& key) {
    return LocalizationManager::GetTranslation(key, "Common_UI");
}

// The catalogue names its tabs in English; the player reads them in the game's language, or as named when no
// text has been written for a tab.
std::string TabName(std::string name) {
    // "Hair style" becomes the key "Customization_Tab_Hair_style". A translation equal to the key
    // counts as no translation, and the catalogue's name is shown.
    std::string key = "Customization_Tab_" + name;
    std::replace(key.begin(), key.end(), ' ', '_');
    std::string text = Tr(key);
    return text == key || text.empty() ? name : text;
}

void SetLabel(const Ref<Object>& object, const std::string& text) {
    if (!object) return;
    if (auto label = object->GetComponent<Label>()) label->SetText(text);
}

void SetSprite(const Ref<Object>& object, const std::string& sprite) {
    if (!object) return;
    if (auto image = object->GetComponent<Image>()) image->SetSprite(sprite);
}

void Show(const Ref<Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void Click() {
    if (auto audio = AudioController::instance.TryGet()) audio->PlayClickSound();
}

/// The rarity frame of a tile or card.
std::string RarityFrame(const std::string& rarity) {
    // Anything but the two names, an empty rarity included, gets the regular frame.
    if (rarity == "Exclusive") return "pc_ui_frame_exclusive";
    if (rarity == "Special") return "pc_ui_frame_special";
    return "pc_ui_frame_regular";
}

std::string CurrencyIcon(const std::string& type) {
    return type == "GEM" ? "icon_gem" : "icon_note";
}

/// The picture of a background: "common/<version>/other/<name>.png".
std::string BackgroundKey(const std::string& name, const std::string& version) {
    return AssetBundleDataHandler::GetAvatarBackgroundOfItem(name, version);
}

// Answers false while the provider or the remote config is not there, so the tabs stay locked
// rather than open by mistake.
bool MarketUnlocked(bool wardrobe) {
    auto provider = DataProvider::instance.TryGet();
    if (!provider || !provider->remoteDataHandler) return false;
    auto config = provider->remoteDataHandler->GetPlayerCustomizationConfigData();
    if (!config) return false;
    return provider->CheckUnlockWithLevelID(wardrobe ? config->wardrobeUnlockLevel : config->marketUnlockLevel);
}

// -1 means the state is unknown, which differs from 0, the onboarding still to do.
int OnboardState() {
    auto provider = DataProvider::instance.TryGet();
    return provider ? provider->GetPlayer_PrefNew("pc_onboardState") : -1;
}

/// The name of the tour that runs now (its own name, not its rule's), or empty.
std::string RunningTourId() {
    auto tours = UITutorialManager::instance.TryGet();
    if (!tours || !tours->ifUITutActive || !tours->CurrentSequence()) return {};
    return tours->CurrentSequence()->tutorialID;
}

// May be null; callers test it and treat the saved text as empty.
GamePrefHandler* Prefs() {
    auto provider = DataProvider::instance.TryGet();
    return provider ? provider->prefHandler.TryGet() : nullptr;
}

} // namespace parts

// The result holds positions in _allLeftButtons and _allTopButtons. The sub-tab number counts
// through the sub-tabs of all categories, not within one. The onboarding outranks an open store:
// with headShapeTab 14 it gives {3, 14}, and with -1, when no such tab was found, {3, 15}.
PrimaryLayoutView::FirstTab PrimaryLayoutView::ChooseFirstTab(bool onboarding, bool storeOpen, bool wardrobeUnlocked,
                                                              int headShapeTab) {
    if (onboarding) return {3, headShapeTab >= 0 ? headShapeTab : 15};
    if (storeOpen) return {0, 0};
    if (!wardrobeUnlocked) return {3, 15};
    return {1, 7};
}

// Sorts by rarity into four groups and joins them. The listing regular R1, special S1, special S2,
// exclusive E1 comes out as E1, S2, S1, R1. Items without a rarity lead; an item with any other
// rarity name is left out.
std::vector<JsonValue> PrimaryLayoutView::WardrobeOrder(const std::vector<JsonValue>& items) {
    std::vector<JsonValue> none, exclusive, special, regular;
    for (const auto& item : items) {
        std::string rarity = Text(item, "rarityType");
        if (rarity.empty())
            none.push_back(item);
        else if (rarity == "Exclusive")
            exclusive.push_back(item);
        else if (rarity == "Special")
            special.push_back(item);
        else if (rarity == "Regular")
            regular.push_back(item);
    }
    // Three groups are turned round, so the last listed comes first. The regular items keep the
    // listing's order.
    std::reverse(none.begin(), none.end());
    std::reverse(exclusive.begin(), exclusive.end());
    std::reverse(special.begin(), special.end());
    std::vector<JsonValue> order;
    for (auto* part : {&none, &exclusive, &special, &regular})
        order.insert(order.end(), part->begin(), part->end());
    return order;
}

// Says whether a purchase may be queued: the item must not be in the queue yet and must be listed
// in the store's sub-category. The queue comes from the catalogue's hook if one is set, else from
// the player record; with neither, only the listing decides.
bool PrimaryLayoutView::CanRecordPurchase(const std::string& itemName, const std::string& subCategory) {
    auto& catalogue = CatalogueSync::Instance();
    const List<std::string>* queue = nullptr;
    if (catalogue.purchaseQueue)
        queue = catalogue.purchaseQueue();
    else if (auto provider = DataProvider::instance.TryGet(); provider && provider->GetPlayerData())
        queue = &provider->GetPlayerData()->playerCustomisationLocalPurchaseData;
    if (queue)
        for (const auto& entry : *queue)
            if (entry.substr(0, entry.find('/')) == itemName) return false;
    const JsonValue* entry = catalogue.GetStoreData("Store", subCategory);
    if (!entry) return false;
    for (const auto& item : Items(*entry, "responseData"))
        if (Text(item, "name") == itemName) return true;
    return false;
}

void PrimaryLayoutView::Start() {
    // Scrolling moves cells in and out of the visible band, so the grid must hear of it to lend
    // and return tiles.
    if (gridScroll) gridScroll->onValueChanged.Add(*this, [this](Vec2) { OnSliderValueChanged(); });
    BuildTabs();
}

void PrimaryLayoutView::OnEnable() {
    current = this;
    SetCharatcerPosition();
    RefreshHUD();
    if (auto game = GameManager::instance.TryGet()) game->SetGamplayCharacterVisibility(false);
    // Before the tabs are built there is nothing to restore here: BuildTabs opens a category, and
    // that puts on the saved costumes itself.
    if (built) ApplySavedAvatarCostumes();
    ShowToolTip(true);
}

void PrimaryLayoutView::OnDisable() {
    ShowToolTip(false);
    // Undoes the hiding done in OnEnable; the two must stay paired or the gameplay character
    // remains invisible.
    if (auto game = GameManager::instance.TryGet()) game->SetGamplayCharacterVisibility(true);
}

void PrimaryLayoutView::UpdateTabsForNewItems(bool isStoreEnabled) {
    auto& catalogue = CatalogueSync::Instance();
    // Items tried or bought since the last count no longer count as new.
    catalogue.UpdateNewItemsCount();
    // A count of 0 hides the badge and leaves its old number, which is written again before the
    // badge is next shown.
    auto setCount = [](const Ref<Object>& tab, int count) {
        auto badge = tab ? tab->FindChild("New") : Ref<Object>();
        if (!badge) return;
        Show(badge, count >= 1);
        if (count >= 1) SetLabel(badge->FindChild("Value"), std::to_string(count));
    };
    for (const auto& tab : _allTopButtons)
        setCount(tab.object, tab.category == "Store"
                                 ? catalogue.GetNotificationCountForSubCategory("Store", tab.subCategory)
                                 : catalogue.GetNotificationCountForRewardsCategory(tab.subCategory));
    for (const auto& tab : _allLeftButtons) {
        bool store = tab.category == "Store";
        // A locked store shows no badge on its category tab, however many new items it holds.
        setCount(tab.object, store && !isStoreEnabled ? 0
                             : store                  ? catalogue.GetNotificationCountForCategory("Store")
                                                      : catalogue.GetNotificationCountForRewardsCategory(tab.category));
    }
}

void PrimaryLayoutView::ShowToolTip(bool isShow) {
    // The running loop is stopped before anything else, so repeated calls with true never leave
    // two loops running.
    toolTipDisposable.Stop();
    if (!isShow || !shareToolTip || CustomizationConstants::IsOnBoardingPaying || UITutorialManager::TourActive())
        return;
    toolTipDisposable = StartRoutine(ShareToolTipLoop());
}

Routine PrimaryLayoutView::ShareToolTipLoop() {
    for (;;) {
        // The first wait uses the delay the field holds at the start; each later one lasts 15
        // seconds. The conditions are read after the wait, so a popup opened meanwhile holds the
        // tip back for that round only.
        co_await WaitSeconds(tooltipDelay);
        tooltipDelay = 15;
        auto popups = Kelvane::Popup::VxPopupFlow::Instance().TryGet();
        bool popupOpen = popups && !popups->IsAllPopupClosed();
        bool dialogOpen = PutOnDialog_View::current && PutOnDialog_View::current->IsVisible();
        if (!popupOpen && !dialogOpen && shareToolTip && screenshotButton && screenshotButton->ActiveInHierarchy())
            shareToolTip->ShowTooltip();
    }
}

void PrimaryLayoutView::OnDestroy() {
    // Another view may have made itself current since, and its entry must survive this one's end.
    // Disabling alone does not clear it.
    if (current == this) current = nullptr;
}

void PrimaryLayoutView::BuildTabs() {
    // A second run would add another set of tabs to the same parents and lists.
    if (built) return;
    built = true;
    Show(FullSkinsPanel, false);
    const JsonValue& layout = CatalogueSync::Instance().layout;
    // The layout may wrap its content in "data" or hold the categories directly; both forms are
    // read.
    const JsonValue* data = Member(layout, "data");
    const auto& categories = Items(data ? *data : layout, "categoryStruct");
    if (categories.empty()) {
        QelDebug::LogError("Customization layout holds no category");
        return;
    }
    // The store also stays closed while the onboarding is to do, even for a player whose level
    // would open it.
    storeEnabled = MarketUnlocked(false) && OnboardState() != 0;
    bool wardrobeUnlocked = MarketUnlocked(true);
    int headShapeTab = -1;
    for (const auto& category : categories) {
        std::string name = Text(category, "name");
        Tab tab;
        tab.category = name;
        tab.object = Instantiate(categoryTabTemplate, shopsTabParent);
        if (name == "Store") tab.enabled = storeEnabled;
        if (name == "Wardrobe") tab.enabled = wardrobeUnlocked;
        // The position is taken before the tab is pushed, so it is the tab's own. The click
        // handler keeps this number rather than a reference, which growth of the vector would
        // break.
        int index = static_cast<int>(_allLeftButtons.size());
        if (tab.object) {
            tab.object->SetName(name);
            tab.object->SetActive(true);
            SetLabel(tab.object->FindChild("Label"), TabName(name));
            SetSprite(tab.object->FindChild("Icon"), "pc_ui_cat_" + Text(category, "icon"));
            Show(tab.object->FindChild("Lock"), !tab.enabled);
            if (auto button = tab.object->GetComponent<Button>()) {
                button->onClick.Add(*this, [this, index] { OnLeftTabClicked(index); });
            }
        }
        _allLeftButtons.push_back(tab);
        for (const auto& sub : Items(category, "subCategories")) {
            Tab subTab;
            subTab.category = name;
            subTab.subCategory = Text(sub, "name");
            subTab.id = Text(sub, "_id");
            subTab.parent = index;
            subTab.object = Instantiate(subTabTemplate, itemsTabParent);
            int subIndex = static_cast<int>(_allTopButtons.size());
            // The first sub-tab with this name wins. Its number runs through all categories, as
            // ChooseFirstTab expects.
            if (subTab.subCategory == "Head Shape" && headShapeTab < 0) headShapeTab = subIndex;
            if (subTab.object) {
                std::string objectName = name + "_" + subTab.subCategory;
                // Spaces are removed from the object's name: category "Face" with "Head Shape"
                // gives "Face_HeadShape".
                objectName.erase(std::remove(objectName.begin(), objectName.end(), ' '), objectName.end());
                subTab.object->SetName(objectName);
                SetLabel(subTab.object->FindChild("Label"), TabName(subTab.subCategory));
                SetSprite(subTab.object->FindChild("Icon"), "pc_ui_subcat_" + Text(sub, "icon"));
                // Sub-tabs start hidden; OnLeftTabClicked shows those whose parent is the chosen
                // category.
                subTab.object->SetActive(false);
                if (auto button = subTab.object->GetComponent<Button>())
                    button->onClick.Add(*this, [this, subIndex] { OnTopTabClicked(subIndex); });
            }
            _allTopButtons.push_back(subTab);
        }
    }
    currentTabName = _allLeftButtons.front().category;
    auto first =
        ChooseFirstTab(CustomizationConstants::IsOnBoardingPaying, storeEnabled, wardrobeUnlocked, headShapeTab);
    // A running tour overrides the choice above, since its steps point at tiles of a given tab.
    if (UITutorialManager::TourActive()) {
        std::string id = RunningTourId();
        if (id == "PlayerCustomizationMarketUser_Tutorial") {
            first = {0, 1};
            if (auto provider = DataProvider::instance.TryGet()) {
                // The value 1 arms the market hint: ShowUnlockMarketFTUE runs at this value alone
                // and sets 2 when it is through.
                provider->SetPlayer_PrefNew(MarketHintKey, 1);
                provider->SaveGameAsyncList({GameDataEnum::PREF_STORAGE});
            }
        } else if (id == "PlayerCustomizationExistingUser_Tutorial") {
            first = {1, 10};
        } else {
            first = {1, 7};
        }
    } else if (CustomizationConstants::IsOnBoardingPaying) {
        if (auto audio = AudioController::instance.TryGet(); audio && !faceTabSfx.empty())
            audio->PlaySFX(faceTabSfx, 1);
    }
    UpdateTabsForNewItems(storeEnabled);
    // A first tab beyond the built lists is ignored.
    if (first.category < static_cast<int>(_allLeftButtons.size())) {
        // The category goes first because it clears currentTopTab and may open its own first kind.
        // The chosen sub-tab then replaces that one, or is ignored if it is the same.
        OnLeftTabClicked(first.category);
        // A locked tab chosen for the player (a tour's first tab) says nothing: its tip answers a tap on it.
        const Tab& tab = _allLeftButtons[first.category];
        if (!tab.enabled && tab.object) Show(tab.object->FindChild("Tip"), false);
    }
    if (first.subTab < static_cast<int>(_allTopButtons.size())) OnTopTabClicked(first.subTab);
}

void PrimaryLayoutView::OnLeftTabClicked(int index) {
    if (index < 0 || index >= static_cast<int>(_allLeftButtons.size())) return;
    const Tab& tab = _allLeftButtons[index];
    // A locked tab only shows its tip; the category open now stays as it is.
    if (!tab.enabled) {
        if (tab.object) Show(tab.object->FindChild("Tip"), true);
        return;
    }
    Show(emptyScreenText, false);
    for (auto& other : _allLeftButtons)
        if (other.object) {
            bool selected = other.category == tab.category;
            SetSprite(other.object, selected ? "pc_ui_tab_cat_on" : "pc_ui_tab_cat_off");
            Show(other.object->FindChild("Tip"), false);
        }
    currentTabName = tab.category;
    SetLabel(categoryTitle ? categoryTitle->ObjectRef() : Ref<Object>(), TabName(tab.category));
    int firstSub = -1;
    for (int i = 0; i < static_cast<int>(_allTopButtons.size()); ++i) {
        bool mine = _allTopButtons[i].parent == index;
        Show(_allTopButtons[i].object, mine);
        if (mine && firstSub < 0) firstSub = i;
    }
    // The row of kinds is shared by the categories: it starts again at this category's first kind, wherever the row
    // was dragged to before, so that kind is in sight on a narrow screen too.
    if (auto row = itemsTabParent ? itemsTabParent->GetComponentInParent<ScrollRect>() : Ref<ScrollRect>()) {
        row->StopMovement();
        row->SetHorizontalNormalizedPosition(0);
    }
    Show(mat, tab.category != "Face" && tab.category != "Avatar");
    // Forgets the open kind, because OnTopTabClicked ignores a tap on the current one. Without
    // this, a tap on the same category would hide nothing and rebuild nothing.
    currentTopTab = -1;
    ApplySavedAvatarCostumes();
    UpdateTargetPosition(tab.category);
    bool backgrounds = tab.category == "Avatar";
    // The stage dims behind the background card.
    if (avatarBackground) avatarBackground->color = backgrounds ? Color{0.62f, 0.66f, 0.72f, 1} : Color::White();
    if (backgrounds) {
        // The backgrounds: the avatar stands in the background card over the chosen picture.
        if (avatarBackgroundView) {
            // The main avatar is hidden before the card appears, so the avatar is not seen twice.
            avatarBackgroundView->HideMainAvatar();
            avatarBackgroundView->ShowBGView();
        }
        Show(currencyPanel, false);
        Show(screenshotButton, false);
        auto* prefs = Prefs();
        std::string saved = prefs ? prefs->GetString("pc_avatarBGData") : std::string();
        if (!saved.empty()) ApplyAvatarBackground(saved);
    } else if (!CustomizationConstants::IsOnBoardingPaying) {
        // The wardrobe holds items already owned, so it needs no currency panel. During the
        // onboarding this branch is skipped and both objects keep their state.
        Show(currencyPanel, tab.category != "Wardrobe");
        Show(screenshotButton, true);
        // Back on the stage in the whole framing; on the face tabs the glide to the close-up starts from there.
        if (avatarBackgroundView) {
            avatarBackgroundView->ShowMainAvatar(false);
            avatarBackgroundView->HideBGView();
        }
    }
    // During a tour no kind is opened by itself; BuildTabs opens the tour's sub-tab right after
    // this call.
    if (firstSub >= 0 && !UITutorialManager::TourActive()) OnTopTabClicked(firstSub);
}

void PrimaryLayoutView::OnTopTabClicked(int index) {
    if (index < 0 || index >= static_cast<int>(_allTopButtons.size()) || index == currentTopTab) return;
    currentTopTab = index;
    const Tab& tab = _allTopButtons[index];
    for (int i = 0; i < static_cast<int>(_allTopButtons.size()); ++i)
        if (_allTopButtons[i].object)
            SetSprite(_allTopButtons[i].object, i == index ? "pc_ui_tab_sub_on" : "pc_ui_tab_sub_off");
    Show(emptyScreenText, false);
    Show(noCostumeText, false);
    // An item tried on the last tab must not hold the selection here: RefreshTiles marks the worn
    // item once this is empty.
    triedName.clear();
    offerTimer.Stop();
    Show(remainingTimeObj, false);
    // The tiles go back to the pool for both panels. The costume branch does not pass through
    // ShowGrid, so its release would otherwise be missed.
    ReleaseAll();
    if (tab.subCategory == "Costume") {
        ShowSwatchStrip(false);
        Show(OtherItemsPanel, false);
        Show(FullSkinsPanel, true);
        ShowCostumes(tab);
    } else {
        Show(FullSkinsPanel, false);
        Show(OtherItemsPanel, true);
        ShowGrid(tab);
    }
    ApplySavedAvatarCostumes();
}

void PrimaryLayoutView::ClearChildren(const Ref<Object>& parent) {
    if (!parent) return;
    // Destroys at once, so cells added right afterwards are not laid out among the old ones.
    for (const auto& child : parent->Children())
        if (child) DestroyImmediate(child);
}

// Tries in order: the "none" picture, the background picture, the drawn thumbnail, then the first
// picture of the item that loads. An empty result means that nothing was found.
std::string PrimaryLayoutView::ThumbnailSprite(PC_SubCategoryEnum sub, const std::string& name,
                                               const std::string& version) const {
    auto& handler = AssetBundleDataHandler::Instance();
    if (IsNone(name)) return handler.noneSprite();
    if (sub == PC_SubCategoryEnum::BackgroundColor) return handler.LoadSprite(BackgroundKey(name, version));
    std::string key = AssetBundleDataHandler::LoadImageDatasFromAssetBundlePath(sub, name, version);
    // A drawn thumbnail beside the item's image data wins; without one the item's first picture stands in.
    std::string thumbKey = key.substr(0, key.rfind('.')) + "_thumb.png";
    // The key loses its extension and gains a suffix: "a/hat.json" is looked up as
    // "a/hat_thumb.png".
    if (std::string thumb = handler.LoadSprite(thumbKey); !thumb.empty()) return thumb;
    auto data = handler.LoadImageData(key);
    if (!data) return {};
    auto details = data->GetCustomisationImageDetails(version.empty() ? "v1" : version, handler.attachmentData());
    for (const auto& detail : details)
        if (std::string sprite = handler.LoadSprite(detail.imageName); !sprite.empty()) return sprite;
    return {};
}

// Judges by the first item of the listing as delivered, since WardrobeOrder may move it. A missing
// entry or an empty listing gives false.
bool PrimaryLayoutView::HasFirstEmptyItem(const JsonValue* entry) {
    if (!entry) return false;
    const auto& items = Items(*entry, "responseData");
    return !items.empty() && IsNone(Text(items.front(), "name"));
}

// The pooled object in this cell now, or an empty reference while the cell is outside the band.
// Callers must test it each time, because scrolling changes it.
Ref<Object> PrimaryLayoutView::Tile::Lent() const {
    return cell && cell->cip ? cell->cip->instance : Ref<Object>();
}

Ref<CataLog::ItemInfo_View> PrimaryLayoutView::TileOf(const std::string& itemName) const {
    for (const auto& tile : tiles)
        if (tile.name == itemName)
            if (auto lent = tile.Lent()) return lent->GetComponent<CataLog::ItemInfo_View>();
    return {};
}

void PrimaryLayoutView::ShowGrid(const Tab& tab) {
    // The lent tiles are children of the cells destroyed next. Returned later, they would be
    // destroyed with them and the pool would lose its objects.
    ReleaseAll();
    ClearChildren(gridContent);
    tiles.clear();
    // ServeTile reads the category and kind from this number later, when scrolling brings a cell
    // into view.
    gridTab = currentTopTab;
    PC_SubCategoryEnum sub;
    if (!CustomizationConstants::SubCategoryFromName(tab.subCategory, sub)) return;
    auto& catalogue = CatalogueSync::Instance();
    bool store = tab.category == "Store";
    const JsonValue* entry = store ? catalogue.GetStoreData(tab.category, tab.subCategory)
                                   : catalogue.GetWardrobeData(tab.category, tab.subCategory);
    std::vector<JsonValue> items;
    if (entry) {
        if (store) {
            auto& local = Data::LocalDataManager::Instance();
            std::vector<JsonValue> listed = Items(*entry, "responseData");
            // The market's first lesson points at this hat: it leads the list.
            auto hat = std::find_if(listed.begin(), listed.end(),
                                    [](const JsonValue& item) { return Text(item, "name") == "S_HG_R_1"; });
            // Moves the hat to the front and keeps the order of the rest: a, b, hat, c becomes
            // hat, a, b, c.
            if (hat != listed.end()) std::rotate(listed.begin(), hat, hat + 1);
            for (const auto& item : listed) {
                std::string name = Text(item, "name");
                // A purchase may be known only locally or only in the catalogue's purchase data,
                // so either one hides the item.
                bool bought = local.IsBought(name);
                for (const auto& p : Items(*entry, "purchaseData"))
                    if (p.IsString() && p.AsString() == name) bought = true;
                // An item without economy data has no price to show and is not offered.
                if (!bought && Member(item, "economy")) items.push_back(item);
            }
        } else {
            items = WardrobeOrder(Items(*entry, "responseData"));
        }
    }
    Show(emptyScreenText, store && items.empty());
    // The empty item is the one named "none", wherever the listing put it.
    bool hasEmptyItem = HasFirstEmptyItem(entry);
    for (const auto& item : items) {
        Tile tile;
        tile.name = Text(item, "name");
        tile.version = Text(item, "assestBundleUrl");
        // Only the tile's version gets this default; the cell below keeps the path as listed,
        // empty or not.
        if (tile.version.empty()) tile.version = "v1";
        tile.sub = sub;
        tile.store = store;
        tile.emptyItem = hasEmptyItem && IsNone(tile.name);
        tile.item = item;
        tile.object = Instantiate(cellTemplate, gridContent);
        // An item whose cell could not be made gets no tile, so later loops can count on the cell
        // of each stored one.
        if (!tile.object) continue;
        tile.object->SetName(tile.name);
        tile.object->transform().localScale = {1, 1, 1};
        tile.object->SetActive(true);
        tile.cell = tile.object->GetComponent<CataLog::CustomizableItemPlacementUI>();
        if (!tile.cell) tile.cell = tile.object->AddComponent<CataLog::CustomizableItemPlacementUI>();
        auto& cell = *tile.cell;
        cell.rectTransform = tile.object->GetComponent<RectTransform>();
        cell.itemName = cell.avatarName = tile.name;
        cell._id = Text(item, "_id");
        cell.rarityType = Text(item, "rarityType");
        cell.assetbundlePath = Text(item, "assestBundleUrl");
        cell.isNewItem = catalogue.IsNewItem(tab.category, tab.subCategory, tile.name);
        cell.isEmptyItem = tile.emptyItem;
        cell.subCategoryEnum = sub;
        if (const JsonValue* economy = Member(item, "economy")) cell.economy = *economy;
        if (const JsonValue* wearing = Member(item, "wearing"); wearing && wearing->IsBool())
            cell.wearing = wearing->AsBool();
        cell.item = item;
        tiles.push_back(std::move(tile));
    }
    // Comes before the layout is rebuilt, because showing or hiding the strip changes the height
    // of the grid's panel.
    CreateSwatches(tab, sub);
    // The list starts at its top, laid out before the band is measured.
    if (auto content = gridContent ? gridContent->GetComponent<RectTransform>() : Ref<RectTransform>())
        LayoutRebuilder::ForceRebuildLayoutImmediate(content);
    Show(ScrollBar ? ScrollBar->ObjectRef() : Ref<Object>(), true);
    if (gridScroll) {
        gridScroll->StopMovement();
        gridScroll->SetVerticalNormalizedPosition(1);
    }
    // UpdateScrollView refreshes the tiles only if it lent one, so RefreshTiles is called for the
    // grid without any, to bring the tab badges up to date.
    UpdateScrollView();
    RefreshTiles();
    // A grid built before its screen's first layout (the onboarding at the first launch) finds its band once the
    // screen has been laid out.
    if (ObjectRef()->ActiveInHierarchy()) StartRoutine(UpdateScrollViewNextFrame());
}

Routine PrimaryLayoutView::UpdateScrollViewNextFrame() {
    co_await WaitFrame();
    UpdateScrollView();
}

void PrimaryLayoutView::ServeTile(Tile& tile) {
    auto lent = tile.Lent();
    if (!lent) return;
    // A pooled object still carries the place, scale and state of its last use, so these are reset
    // before it is shown in the new cell.
    if (auto rect = lent->GetComponent<RectTransform>()) rect->anchoredPosition = {0, 0};
    lent->transform().localPosition = {0, 0, 0};
    lent->transform().localScale = {1, 1, 1};
    lent->SetActive(true);
    const auto& cell = *tile.cell;
    std::string subName = gridTab >= 0 && gridTab < static_cast<int>(_allTopButtons.size())
                              ? _allTopButtons[gridTab].subCategory
                              : std::string();
    std::string catName = gridTab >= 0 && gridTab < static_cast<int>(_allTopButtons.size())
                              ? _allTopButtons[gridTab].category
                              : std::string();
    SetSprite(lent->FindChild("Frame"), tile.emptyItem ? "pc_ui_frame_regular" : RarityFrame(cell.rarityType));
    // A new item loses its badge once it has been tried, even before the catalogue's count is
    // renewed.
    Show(lent->FindChild("New"), cell.isNewItem && !Data::LocalDataManager::Instance().isTried(tile.name));
    std::string type = Text(cell.economy, "currencyType");
    int amount = Int(cell.economy, "currencyAmount");
    if (auto price = lent->FindChild("Buy")) {
        SetLabel(price->FindChild("Label"), std::to_string(amount));
        SetSprite(price->FindChild("Icon"), CurrencyIcon(type));
    }
    std::string name = tile.name;
    // The tile is looked up by name at the time of the tap. A pointer kept from now would dangle
    // once ShowGrid clears the list; if the tile is gone, the tap does nothing.
    auto find = [this, name]() -> const Tile* {
        for (const auto& t : tiles)
            if (t.name == name) return &t;
        return nullptr;
    };
    auto view = lent->GetComponent<CataLog::ItemInfo_View>();
    auto loading = [view] { return view && view->IsLoading(); };
    if (auto button = lent->GetComponent<Button>()) {
        // The object's listeners from the cell it served before would still fire, and one tap
        // would put on two items.
        button->onClick.RemoveAllListeners();
        button->onClick.Add(*this, [this, find, loading, subName] {
            const Tile* t = find();
            if (!t || loading()) return;
            Click();
            if (CustomizationConstants::IsOnBoardingPaying) {
                // The onboarding has no buttons: a tap puts the item on.
                ApplyItem(t->sub, t->emptyItem ? std::string() : t->name, t->version);
                return;
            }
            bool empty = t->emptyItem;
            TryItem(t->sub, empty ? std::string() : t->name, t->version);
            // Set before the refresh, which moves the selection mark to the tried item. The empty
            // item keeps its own name here, although TryItem gets an empty one.
            triedName = t->name;
            RefreshTiles();
            PlayWardrobeAnimation(empty ? std::string() : WardrobeAnimation(subName));
        });
    }
    // The buttons name their tile's item: a copy of one (a tour lifts it above its dim) buys or puts on the same
    // item.
    for (const char* child : {"Buy", "Apply"})
        if (auto object = lent->FindChild(child))
            if (auto button = object->GetComponent<Button>()) {
                button->onClick.RemoveAllListeners();
                button->onClick.calls = {PersistentCall{
                    {}, "PrimaryLayoutView", child == std::string("Buy") ? "BuyTileItem" : "ApplyTileItem", tile.name}};
            }
    if (!view) return;
    view->Init(cell, catName, subName);
    // The empty item has no picture to load or colour, so Init is all it needs.
    if (tile.emptyItem) return;
    auto& system = Controller::BootStrapAvatarSystem::Instance();
    auto [skin, worn] = WornColours(tile.sub);
    // A finished picture takes the colour worn as it finishes, which the dice may have changed meanwhile, and
    // shows the tile's button.
    auto done = [this, sub = tile.sub](CataLog::ItemInfo_View& shown) {
        if (auto now = WornColours(sub).second) shown.ApplySubCatColorToThumbnail(*now);
        RefreshTiles();
    };
    if (catName == "Avatar") {
        view->ApplyIconImages(std::nullopt, skin.has_value(), skin.value_or(Color::White()), nullptr,
                              cell.assetbundlePath.empty() ? "v1" : cell.assetbundlePath, done);
        return;
    }
    const MLIconLayerInfo* info = AssetBundleDataHandler::Instance().GetMultiLayerIconSetting(subName);
    std::optional<AvatarItem> head;
    // Only hair is drawn together with a head, so the worn head shape is looked up for this kind
    // alone; elsewhere `head` stays empty.
    if (info && subName == "Hair style")
        for (const auto& item : system.GetAppliedCostumeDetails())
            if (item.subCategoryEnum == PC_SubCategoryEnum::HeadShape) {
                head = item;
                break;
            }
    view->ApplyIconImages(head, skin.has_value(), skin.value_or(Color::White()), info, {}, done);
}

// The view's own pool comes first, then the shared one. Both may be missing, so callers test for
// null.
Controller::CatalogItemPoolManager* PrimaryLayoutView::Pool() const {
    if (auto* own = catalogItemPool.TryGet()) return own;
    return Controller::CatalogItemPoolManager::Instance;
}

// Lends tiles to cells that enter the band between the two lines and takes them back from cells
// that leave it. With lines at 900 and 100, a cell at 850 is served and one at 950 gives its tile
// back. Without both lines nothing changes.
void PrimaryLayoutView::UpdateScrollView() {
    auto* pool = Pool();
    if (!lineUp || !lineDown) return;
    float a = lineUp->transform().Position().y, b = lineDown->transform().Position().y;
    // The lines may stand in either order, so the higher one is taken as the top.
    float top = std::max(a, b), bottom = std::min(a, b);
    bool served = false;
    for (auto& tile : tiles) {
        if (!tile.cell || !tile.object) continue;
        auto& cell = *tile.cell;
        float y = tile.object->transform().Position().y;
        bool visible = y < top && y > bottom;
        if (visible && !cell.inited) {
            cell.inited = true;
            // With every tile lent the cell stays blank until it leaves the band and comes back.
            auto* item = pool ? pool->GetPoolItem() : nullptr;
            if (!item || !item->instance) continue;
            // The cell keeps the pool item, which Lent reads and which gives the index for the
            // return. ServeTile depends on it being set already.
            cell.cip = item;
            item->instance->SetParent(tile.object, false);
            ServeTile(tile);
            served = true;
        } else if (!visible && cell.inited) {
            cell.inited = false;
            if (cell.cip) {
                if (auto view = cell.cip->instance ? cell.cip->instance->GetComponent<CataLog::ItemInfo_View>()
                                                   : Ref<CataLog::ItemInfo_View>()) {
                    // The view drops its icon and texture before the return, because the pool may
                    // hand the object to another cell in this same pass.
                    view->DeActivateIcon();
                    view->ReleaseTexture();
                }
                if (pool) pool->ReturnPoolItem(cell.cip->itemIndex);
                cell.cip = nullptr;
            }
        }
    }
    // Freshly served tiles need their marks and buttons; a scroll that lends nothing skips this
    // work.
    if (served) RefreshTiles();
}

void PrimaryLayoutView::ReleaseAll() {
    auto* pool = Pool();
    for (auto& tile : tiles) {
        if (!tile.cell || !tile.cell->inited) continue;
        // Cleared even where no tile was lent, so UpdateScrollView treats the cell as new if it is
        // still in the band.
        tile.cell->inited = false;
        if (!tile.cell->cip) continue;
        if (auto instance = tile.cell->cip->instance)
            if (auto view = instance->GetComponent<CataLog::ItemInfo_View>()) view->ReleaseTexture();
        if (pool) pool->ReturnPoolItem(tile.cell->cip->itemIndex);
        tile.cell->cip = nullptr;
    }
}

// The names must match the catalogue's spelling exactly. Any other kind gives an empty name, which
// PlayWardrobeAnimation turns into the idle animation.
std::string PrimaryLayoutView::WardrobeAnimation(const std::string& subCategoryName) {
    if (subCategoryName == "Bottom wear") return CustomizationConstants::AnimNameBottom;
    if (subCategoryName == "Apron") return CustomizationConstants::AnimNameApron;
    if (subCategoryName == "Topwear") return CustomizationConstants::AnimNameTop;
    if (subCategoryName == "Headgear") return CustomizationConstants::AnimNameHat;
    if (subCategoryName == "Shoes") return CustomizationConstants::AnimNameShoes;
    if (subCategoryName == "Eyewear") return CustomizationConstants::AnimNameEyewear;
    return {};
}

void PrimaryLayoutView::PlayWardrobeAnimation(const std::string& animation) {
    auto graphic = avatar ? avatar->GetComponent<SkeletonGraphic>() : Ref<SkeletonGraphic>();
    if (!graphic) return;
    const std::string idle = "Idle_UI";
    if (animation.empty() || !graphic->HasAnimation(animation)) {
        // An idle already running is not set again, which would make it jump back to its start.
        if (graphic->CurrentAnimation(0) != idle) graphic->SetAnimation(0, idle, true);
        return;
    }
    if (graphic->CurrentAnimation(0) == animation) return;
    graphic->SetAnimation(0, animation, false);
    // The gesture plays once; the queued idle loops after it, so the avatar does not freeze on the
    // last frame.
    graphic->AddAnimation(0, idle, true);
}

// A code that does not parse gives no colour instead of an exception, and callers skip it.
std::optional<Color> PrimaryLayoutView::SwatchColour(const std::string& colorCode) {
    try {
        return Color::FromHex(colorCode);
    } catch (const FormatError&) {
        return std::nullopt;
    }
}

void PrimaryLayoutView::ShowSwatchStrip(bool shown) {
    Show(swatchStrip, shown);
    auto grid = OtherItemsPanel ? OtherItemsPanel->GetComponent<RectTransform>() : Ref<RectTransform>();
    auto strip = swatchStrip ? swatchStrip->GetComponent<RectTransform>() : Ref<RectTransform>();
    if (!grid || !strip) return;
    // The authored size and place are kept once. Each call works from them, so showing the strip
    // twice does not shrink the grid twice.
    if (!gridRectKept) {
        gridSize = grid->sizeDelta;
        gridPosition = grid->anchoredPosition;
        gridRectKept = true;
    }
    // The grid's lower edge moves up over the strip's height and the gap under it.
    float room = shown ? strip->sizeDelta.y + 16 : 0;
    grid->sizeDelta = {gridSize.x, gridSize.y - room};
    // Shrinking about a middle pivot pulls in both edges, and half the room upwards puts the top
    // edge back. With a strip 100 high the room is 116: a grid of 800 becomes 684, moves up 58,
    // and only its lower edge has moved.
    grid->anchoredPosition = {gridPosition.x, gridPosition.y + room / 2};
}

void PrimaryLayoutView::CreateSwatches(const Tab& tab, PC_SubCategoryEnum sub) {
    ClearChildren(swatchesContainer);
    swatches.clear();
    std::vector<std::string> codes;
    // A tab without an id has no colours to ask for, so the strip ends up hidden.
    if (!tab.id.empty()) codes = CatalogueSync::Instance().ColorCodesOf(tab.id);
    for (const auto& code : codes) {
        auto colour = SwatchColour(code);
        if (!colour || !swatchTemplate || !swatchesContainer) continue;
        auto object = Instantiate(swatchTemplate, swatchesContainer);
        if (!object) continue;
        // The leading hash is left out of the name: "#FFAA00" gives "Swatch_FFAA00".
        object->SetName("Swatch_" + code.substr(code.starts_with('#') ? 1 : 0));
        object->transform().localScale = {1, 1, 1};
        object->SetActive(true);
        if (auto icon = object->FindChild("Icon"))
            if (auto image = icon->GetComponent<Image>()) image->color = *colour;
        if (auto button = object->GetComponent<Button>())
            button->onClick.Add(*this, [this, code, sub] {
                Click();
                ApplyColor(code, sub);
            });
        swatches.push_back({object, *colour});
    }
    // Counts the swatches really made, so a list of unreadable codes hides the strip too.
    ShowSwatchStrip(!swatches.empty());
    UpdateSwatches(sub);
}

// Returns the skin colour, taken from the head shape, and the colour worn for `sub`. Either is
// empty if the avatar system has none, and for the head shape both are the same.
std::pair<std::optional<Color>, std::optional<Color>> PrimaryLayoutView::WornColours(PC_SubCategoryEnum sub) {
    std::optional<Color> skin, worn;
    for (const auto& colour : Controller::BootStrapAvatarSystem::Instance().GetAppliedColorDetails()) {
        if (colour.subCategoryEnum == PC_SubCategoryEnum::HeadShape) skin = colour.slotColor;
        if (colour.subCategoryEnum == sub) worn = colour.slotColor;
    }
    // The nose is drawn in the skin's colour.
    if (sub == PC_SubCategoryEnum::Nose && skin) worn = skin;
    return {skin, worn};
}

void PrimaryLayoutView::RefreshSwatches() {
    if (currentTopTab < 0 || currentTopTab >= static_cast<int>(_allTopButtons.size())) return;
    PC_SubCategoryEnum sub;
    if (!CustomizationConstants::SubCategoryFromName(_allTopButtons[currentTopTab].subCategory, sub)) return;
    UpdateSwatches(sub);
    // The tiles shown take the colours worn now, as a swatch's tap gives them: the dice changes them all at once.
    for (const auto& tile : tiles) {
        auto lent = tile.Lent();
        auto view = lent && !tile.emptyItem ? lent->GetComponent<CataLog::ItemInfo_View>() : nullptr;
        // A picture still loading is passed over: its finishing callback takes the colours worn at
        // that time.
        if (!view || view->IsLoading()) continue;
        auto [skin, worn] = WornColours(tile.sub);
        if (worn) view->ApplySubCatColorToThumbnail(*worn);
        if (skin) view->ApplySkinColorToThumbnail(*skin);
    }
}

// Marks the swatch whose red, green and blue match the worn colour; alpha is not compared.
// Neighbouring steps such as 200 and 201 differ by about 0.0039, so they are not confused. With no
// colour worn, no swatch is marked.
void PrimaryLayoutView::UpdateSwatches(PC_SubCategoryEnum sub) {
    std::optional<Color> worn;
    for (const auto& item : Controller::BootStrapAvatarSystem::Instance().GetAppliedColorDetails())
        if (item.subCategoryEnum == sub) worn = item.slotColor;
    for (const auto& swatch : swatches) {
        if (!swatch.object) continue;
        // Stored colours pass through floats: a swatch matches within half a step of 255.
        bool selected = worn && std::abs(worn->r - swatch.color.r) < 0.002f &&
                        std::abs(worn->g - swatch.color.g) < 0.002f && std::abs(worn->b - swatch.color.b) < 0.002f;
        Show(swatch.object->FindChild("Selected"), selected);
    }
}

void PrimaryLayoutView::ApplyColor(const std::string& colorCode, PC_SubCategoryEnum sub) {
    auto colour = SwatchColour(colorCode);
    if (!colour) return;
    Color c = *colour;
    // Colours are put on opaque, whatever alpha the code carried.
    c.a = 1;
    Controller::BootStrapAvatarSystem::Instance().AddAppliedAvatarColor(sub, c.r, c.g, c.b, c.a);
    Data::LocalDataManager::Instance().AddColorItem(CustomizationConstants::CategoryNamesBasedOnSubCategoryType(sub),
                                                    c.r, c.g, c.b, c.a);
    if (avatar) avatar->SetColorBasedOnSlot({sub, c});
    // Saved after the avatar system has taken the colour, and before listeners are told, so they
    // find the new state stored.
    Controller::BootStrapAvatarSystem::Instance().SaveDressesData();
    AvatarDataApplier::CharacterUpdated.Invoke(true);
    // The visible thumbnails of the sub-category are drawn white and take the colour, as on the avatar.
    for (const auto& tile : tiles)
        if (auto lent = tile.Lent(); lent && tile.sub == sub && !tile.emptyItem)
            if (auto view = lent->GetComponent<CataLog::ItemInfo_View>()) view->ApplySubCatColorToThumbnail(c);
    UpdateSwatches(sub);
}

void PrimaryLayoutView::RefreshTiles() {
    // Trying or buying an item can change the number of new ones, so the badges are renewed along
    // with the tiles.
    UpdateTabsForNewItems(storeEnabled);
    std::string worn;
    bool wornKnown = false;
    if (!tiles.empty()) {
        // The tiles of one grid share a sub-category, so the first one tells which worn item to
        // look for.
        PC_SubCategoryEnum sub = tiles.front().sub;
        if (sub == PC_SubCategoryEnum::BackgroundColor) {
            auto* prefs = Prefs();
            worn = prefs ? prefs->GetString("pc_avatarBGData") : std::string();
            // Without a saved background the default one counts as worn, so its tile is marked.
            if (worn.empty()) worn = Controller::BootStrapAvatarSystem::DefaultBackground;
            wornKnown = true;
        } else {
            for (const auto& item : Controller::BootStrapAvatarSystem::Instance().GetAppliedCostumeDetails())
                if (item.subCategoryEnum == sub) {
                    worn = item.appliedCostumeName;
                    wornKnown = true;
                }
        }
    }
    for (const auto& tile : tiles) {
        auto lent = tile.Lent();
        if (!lent) continue;
        auto view = lent->GetComponent<CataLog::ItemInfo_View>();
        bool ready = view && !view->IsLoading();
        // The empty item counts as worn when the avatar system holds an empty or "none" name for
        // the kind. If it holds no entry at all, wornKnown stays false and nothing is marked.
        bool wearing = wornKnown && (tile.name == worn || (tile.emptyItem && (worn.empty() || IsNone(worn))));
        // An item being tried takes the mark from the worn one; the tick below still shows what is
        // worn.
        Show(lent->FindChild("Selected"), !triedName.empty() ? tile.name == triedName : wearing);
        Show(lent->FindChild("Tick"), !tile.store && wearing);
        bool buttons = ready && !CustomizationConstants::IsOnBoardingPaying;
        Show(lent->FindChild("Buy"), buttons && tile.store);
        Show(lent->FindChild("Apply"), buttons && !tile.store && !wearing);
    }
    // Comes last because it looks for buttons that are switched on, which the loop above has just
    // decided.
    AddTutorialAnchors();
}

void PrimaryLayoutView::AddTutorialAnchors() {
    if (!UITutorialManager::TourActive()) return;
    std::string id = RunningTourId();
    const char* button = nullptr;
    const char* anchor = nullptr;
    if (id == "PlayerCustomizationExistingUser_Tutorial") {
        button = "Apply";
        anchor = "RES_CUSTOMISATION_APPLY";
    } else if (id == "PlayerCustomizationMarketUser_Tutorial") {
        button = "Buy";
        anchor = "RES_CUSTOMISATION_BUY";
    }
    if (button)
        for (const auto& tile : tiles) {
            auto lent = tile.Lent();
            auto object = lent ? lent->FindChild(button) : Ref<Object>();
            // Skips buttons that are hidden and those that already have an anchor, since this runs
            // at each refresh.
            if (!object || !object->ActiveSelf() || object->GetComponent<TutorialReference>()) continue;
            object->AddComponent<TutorialReference>()->ID = anchor;
        }
    // The anchors are registered again, those of the tiles just built among them; the first tile's come first.
    if (auto references = ObjectRef()->GetComponent<AddTutorialReferences>()) references->AddRefs();
}

// Shows the chef's two market hints, each ended by a tap. It starts only at the value 1 set by
// BuildTabs and leaves 2, so it does not run again.
Routine PrimaryLayoutView::ShowUnlockMarketFTUE() {
    auto provider = DataProvider::instance.TryGet();
    if (!provider || provider->GetPlayer_PrefNew(MarketHintKey) != 1) co_return;
    Ref<OnboardManager> onboard = onboardManagerReference;
    Ref<Object> chef = onboard ? onboard->chef : Ref<Object>();
    if (!chef || marketHintRunning) co_return;
    // The stored value changes only at the end, so this flag keeps a second call from starting the
    // hints again meanwhile.
    marketHintRunning = true;
    chef->SetActive(true);
    // Its own canvas on the tutorial layer draws the chef above the screen; it is removed again at
    // the end.
    AddCanvas(chef, "Tutorial", 1);
    onboard->setInfoText(CustomizationConstants::AfterMarketUnlockCostumeFTUE_1);
    co_await WaitUntil([] { return Input::GetMouseButtonDown(0); });
    // Press and release are both awaited, and a frame passes after the second text, so one tap
    // cannot close both hints.
    co_await WaitUntil([] { return Input::GetMouseButtonUp(0); });
    if (onboard) onboard->setInfoText(CustomizationConstants::AfterMarketUnlockCostumeFTUE_2);
    co_await WaitFrame();
    co_await WaitUntil([] { return Input::GetMouseButtonDown(0); });
    // The provider is fetched again because any number of frames may have passed in the waits; the
    // chef is tested again for the same reason.
    if (auto held = DataProvider::instance.TryGet()) {
        held->SetPlayer_PrefNew(MarketHintKey, 2);
        held->SaveGameAsyncList({GameDataEnum::PREF_STORAGE});
    }
    if (chef) {
        RemoveCanvas(chef);
        chef->SetActive(false);
    }
    marketHintRunning = false;
}

void PrimaryLayoutView::AddCanvas(const Ref<Object>& object, const std::string& sortingLayer, int order) {
    if (!object) return;
    auto canvas = object->GetComponent<Canvas>();
    // A canvas already on the object is reused and its sorting overwritten.
    if (!canvas) canvas = object->AddComponent<Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingLayerName = sortingLayer;
    canvas->sortingOrder = order;
}

void PrimaryLayoutView::RemoveCanvas(const Ref<Object>& object) {
    if (!object) return;
    // Removes whichever canvas the object has, including one that was there before AddCanvas.
    if (auto canvas = object->GetComponent<Canvas>()) DestroyImmediate(canvas);
}

} // namespace Customization::View::Layout
