#pragma once
#include "base/Reflect.h"
#include "game/avatar/AttachmentData.h"

#include <optional>
#include <string>
#include <vector>

namespace Customization {

struct CustomisationImageConfiguration {
    PC_SubCategoryEnum subCategoryEnumValue = PC_SubCategoryEnum::CostumeSets;
    /// An item's own picture index; for a costume set, the piece's item name.
    std::string imageIndex;
    RECORD(CustomisationImageConfiguration, subCategoryEnumValue, imageIndex)
};

/// One picture of an item and the slot it goes to.
struct CustomisationImageDetails {
    std::string imageName;
    std::string slot;
    PC_SubCategoryEnum subCategoryEnumValue = PC_SubCategoryEnum::CostumeSets;
};

/// The image data of one catalogue item or costume set: its pieces and the sub-categories it forbids.
struct CustomisationImagesDataScriptableObject {
    std::string costumeName;
    std::vector<CustomisationImageConfiguration> imageDetailsList;
    std::vector<PC_SubCategoryEnum> restrictionsList;
    RECORD(CustomisationImagesDataScriptableObject, costumeName, imageDetailsList, restrictionsList)

    const std::string& GetName() const { return costumeName; }
    const std::vector<CustomisationImageConfiguration>& GetCostumeSetsData() const { return imageDetailsList; }
    /// The picture address pattern of a sub-category at a version ("{v}" and "{x}" still to fill).
    static std::string GetImagePathSyntax(const std::string& assetBundleVersion, PC_SubCategoryEnum subCategory);
    /// One entry per slot that the slot file gives each piece's sub-category.
    std::vector<CustomisationImageDetails> GetCustomisationImageDetails(const std::string& assetBundleVersion,
                                                                        const AttachmentData& slots) const;
    /// The catalogue names of the forbidden sub-categories, or none.
    std::optional<std::vector<std::string>> GetRestrictionsData() const;
};

} // namespace Customization
