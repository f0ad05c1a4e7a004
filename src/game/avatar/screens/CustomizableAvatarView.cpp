/*
 * Fills a row with costume cards for the wardrobe or the store and refreshes it on later showings.
 * Init copies the catalogue entry and starts a routine that makes the cards one by one, waiting
 * for each small avatar before the next card begins. The initialized and building flags, with the
 * routine's handle, tell a finished row from one in progress or one stopped midway. A finished row
 * is only refreshed. A face change is announced by a flag in the shared catalogue, and the row
 * that handles it first leaves a pending mark on the other.
 */
#include "game/avatar/screens/CustomizableAvatarView.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/avatar/CustomizationSync.h"
#include "game/avatar/LocalDataManager.h"
#include "game/avatar/screens/CustomSkinApplier.h"
#include "game/avatar/screens/PrimaryLayoutView.h"

REGISTER(Customization::View::Layout::CustomizableAvatarView)

namespace Customization::View::Layout {

namespace {

std::string Text(const JsonValue& json, std::string_view key) {
    const JsonValue* v = json.IsObject() ? json.Find(key) : nullptr;
    return v && v->IsString() ? v->AsString() : std::string();
}

// The result refers into the given JSON, which must therefore outlive it; a missing or mistyped
// key gives the shared empty list.
const std::vector<JsonValue>& Items(const JsonValue& json, std::string_view key) {
    static const std::vector<JsonValue> none;
    const JsonValue* v = json.IsObject() ? json.Find(key) : nullptr;
    return v && v->IsArray() ? v->Items() : none;
}

void Show(const Ref<Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

} // namespace

void CustomizableAvatarView::Init(AvatarViewType view) {
    _view = view;
    // Building with a live routine is left alone, and initialized without building is refreshed.
    // Building with a stopped routine means the row was cut off midway and falls through to a
    // rebuild, as does a first showing.
    if (initialized && building && buildRoutine.IsRunning()) {
        // Still making its cards.
    } else if (initialized && !building) {
        UpdateAvatarData();
    } else {
        // First shown, or hidden before its cards were all made (hiding stops the building): built anew.
        subCatName = "Costume";
        auto& catalogue = CatalogueSync::Instance();
        const JsonValue* entry = nullptr;
        if (view == AvatarViewType::AvatarViewWardrobe) {
            catName = "Wardrobe";
            entry = catalogue.GetWardrobeData("Wardrobe", "Costume");
        } else {
            catName = "Store";
            entry = catalogue.GetStoreData("Store", "Costume");
        }
        // The row works on its own copy, so later catalogue changes reach it only through a
        // rebuild. A missing entry leaves an empty value, which yields no cards.
        costumeShopData = entry ? *entry : JsonValue();
        OnItemDataReceived();
        initialized = true;
    }
    // The row starts at its first card.
    if (auto rect = container ? container->GetComponent<RectTransform>() : Ref<RectTransform>())
        rect->anchoredPosition = {0, rect->anchoredPosition.y};
}

void CustomizableAvatarView::OnItemDataReceived() {
    // The old routine has to be stopped before a new one starts, or both would add cards to the
    // same list.
    CleanAllAvatars();
    buildRoutine = StartRoutine(CreateAvatarSkinsOpitmized());
}

void CustomizableAvatarView::CleanAllAvatars() {
    // Stopping comes first so that no card is added while the list is torn down. The flag is
    // lowered by hand because a stopped routine does not reach its own last line.
    buildRoutine.Stop();
    building = false;
    for (const auto& card : costumeCharacterList)
        if (card) DestroyImmediate(card->ObjectRef());
    costumeCharacterList.clear();
}

bool CustomizableAvatarView::IsItemPurachsed(const std::string& itemName) const {
    const JsonValue* list = costumeShopData.IsObject() ? costumeShopData.Find("purchaseData") : nullptr;
    if (!list || !list->IsArray()) return false;
    for (const auto& bought : list->Items())
        if (bought.IsString() && bought.AsString() == itemName) return true;
    // The local record is asked as well, for a purchase the row's copied list does not hold.
    return Data::LocalDataManager::Instance().IsBought(itemName);
}

Routine CustomizableAvatarView::CreateAvatarSkinsOpitmized() {
    building = true;
    bool store = _view == AvatarViewType::AvatarViewStore;
    // Read once, so the filter judges all offers against the same moment although the cards take
    // many frames to make.
    DateTime now = PrimaryLayoutView::Now();
    // Sorting orders count up from 2 for the cards that are set up: 2, 3, 4. A skipped set uses up
    // no number.
    int order = 2;
    for (const auto& item : PrimaryLayoutView::CostumeOrder(Items(costumeShopData, "responseData"))) {
        std::string name = Text(item, "name");
        // The store offers a set only while its offer runs, at a price, and until it is bought.
        if (store && (IsItemPurachsed(name) || PrimaryLayoutView::RemainingTime(item, now) <= 0 ||
                      !(item.IsObject() && item.Find("economy"))))
            continue;
        auto object = avatarTemplate && container ? Instantiate(avatarTemplate, container) : Ref<Object>();
        if (!object) continue;
        object->SetName(name);
        object->transform().localScale = {1, 1, 1};
        object->SetActive(true);
        auto card = object->GetComponent<AvatarSkin_UI>();
        // Listed before its setup, so CleanAllAvatars also finds and destroys a card that is only
        // half made.
        if (card) costumeCharacterList.push_back(card);
        co_await WaitEndOfFrame();
        if (!card) continue;
        co_await SetUpCard(card, item, order++);
        co_await WaitEndOfFrame();
    }
    // The empty-row text appears only after all sets were considered and none gave a card.
    if (costumeCharacterList.empty() && primaryLayoutView) {
        if (store)
            primaryLayoutView->SetNoCostumeText();
        else
            primaryLayoutView->SetNoOwnedCostumeText();
    }
    // Lowered last: Init takes this as the sign that the row is complete and may be refreshed.
    building = false;
}

// Any rarity other than the two named ones, an empty one included, is shown as Regular. The digits
// in the sprite names are not the reward card's rarity numbers: there 1 is Regular, here
// costume_rarity1_qel belongs to Exclusive.
void CustomizableAvatarView::SetRarityValue(const std::string& rarityData, const Ref<AvatarSkin_UI>& card,
                                            const std::string& name) {
    if (!card) return;
    if (rarityData == "Exclusive") {
        eRarity = "Exclusive";
        card->ApplyExclusive(name, "costume_rarity1_qel");
    } else if (rarityData == "Special") {
        eRarity = "Special";
        card->ApplySpecial(name, "costume_rarity3_qel");
    } else {
        eRarity = "Regular";
        card->ApplyNormal(name, "costume_rarity2_qel");
    }
}

// The parameters are taken by value because the routine outlives its first wait; references could
// point to a card handle or item that no longer exists by then.
Routine CustomizableAvatarView::SetUpCard(Ref<AvatarSkin_UI> card, JsonValue item, int order) {
    bool store = _view == AvatarViewType::AvatarViewStore;
    std::string name = Text(item, "name");
    std::string version = Text(item, "assestBundleUrl").empty() ? "v1" : Text(item, "assestBundleUrl");
    std::string key = Text(item, "localisationKey");
    Ref<PrimaryLayoutView> screen = primaryLayoutView;
    // The store's clock follows the first set on offer.
    if (store && screen && screen->remaingTimeText && screen->remaingTimeText->GetText().empty())
        screen->StartOfferTimer(PrimaryLayoutView::RemainingTime(item, PrimaryLayoutView::Now()));
    card->responseData = item;
    Ref<CustomSkinApplier> applier = card->csView;
    // Must be filled before the applier's build below, which takes the set's name and version from
    // it. The values are positional: name, version, text key, rarity.
    if (applier) applier->responseData = {name, version, key, Text(item, "rarityType")};
    SetRarityValue(Text(item, "rarityType"), card, key);
    if (applier) {
        applier->avatarSkinUI = card->ObjectRef();
        applier->isWardrobeCard = !store;
    }
    card->itemId = Text(item, "_id");
    card->itemName = name;
    card->assetBundleUrl = version;
    card->viewType = _view;
    card->primaryLayoutView = screen;
    Show(card->loader, true);
    Show(card->smallAvatar, false);
    // The loader covers the card until this wait ends. A failed load ends it too, so the card's
    // remaining setup runs either way.
    if (applier) co_await applier->ApplyDataSkeletonAnimationSkinData(false, order, true);
    // The row may have been cleared during the wait, so the card is tested again before use.
    if (!card) co_return;
    Show(card->loader, false);
    Show(card->BuyLoading, false);
    Show(card->smallAvatar, true);
    card->IsNewItem(PrimaryLayoutView::IsNewItem(catName, subCatName, name));
    if (!store) {
        Show(card->ButtonApply, true);
        Show(card->ButtonBuy, false);
        Show(card->timerObj, false);
    } else {
        Show(card->ButtonApply, false);
        Show(card->ButtonBuy, false);
        // Asked again although the row's filter already did, since the set may have been bought
        // while its avatar was loading.
        if (IsItemPurachsed(name)) {
            card->isPurchased = true;
        } else {
            Show(card->ButtonBuy, true);
            const JsonValue* economy = item.IsObject() ? item.Find("economy") : nullptr;
            if (economy) {
                AvatarSkin_UI::Economy price;
                price.currencyType = Text(*economy, "currencyType");
                const JsonValue* amount = economy->IsObject() ? economy->Find("currencyAmount") : nullptr;
                price.currencyAmount = amount && amount->IsNumber() ? static_cast<int>(amount->AsInt()) : 0;
                card->economy = price;
                bool gems = price.currencyType == "GEM";
                // Both spellings of the note currency are accepted. "GEM" with 50 shows icon_gem
                // and "50"; "BANK_NOTE" with 50 shows icon_note and "50".
                bool notes = price.currencyType == "BANK NOTE" || price.currencyType == "BANK_NOTE";
                // Another currency leaves the price as the template shows it.
                if (gems || notes) {
                    if (card->priceIcon) card->priceIcon->SetSprite(gems ? "icon_gem" : "icon_note");
                    if (card->priceAmount) card->priceAmount->SetText(std::to_string(price.currencyAmount));
                }
            }
        }
    }
    UpdateAvatarColorsOnInit(card);
    card->CheckForEnablingGreenTickIconOnStart();
    // The card's taps: the card tries the set on, its buttons buy it or put it on.
    if (auto button = card->GetComponent<Button>())
        button->onClick.Add(*card, [applier] {
            // The handlers hold their own copies of the handles, as taps come after this routine's
            // locals are gone. They are added once per card here; the refresh in UpdateAvatarData
            // adds none, so a tap acts once.
            if (applier) applier->CALL_TryThisSkin();
        });
    if (auto buy = card->ButtonBuy ? card->ButtonBuy->GetComponent<Button>() : Ref<Button>())
        buy->onClick.Add(*card, [card] {
            if (card) card->OnBuy();
        });
    if (auto apply = card->ButtonApply ? card->ButtonApply->GetComponent<Button>() : Ref<Button>())
        apply->onClick.Add(*card, [applier, screen] {
            if (!applier) return;
            applier->CALL_ApplyThisSkin();
            if (screen) screen->RebuildCurrentTab();
        });
}

void CustomizableAvatarView::UpdateAvatarData() {
    // An empty row leaves before touching the face flags, so the change remains for a row that has
    // cards.
    if (costumeCharacterList.empty()) return;
    auto& catalogue = CatalogueSync::Instance();
    bool faceChanged = catalogue.isFaceDataChanged || facePending;
    bool store = _view == AvatarViewType::AvatarViewStore;
    for (const auto& card : costumeCharacterList) {
        if (!card) continue;
        if (store && IsItemPurachsed(card->itemName)) {
            // A set bought since the build is hidden, not destroyed, and its card stays in the
            // list.
            Show(card->ObjectRef(), false);
            continue;
        }
        UpdateAvatarColorsOnInit(card);
        card->CheckForEnablingGreenTickIconOnStart();
        // Sending the face items again is kept for a real face change; colours and ticks are
        // refreshed on each showing.
        if (faceChanged && card->csView) card->csView->ThumbCostumeFaceDataUpdate(true, nullptr);
    }
    // The other row has not shown the new face yet: it keeps the change for its own next showing.
    if (catalogue.isFaceDataChanged && primaryLayoutView)
        for (const auto& row :
             {primaryLayoutView->customizableAvatarView, primaryLayoutView->customizableAvatarView_Wardrobe})
            if (row && row.TryGet() != this) row->facePending = true;
    // Cleared only after the other row got its mark. If the store row is shown first after a
    // change, the wardrobe row later finds this flag false but its own facePending true, and still
    // updates its faces.
    catalogue.isFaceDataChanged = false;
    facePending = false;
}

void CustomizableAvatarView::UpdateAvatarColorsOnInit(const Ref<AvatarSkin_UI>& card) {
    if (card && card->csView) card->csView->ApplyColorsBasedOnEnum();
}

void CustomizableAvatarView::UpdateSelectedGreenBG(const std::string& selectedItem) {
    if (costumeCharacterList.empty()) return;
    // All marks are cleared before one is set, so a name without a card leaves the row unmarked.
    for (const auto& card : costumeCharacterList)
        if (card) Show(card->selectedGreenMark, false);
    for (const auto& card : costumeCharacterList)
        if (card && card->itemName == selectedItem) {
            Show(card->selectedGreenMark, true);
            // Stops at the first match, so at most one card carries the mark.
            break;
        }
}

} // namespace Customization::View::Layout
