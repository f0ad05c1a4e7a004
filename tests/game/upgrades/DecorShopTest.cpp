/*
 * Buys, earns and installs posters through DecorShop, then reads the outcome from the item
 * statuses, the balances, the fame and the reported events. Open comes first in each test, because
 * it creates the data and the shop that the other helpers use, and Fund then sets exact balances.
 * A second Open stands for a restart: the item data is parsed anew and its statuses are filled
 * again, so what a test still finds afterwards must come from the save.
 */
#include "game/upgrades/decor/DecorShop.h"
#include "../store/StoreFixture.h"
#include "base/Json.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/core/persistence/EconomyHandler.h"

#include <gtest/gtest.h>

using namespace UI;

namespace {

// Poster_Mixed asks for 100 coins, 5 gems and 2 bank notes, under the currency types 0, 1 and 3.
// Poster_Videos has a gem price too, but its three videos decide how it is obtained.
const char* Decor = R"({"decorUpgradeGroups": [{"itemID": "Posters", "decorUpgrades": [
    {"itemID": "Poster_Default"},
    {"itemID": "Poster_Mixed", "fame": 20, "upgradeCost": {"CurrencyCost": [{"currencyType": 0, "currencyAmount": 100},
        {"currencyType": 1, "currencyAmount": 5}, {"currencyType": 3, "currencyAmount": 2}]}},
    {"itemID": "Poster_Videos", "fame": 30, "ifAd": true, "adCount": 3,
     "upgradeCost": {"CurrencyCost": [{"currencyType": 1, "currencyAmount": 50}]}}]}]})";

class DecorShopTest : public store_testing::StoreTest {
protected:
    void Open() {
        // The old shop goes before the restart and before its data is replaced.
        shop.reset();
        Start();
        // Parsing again drops the statuses held in memory, so FillStatuses has to set them from
        // the save.
        data = MakeShared<UpgradeData>(FromJson<UpgradeData>(Decor));
        shop = std::make_unique<DecorShop>(data);
        shop->FillStatuses();
    }
    void Fund(int coins, int gems, int bankNotes) {
        // Adding the difference makes the balance exact whatever was held before: with 100 coins,
        // a target of 150 adds 50, and a lower target adds a negative amount.
        facade->economy->AddCurrency(0, coins - Coins());
        facade->economy->AddGems(gems - Gems());
        facade->economy->AddBankNotes(bankNotes - BankNotes());
    }
    DecorStatus Status(int index) { return data->decorUpgradeGroups[0].decorUpgrades[index].decorStatus; }

    Shared<UpgradeData> data;
    std::unique_ptr<DecorShop> shop;
};

} // namespace

TEST_F(DecorShopTest, BuyingChargesEveryCheckedPriceAndKeepsTheItem) {
    Open();
    Fund(100, 4, 2);
    // Four gems are one short of the price. The coins would have sufficed, yet they stay at 100,
    // so a refused purchase takes no part of the price.
    EXPECT_EQ(shop->Buy(0, 1), DecorShop::BuyResult::ShortOfGems);
    EXPECT_EQ(Coins(), 100);
    Fund(150, 9, 3);
    // Paying 100, 5 and 2 out of 150, 9 and 3 leaves 50, 4 and 1.
    ASSERT_EQ(shop->Buy(0, 1), DecorShop::BuyResult::Bought);
    EXPECT_EQ(Coins(), 50);
    EXPECT_EQ(Gems(), 4);
    EXPECT_EQ(BankNotes(), 1);
    EXPECT_EQ(facade->economy->GetFame(0, 0), 20);
    EXPECT_EQ(shop->Buy(0, 1), DecorShop::BuyResult::AlreadyOwned);
    EXPECT_EQ(Coins(), 50);

    Open();
    EXPECT_EQ(Status(1), DecorStatus::Bought);
    ASSERT_TRUE(shop->Install(0, 1));
    Open();
    EXPECT_EQ(Status(1), DecorStatus::Installed);
}

TEST_F(DecorShopTest, VideosCountAcrossRestartsAndTheLastOneCostsNoCurrency) {
    Open();
    Fund(0, 60, 0);
    // The 60 gems would cover the price of 50, so the refusal comes from the item being a video
    // item and not from the balance.
    EXPECT_EQ(shop->Buy(0, 2), DecorShop::BuyResult::EarnedByVideos);
    EXPECT_EQ(shop->VideoWatched(0, 2), 1);
    EXPECT_EQ(shop->VideoWatched(0, 2), 2);
    Open();
    EXPECT_EQ(Status(2), DecorStatus::NotBought);
    EXPECT_EQ(shop->VideosWatched(data->decorUpgradeGroups[0].decorUpgrades[2]), 2);
    EXPECT_EQ(shop->VideoWatched(0, 2), 3);
    EXPECT_EQ(Status(2), DecorStatus::Bought);
    EXPECT_EQ(Gems(), 60);
    EXPECT_EQ(facade->economy->GetFame(0, 0), 30);
    // A video after the item is obtained neither raises the count past 3 nor pays the fame of 30
    // again.
    EXPECT_EQ(shop->VideoWatched(0, 2), 3);
    EXPECT_EQ(facade->economy->GetFame(0, 0), 30);
}

TEST_F(DecorShopTest, EachVideoReportsTheCountSoFarAndWhetherItObtainedTheItem) {
    Open();
    std::vector<std::string> reports;
    auto listener = AnalyticsManager::SetEventAction([&](std::string name, std::string parameters) {
        if (name == "Video_Ad_Decor") reports.push_back(std::move(parameters));
    });
    for (int i = 0; i < 3; ++i)
        shop->VideoWatched(0, 2);
    // The listener holds a reference to the local list, so it is removed before an assertion can
    // leave the test.
    AnalyticsManager::RemoveEventAction(listener);
    ASSERT_EQ(reports.size(), 3u);
    const std::string id = data->decorUpgradeGroups[0].decorUpgrades[2].itemID;
    const char* expected[] = {"[upgrade_level, 1], [isUpgradeCompleted, False]",
                              "[upgrade_level, 2], [isUpgradeCompleted, False]",
                              "[upgrade_level, 3], [isUpgradeCompleted, True]"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NE(reports[i].find("[item_id, " + id + "]"), std::string::npos) << reports[i];
        EXPECT_NE(reports[i].find(expected[i]), std::string::npos) << reports[i];
    }
}
