/*
 * Loads a costume set's image data piece by piece, dresses a card's small avatar from it, and
 * carries the set over to the customization screen when the card is tried or applied. The build
 * fills the set's record and a map of piece data; trying and applying read both later, so they
 * work on what the last build managed to load. Both follow one order: the screen returns to the
 * worn look, forbidden sub-categories are reset, then the set's pieces go on. Each reset looks up
 * a neutral item in the catalogue and passes it to the screen and the local records, as a try or
 * as worn.
 */
#include "game/avatar/screens/CustomSkinApplier.h"

#include "engine/animation/skeleton/SkeletonRenderer.h"
#include "game/analytics/AnalyticsMediator.h"
#include "game/avatar/AssetBundleDataHandler.h"
#include "game/avatar/AvatarSkin.h"
#include "game/avatar/BootStrapAvatarSystem.h"
#include "game/avatar/CustomizationSync.h"
#include "game/avatar/LocalDataManager.h"
#include "game/avatar/screens/AvatarSkin_UI.h"
#include "game/avatar/screens/PrimaryLayoutView.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/ui/framework/presentation/audio/AudioController.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

REGISTER(Customization::View::Layout::CustomSkinApplier)

namespace Customization::View::Layout {

namespace {

// Taking each character as unsigned char matters: std::tolower is undefined for negative values,
// which a plain char may hold for bytes above 127.
std::string Lowered(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// A missing key, a value that is not a string and an item that is not an object all read as empty
// text, so callers cannot tell absent from empty.
std::string TextOf(const JsonValue& item, const char* key) {
    const JsonValue* value = item.IsObject() ? item.Find(key) : nullptr;
    return value && value->IsString() ? value->AsString() : std::string();
}

// Only a JSON true counts; the number 1 or the text "true" reads as false.
bool FlagOf(const JsonValue& item, const char* key) {
    const JsonValue* value = item.IsObject() ? item.Find(key) : nullptr;
    return value && value->IsBool() && value->AsBool();
}

/// The layout's first category of that name holds a sub-category of that name.
bool LayoutHolds(const std::string& category, const std::string& sub) {
    const JsonValue& layout = CatalogueSync::Instance().layout;
    const JsonValue* data = layout.IsObject() ? layout.Find("data") : nullptr;
    // The category list is accepted both under a "data" key and at the top level of the layout.
    const JsonValue* list =
        (data ? *data : layout).IsObject() ? (data ? *data : layout).Find("categoryStruct") : nullptr;
    if (!list || !list->IsArray()) return false;
    for (const auto& entry : list->Items()) {
        if (TextOf(entry, "name") != category) continue;
        const JsonValue* subs = entry.Find("subCategories");
        if (subs && subs->IsArray())
            for (const auto& s : subs->Items())
                if (TextOf(s, "name") == sub) return true;
        // The first category with the name decides, even when a later one of the same name holds
        // the sub-category.
        return false;
    }
    return false;
}

// CustomizableAvatarView::SetUpCard falls back to the same "v1"; the two must agree, because the
// version is part of the address that image data is loaded from.
std::string VersionOf(const JsonValue& item) {
    std::string version = TextOf(item, "assestBundleUrl");
    return version.empty() ? "v1" : version;
}

void Click() {
    if (auto* audio = AudioController::instance.TryGet()) audio->PlayClickSound();
}

} // namespace

// The static empty list lets the method return a reference before any data has loaded. Otherwise
// the reference points into dataScriptableObject, so don't hold it across a new build, which
// replaces that record.
const std::vector<CustomisationImageConfiguration>& CustomSkinApplier::Pieces() const {
    static const std::vector<CustomisationImageConfiguration> none;
    return dataScriptableObject ? dataScriptableObject->imageDetailsList : none;
}

const CustomisationImagesDataScriptableObject*
CustomSkinApplier::LoadedDataOf(const CustomisationImageConfiguration& piece) const {
    // The key is rebuilt from the same sub-category, index and version that the build used, then
    // lowered in the same way. Change one side alone, or change responseData's version after the
    // build, and the lookups miss.
    auto found = custImagesDataList.find(Lowered(AssetBundleDataHandler::LoadImageDatasFromAssetBundlePath(
        piece.subCategoryEnumValue, piece.imageIndex, responseData.assestBundleUrl)));
    return found == custImagesDataList.end() ? nullptr : &found->second;
}

Routine CustomSkinApplier::ApplyDataSkeletonAnimationSkinData(bool, int orderInLayer, bool isVisible) {
    // Kept for ThumbCostumeFaceDataUpdate, which repacks the avatar later with the same order and
    // visibility.
    visibility = isVisible;
    orderLayer = orderInLayer;
    loading = false;
    auto& handler = AssetBundleDataHandler::Instance();
    const std::string version = responseData.assestBundleUrl;
    auto set = handler.LoadImageData(AssetBundleDataHandler::LoadImageDatasFromAssetBundlePath(
        PC_SubCategoryEnum::CostumeSets, responseData.name, version));
    co_await WaitFrame();
    if (!set) {
        QelDebug::LogError("Download data failed :" + responseData.name);
        co_return;
    }
    // Stored before the pieces load. If a piece then fails, Pieces() still lists the whole set,
    // while LoadedDataOf returns null for each piece that has no entry in the map.
    dataScriptableObject = *set;
    for (const auto& piece : set->imageDetailsList) {
        std::string address = AssetBundleDataHandler::LoadImageDatasFromAssetBundlePath(piece.subCategoryEnumValue,
                                                                                        piece.imageIndex, version);
        auto data = handler.LoadImageData(address);
        // A piece that does not load leaves the small avatar undressed.
        if (!data) co_return;
        custImagesDataList[Lowered(address)] = *data;
    }
    std::vector<AvatarItem> items;
    for (const auto& piece : set->imageDetailsList) {
        template_.push_back(piece.subCategoryEnumValue);
        items.push_back({piece.subCategoryEnumValue, piece.imageIndex, version});
    }
    // Raised before the avatar is asked to dress, so the callback may lower it at any moment, even
    // during the call. Raised afterwards, it could overwrite the callback's false and the wait at
    // the end would not finish.
    loading = true;
    // Without repack this only appends the player's items behind the set's pieces, so one request
    // below dresses everything. It reads template_ to see whether the set brings hair, so the loop
    // above has to run first.
    ThumbCostumeFaceDataUpdate(false, &items);
    Ref<CustomSkinApplier> self(this);
    if (targetSkelAnim) {
        Ref<AvatarSkin> avatar = targetSkelAnim;
        avatar->ApplySelectedImageOnAvatar(items, false, [self, avatar, orderInLayer, isVisible] {
            if (auto renderer = avatar->GetComponent<SkeletonRenderer>()) renderer->sortingOrder = orderInLayer;
            avatar->RepackSkeletonAnimation(isVisible);
            if (self) self->loading = false;
        });
    } else {
        loading = false;
    }
    // The wait also ends when the applier itself is gone, since the condition is then false.
    co_await WaitWhile([self] { return self && self->loading; });
}

void CustomSkinApplier::ThumbCostumeFaceDataUpdate(bool repack, std::vector<AvatarItem>* avatarItems) {
    std::vector<AvatarItem> own;
    std::vector<AvatarItem>& list = avatarItems ? *avatarItems : own;
    auto applied = Controller::BootStrapAvatarSystem::Instance().GetAppliedCostumeDetails();
    // Adds the first applied item of the sub-category; when the player has none applied, the list
    // stays as it was.
    auto add = [&](PC_SubCategoryEnum sub) {
        for (const auto& item : applied)
            if (item.subCategoryEnum == sub) {
                SkeletonViewUpdate(item, list);
                return;
            }
    };
    // Only hair gives way to the set. A set with a Hairstyle piece keeps its own, one without
    // takes the player's, and nose, eyes, eyebrows and lips come from the player either way.
    if (std::find(template_.begin(), template_.end(), PC_SubCategoryEnum::Hairstyle) == template_.end())
        add(PC_SubCategoryEnum::Hairstyle);
    for (auto sub :
         {PC_SubCategoryEnum::Nose, PC_SubCategoryEnum::Eye, PC_SubCategoryEnum::EyeBrows, PC_SubCategoryEnum::Lips})
        add(sub);
    // During a build the caller dresses the avatar with the extended list, so the work ends here.
    // A refresh passes repack and no list, and then sends just the face items, plus hair if the
    // set has none.
    if (!repack || !targetSkelAnim) return;
    Ref<AvatarSkin> avatar = targetSkelAnim;
    // Order and visibility are copied so that the callback does not reach back into this applier.
    int order = orderLayer;
    bool visible = visibility;
    avatar->ApplySelectedImageOnAvatar(list, false, [avatar, order, visible] {
        if (auto renderer = avatar->GetComponent<SkeletonRenderer>()) renderer->sortingOrder = order;
        avatar->RepackSkeletonAnimation(visible);
    });
}

void CustomSkinApplier::SkeletonViewUpdate(const AvatarItem& item, std::vector<AvatarItem>& avatarItems) const {
    avatarItems.push_back(item);
}

void CustomSkinApplier::ApplyColorsBasedOnEnum() {
    if (targetSkelAnim) targetSkelAnim->RepackSkeletonAnimation(true);
}

// Only the first item is examined: "None" in front counts, the same name further down does not. A
// missing or empty catalogue gives false.
bool CustomSkinApplier::HasFirstEmptyItem(const JsonValue* catalogue) {
    if (!catalogue || !catalogue->IsObject()) return false;
    const JsonValue* items = catalogue->Find("responseData");
    if (!items || !items->IsArray() || items->Items().empty()) return false;
    const JsonValue& first = items->Items().front();
    const JsonValue* name = first.IsObject() ? first.Find("name") : nullptr;
    return name && name->IsString() && Lowered(name->AsString()) == "none";
}

// The callback runs once, before this method returns. OnTryItem and OnApplyClick rely on that, as
// their callbacks capture locals by reference; a deferred call would leave those references
// dangling.
void CustomSkinApplier::GetBannedIdsList(const std::string& itemName, const std::string& assetUrl,
                                         PC_SubCategoryEnum subCategory,
                                         const std::function<void(std::optional<std::vector<std::string>>)>& callback) {
    if (!callback) return;
    // "none" is answered before the load, with an empty list and without asking for image data.
    if (Lowered(itemName) == "none") {
        callback(std::vector<std::string>());
        return;
    }
    auto data = AssetBundleDataHandler::Instance().LoadImageData(
        AssetBundleDataHandler::LoadImageDatasFromAssetBundlePath(subCategory, itemName, assetUrl));
    if (!data) {
        callback(std::vector<std::string>());
        return;
    }
    // Loaded data may pass on an absent list, whereas the two early exits give a present but empty
    // one.
    callback(data->GetRestrictionsData());
}

void CustomSkinApplier::CALL_TryThisSkin() {
    Click();
    auto* screen = PrimaryLayoutView::current;
    if (screen) screen->ShowWornLook();
    auto card = avatarSkinUI ? avatarSkinUI->GetComponent<AvatarSkin_UI>() : Ref<AvatarSkin_UI>();
    if (card)
        AnalyticsMediator::FireCustomisationPreviewEvent(
            card->itemName, card->viewType == AvatarViewType::AvatarViewWardrobe ? "Costume" : "Store", "Costume");
    // The resets come before the set's pieces. In the other order, a neutral item could replace a
    // piece just put on in the same sub-category.
    CheckForRestrictionsAndChangeTryItem(true);
    // Without a screen avatar the pieces are still recorded as tried above, but nothing is dressed
    // and the card's marks stay as they were.
    if (!screen || !screen->avatar) return;
    // The set's pieces go on the screen's avatar without being kept.
    std::vector<AvatarItem> pieces;
    for (const auto& piece : Pieces())
        pieces.push_back({piece.subCategoryEnumValue, piece.imageIndex, responseData.assestBundleUrl});
    screen->avatar->ApplySelectedImageOnAvatar(pieces, false);
    screen->PlayWardrobeAnimation(CustomizationConstants::AnimNameDress);
    if (card) {
        card->UpdateNewItemsCount();
        card->UpdateGreenSelector();
    }
}

void CustomSkinApplier::CALL_ApplyThisSkin() {
    auto* screen = PrimaryLayoutView::current;
    // The card applied before loses its selection mark first; the end of this method stores the
    // new card here for the next change.
    if (screen && screen->avatarSkin_UI) screen->avatarSkin_UI->ShowDeSelection();
    Click();
    if (screen) screen->ShowWornLook();
    auto card = avatarSkinUI ? avatarSkinUI->GetComponent<AvatarSkin_UI>() : Ref<AvatarSkin_UI>();
    if (card)
        AnalyticsMediator::FireCustomisationAppliedEvent(
            card->itemName, card->viewType == AvatarViewType::AvatarViewWardrobe ? "Costume" : "Store", "Costume");
    CheckForRestrictionsAndChangeTryItem(false);
    if (screen) screen->PutOnCostume(responseData.name, responseData.assestBundleUrl);
    // The wear records with restrictions follow PutOnCostume, the same order OnApplyClick keeps
    // for a single item.
    AddRestrictionsOnLocalDataAfterApplyingcostume();
    if (screen) screen->PlayWardrobeAnimation(CustomizationConstants::AnimNameDress);
    if (card) {
        card->UpdateNewItemsCount();
        card->ShowSelection();
        if (screen) screen->avatarSkin_UI = card;
    }
}

// Both trying and applying come through here, and both record the pieces as tried; isPreview only
// chooses whether the resets are tries or are worn.
void CustomSkinApplier::CheckForRestrictionsAndChangeTryItem(bool isPreview) {
    if (!dataScriptableObject) {
        QelDebug::LogError("Costume data missing :" + responseData.name);
        return;
    }
    for (const auto& piece : dataScriptableObject->imageDetailsList) {
        const auto* data = LoadedDataOf(piece);
        // A piece whose data did not load is neither recorded as tried nor allowed to reset
        // anything.
        if (!data) continue;
        auto restrictions = data->GetRestrictionsData();
        Data::LocalDataManager::Instance().AddTryItem(
            piece.imageIndex, CustomizationConstants::CategoryNamesBasedOnSubCategoryType(piece.subCategoryEnumValue),
            restrictions);
        if (restrictions) ResetRestrictedDatas(*restrictions, isPreview);
    }
}

void CustomSkinApplier::AddRestrictionsOnLocalDataAfterApplyingcostume() {
    if (!dataScriptableObject) {
        QelDebug::LogError("Costume data missing :" + responseData.name);
        return;
    }
    // Unlike the try records, a piece without loaded data is still recorded as worn, just with no
    // restrictions.
    for (const auto& piece : dataScriptableObject->imageDetailsList) {
        const auto* data = LoadedDataOf(piece);
        Data::LocalDataManager::Instance().AddWearItem(
            piece.imageIndex, CustomizationConstants::CategoryNamesBasedOnSubCategoryType(piece.subCategoryEnumValue),
            data ? data->GetRestrictionsData() : std::nullopt);
    }
}

std::optional<JsonValue> CustomSkinApplier::ResetItemOf(const JsonValue* catalogue,
                                                        const std::string& subCategoryName) {
    const JsonValue* items = catalogue && catalogue->IsObject() ? catalogue->Find("responseData") : nullptr;
    if (!items || !items->IsArray()) return std::nullopt;
    // Hair is decided by the default hair's name alone: if the catalogue lacks it, there is no
    // neutral item, whatever the flags say.
    if (subCategoryName == "Hair style") {
        for (const auto& item : items->Items())
            if (TextOf(item, "name") == Controller::BootStrapAvatarSystem::DefaultHairName) return item;
        return std::nullopt;
    }
    if (HasFirstEmptyItem(catalogue)) return items->Items().front();
    // List order decides, not the kind of flag. With A unflagged, B free and C default, B is
    // taken.
    for (const auto& item : items->Items())
        if (FlagOf(item, "isDefault") || FlagOf(item, "isFree")) return item;
    return std::nullopt;
}

void CustomSkinApplier::ResetRestrictedDatas(const std::vector<std::string>& restrictedData, bool isPreview) {
    auto& catalogue = CatalogueSync::Instance();
    for (const auto& name : restrictedData) {
        // A name the Wardrobe layout does not hold is looked up under "Face".
        std::string catName = LayoutHolds("Wardrobe", name) ? "Wardrobe" : "Face";
        const JsonValue* entry = catalogue.GetWardrobeData(catName, name);
        if (!entry) {
            std::fprintf(stderr, "DATA NOT PRESENT :CATALOG NULL\n");
            // A restriction without catalogue data or a neutral item is skipped alone; the
            // remaining names are still handled.
            continue;
        }
        auto item = ResetItemOf(entry, name);
        if (!item) {
            std::fprintf(stderr, "DATA NOT PRESENT :RESPONSE NULL\n");
            continue;
        }
        bool isEmptyItem = HasFirstEmptyItem(entry);
        std::string sub = LayoutHolds(catName, name) ? name : std::string();
        if (isPreview)
            OnTryItem(*item, sub, isEmptyItem);
        else
            OnApplyClick(*item, sub, isEmptyItem);
    }
}

void CustomSkinApplier::OnTryItem(const JsonValue& item, const std::string& subCategoryName, bool isEmptyItem) {
    auto* screen = PrimaryLayoutView::current;
    PC_SubCategoryEnum sub{};
    bool known = CustomizationConstants::SubCategoryFromName(subCategoryName, sub);
    std::string name = TextOf(item, "name");
    // The empty item needs no image data, so it is recorded at once with no restrictions; the
    // screen gets an empty name instead of the catalogue's "none".
    if (isEmptyItem) {
        Data::LocalDataManager::Instance().AddTryItem(name, subCategoryName, std::nullopt);
        if (screen && known) screen->TryOn(sub, std::string(), VersionOf(item));
        return;
    }
    // From here on the sub-category is needed to form the image address, so an unknown name ends
    // the try unrecorded.
    if (!known) return;
    GetBannedIdsList(name, VersionOf(item), sub, [&](std::optional<std::vector<std::string>> banned) {
        Data::LocalDataManager::Instance().AddTryItem(name, subCategoryName, banned);
        if (screen) screen->TryOn(sub, name, VersionOf(item));
    });
}

void CustomSkinApplier::OnApplyClick(const JsonValue& item, const std::string& subCategoryName, bool isEmptyItem) {
    auto* screen = PrimaryLayoutView::current;
    PC_SubCategoryEnum sub{};
    // An unknown sub-category stops here, before the screen or the wear record changes.
    if (!CustomizationConstants::SubCategoryFromName(subCategoryName, sub)) return;
    std::string name = TextOf(item, "name");
    GetBannedIdsList(name, VersionOf(item), sub, [&](std::optional<std::vector<std::string>> banned) {
        // The screen records what it puts on without restrictions; the record with them comes after.
        if (screen) screen->PutOn(sub, isEmptyItem ? std::string() : name, VersionOf(item));
        Data::LocalDataManager::Instance().AddWearItem(name, subCategoryName, banned);
    });
}

} // namespace Customization::View::Layout
