/*
 * Reads and changes the gem balance through the data provider's economy handler, and leads a
 * player short of gems to a popup. Without a provider or an economy the balance reads 0 and
 * additions are dropped, so HasGems(0) still holds while a cost of 1 fails.
 */
#include "game/kitchen/powerups/PowerupShop.h"

#include "game/analytics/AnalyticsMediator.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/persistence/EconomyHandler.h"
#include "game/online/backend/InternetChecker.h"
#include "game/ui/framework/popups/GlobalPopupController.h"
#include "game/ui/framework/popups/VxPopupFlow.h"

int PowerupShop::Gems() {
    auto provider = DataProvider::instance.TryGet();
    return provider && provider->economy ? provider->economy->GetGems() : 0;
}

void PowerupShop::AddGems(int amount) {
    auto provider = DataProvider::instance.TryGet();
    if (provider && provider->economy) provider->economy->AddGems(amount);
}

void PowerupShop::ShowLowGems(const Lifetime& owner, std::function<void()> onStoreClosed) {
    AnalyticsMediator::Fire_IAP_Shop_NotEnoughGems();
    auto popups = Kelvane::Popup::VxPopupFlow::Instance();
    // On this path and on the offline one onStoreClosed is dropped, so a caller cannot count on it
    // to run.
    if (!popups || !popups->_globalPopups) return;
    if (!com::tarvo::qel::server::core::InternetChecker::IsInternetReachable()) {
        popups->_globalPopups->ShowNoInternetPopup();
        return;
    }
    QelDebug::Log("Not enough gem , show iap pop up");
    popups->_globalPopups->ShowIapPopup(owner, std::move(onStoreClosed));
}
