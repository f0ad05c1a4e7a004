/*
 * Runs the open customization tab: it fills the costume rows and their offer clock, buys and puts
 * on items, moves and animates the avatar, and leaves the screen. A tap on a tile enters through
 * `BuyTileItem` or `ApplyTileItem`; a purchase goes on through `BuyTile` and `BuyItem`, and its
 * paid callback joins the plain put-on in `ApplyItem`. `TryItem` changes what is shown, while
 * `ApplyItem` and `ApplyCostume` also record the choice. These steps share the open tab's index,
 * the tile list, the `buying` flag and the pending price, which are set before the calls that may
 * come back to them. `Leave` announces, sends and saves the result.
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

namespace Customization::View::Layout {

using namespace parts;

// Shows one of the two costume rows in the shared scroll view and hides the other. A store row
// that was built before gets its clock restarted here from the cards it already has; a store row
// built for the first time leaves this method without a running clock.
void PrimaryLayoutView::ShowCostumes(const Tab& tab) {
    // The grid's records go first, so `BuyTileItem` and `ApplyTileItem` find no tile by name while
    // costumes are shown.
    tiles.clear();
    bool store = tab.category == "Store";
    // Stopped for the wardrobe as well: a clock left running would go on writing the label and
    // showing the clock object over a row that has no offers.
    offerTimer.Stop();
    Show(remainingTimeObj, store);
    if (remaingTimeText) remaingTimeText->SetText("");
    Ref<CustomizableAvatarView> row = store ? customizableAvatarView : customizableAvatarView_Wardrobe;
    Ref<CustomizableAvatarView> other = store ? customizableAvatarView_Wardrobe : customizableAvatarView;
    if (other && other->container) other->container->SetActive(false);
    if (!row) return;
    if (row->container) {
        row->container->SetActive(true);
        if (auto scroll = FullSkinsPanel ? FullSkinsPanel->GetComponent<ScrollRect>() : Ref<ScrollRect>())
            scroll->content = row->container->GetComponent<RectTransform>();
    }
    row->primaryLayoutView = Ref<PrimaryLayoutView>(this);
    // Read before `Init`, so that it tells whether the row had been built before this call and not
    // whether it is built after it.
    bool built = row->initialized;
    row->Init(store ? AvatarViewType::AvatarViewStore : AvatarViewType::AvatarViewWardrobe);
    // The store's row brings the costume hint that the market's tour left due.
    if (store) StartRoutine(ShowUnlockMarketFTUE());
    // A wardrobe row built before, with no outfit in it, says so again (a new build says so when it ends).
    if (!store && built && !row->Building() && row->costumeCharacterList.empty()) SetNoOwnedCostumeText();
    if (!store || !built) return;
    // A row shown again: the clock takes the first set still on offer, or says none is left.
    DateTime now = Now();
    // The first active card with time left sets the clock. With cards that have -5, 7200 and 300
    // seconds left, the clock starts at 7200, because listing order counts and not the nearest
    // end.
    for (const auto& card : row->costumeCharacterList) {
        if (!card || !card->ObjectRef()->ActiveSelf()) continue;
        double left = RemainingTime(card->responseData, now);
        if (left <= 0) continue;
        StartOfferTimer(left);
        return;
    }
    // Reached when no active card has time left, which includes a row without cards.
    SetNoCostumeText();
}

// The old routine has to stop before the new one starts: two of them would both count down and
// write to the same label.
void PrimaryLayoutView::StartOfferTimer(double seconds) {
    offerTimer.Stop();
    offerTimer = StartRoutine(OfferTimer(seconds));
}

// Sorts into three lists first and joins them afterwards. Items listed as Regular A, Exclusive B,
// Special C, Exclusive D, Regular E come out as D, B, C, E, A: by rarity, and the later entry
// first within each rarity.
std::vector<JsonValue> PrimaryLayoutView::CostumeOrder(const std::vector<JsonValue>& items) {
    std::vector<JsonValue> exclusive, special, regular;
    for (const auto& item : items) {
        std::string rarity = Text(item, "rarityType");
        if (rarity == "Exclusive")
            exclusive.push_back(item);
        else if (rarity == "Special")
            special.push_back(item);
        else if (rarity == "Regular")
            regular.push_back(item);
    }
    std::vector<JsonValue> order;
    for (auto* part : {&exclusive, &special, &regular})
        order.insert(order.end(), part->rbegin(), part->rend());
    return order;
}

// The three strings are all of one type, so a swapped pair would still compile. The order here is
// category, sub-category, item, whereas `RemoveNewItemId` below takes the item first.
bool PrimaryLayoutView::IsNewItem(const std::string& catName, const std::string& subCatName,
                                  const std::string& itemName) {
    return CatalogueSync::Instance().IsNewItem(catName, subCatName, itemName);
}

void PrimaryLayoutView::RemoveNewItemId(const std::string& itemName, const std::string& catName,
                                        const std::string& subCatName) {
    CatalogueSync::Instance().RemoveNewItemId(catName, subCatName, itemName);
    // The badges are counted after the removal, or they would still include the item just taken
    // off.
    UpdateTabsForNewItems(storeEnabled);
}

// Prefers the timer manager's time once it has a time provider and falls back to the game
// services' clock before that. The `online` result is not passed on, so callers cannot tell which
// kind of time they got.
DateTime PrimaryLayoutView::Now() {
    bool online = false;
    auto timers = TimerFramework::TimerManager::instance.TryGet();
    if (timers && timers->GetTimeProvider()) return timers->UTCNow(online);
    return GameServices::Clock().UtcNow();
}

// A missing or unreadable expiry becomes the earliest date there is. The difference is then hugely
// negative, so the callers' test for zero or less treats the set as ended.
double PrimaryLayoutView::RemainingTime(const JsonValue& item, const DateTime& now) {
    auto expiry = DateTime::TryParseIso8601(Text(item, "expiryTime"));
    return ((expiry ? *expiry : DateTime::MinValue()) - now).TotalSeconds();
}

// The limit is 31,536,000 seconds, and the comparison is strict: an offer with exactly 365 days
// left still shows its countdown.
bool PrimaryLayoutView::IsOpenEndedOffer(double seconds) {
    return seconds > 365.0 * 86400;
}

// Under a minute the fraction is cut off and the number padded: 59.9 gives "59s", 5.7 gives "05s".
// A negative time gives "00s".
std::string PrimaryLayoutView::OfferTimeText(double seconds) {
    if (seconds >= 60) return Helpers::TimerUtility::GetDoubleStringFormattedTime(seconds);
    int s = std::max(0, static_cast<int>(seconds));
    return (s < 10 ? "0" : "") + std::to_string(s) + "s";
}

// Shows the clock object again because the timer may have hidden it for an open-ended offer, then
// sets it to zero beside the message.
void PrimaryLayoutView::SetNoCostumeText() {
    Show(remainingTimeObj, true);
    if (remaingTimeText) remaingTimeText->SetText("00m:00s");
    Show(noCostumeText, true);
    SetLabel(noCostumeText, Tr(CustomizationConstants::NoAvailableCostumeText));
}

void PrimaryLayoutView::SetNoOwnedCostumeText() {
    Show(noCostumeText, true);
    SetLabel(noCostumeText, Tr(CustomizationConstants::NoOwnedCostumeText));
}

// Counts by subtracting one for each wait and does not look at the clock in between; the real time
// is read again once the count runs out. Started with zero or less, it goes straight to the search
// for the next offer.
Routine PrimaryLayoutView::OfferTimer(double seconds) {
    for (;;) {
        while (seconds > 0) {
            // A set that stays on offer for more than a year has no end worth counting down to: its clock stays
            // hidden (the label still holds the time, so the row knows its clock has started).
            Show(remainingTimeObj, !IsOpenEndedOffer(seconds));
            if (remaingTimeText) remaingTimeText->SetText(OfferTimeText(seconds));
            co_await WaitSeconds(1);
            seconds -= 1;
        }
        // The offer ended: its card goes, and the next set still on offer takes over the clock.
        DateTime now = Now();
        // Stays zero when the search finds no live card, which is what ends the routine below.
        double next = 0;
        if (customizableAvatarView)
            for (const auto& card : customizableAvatarView->costumeCharacterList) {
                // Cards hidden earlier are passed over, so a set that has ended is not examined
                // again.
                if (!card || !card->ObjectRef()->ActiveSelf()) continue;
                double left = RemainingTime(card->responseData, now);
                // The real time decides here, not the count. If the count is through but the card
                // has 0.4 seconds left, the card stays, the label reads "00s" and one more second
                // is waited before the next search.
                if (left <= 0) {
                    Show(card->ObjectRef(), false);
                    continue;
                }
                // The search ends at the first live card. Ended cards listed behind it stay
                // visible until its own time is up and the search runs again.
                next = left;
                break;
            }
        if (next <= 0) {
            SetNoCostumeText();
            co_return;
        }
        seconds = next;
    }
}

// The index is cleared before the click is replayed, so the handler meets a screen with no sub-tab
// open and does not see the same tab as the current one. With no sub-tab open there is nothing to
// build again.
void PrimaryLayoutView::RebuildCurrentTab() {
    if (currentTopTab < 0) return;
    int tab = currentTopTab;
    currentTopTab = -1;
    OnTopTabClicked(tab);
}

void PrimaryLayoutView::OpenDressPopup(const Ref<CustomSkinApplier>& applier, const std::string& costumeName) {
    auto* dialog = PutOnDialog_View::current;
    if (!dialog || !applier) return;
    // Set before the dialog is shown, so the rebuild is in place by the time the player can
    // confirm. It replaces the handler of an earlier opening.
    dialog->onApplied = [this] { RebuildCurrentTab(); };
    dialog->Show(applier, costumeName);
}

// A cell without a lent tile, or a tile without the view component, counts as not loading and does
// not block the tap.
bool PrimaryLayoutView::TileLoading(const Tile& tile) {
    auto lent = tile.Lent();
    auto view = lent ? lent->GetComponent<CataLog::ItemInfo_View>() : Ref<CataLog::ItemInfo_View>();
    return view && view->IsLoading();
}

// Looks for the first store tile of that name in the open grid; wardrobe tiles of the same name
// are skipped, as `ApplyTileItem` skips store tiles. The index is checked first because it is used
// to read `_allTopButtons`.
void PrimaryLayoutView::BuyTileItem(const std::string& itemName) {
    if (currentTopTab < 0 || currentTopTab >= static_cast<int>(_allTopButtons.size())) return;
    for (const auto& tile : tiles)
        if (tile.name == itemName && tile.store) {
            if (TileLoading(tile)) return;
            // The tile may go while it is bought: the purchase keeps its own copies.
            JsonValue item = tile.item;
            BuyTile(item, tile.sub, _allTopButtons[currentTopTab].subCategory);
            return;
        }
}

void PrimaryLayoutView::ApplyTileItem(const std::string& itemName) {
    if (currentTopTab < 0 || currentTopTab >= static_cast<int>(_allTopButtons.size())) return;
    std::string subName = _allTopButtons[currentTopTab].subCategory;
    for (const auto& tile : tiles)
        if (tile.name == itemName && !tile.store) {
            if (TileLoading(tile)) return;
            Click();
            // A copy, because `ApplyItem` ends by refreshing the tiles while the animation line
            // below still needs the tile's values.
            Tile t = tile;
            // The empty item travels as an empty name, which takes the piece off the avatar;
            // `ApplyItem` turns it into "none" for the wear record. The animation call gets an
            // empty name too and so returns to idling.
            ApplyItem(t.sub, t.emptyItem ? std::string() : t.name, t.version);
            PlayWardrobeAnimation(t.emptyItem ? std::string() : WardrobeAnimation(subName));
            // A tour's copy of the button shows the original again once its tap is through: the tiles are laid
            // out once more after it.
            if (UITutorialManager::TourActive()) StartRoutine(RefreshTilesNextFrame());
            return;
        }
}

// Waits one frame so that the refresh runs after the tap that started it has been handled.
Routine PrimaryLayoutView::RefreshTilesNextFrame() {
    co_await WaitFrame();
    RefreshTiles();
}

// Carries a purchase from tap to worn item. `BuyItem` may call back at once or much later, after a
// currency conversion, so the callback holds copies of the name, sub-category and version instead
// of references to the tile.
void PrimaryLayoutView::BuyTile(const JsonValue& item, PC_SubCategoryEnum sub, const std::string& subName) {
    std::string name = Text(item, "name");
    // A purchase that could not be recorded would be charged for nothing.
    if (buying || !CanRecordPurchase(name, subName)) return;
    Click();
    const JsonValue* economy = Member(item, "economy");
    // An item without an "economy" entry gets an empty currency and a price of 0, which `BuyItem`
    // passes as paid without touching a balance.
    std::string type = economy ? Text(*economy, "currencyType") : std::string();
    int amount = economy ? Int(*economy, "currencyAmount") : 0;
    // The version falls back to "v1" when the item names none, since the picture is looked up by
    // name and version.
    std::string version = Text(item, "assestBundleUrl").empty() ? "v1" : Text(item, "assestBundleUrl");
    // Has to be set before the call: with enough balance the callback runs inside `BuyItem` and
    // clears the flag. Set afterwards, it would stay true and block further purchases.
    buying = true;
    BuyItem(type, amount, [this, name, sub, subName, version](bool paid) {
        if (!paid) {
            buying = false;
            return;
        }
        // Ownership is recorded before the item is put on, and the tab is rebuilt last so that its
        // cards are made from the updated records.
        Data::LocalDataManager::Instance().AddBuyItem(name);
        CatalogueSync::Instance().OnBuySuccessForItems(name, subName);
        CatalogueSync::Instance().RemoveNewItemId("Store", subName, name);
        buying = false;
        ApplyItem(sub, name, version);
        PlayWardrobeAnimation(WardrobeAnimation(subName));
        if (currentTopTab >= 0) {
            int tab = currentTopTab;
            // The same reset as in `RebuildCurrentTab`, so the replayed click does not meet its
            // own tab as the open one.
            currentTopTab = -1;
            OnTopTabClicked(tab);
        }
    });
}

// The order matters: the saved look brings the headgear and glasses back, so the face tabs'
// removal has to follow it.
void PrimaryLayoutView::ApplySavedAvatarCostumes() {
    if (!avatar) return;
    avatar->ApplySelectedImageOnAvatar(Controller::BootStrapAvatarSystem::Instance().GetAppliedCostumeDetails(), false);
    DisableHeadGearOnFaceCategoryView();
    avatar->SetColorsForAvatar(true, 0.01f);
}

// Changes the avatar's look and leaves the worn records alone, which is why
// `ApplySavedAvatarCostumes` can bring the pieces back on another tab. Without a hairstyle among
// the worn items the headgear stays, but the glasses still come off.
void PrimaryLayoutView::DisableHeadGearOnFaceCategoryView() {
    if (!avatar || currentTabName != "Face") return;
    auto& handler = AssetBundleDataHandler::Instance();
    for (const auto& hair : Controller::BootStrapAvatarSystem::Instance().GetAppliedCostumeDetails()) {
        if (hair.subCategoryEnum != PC_SubCategoryEnum::Hairstyle) continue;
        // The hairstyle's picture count is compared with the number of hair slots. If there were
        // six slots, six pictures would take the headgear off and five would leave it on; so would
        // a hairstyle whose data does not load.
        auto data = handler.LoadImageData(AssetBundleDataHandler::LoadImageDatasFromAssetBundlePath(
            hair.subCategoryEnum, hair.appliedCostumeName, hair.assetBundleVersion));
        // A hairstyle that fills every hair slot shows whole: the headgear comes off and the hair goes on again.
        if (data && data->GetCustomisationImageDetails(hair.assetBundleVersion, handler.attachmentData()).size() ==
                        handler.attachmentData().GetSlots(AttachmentTypes::HAIR).size()) {
            avatar->TryItemOnAvatar(PC_SubCategoryEnum::HeadGear);
            avatar->ApplySelectedImageOnAvatar({hair}, false);
        }
        // One hairstyle is worn at a time, so the search ends at the first.
        break;
    }
    // The face is shown without glasses.
    avatar->TryItemOnAvatar(PC_SubCategoryEnum::Glasses);
}

void PrimaryLayoutView::ReportChoice(bool applied, PC_SubCategoryEnum sub, const std::string& name) const {
    // The conditional yields a temporary string, and binding it to the const reference keeps it
    // alive until the method ends.
    const std::string& item = name.empty() ? std::string("none") : name;
    const std::string& subName = CustomizationConstants::CategoryNamesBasedOnSubCategoryType(sub);
    if (applied)
        AnalyticsMediator::FireCustomisationAppliedEvent(item, currentTabName, subName);
    else
        AnalyticsMediator::FireCustomisationPreviewEvent(item, currentTabName, subName);
}

// A background goes to the background card and touches neither the avatar nor the record of tried
// items. For the rest, an empty name is reported but not recorded as tried.
void PrimaryLayoutView::TryItem(PC_SubCategoryEnum sub, const std::string& name, const std::string& version) {
    ReportChoice(false, sub, name);
    if (sub == PC_SubCategoryEnum::BackgroundColor) {
        ApplyAvatarBackground(name);
        return;
    }
    if (!avatar) return;
    // Clears the sub-category before the new piece goes on, so an empty name leaves it blank and
    // no part of the former piece remains.
    avatar->TryItemOnAvatar(sub);
    avatar->ApplySelectedImageOnAvatar({{sub, name, version}}, false);
    if (!name.empty()) Data::LocalDataManager::Instance().AddTryItemIDOnly(name);
}

// Backgrounds and avatar pieces are kept in different places: a background by name in the
// preferences, a piece through the avatar and the wear records. The version is not used for a
// background.
void PrimaryLayoutView::ApplyItem(PC_SubCategoryEnum sub, const std::string& name, const std::string& version) {
    triedName.clear();
    ReportChoice(true, sub, name);
    if (sub == PC_SubCategoryEnum::BackgroundColor) {
        // The preference is written before the save is requested, so that the save includes the
        // new name.
        if (auto* prefs = Prefs()) prefs->SetString("pc_avatarBGData", name);
        if (auto provider = DataProvider::instance.TryGet())
            provider->SaveGameAsyncList({GameDataEnum::PLAYER_DATA, GameDataEnum::PREF_STORAGE});
        ShowBackground(name);
        ApplyAvatarBackground(name);
        RefreshTiles();
        return;
    }
    // The last argument is true here and false in `TryItem` and `ApplySavedAvatarCostumes`, whose
    // looks are not meant to be kept.
    if (avatar) avatar->ApplySelectedImageOnAvatar({{sub, name, version}}, true);
    // Taking a piece off is recorded too, as "none"; the catalogue sync below is told about real
    // items and not about the empty one.
    Data::LocalDataManager::Instance().AddWearItem(
        name.empty() ? "none" : name, CustomizationConstants::CategoryNamesBasedOnSubCategoryType(sub), std::nullopt);
    if (!name.empty()) CatalogueSync::Instance().WearItem(name, sub);
    // The costume cards show the player's face: they dress it again at their next showing.
    if (CatalogueSync::GetCategoryBasedOnSubCategoryString(sub) == "Face")
        CatalogueSync::Instance().isFaceDataChanged = true;
    // Raised after the records are updated, so listeners that read the worn look find the new item
    // in it.
    AvatarDataApplier::CharacterUpdated.Invoke(true);
    RefreshTiles();
}

// Expands a set into its pieces: a set with three image details is applied as four entries, the
// set itself and then each piece, all with the set's version. If the set's data does not load,
// nothing is worn or recorded.
void PrimaryLayoutView::ApplyCostume(const std::string& name, const std::string& version) {
    auto data = AssetBundleDataHandler::Instance().LoadImageData(
        AssetBundleDataHandler::LoadImageDatasFromAssetBundlePath(PC_SubCategoryEnum::CostumeSets, name, version));
    if (!data) return;
    std::vector<AvatarItem> pieces{{PC_SubCategoryEnum::CostumeSets, name, version}};
    for (const auto& piece : data->imageDetailsList)
        pieces.push_back({piece.subCategoryEnumValue, piece.imageIndex, version});
    if (avatar) avatar->ApplySelectedImageOnAvatar(pieces, true);
    Data::LocalDataManager::Instance().AddWearItem(name, "Costume", std::nullopt);
    CatalogueSync::Instance().WearItem(name, PC_SubCategoryEnum::CostumeSets);
    AvatarDataApplier::CharacterUpdated.Invoke(true);
}

// Looks the picture up as version "v1". A background without a sprite leaves the former picture in
// place instead of blanking it.
void PrimaryLayoutView::ShowBackground(const std::string& name) {
    if (!avatarBackground) return;
    std::string sprite = AssetBundleDataHandler::Instance().LoadSprite(BackgroundKey(name, "v1"));
    if (!sprite.empty()) avatarBackground->SetSprite(sprite);
}

// The counters are written even before the tabs exist, whereas the framing needs `built` and is
// left alone during the onboarding.
void PrimaryLayoutView::RefreshHUD() {
    if (auto link = GameLink::instance.TryGet()) {
        if (gemText) gemText->SetText(std::to_string(link->GetGem()));
        if (banknotesText) banknotesText->SetText(std::to_string(link->GetBankNotes()));
    }
    // The avatar shows again in the framing it had (popups over the screen hide it).
    if (!avatarBackgroundView || !built || CustomizationConstants::IsOnBoardingPaying) return;
    // Shows either the avatar on the stage or the background card and hides the other, so the two
    // do not stand on screen together.
    if (avatarBackgroundView->isMainAvatarActive) {
        avatarBackgroundView->ShowMainAvatar(currentTabName == "Face");
        avatarBackgroundView->HideBGView();
    } else {
        avatarBackgroundView->ShowBGView();
        avatarBackgroundView->HideMainAvatar();
    }
}

// Copies the screen's authored values into the shared ones that `UpdateTargetPosition` reads, so
// it has to run before the first glide for them to take effect.
void PrimaryLayoutView::SetCharatcerPosition() {
    CustomizationConstants::CharacterPositionForFaceCategory = CharacterPositionForFaceCategory;
    CustomizationConstants::CharacterScaleForFaceCategory = CharacterScaleForFaceCategory;
    CustomizationConstants::CharacterPositionForOtherCategories = CharacterPositionForOtherCategories;
    CustomizationConstants::CharacterScaleForOtherCategories = CharacterScaleForOtherCategories;
}

void PrimaryLayoutView::UpdateTargetPosition(const std::string& tabName) {
    if (CustomizationConstants::IsOnBoardingPaying) return;
    auto character = avatar ? avatar->ObjectRef() : Ref<Object>();
    // This branch sets the goal and the avatar's place together. A glide still running then finds
    // the distance at zero in the next `Update`, ends there and brings the profile button back.
    if (tabName == "Avatar") {
        targetPosition = CustomizationConstants::CharacterPositionForAvatarCat;
        targetScale = CustomizationConstants::CharacterScaleForAvatarCat;
        if (character) {
            character->transform().localPosition = targetPosition;
            character->transform().localScale = targetScale;
        }
        return;
    }
    // The profile button makes way while the avatar moves; it comes back when the avatar stands.
    Show(playerDetailsButton, false);
    // Only the goal is set here; the avatar keeps its place until `Update` moves it. A new tab
    // during a glide swaps the goal, and the movement goes on from where the avatar stands.
    characterMoving = true;
    bool face = tabName == "Face";
    targetPosition = face ? CustomizationConstants::CharacterPositionForFaceCategory
                          : CustomizationConstants::CharacterPositionForOtherCategories;
    targetScale = face ? CustomizationConstants::CharacterScaleForFaceCategory
                       : CustomizationConstants::CharacterScaleForOtherCategories;
}

void PrimaryLayoutView::Update() {
    if (!characterMoving) return;
    auto character = avatar ? avatar->ObjectRef() : Ref<Object>();
    if (!character) {
        characterMoving = false;
        return;
    }
    auto& t = character->transform();
    // The scale eases only while the position is still on its way.
    if ((targetPosition - t.localPosition).Length() > 0.1f) {
        // Each frame covers a share of the distance left, so the glide slows towards its end: a
        // frame of 0.02 seconds moves 14 percent of it. The cap at 1 keeps a frame longer than a
        // seventh of a second from overshooting.
        float step = std::min(1.0f, Time::DeltaTime() * 7);
        t.localPosition += (targetPosition - t.localPosition) * step;
        t.localScale += (targetScale - t.localScale) * step;
    } else {
        // The glide counts as finished within 0.1 of the goal, because a step that is a share of
        // the remainder would take very long to reach it exactly.
        characterMoving = false;
        if (!CustomizationConstants::IsOnBoardingPaying) Show(playerDetailsButton, true);
    }
}

void PrimaryLayoutView::ResetCharacterPosition(int) {
    if (avatarBackgroundView) avatarBackgroundView->ShowMainAvatar(currentTabName == "Face");
}

void PrimaryLayoutView::ApplyAvatarBackground(const std::string& avatarBgIcon) {
    if (avatarBackgroundView) avatarBackgroundView->UpdateAvtarBg(avatarBgIcon);
}

// Without a callback the method ends once the animation has started, and nothing here returns to
// idling afterwards. A missing rig or an unknown animation name is ignored, and the callback is
// then not called.
void PrimaryLayoutView::PlayAnim(const std::string& animName, std::function<void(const std::string&)> callback) {
    auto graphic = avatar ? avatar->GetComponent<SkeletonGraphic>() : Ref<SkeletonGraphic>();
    if (!graphic || !graphic->Valid() || !graphic->HasAnimation(animName)) return;
    if (graphic->CurrentAnimation(0) == animName) return;
    graphic->timeScale = 1;
    graphic->SetAnimation(0, animName, false);
    if (!callback) return;
    animComplete = std::move(callback);
    // At most one completion listener stays registered: a newer call with a callback takes the
    // place of the older one, whose callback is then dropped.
    if (animListening) graphic->State().onComplete.Remove(animCompleteListener);
    animListening = true;
    Ref<PrimaryLayoutView> self(this);
    animCompleteListener = graphic->State().onComplete.Add(this, [self, animName](const SkeletonTrackEntry& entry) {
        // Completions on other tracks or of other animations are ignored, so the callback waits
        // for the animation it was given with.
        if (!self || entry.track != 0 || entry.animation != animName) return;
        // The callback is taken out and the listener removed before it is called, so it runs once
        // even if the same animation completes again.
        auto done = std::move(self->animComplete);
        self->animComplete = nullptr;
        if (auto g = self->avatar ? self->avatar->GetComponent<SkeletonGraphic>() : Ref<SkeletonGraphic>()) {
            g->State().onComplete.Remove(self->animCompleteListener);
            self->animListening = false;
        }
        if (done) done(std::string());
        // Idling comes after the callback, so an animation that the callback starts gives way to
        // "Idle_UI".
        self->PlayIdleAnim();
    });
}

void PrimaryLayoutView::PlayIdleAnim() {
    auto graphic = avatar ? avatar->GetComponent<SkeletonGraphic>() : Ref<SkeletonGraphic>();
    if (!graphic || !graphic->Valid() || !graphic->HasAnimation("Idle_UI")) return;
    // Setting the animation while it plays would start it from the beginning, which would show as
    // a jump.
    if (graphic->CurrentAnimation(0) != "Idle_UI") graphic->SetAnimation(0, "Idle_UI", true);
}

// Compares the price with the balance. At a price of 50 gems, a balance of 80 leaves 30 and calls
// back with true; a balance of 30 hides the avatar and offers a way to get the rest. A shortfall
// does not call back with false, so this method clears `buying` itself.
void PrimaryLayoutView::BuyItem(const std::string& currencyType, int currencyAmount,
                                std::function<void(bool)> callback) {
    // Kept in the object because a conversion finishes after this call has returned and then asks
    // for the same price again.
    pendingCurrency = currencyType;
    pendingAmount = currencyAmount;
    pendingAction = callback;
    auto link = GameLink::instance.TryGet();
    bool gems = currencyType == "GEM";
    // Both spellings of the currency are accepted.
    bool notes = currencyType == "BANK NOTE" || currencyType == "BANK_NOTE";
    if (link && currencyAmount > 0 && (gems || notes)) {
        int balance = gems ? link->GetGem() : link->GetBankNotes();
        if (balance < currencyAmount) {
            UI::CurrencyShortfall::Price price;
            if (gems)
                price.gems = currencyAmount;
            else
                price.bankNotes = currencyAmount;
            Show(avatar ? avatar->ObjectRef() : Ref<Object>(), false);
            // After a conversion the whole method runs again, so the new balance is checked before
            // anything is charged.
            bool offered = UI::CurrencyShortfall::Offer(*this, price, [this] {
                Show(avatar ? avatar->ObjectRef() : Ref<Object>(), true);
                RefreshHUD();
                BuyItem(pendingCurrency, pendingAmount, pendingAction);
            });
            // The avatar shows again once the popup has gone, whatever it did.
            if (auto popups = Kelvane::Popup::VxPopupFlow::Instance().TryGet()) {
                // The listener has to remove itself, but its id exists only once `Add` has
                // returned. The shared pointer lets the handler read the id that is filled in
                // afterwards.
                auto listener = std::make_shared<ListenerId>(0);
                *listener = popups->isAnyPopupOpenCallback.Add(*this, [this, listener](bool allClosed) {
                    // A call with false means a popup is still open; the listener stays until it
                    // is told that all have closed.
                    if (!allClosed) return;
                    Show(avatar ? avatar->ObjectRef() : Ref<Object>(), true);
                    RefreshHUD();
                    if (auto flow = Kelvane::Popup::VxPopupFlow::Instance().TryGet())
                        flow->isAnyPopupOpenCallback.Remove(*listener);
                });
            }
            if (!offered) Show(avatar ? avatar->ObjectRef() : Ref<Object>(), true);
            // Nothing is charged: the price is asked for again after a conversion, or the player taps again.
            buying = false;
        } else {
            if (gems)
                link->AddGem(-currencyAmount);
            else
                link->AddBankNotes(-currencyAmount);
            Ref<Label> label = gems ? gemText : banknotesText;
            // The balance is read again after the charge, so the counter's effect gets both the
            // new amount and the one from before.
            int now = gems ? link->GetGem() : link->GetBankNotes();
            if (label) GenericUtilities::ShowIncrementEffect(label, now, balance, 0.5f, {});
            if (callback) callback(true);
        }
    } else if (callback) {
        callback(true);
    }
    // Reached on each path, including a shortfall. On a charge the callback has already run, so
    // the save follows both the deduction and the recording of the item.
    if (auto provider = DataProvider::instance.TryGet()) provider->SaveGame(GameDataEnum::ECONOMY_DATA);
}

// When the store popup calls back, the counters are written first and then the avatar returns to
// its framing.
void PrimaryLayoutView::OpenGemStore() {
    Click();
    auto popups = Kelvane::Popup::VxPopupFlow::Instance();
    if (popups && popups->_globalPopups)
        popups->_globalPopups->ShowIapPopup(*this, [this] {
            RefreshHUD();
            ResetCharacterPosition(0);
        });
}

// The info sound plays on top of the usual click, and only when a sound name is set.
void PrimaryLayoutView::OpenInfoPage() {
    Click();
    if (auto audio = AudioController::instance.TryGet(); audio && !infoClickSFX.empty())
        audio->PlaySFX(infoClickSFX, 1);
    auto popups = Kelvane::Popup::VxPopupFlow::Instance();
    if (popups && popups->playerCustomisationInfoPopup) popups->ShowPopup(popups->playerCustomisationInfoPopup);
}

void PrimaryLayoutView::DisplayPlayerProfilePopUp() {
    Click();
    auto popups = Kelvane::Popup::VxPopupFlow::Instance();
    // Checked before the avatar is hidden: it is the popup's callback that shows it again, so
    // without a popup it would stay hidden.
    if (!popups || !popups->playerCoustomizationProfilePopup) return;
    HideCustomizationCharacter();
    Ref<PrimaryLayoutView> self(this);
    popups->ShowPopup(popups->playerCoustomizationProfilePopup, [self](int) {
        if (self) self->ShowCustomizationCharacter();
    });
}

void PrimaryLayoutView::HideCustomizationCharacter() {
    Show(avatar ? avatar->ObjectRef() : Ref<Object>(), false);
}

void PrimaryLayoutView::ShowCustomizationCharacter() {
    Show(avatar ? avatar->ObjectRef() : Ref<Object>(), true);
}

void PrimaryLayoutView::CloseScreen() {
    Click();
    Leave(true);
}

// Listeners hear of the change first, then the worn items are sent and the data saved. All this
// also happens when `toBackScreen` is false; that flag affects only the screen switch at the end.
void PrimaryLayoutView::Leave(bool toBackScreen) {
    AvatarDataApplier::CharacterUpdated.Invoke(true);
    CustomisationClosedDelegate.Invoke(true);
    // What the player put on reaches the server when the screen closes, whatever the interval gathered.
    CatalogueSync::Instance().CallWearItemApi();
    if (auto provider = DataProvider::instance.TryGet())
        provider->SaveGameAsyncList({GameDataEnum::PLAYER_DATA, GameDataEnum::PREF_STORAGE});
    auto flow = UI::VxScreenFlow::_sMyscreenFlow.TryGet();
    if (!flow || !toBackScreen) return;
    // Without a screen to go back to, the restaurant takes its place, so the player does not stay
    // on a screen that has already announced its closing.
    if (flow->backScreenElement)
        flow->SwitchToScreen(flow->backScreenElement);
    else
        flow->SwitchToScreen(flow->resturantScreen);
}

} // namespace Customization::View::Layout
