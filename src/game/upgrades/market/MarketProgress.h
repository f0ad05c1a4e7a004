#pragma once
#include "base/Handle.h"
#include "game/upgrades/market/UpgradeMarket.h"

namespace UI {

/// How far the player has come through a cuisine's market, for the screens around a level: the power-up screen's
/// upgrade prompt and must-have badge, and the level-start analytics. Read from the save, so the answers hold
/// whether or not the upgrade screen has been opened.
namespace MarketProgress {

/// Fills every kitchen and interior item's level and lock and every decor item's status from the save; true when
/// every kitchen and interior item stands at its last level. Needs the player-state facade.
bool FillUpgradeData(const Shared<UpgradeData>& market);

/// True when every kitchen and interior item stands at its total level and no decor item is still not bought;
/// empty lists count as fully upgraded. Reads the filled levels and statuses.
bool CheckMarketIsFullyUpgraded(const UpgradeData& market);

/// True when every step whose must-have level is above 0 and at most `level` is bought.
bool AreAllMustHaveUpgradesCompleted(const UpgradeData& market, int level);

/// The level start's counts: steps bought (less one per decor group, whose default is owned from the start),
/// steps still to buy, and the bought steps by tab (decor counts the items bought but not in use).
struct Counts {
    int available = 0;
    int completed = 0;
    int kitchen = 0;
    int interior = 0;
    int decor = 0;
};
Counts CalculateUpgradeCountForAnalyticsEvents(const UpgradeData& market);

} // namespace MarketProgress
} // namespace UI
