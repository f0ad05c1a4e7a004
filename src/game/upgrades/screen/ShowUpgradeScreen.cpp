/*
 * Opens the upgrade screen and passes a forced tab to it through one file-level variable:
 * ShowUpgradeScreen stores the tab, and TakeForcedUpgradeTab hands it over and clears it.
 */
#include "game/upgrades/screen/ShowUpgradeScreen.h"

#include "game/kitchen/level/GameManager.h"
#include "game/ui/framework/screenflow/ScreenElement.h"
#include "game/ui/framework/screenflow/VxScreenFlow.h"
#include "game/upgrades/cta/CTAManager.h"
#include "game/upgrades/screenskip/ScreenSkipRules.h"

#include <utility>

namespace UI {

namespace {

ScreenSkip::UpgradeTab forceUpgradeAppearTab = ScreenSkip::UpgradeTab::None;

} // namespace

void ShowUpgradeScreen(ScreenSkip::UpgradeTab forcedTab, bool moveToRestaurant) {
    auto flow = VxScreenFlow::_sMyscreenFlow.TryGet();
    // Returns before anything is stored, so a refused opening leaves no forced tab behind for a
    // later one.
    if (!flow || !flow->upgradeScreen || flow->isSwitchPending()) return;
    if (forcedTab == ScreenSkip::UpgradeTab::Kitchen || forcedTab == ScreenSkip::UpgradeTab::Interior) {
        forceUpgradeAppearTab = forcedTab;
        CTA::CTAManager::Instance().CreateTrees();
    }
    // Recorded before the switch starts, so that the way back is already set.
    flow->backScreenElement = flow->stackScreen;
    if (moveToRestaurant)
        flow->upgradeScreen->cameraMotionBeforeScreenIn = [](std::function<void()> continuation) {
            // The continuation must be passed on or run in either case, because it is what lets
            // the opening go on; without a game manager it runs at once.
            if (auto manager = GameManager::instance)
                manager->MoveCameraToResturant(std::move(continuation));
            else if (continuation)
                continuation();
        };
    flow->SwitchToScreen(flow->upgradeScreen);
}

bool ShowForcedUpgradeScreen(bool moveToRestaurant) {
    auto tab = ScreenSkip::ScreenSkipRules::CanForceShowUpgradeScreen();
    if (tab != ScreenSkip::UpgradeTab::Kitchen && tab != ScreenSkip::UpgradeTab::Interior) return false;
    ShowUpgradeScreen(tab, moveToRestaurant);
    return true;
}

ScreenSkip::UpgradeTab TakeForcedUpgradeTab() {
    // Reading also resets the tab to None, so the next ordinary opening is not forced.
    return std::exchange(forceUpgradeAppearTab, ScreenSkip::UpgradeTab::None);
}

} // namespace UI
