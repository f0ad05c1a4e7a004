#include "game/upgrades/screen/UpgradeButton.h"

#include "game/ui/framework/screenflow/VxScreenFlow.h"

REGISTER(UpgradeButton)

void UpgradeButton::OpenUpgradeScreen() {
    auto flow = UI::VxScreenFlow::_sMyscreenFlow.TryGet();
    if (!flow || flow->isSwitchPending()) return;
    flow->SwitchToScreen(flow->upgradeScreen);
}
