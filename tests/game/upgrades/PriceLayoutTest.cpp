/*
 * Builds prices from lists of currency entries and checks the layout that PriceLayout::Of derives
 * for the upgrade screen. It covers flags for free, two-currency and bank note prices, as well as
 * the amounts to show.
 */
#include "game/upgrades/screen/UpgradeScreenController.h"

#include <gtest/gtest.h>

using UI::PriceLayout;

namespace {

// Keeps the entries in the given order and does not merge repeated currencies, since both affect
// the layout.
Cost Price(std::initializer_list<std::pair<CurrencyType, int>> entries) {
    Cost cost;
    for (auto [type, amount] : entries) {
        CostTypes entry;
        entry.currencyType = type;
        entry.currencyAmount = amount;
        cost.CurrencyCost.Add(entry);
    }
    return cost;
}

} // namespace

TEST(PriceLayoutTest, TheOrderOfThePriceEntriesDecidesTheLayout) {
    struct Case {
        const char* what;
        Cost cost;
        bool free, two, note;
        int shown, coins, gems, notes;
    };
    const auto coin = CurrencyType::WorldCoin;
    const auto gem = CurrencyType::Gems;
    const auto note = CurrencyType::BankNotes;
    // Coins 700 then gems 5 gives the two-currency layout, while the reverse order keeps both
    // amounts but not the layout. Gems alone also get it, with 0 as the coin figure. Two coin
    // entries of 100 and 250 show 250, not their sum.
    for (const auto& c : {
             Case{"no entries", Price({}), true, false, false, 0, 0, 0, 0},
             Case{"coins", Price({{coin, 150}}), false, false, false, 150, 150, 0, 0},
             Case{"coins then gems", Price({{coin, 700}, {gem, 5}}), false, true, false, 700, 700, 5, 0},
             Case{"gems then coins", Price({{gem, 5}, {coin, 700}}), false, false, false, 700, 700, 5, 0},
             Case{"gems below one", Price({{coin, 300}, {gem, 0}}), false, false, false, 300, 300, 0, 0},
             Case{"gems alone", Price({{gem, 20}}), false, true, false, 0, 0, 20, 0},
             Case{"bank notes", Price({{note, 3}}), false, false, true, 3, 0, 0, 3},
             Case{"the last coin entry", Price({{coin, 100}, {coin, 250}}), false, false, false, 250, 250, 0, 0},
         }) {
        auto layout = PriceLayout::Of(c.cost);
        EXPECT_EQ(layout.free, c.free) << c.what;
        EXPECT_EQ(layout.twoCurrencies, c.two) << c.what;
        EXPECT_EQ(layout.bankNotePicture, c.note) << c.what;
        // This figure also carries the bank notes: a price of 3 notes shows 3 here while coins
        // stays 0.
        EXPECT_EQ(layout.coinShown, c.shown) << c.what;
        EXPECT_EQ(layout.coins, c.coins) << c.what;
        EXPECT_EQ(layout.gems, c.gems) << c.what;
        EXPECT_EQ(layout.bankNotes, c.notes) << c.what;
    }
}
