#include "game/upgrades/screen/UpgradeButton.h"

#include "game/ui/framework/screenflow/VxScreenFlow.h"

REGISTER(UpgradeButton)

void UpgradeButton::OpenUpgradeScreen() {
    auto flow = UI::VxScreenFlow::_sMyscreenFlow.TryGet();
    if (!flow || flow->isSwitchPending()) return;
    // Leaving the upgrade screen goes through the stack screen, where the delivery screen of a purchase waits.
    flow->backScreenElement = flow->stackScreen;
    flow->SwitchToScreen(flow->upgradeScreen);
}
