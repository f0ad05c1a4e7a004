#pragma once
#include "base/Lifetime.h"

#include <functional>

namespace UI {

/// What a buying screen does when the player lacks the price of something: too few gems opens the gem store
/// popup (the no-internet popup offline); too few coins, or bank notes, opens the conversion popup for exactly the
/// missing amount beside the price's gems. Once the popup has converted, it closes and `complete` runs, so that
/// the screen buys again and pays the price itself. Closing the popup runs nothing. Every callback ends with
/// `owner`.
class CurrencyShortfall {
public:
    struct Price {
        int coins = 0;
        int gems = 0;
        int bankNotes = 0;
    };

    /// Offers what the price lacks against the current balances; false when nothing is short.
    static bool Offer(const Lifetime& owner, Price price, std::function<void()> complete);
    /// Opens the gem store popup; `onClosed` runs when the player leaves it or a purchase has been collected.
    static void OfferGems(const Lifetime& owner, std::function<void()> onClosed = nullptr);
    /// Opens the conversion popup for `missing` coins (bank notes unless `coins`), `gemCost` gems paid beside.
    static void OfferConversion(const Lifetime& owner, int missing, int gemCost, bool coins,
                                std::function<void()> complete);
};

} // namespace UI
