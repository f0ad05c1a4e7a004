#pragma once
#include "base/Containers.h"
#include "game/core/persistence/records/UiSaveData.h"
#include "game/upgrades/market/UpgradeMarket.h"
#include "game/upgrades/screenskip/ScreenSkipData.h"

#include <string>

namespace ScreenSkip {

/// The remote rules that skip the power-up screen before listed levels and force the upgrade screen after listed
/// levels. Level indexes are 0-based; the lists hold 1-based level numbers.
class ScreenSkipRules {
public:
    /// The list holds the next level's number.
    static bool CanSkipPowerupScreen(const ScreenSkipData& data, int levelIndex);
    /// The tab to force open after the level, or None. The tab follows the recommendation: Interior when the
    /// recommended entry is an interior one, else Kitchen (also once the path is finished). A missing saved
    /// position is added to `positions` and `added` is set, so that the caller saves.
    static UpgradeTab CanForceShowUpgradeScreen(const ScreenSkipData& data, const std::string& cuisineId,
                                                int levelIndex, const UI::UpgradeData& market,
                                                List<SaveSpace::RecommendationData>& positions, bool& added);

    /// The same over the game: only outside live events and in the first cuisine of the first world.
    static bool CanSkipPowerUp();
    /// The same over the game's current cuisine, level and market; saves a position it adds.
    static UpgradeTab CanForceShowUpgradeScreen();
};

} // namespace ScreenSkip
