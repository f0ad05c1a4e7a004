#include "game/store/conversion/CurrencyShortfall.h"

#include "game/analytics/AnalyticsMediator.h"
#include "game/kitchen/level/GameManager.h"
#include "game/store/common/PlayerReach.h"
#include "game/store/conversion/CoinToGemData.h"
#include "game/ui/framework/popups/GlobalPopupController.h"
#include "game/ui/framework/popups/VxPopupFlow.h"

#include <memory>

namespace UI {

namespace {
void SetConversionCurrency(bool coins) {
    if (auto game = GameManager::instance) game->showGemToCoinPopup = coins;
}
} // namespace

bool CurrencyShortfall::Offer(const Lifetime& owner, Price price, std::function<void()> complete) {
    if (StoreReach::Gems() < price.gems) {
        OfferGems(owner);
        return true;
    }
    if (int missing = price.coins - StoreReach::Coins(); missing > 0) {
        OfferConversion(owner, missing, price.gems, true, std::move(complete));
        return true;
    }
    if (int missing = price.bankNotes - StoreReach::BankNotes(); missing > 0) {
        OfferConversion(owner, missing, price.gems, false, std::move(complete));
        return true;
    }
    return false;
}

void CurrencyShortfall::OfferGems(const Lifetime& owner, std::function<void()> onClosed) {
    AnalyticsMediator::Fire_IAP_Shop_NotEnoughGems();
    auto popups = Kelvane::Popup::VxPopupFlow::Instance();
    if (!popups || !popups->_globalPopups) return;
    if (!StoreReach::InternetAvailable()) {
        popups->_globalPopups->ShowNoInternetPopup();
        return;
    }
    popups->_globalPopups->ShowIapPopup(owner, std::move(onClosed));
}

void CurrencyShortfall::OfferConversion(const Lifetime& owner, int missing, int gemCost, bool coins,
                                        std::function<void()> complete) {
    auto popups = Kelvane::Popup::VxPopupFlow::Instance();
    if (!popups) return;
    SetConversionCurrency(coins);
    CoinToGemData::handOver = MakeShared<CoinToGemData>(missing, gemCost);
    // The listener lives from the opening to the close of this one popup: a later conversion asked for by another
    // screen must not complete this purchase.
    auto listening = std::make_shared<ListenerId>(0);
    auto stop = [listening] {
        if (auto flow = Kelvane::Popup::VxPopupFlow::Instance(); flow && *listening) {
            flow->gemToCoinCallback.Remove(*listening);
            *listening = 0;
        }
        SetConversionCurrency(true);
    };
    *listening = popups->gemToCoinCallback.Add(owner, [stop, complete = std::move(complete)](bool converted) {
        if (!converted) return;
        stop();
        if (auto flow = Kelvane::Popup::VxPopupFlow::Instance()) flow->HidePopup(flow->gemToCoinPopup);
        if (complete) complete();
    });
    popups->ShowPopup(popups->gemToCoinPopup, [stop](int) { stop(); });
}

} // namespace UI
