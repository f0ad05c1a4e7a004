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
    /// The preference key of the community popup's schedule, kept with the other skip rules.
    static constexpr const char* COMMUNITYPOPUPKEY = "COMMUNITY_POPUP_NEXT_APPEAR_INDEX";

    List<int> powerUpSkipList;
    List<UpgradeAppearLevelCollection> upgradeAppearData;

    /// Goes straight to the level goals with no power-up chosen: the goals screen (the event one inside a live
    /// event) comes in after the camera has moved to the kitchen, with nothing to go back to.
    static void SkipPowerupScreen();

    RECORD(ScreenSkipData, powerUpSkipList, upgradeAppearData)
};

} // namespace ScreenSkip
