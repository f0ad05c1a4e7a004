/*
 * Takes the current cuisine's market from the player-state facade and writes its pictures into it;
 * without a facade the caller gets a new, empty market instead of null.
 */
#include "game/upgrades/market/CurrentMarket.h"

#include "game/core/persistence/DataProvider.h"
#include "game/kitchen/level/CuisineTables.h"
#include "game/upgrades/market/UpgradeDataIconsHolder.h"

namespace UI {

Shared<UpgradeData> CurrentMarket() {
    auto* facade = DataProvider::instance.TryGet();
    if (!facade) return MakeShared<UpgradeData>();
    auto data = facade->GetUpgradeData();
    UpgradeDataIconsHolder::Read(CuisineTables::ContentFolder(), facade->GetCurrentCuisineID()).ApplyTo(*data);
    return data;
}

} // namespace UI
