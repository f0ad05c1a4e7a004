#pragma once
#include "base/Maths.h"
#include "base/Reflect.h"
#include "game/avatar/CustomizationConstants.h"

#include <string>

namespace Customization {

/// One worn item: the sub-category it fills, its catalogue name ("S_T_R_7"; empty or "none" wears nothing) and
/// the content version of its pictures.
struct AvatarItem {
    PC_SubCategoryEnum subCategoryEnum = PC_SubCategoryEnum::CostumeSets;
    std::string appliedCostumeName;
    std::string assetBundleVersion;
    bool operator==(const AvatarItem&) const = default;
    RECORD(AvatarItem, subCategoryEnum, appliedCostumeName, assetBundleVersion)
};

/// The tint of a sub-category's slots.
struct ColorItem {
    PC_SubCategoryEnum subCategoryEnum = PC_SubCategoryEnum::CostumeSets;
    Color slotColor;
};

/// A colour as stored: "RRGGBBAA", upper case, without "#".
struct ColorItemForSaving {
    int subCategoryEnum = 0;
    std::string slotColorInString;
    RECORD(ColorItemForSaving, subCategoryEnum, slotColorInString)

    static ColorItemForSaving From(const ColorItem& item);
};

} // namespace Customization
