/*
 * Rebuilds the badge trees and then sets up the badge for the current world and cuisine; without a
 * data provider it does neither.
 */
#include "game/upgrades/screen/UpgradeButton.h"

#include "game/core/persistence/DataProvider.h"
#include "game/upgrades/cta/CTAManager.h"
#include "game/upgrades/cta/CTAReference.h"

REGISTER(UpgradeButton)

void UpgradeButton::OnEnable() {
    auto* facade = DataProvider::instance.TryGet();
    if (!facade) return;
    CTA::CTAManager::Instance().CreateTrees();
    if (badge) badge->Init(facade->GetCurrentWorldID(), facade->GetCurrentCuisineID(), "", "");
}
