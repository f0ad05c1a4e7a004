/*
 * Loads and shows the picture of one grid tile. Init copies the cell's item, then ApplyIconImages
 * stores the worn head, the skin colour and the layer settings and starts the LoadItemView
 * routine, which reads them over several frames. The routine takes one of three paths: a
 * background's picture, a single picture, or a stack of layers, with the worn head and hat parts
 * added for hair. Tints go on after ApplyIconImages, because it resets the layers to white and its
 * stored settings decide which layers a colour reaches.
 */
#include "game/avatar/screens/ItemInfo_View.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/avatar/CustomizationConstants.h"
#include "game/core/foundation/logging/QelDebug.h"

REGISTER(Customization::View::CataLog::CustomizableItemPlacementUI)
REGISTER(Customization::View::CataLog::ItemInfo_View)

namespace Customization::View::CataLog {

namespace {

void LogLoadError(const std::string& text) {
    QelDebug::LogError("Customization - " + text);
}

Color Opaque(Color c) {
    c.a = 1;
    return c;
}

} // namespace

// The swap is its own inverse (0 gives 1, 1 gives 0, 2 stays 2), so the same function turns a
// layer into its file number when loading and a file number back into its layer when tinting.
int ItemInfo_View::LayerFile(const std::string& category, const std::string& subCategory, int layer) {
    if (category == "Face" && subCategory == "Hair style" && (layer == 0 || layer == 1)) return 1 - layer;
    return layer;
}

// With version "v1", "a/v1/hair_02" becomes "a/v1/mlthumbs/hair_02", or "a/v1/mlthumbs/hair" when
// cut. A path without the version folder gets no insertion, and one without an underscore stays
// whole.
std::string ItemInfo_View::LayeredBase(const std::string& baseImage, const std::string& version, bool cutAtUnderscore) {
    std::string path = baseImage;
    std::string folder = "/" + version + "/";
    if (auto at = path.find(folder); at != std::string::npos) path.replace(at, folder.size(), folder + "mlthumbs/");
    if (cutAtUnderscore) path = path.substr(0, path.find('_'));
    return path;
}

void ItemInfo_View::OnEnable() {
    if (loadingImage) loadingImage->SetActive(true);
}

void ItemInfo_View::OnDisable() {
    // A tile taken back ends its load and forgets its picture.
    loading.Stop();
    if (headGearBack) headGearBack->ObjectRef()->SetActive(false);
    if (headGearFront) headGearFront->ObjectRef()->SetActive(false);
    DeActivateIcon();
}

void ItemInfo_View::Init(const CustomizableItemPlacementUI& cell, const std::string& category,
                         const std::string& subCategory) {
    itemName = cell.itemName;
    isEmptyItem = cell.isEmptyItem;
    subCategoryEnum = cell.subCategoryEnum;
    assetbundlePath = cell.assetbundlePath;
    categoryName = category;
    subCategoryName = subCategory;
    avatarName.clear();
    // Clears the previous item's layers before the empty item's picture goes up; the other way
    // round would hide it again.
    DeActivateIcon();
    // The empty item shows the "none" picture alone.
    if (isEmptyItem && !icons.empty()) ShowIcon(icons[0], AssetBundleDataHandler::Instance().noneSprite());
}

// The disc's own active flag is the loading state, so this turns false as soon as the first layer
// shows, even if later layers are still to come. A tile without a disc counts as loading.
bool ItemInfo_View::IsLoading() const {
    return !loadingImage || loadingImage->ActiveSelf();
}

bool ItemInfo_View::IconShown(int index) const {
    return index >= 0 && index < static_cast<int>(icons.size()) && icons[index] && icons[index]->ObjectRef() &&
           icons[index]->ObjectRef()->ActiveSelf();
}

void ItemInfo_View::DeActivateIcon() {
    for (const auto& icon : icons) {
        if (!icon) continue;
        // White is the neutral tint: without the reset, the next picture on this layer would
        // appear in the last item's colour.
        icon->color = Color::White();
        icon->ObjectRef()->SetActive(false);
    }
    for (const auto& hat : {headGearBack, headGearFront})
        if (hat) {
            hat->color = Color::White();
            hat->ObjectRef()->SetActive(false);
        }
    if (loadingImage) loadingImage->SetActive(true);
}

void ItemInfo_View::ShowIcon(const Ref<Image>& image, const std::string& sprite) {
    // An empty sprite name means there is no picture to show: the layer and the disc stay as they
    // were.
    if (!image || sprite.empty()) return;
    image->SetSprite(sprite);
    image->ObjectRef()->SetActive(true);
    if (loadingImage) loadingImage->SetActive(false);
}

void ItemInfo_View::ApplyIconImages(std::optional<AvatarItem> headAvatarItem, bool isCurrentSkinColorFound,
                                    Color currentAppliedSkinColor, const MLIconLayerInfo* info,
                                    const std::string& isAvatarBg,
                                    std::function<void(ItemInfo_View&)> OnLoadItemComplete) {
    DeActivateIcon();
    headAvatarItemForThumbnail = std::move(headAvatarItem);
    isCurrentSkinColorFoundLocal = isCurrentSkinColorFound;
    currentAppliedSkinColorLocal = currentAppliedSkinColor;
    // Keeps a copy instead of the caller's pointer, because the routine and later tint calls read
    // it after this call has returned.
    infoLocal = info ? std::optional<MLIconLayerInfo>(*info) : std::nullopt;
    // Ends the earlier load first, so that two routines cannot take turns writing to the same
    // layers.
    loading.Stop();
    loading = StartRoutine(LoadItemView(isAvatarBg, std::move(OnLoadItemComplete)));
}

// Both parameters are taken by value because the routine outlives the call that started it. The
// callback does not promise a picture: it also runs when the item has no data or no sprite. A
// missing layer or head ends the routine without it.
Routine ItemInfo_View::LoadItemView(std::string isAvatarBg, std::function<void(ItemInfo_View&)> done) {
    auto& handler = AssetBundleDataHandler::Instance();
    auto finish = [this, &done] {
        if (done) done(*this);
    };
    if (!isAvatarBg.empty()) {
        avatarName = AssetBundleDataHandler::GetAvatarBackgroundOfItem(itemName, isAvatarBg);
        co_await WaitFrame();
        if (!icons.empty()) ShowIcon(icons[0], handler.LoadSprite(avatarName));
        finish();
        co_return;
    }
    std::string version = assetbundlePath.empty() ? "v1" : assetbundlePath;
    auto data = handler.LoadImageData(
        AssetBundleDataHandler::LoadImageDatasFromAssetBundlePath(subCategoryEnum, itemName, version));
    // Waits like this one spread the loading over frames; OnDisable or a new load can stop the
    // routine there.
    co_await WaitFrame();
    if (!data) {
        finish();
        co_return;
    }
    auto details = data->GetCustomisationImageDetails(version, handler.attachmentData());
    std::string base = details.empty() ? std::string() : details.front().imageName;
    if (!infoLocal) {
        // One picture: the item's drawn thumbnail, or its first picture where it has none.
        std::string sprite = handler.LoadSprite(AssetBundleDataHandler::GetImageThumbnailWithNewPath(base));
        if (sprite.empty()) sprite = handler.LoadSprite(base);
        for (const auto& detail : details) {
            if (!sprite.empty()) break;
            sprite = handler.LoadSprite(detail.imageName);
        }
        if (!icons.empty()) ShowIcon(icons[0], sprite);
        finish();
        co_return;
    }
    DeActivateIcon();
    std::string layered = LayeredBase(base, version, true);
    // For a face's hair style, layer 0 takes file 1 and layer 1 takes file 0, while the sprite
    // still goes to icons[i]. Layers beyond the icon list are loaded but not shown.
    for (int i = 0; i < infoLocal->numLayers; ++i) {
        std::string path = AssetBundleDataHandler::GetImageThumbnailMLPath(
            std::to_string(LayerFile(categoryName, subCategoryName, i)), layered);
        std::string sprite = handler.LoadSprite(path);
        co_await WaitFrame();
        if (sprite.empty()) {
            LogLoadError("thumbnail failed to load -> " + path);
            co_return;
        }
        if (i < static_cast<int>(icons.size())) ShowIcon(icons[i], sprite);
    }
    if (subCategoryName == "Hair style" && headAvatarItemForThumbnail) {
        const AvatarItem& head = *headAvatarItemForThumbnail;
        std::string headVersion = head.assetBundleVersion.empty() ? "v1" : head.assetBundleVersion;
        auto headData = handler.LoadImageData(AssetBundleDataHandler::LoadImageDatasFromAssetBundlePath(
            head.subCategoryEnum, head.appliedCostumeName, headVersion));
        co_await WaitFrame();
        if (!headData) {
            LogLoadError("Download data");
            co_return;
        }
        auto headDetails = headData->GetCustomisationImageDetails(headVersion, handler.attachmentData());
        std::string headBase = headDetails.empty() ? std::string() : headDetails.front().imageName;
        std::string path =
            AssetBundleDataHandler::GetImageThumbnailMLPath("1", LayeredBase(headBase, headVersion, false));
        std::string sprite = handler.LoadSprite(path);
        co_await WaitFrame();
        if (sprite.empty()) {
            LogLoadError("thumbnail failed to load -> " + path);
            co_return;
        }
        if (icons.size() > 2) ShowIcon(icons[2], sprite);
        Color skin = isCurrentSkinColorFoundLocal ? Opaque(currentAppliedSkinColorLocal)
                                                  : Color::FromHex(CustomizationConstants::DefaultSkinColor);
        TintHead(skin);
        auto slotImage = [&details](const std::string& slot) {
            for (const auto& detail : details)
                if (detail.slot == slot) return detail.imageName;
            return std::string();
        };
        // The front part decides: without a "Hat_01" picture the back part is not looked at. A hat
        // sprite that fails is logged and skipped, and the load still reports its end.
        if (std::string front = slotImage("Hat_01"); !front.empty()) {
            for (auto [hat, image] : {std::pair{headGearFront, front}, std::pair{headGearBack, slotImage("Hat_02")}}) {
                if (image.empty()) continue;
                std::string hatSprite = handler.LoadSprite(image);
                co_await WaitFrame();
                if (hatSprite.empty()) {
                    LogLoadError("thumbnail failed to load -> " + image);
                    continue;
                }
                if (hat) {
                    hat->SetSprite(hatSprite);
                    hat->ObjectRef()->SetActive(true);
                }
            }
        }
    }
    finish();
}

// A single picture is tinted whole. In a layered one up to three layers take the colour, and a
// negative number marks an unused place.
void ItemInfo_View::ApplySubCatColorToThumbnail(Color color) {
    if (!infoLocal) {
        if (!icons.empty() && icons[0]) icons[0]->color = color;
        return;
    }
    for (int layer : {infoLocal->colorLayer, infoLocal->colorLayer1, infoLocal->colorLayer2})
        if (layer >= 0) UpdateColorInThumbnail(layer, color);
}

void ItemInfo_View::ApplySkinColorToThumbnail(Color skin) {
    // Stored before the check below, so that a load still running tints the head with the new
    // colour.
    isCurrentSkinColorFoundLocal = true;
    currentAppliedSkinColorLocal = skin;
    // Only a hair style's picture draws the worn head beneath it.
    if (subCategoryName != "Hair style" || !headAvatarItemForThumbnail) return;
    TintHead(Opaque(skin));
}

void ItemInfo_View::TintHead(Color skin) {
    // The head's two layers beneath a hair style's picture.
    for (int i : {1, 2})
        if (i < static_cast<int>(icons.size()) && icons[i]) icons[i]->color = skin;
}

// iconID counts files, not places in the list: for a face's hair style, 0 tints icons[1], where
// file 0 is drawn. The range is checked after the swap, and a number outside the list is ignored.
void ItemInfo_View::UpdateColorInThumbnail(int iconID, Color colorToApply) {
    int index = LayerFile(categoryName, subCategoryName, iconID);
    if (index >= 0 && index < static_cast<int>(icons.size()) && icons[index]) icons[index]->color = colorToApply;
}

} // namespace Customization::View::CataLog
