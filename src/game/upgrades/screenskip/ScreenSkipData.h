#pragma once
#include "base/Containers.h"
#include "base/Reflect.h"

#include <cstdint>
#include <string>

namespace ScreenSkip {

enum class UpgradeTab : std::int32_t { None = 0, Kitchen = 1, Interior = 2, Decor = 3 };
ENUM_NAMES(UpgradeTab, None, Kitchen, Interior, Decor)

/// The level at which an upgrade tab first appears.
struct UpgradeAppearLevel {
    int level = 0;
    UpgradeTab upgradeTab = UpgradeTab::None;

    RECORD(UpgradeAppearLevel, level, upgradeTab)
};

struct UpgradeAppearLevelCollection {
    std::string cuisineID;
    List<UpgradeAppearLevel> upgradeAppearLevels;

    RECORD(UpgradeAppearLevelCollection, cuisineID, upgradeAppearLevels)
};

/// Levels at which the power-up screen is skipped, and where the upgrade tabs appear.
struct ScreenSkipData {
    List<int> powerUpSkipList;
    List<UpgradeAppearLevelCollection> upgradeAppearData;

    RECORD(ScreenSkipData, powerUpSkipList, upgradeAppearData)
};

} // namespace ScreenSkip
