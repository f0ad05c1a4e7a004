/*
 * Runs one costume set's card: its texts and rarity frame, its purchase, and its tick, badge and
 * glow. A purchase goes from OnBuy to the screen's BuyItem, whose result comes back to
 * OnBuyItemCostDebited; a paid one is then recorded, and the card changes its buttons and opens
 * the dress popup. The screen's buying flag lets one purchase run at a time, so each way out of a
 * purchase has to clear it. The worn state is worked out from the set's piece data and the locally
 * stored worn items.
 */
#include "game/avatar/screens/AvatarSkin_UI.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/analytics/AnalyticsMediator.h"
#include "game/avatar/AssetBundleDataHandler.h"
#include "game/avatar/CustomizationConstants.h"
#include "game/avatar/CustomizationSync.h"
#include "game/avatar/LocalDataManager.h"
#include "game/avatar/screens/CustomSkinApplier.h"
#include "game/avatar/screens/CustomizableAvatarView.h"
#include "game/avatar/screens/PrimaryLayoutView.h"
#include "game/core/remote/localization/LocalizationManager.h"
#include "game/ui/framework/presentation/audio/AudioController.h"

#include <algorithm>
#include <cctype>

REGISTER(Customization::View::Layout::AvatarSkin_UI)

namespace Customization::View::Layout {

namespace {

void Show(const Ref<Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

} // namespace

void AvatarSkin_UI::Awake() {
    Show(BuyLoading, false);
}

// Clears isPurchased as well as the buttons, because ShowDeSelection reads it: a store card that
// kept the flag would offer to put on a set the player does not own.
void AvatarSkin_UI::Reset() {
    Show(BuyLoading, false);
    isPurchased = false;
    if (auto button = ButtonBuy ? ButtonBuy->GetComponent<Button>() : Ref<Button>()) button->interactable = true;
}

void AvatarSkin_UI::IsNewItem(bool value) {
    isNewItem = value;
    Show(NewItemNotification, value);
}

std::string AvatarSkin_UI::GetTranslation(const std::string& key) {
    // An empty key also ends here, since all_of is true for an empty range. The lambda takes
    // unsigned char because isspace is undefined for negative char values, which bytes of
    // non-ASCII text can be.
    if (std::all_of(key.begin(), key.end(), [](unsigned char c) { return std::isspace(c); })) return {};
    return LocalizationManager::GetTranslation(key, "Common_UI");
}

void AvatarSkin_UI::ApplyRarity(const std::string& frame, const std::string& name, const std::string& type) {
    if (rarityBg) rarityBg->SetSprite(frame);
    // The title is kept even without a label to show it, as the popup after a purchase uses it.
    CostumeName = GetTranslation(name);
    if (costumeNameLabel) costumeNameLabel->SetText(CostumeName);
    if (rarityType) rarityType->SetText(GetTranslation(type));
}

void AvatarSkin_UI::ApplyExclusive(const std::string& name, const std::string& type) {
    ApplyRarity("pc_ui_frame_exclusive", name, type);
}

void AvatarSkin_UI::ApplySpecial(const std::string& name, const std::string& type) {
    ApplyRarity("pc_ui_frame_special", name, type);
}

void AvatarSkin_UI::ApplyNormal(const std::string& name, const std::string& type) {
    ApplyRarity("pc_ui_frame_regular", name, type);
}

void AvatarSkin_UI::OnBuy() {
    if (!primaryLayoutView) return;
    // The callback holds its own reference to the screen, so it can clear the flag without going
    // through the card.
    Ref<PrimaryLayoutView> screen = primaryLayoutView;
    // A purchase that could not be recorded would be charged for nothing, and a tap while one is on its way would
    // charge again.
    if (screen->buying || !PrimaryLayoutView::CanRecordPurchase(itemName, "Costume")) return;
    if (auto audio = AudioController::instance.TryGet()) audio->PlayClickSound();
    std::string type = economy ? economy->currencyType : "GEM";
    int amount = economy ? economy->currencyAmount : 0;
    // Set before the call, so that a result arriving during BuyItem can clear it again.
    screen->buying = true;
    Ref<AvatarSkin_UI> self(this);
    screen->BuyItem(type, amount, [self, screen](bool status) {
        if (self)
            self->OnBuyItemCostDebited(status);
        else if (screen)
            screen->buying = false;
    });
}

// A refused charge only frees the screen for the next purchase; nothing is recorded or reported. A
// paid one is recorded before the analytics events go out.
void AvatarSkin_UI::OnBuyItemCostDebited(bool status) {
    if (!status) {
        if (primaryLayoutView) primaryLayoutView->buying = false;
        return;
    }
    std::string type = economy ? economy->currencyType : "GEM";
    int amount = economy ? economy->currencyAmount : 0;
    CallBuyItemAPI();
    bool notes = type == "BANK NOTE" || type == "BANK_NOTE";
    // The price fills the gem or the bank note argument according to its currency: 30 "GEM" gives
    // 30, 0, 0 and 500 "BANK NOTE" gives 0, 500, 0.
    AnalyticsMediator::FireCustomisationPurchasedEvent(itemName, "Store", "Costume", type, type == "GEM" ? amount : 0,
                                                       notes ? amount : 0, 0);
    if (type == "GEM")
        AnalyticsMediator::Fire_Gem_Sinked(amount, "customisation_costume", "type_purchase",
                                           "Store_Costume_" + itemName);
    else
        AnalyticsMediator::Fire_BankNotes_Sinked(amount, "customisation_costume", "type_purchase",
                                                 "Store_Costume_" + itemName);
}

// Stores the set in the local data, then tells the catalogue, and goes straight on to the response
// step, which refreshes the wardrobe and so has to come after both.
void AvatarSkin_UI::CallBuyItemAPI() {
    Show(BuyLoading, true);
    Data::LocalDataManager::Instance().AddBuyItem(itemName);
    CatalogueSync::Instance().OnBuySuccessForItems(itemName, "Costume");
    OnBuyItemResponseReceived();
}

void AvatarSkin_UI::OnBuyItemResponseReceived() {
    // Set before anything else, so that a later ShowDeSelection keeps the put on button on this
    // store card.
    isPurchased = true;
    if (primaryLayoutView) primaryLayoutView->buying = false;
    Show(ButtonBuy, false);
    Show(BuyLoading, false);
    Show(timerObj, false);
    // The bought card offers to put the set on until the row is built again.
    Show(ButtonApply, true);
    if (primaryLayoutView) {
        // CostumeName is empty when the set had no usable translation key; the item name then
        // stands in for it.
        primaryLayoutView->OpenDressPopup(csView, CostumeName.empty() ? itemName : CostumeName);
        if (viewType == AvatarViewType::AvatarViewStore && primaryLayoutView->customizableAvatarView_Wardrobe)
            primaryLayoutView->customizableAvatarView_Wardrobe->FetchWardrobeAgain();
    }
    UpdateNewItemsCount();
    UpdateGreenSelector();
}

// The seen mark is stored and the badge hidden even without a screen; only the tab's count needs
// one. The view type picks which tab loses the item.
void AvatarSkin_UI::UpdateNewItemsCount() {
    Data::LocalDataManager::Instance().AddTryItemIDOnly(itemName);
    IsNewItem(false);
    if (!primaryLayoutView) return;
    primaryLayoutView->RemoveNewItemId(itemName, viewType == AvatarViewType::AvatarViewWardrobe ? "Wardrobe" : "Store",
                                       "Costume");
}

// The glow goes through the row, not through this card's own mark, because the row knows the other
// cards and can take it from the last one.
void AvatarSkin_UI::UpdateGreenSelector() {
    if (!primaryLayoutView) return;
    auto row = viewType == AvatarViewType::AvatarViewWardrobe ? primaryLayoutView->customizableAvatarView_Wardrobe
                                                              : primaryLayoutView->customizableAvatarView;
    if (row) row->UpdateSelectedGreenBG(itemName);
}

void AvatarSkin_UI::ShowSelection() {
    Show(greenTick, true);
    Show(ButtonApply, false);
    UpdateGreenSelector();
}

void AvatarSkin_UI::ShowDeSelection() {
    Show(greenTick, false);
    // Only a set the player owns can be put on: a store card keeps its price until it is bought.
    Show(ButtonApply, viewType == AvatarViewType::AvatarViewWardrobe || isPurchased);
}

// Finds the worn item in each piece's category and compares its name with the piece's image index.
// The first empty category or different item ends the search: a set of three with two worn gives
// false. Data that does not load also gives false.
bool AvatarSkin_UI::AllPiecesWorn(const std::string& setName, const std::string& version) {
    auto data = AssetBundleDataHandler::Instance().LoadImageData(
        AssetBundleDataHandler::LoadImageDatasFromAssetBundlePath(PC_SubCategoryEnum::CostumeSets, setName, version));
    if (!data) return false;
    auto& local = Data::LocalDataManager::Instance();
    for (const auto& piece : data->imageDetailsList) {
        auto* worn = local.FindWearItemExist(
            CustomizationConstants::CategoryNamesBasedOnSubCategoryType(piece.subCategoryEnumValue));
        if (!worn || worn->itemName != piece.imageIndex) return false;
    }
    return true;
}

void AvatarSkin_UI::CheckForEnablingGreenTickIconOnStart() {
    if (responseData.IsNull()) return;
    // Loaded here as well because AllPiecesWorn answers false both for missing data and for a
    // piece not worn, and only the second may remove the tick.
    auto data =
        AssetBundleDataHandler::Instance().LoadImageData(AssetBundleDataHandler::LoadImageDatasFromAssetBundlePath(
            PC_SubCategoryEnum::CostumeSets, itemName, assetBundleUrl));
    // Without the set's data the marks stay as they are.
    if (!data) return;
    if (AllPiecesWorn(itemName, assetBundleUrl))
        ShowSelection();
    else
        ShowDeSelection();
}

} // namespace Customization::View::Layout
