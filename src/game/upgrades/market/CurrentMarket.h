#pragma once
#include "base/Handle.h"
#include "game/upgrades/market/UpgradeMarket.h"

namespace UI {

/// The current cuisine's market with the pictures of its icon asset; empty content without the player-state
/// facade.
Shared<UpgradeData> CurrentMarket();

} // namespace UI
