/*
 * Adds fame to the economy and lists it as an increase; a batch's first gain caches the old fame
 * before AddFame can change it.
 */
#include "game/upgrades/fame/FameGains.h"

#include "game/core/persistence/DataProvider.h"
#include "game/core/persistence/EconomyHandler.h"

namespace UI {

void FameGains::Add(int fame) {
    if (fame <= 0) return;
    auto& facade = *DataProvider::instance;
    if (!pending) {
        facade.CacheFameData();
        facade.increaseFameToValue = {};
        pending = true;
    }
    facade.economy->AddFame(fame, true);
    facade.increaseFameToValue.Add(fame);
}

void FameGains::MarkShown() {
    pending = false;
}

} // namespace UI
