#include "game/upgrades/screen/UpgradeButton.h"

#include "game/core/persistence/DataProvider.h"
#include "game/ui/framework/screenflow/VxScreenFlow.h"
#include "game/upgrades/cta/CTAManager.h"
#include "game/upgrades/cta/CTAReference.h"
#include "game/upgrades/screen/ShowUpgradeScreen.h"

REGISTER(UpgradeButton)

void UpgradeButton::OnEnable() {
    auto* facade = DataProvider::instance.TryGet();
    if (!facade) return;
    CTA::CTAManager::Instance().CreateTrees();
    if (badge) badge->Init(facade->GetCurrentWorldID(), facade->GetCurrentCuisineID(), "", "");
}

void UpgradeButton::OpenUpgradeScreen() {
    auto flow = UI::VxScreenFlow::_sMyscreenFlow.TryGet();
    if (!flow || flow->isSwitchPending()) return;
    if (badge) {
        CTA::CTAManager::Instance().Remove(badge->ID());
        badge->Set();
    }
    UI::ShowUpgradeScreen();
}
