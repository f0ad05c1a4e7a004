#pragma once
#include "base/Containers.h"
#include "base/Json.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Object.h"
#include "engine/ui/RectTransform.h"
#include "game/avatar/AssetBundleDataHandler.h"
#include "game/avatar/AvatarItem.h"

#include <functional>
#include <optional>
#include <string>

class Image;

namespace Customization::Controller {
struct CatalogItemPool;
}

namespace Customization::View::CataLog {

/// One cell of the customization grid: the item it lists, and while it lies inside the visible band the tile lent
/// to it. A cell without a tile is an empty place in the grid's layout.
class CustomizableItemPlacementUI : public Component {
public:
    Ref<RectTransform> rectTransform;
    /// Inside the visible band and served (with a tile when the pool had one).
    bool inited = false;
    Controller::CatalogItemPool* cip = nullptr;
    std::string _id, assetbundlePath, avatarName;
    std::optional<bool> wearing;
    bool isEmptyItem = false, isNewItem = false;
    std::string itemName;
    /// The price, when the item has one.
    JsonValue economy;
    std::string rarityType;
    PC_SubCategoryEnum subCategoryEnum = PC_SubCategoryEnum::Top;
    /// The catalogue record of the item.
    JsonValue item;

    AUTHORED(CustomizableItemPlacementUI, rectTransform)
};

/// The picture of a grid tile: one image, or the layers of a sub-category that the layered-thumbnail settings
/// list, hair drawn over the worn head with its hat parts in front and behind. A loading disc stands in until the
/// picture is shown; a tile that never gets its picture keeps the disc.
class ItemInfo_View : public Component {
public:
    /// The layers, drawn in list order; a single picture uses the first.
    List<Ref<Image>> icons;
    Ref<Image> headGearBack, headGearFront;
    Ref<Object> loadingImage;

    std::string itemName, categoryName, subCategoryName, assetbundlePath, avatarName;
    PC_SubCategoryEnum subCategoryEnum = PC_SubCategoryEnum::Top;
    bool isEmptyItem = false;
    std::optional<AvatarItem> headAvatarItemForThumbnail;
    bool isCurrentSkinColorFoundLocal = false;
    Color currentAppliedSkinColorLocal = Color::White();
    std::optional<MLIconLayerInfo> infoLocal;

    /// Takes the cell's item and its tab's names; hides the picture until a load shows it.
    void Init(const CustomizableItemPlacementUI& cell, const std::string& category, const std::string& subCategory);
    /// Starts loading the picture (a load still running ends). `isAvatarBg` is the version folder of a background's
    /// picture, empty for every other item; `OnLoadItemComplete` hears the tile when the load ends normally.
    void ApplyIconImages(std::optional<AvatarItem> headAvatarItem, bool isCurrentSkinColorFound,
                         Color currentAppliedSkinColor, const MLIconLayerInfo* info, const std::string& isAvatarBg,
                         std::function<void(ItemInfo_View&)> OnLoadItemComplete);
    /// Hides every layer, shows the loading disc and takes the tints off.
    void DeActivateIcon();
    /// Pictures are shared by the atlas: nothing to give back.
    void ReleaseTexture() {}
    /// Tints the layers that take the sub-category's colour.
    void ApplySubCatColorToThumbnail(Color color);
    /// Tints the worn head drawn beneath a hair style's picture with the skin's colour.
    void ApplySkinColorToThumbnail(Color skin);
    /// Tints one layer; a hair style's first two layers change places, as their pictures do.
    void UpdateColorInThumbnail(int iconID, Color colorToApply);
    bool IsLoading() const;
    /// Whether a picture shows on the layer.
    bool IconShown(int index) const;

    /// The picture files of layer i: the two hair layers of the face's hair styles change places.
    static int LayerFile(const std::string& category, const std::string& subCategory, int layer);
    /// The base of a layered thumbnail's files: "mlthumbs/" after the version folder, cut before the first "_".
    static std::string LayeredBase(const std::string& baseImage, const std::string& version, bool cutAtUnderscore);

    AUTHORED(ItemInfo_View, icons, headGearBack, headGearFront, loadingImage)

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine LoadItemView(std::string isAvatarBg, std::function<void(ItemInfo_View&)> done);
    /// Shows a picture on a layer; the loading disc goes.
    void ShowIcon(const Ref<Image>& image, const std::string& sprite);
    /// Tints the worn head drawn beneath a hair style's picture.
    void TintHead(Color skin);
    bool IsHairStyle() const { return categoryName == "Face" && subCategoryName == "Hair style"; }
    RoutineHandle loading;
};

} // namespace Customization::View::CataLog
