/*
 * Turns the image configuration of an item into concrete picture paths paired with avatar slots,
 * and its restrictions into catalogue names. GetImagePathSyntax builds a pattern with the version
 * filled in; GetCustomisationImageDetails then fills in the image index and the slot number. The
 * patterns come from CustomizationConstants and the slots from the AttachmentData passed in, so
 * nothing is kept between calls.
 */
#include "game/avatar/CustomisationImagesData.h"

namespace Customization {
namespace {
// The search resumes behind the inserted text, so a replacement that contains the pattern cannot
// loop. `what` must not be empty, because an empty pattern matches at every position.
void ReplaceAll(std::string& text, std::string_view what, std::string_view with) {
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}
} // namespace

std::string CustomisationImagesDataScriptableObject::GetImagePathSyntax(const std::string& assetBundleVersion,
                                                                        PC_SubCategoryEnum subCategory) {
    namespace C = CustomizationConstants;
    std::string path = C::imagePathSyntax(subCategory) + C::imagePathSuffix(subCategory);
    // Only the background pattern goes without the character base folder. Top at "v1" gives
    // "playercustomization/character/wardrobe/top/v1/{v}_{x}.png", while the background gives
    // "common/v1/other/".
    if (subCategory != PC_SubCategoryEnum::BackgroundColor) path = C::AssetBundleSpriteBasePath + path;
    ReplaceAll(path, "{assetbundle}", assetBundleVersion);
    return path;
}

std::vector<CustomisationImageDetails>
CustomisationImagesDataScriptableObject::GetCustomisationImageDetails(const std::string& assetBundleVersion,
                                                                      const AttachmentData& slots) const {
    std::vector<CustomisationImageDetails> details;
    for (const auto& config : imageDetailsList) {
        std::string path = GetImagePathSyntax(assetBundleVersion, config.subCategoryEnumValue);
        if (config.subCategoryEnumValue == PC_SubCategoryEnum::BackgroundColor) {
            details.push_back({path, "", PC_SubCategoryEnum::CostumeSets});
            continue;
        }
        const auto& slotList = slots.GetSlots(AttachmentData::TypeOfSubCategory(config.subCategoryEnumValue));
        // A sub-category without a file pattern, such as CostumeSets, has no picture of its own
        // and adds no entry.
        if (CustomizationConstants::imagePathSuffix(config.subCategoryEnumValue).empty()) continue;
        ReplaceAll(path, "{v}", config.imageIndex);
        // Slot numbers in file names start at 1 while the list starts at 0. Index "7" with two
        // slots gives names ending in "7_1.png" and "7_2.png"; a pattern without "{x}" repeats the
        // same name for both slots.
        for (std::size_t x = 1; x <= slotList.size(); ++x) {
            std::string name = path;
            ReplaceAll(name, "{x}", std::to_string(x));
            details.push_back({name, slotList[x - 1], config.subCategoryEnumValue});
        }
    }
    return details;
}

// No value means the list was empty. A list holding only BackgroundColor gives an empty vector
// instead, so callers must tell the two results apart.
std::optional<std::vector<std::string>> CustomisationImagesDataScriptableObject::GetRestrictionsData() const {
    if (restrictionsList.empty()) return std::nullopt;
    std::vector<std::string> names;
    for (auto value : restrictionsList)
        if (value != PC_SubCategoryEnum::BackgroundColor)
            names.push_back(CustomizationConstants::CategoryNamesBasedOnSubCategoryType(value));
    return names;
}

} // namespace Customization
