#pragma once
#include "base/Json.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Object.h"
#include "game/avatar/AvatarItem.h"
#include "game/avatar/CustomisationImagesData.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Customization {
class AvatarSkin;
}

namespace Customization::View::Layout {

/// A costume set's catalogue entry as the costume views need it.
struct CustomisationShopResponseData {
    std::string name;
    /// The content version of the set's pictures ("v1").
    std::string assestBundleUrl;
    std::string localisationKey;
    std::string rarityType;
    RECORD(CustomisationShopResponseData, name, assestBundleUrl, localisationKey, rarityType)
};

/// The controller of a costume set's small avatar: it loads the set's image data and its pieces' data, and dresses
/// its own avatar with the pieces plus the player's face (the player's hair too when the set has none).
class CustomSkinApplier : public Component {
public:
    /// The card view that created this applier, when there is one.
    Ref<Object> avatarSkinUI;
    /// Whether the card stands in the wardrobe's row (else the store's): the analytics name it.
    bool isWardrobeCard = false;
    std::vector<int> itemIds;
    Ref<AvatarSkin> targetSkelAnim;
    CustomisationShopResponseData responseData;
    bool isWaitTillDownloadData = false;
    /// The sub-categories of the set's pieces, gathered at each build.
    std::vector<PC_SubCategoryEnum> template_;
    bool visibility = true;
    int orderLayer = 0;
    std::optional<CustomisationImagesDataScriptableObject> dataScriptableObject;
    /// The pieces' image data by lower-case address.
    std::map<std::string, CustomisationImagesDataScriptableObject> custImagesDataList;

    /// Builds the small avatar in the set's pieces; ends when it is dressed or a load failed.
    Routine ApplyDataSkeletonAnimationSkinData(bool isFlip, int orderInLayer, bool isVisible);
    /// Adds the player's face items (and hair, when the set has none) to the list, or to a list of its own when none
    /// is given; with `repack` dresses the small avatar with it.
    void ThumbCostumeFaceDataUpdate(bool repack, std::vector<AvatarItem>* avatarItems);
    void SkeletonViewUpdate(const AvatarItem& item, std::vector<AvatarItem>& avatarItems) const;
    /// The small avatar takes the player's current colours.
    void ApplyColorsBasedOnEnum();
    /// Whether the catalogue entry's first item is the empty one ("none" in any letter case).
    static bool HasFirstEmptyItem(const JsonValue* catalogue);
    /// The names of the sub-categories the item forbids; an empty list for "none" or an item whose data is missing.
    static void GetBannedIdsList(const std::string& itemName, const std::string& assetUrl,
                                 PC_SubCategoryEnum subCategory,
                                 const std::function<void(std::optional<std::vector<std::string>>)>& callback);

    /// Tries the set on the customization screen's avatar: the worn look first, then the set's restrictions
    /// reset as tries, then the set.
    void CALL_TryThisSkin();
    /// Puts the set on the customization screen's avatar and keeps it, resetting what its pieces forbid.
    void CALL_ApplyThisSkin();
    /// Records each piece as tried and resets the sub-categories it forbids (as tries with `isPreview`).
    void CheckForRestrictionsAndChangeTryItem(bool isPreview);
    /// Records each piece as worn with what it forbids.
    void AddRestrictionsOnLocalDataAfterApplyingcostume();
    /// Resets each forbidden sub-category (by catalogue name) to its neutral item: the empty one when the
    /// catalogue starts with "none", else the first default or free item, the default hair for "Hair style".
    void ResetRestrictedDatas(const std::vector<std::string>& restrictedData, bool isPreview);
    /// The neutral item of a catalogue entry as the reset takes it, or none (for checks).
    static std::optional<JsonValue> ResetItemOf(const JsonValue* catalogue, const std::string& subCategoryName);
    void OnTryItem(const JsonValue& item, const std::string& subCategoryName, bool isEmptyItem);
    void OnApplyClick(const JsonValue& item, const std::string& subCategoryName, bool isEmptyItem);

    /// The set's pieces in order, read from its image data (none before the data loaded).
    const std::vector<CustomisationImageConfiguration>& Pieces() const;

    AUTHORED(CustomSkinApplier, avatarSkinUI, targetSkelAnim)

private:
    /// The image data the set's load kept for one of its pieces, or none.
    const CustomisationImagesDataScriptableObject* LoadedDataOf(const CustomisationImageConfiguration& piece) const;

    bool loading = false;
};

} // namespace Customization::View::Layout
