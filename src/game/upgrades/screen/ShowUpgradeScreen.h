#pragma once
#include "game/upgrades/screenskip/ScreenSkipData.h"

namespace UI {

/// Opens the upgrade screen with the stack screen as its way back. A forced tab (Kitchen, Interior or Decor) is the one
/// it opens on, and the badges are rebuilt first; `moveToRestaurant` moves the camera to the restaurant before
/// the screen comes in. Nothing while a switch is pending or without the screen flow.
void ShowUpgradeScreen(ScreenSkip::UpgradeTab forcedTab = ScreenSkip::UpgradeTab::None, bool moveToRestaurant = false);

/// After a level: opens the upgrade screen when the remote rule forces it at this level; false otherwise.
bool ShowForcedUpgradeScreen(bool moveToRestaurant);

/// The tab a forced opening asked for, taken once by the upgrade screen; None when there is none.
ScreenSkip::UpgradeTab TakeForcedUpgradeTab();

} // namespace UI
