/*
 * Plays purchases, deliveries, video rewards and challenge events through UpgradeShop in a started
 * game whose clock the tests move by hand. Open puts the market data, the delivery manager and the
 * shop together; calling it again acts as a restart, so what holds afterwards has to come from the
 * save. Buy takes the price and starts a delivery timer. When the delivery ends, by the clock, by
 * gems or by a video, the station level and the fame rise and the manager tells its listeners,
 * among them the one that fills delivered.
 */
#include "game/upgrades/screen/UpgradeShop.h"
#include "../store/StoreFixture.h"
#include "base/Errors.h"
#include "base/Json.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/core/persistence/EconomyHandler.h"
#include "game/core/persistence/FacadeAnalyticsState.h"
#include "game/core/persistence/ProgressionHandler.h"
#include "game/kitchen/stations/StationSave.h"
#include "game/meta/challenges/GameEventsManager.h"
#include "game/ui/framework/links/GameLink.h"
#include "game/upgrades/delivery/UpgradeTimerManager.h"
#include "game/upgrades/market/UpgradeMarketHandler.h"

#include <gtest/gtest.h>

using namespace UI;

namespace {

const char* Grill = "W01_C01_Station_Grill";

// The shop, the delivery manager and the tests work on the same market records through data, so a
// test sees level and delivery changes there directly. The delivery manager is a single instance
// that outlives each fixture, which is why its listener has to be managed by hand.
class UpgradeShopTest : public store_testing::StoreTest {
protected:
    /// Starts (or restarts) the game with the shipped first market and an open shop over it.
    void Open(const std::string& market = ReadSource("content/upgrades/W01_C01_UpgradeMarketData.json")) {
        // The old shop goes first, since it was built over the previous game's data.
        shop.reset();
        delivered.clear();
        Start();
        // The handler gets no callback for downloads, so the market is exactly the text passed in.
        facade->upgradeMarketHandler = MakeShared<UpgradeMarketHandler>(List<std::string>{market}, nullptr);
        facade->upgradeMarketHandler->SetBaseUpgradeData();
        data = facade->GetUpgradeData();
        deliveries = &TimerFramework::UpgradeTimerManager::Instance();
        deliveries->Init(data, "W01_C01");
        // The manager is the same instance after a restart. Without removing the earlier listener,
        // a second Open would record each delivery twice.
        deliveries->onItemDelivered.Remove(listener);
        listener = deliveries->onItemDelivered.Add([this](const TimerFramework::DeliveredUpgrade& d) {
            delivered.push_back(d.item->GetTimerID() + " step " + std::to_string(d.deliveredStep) + " fame " +
                                std::to_string(d.fame));
        });
        shop = std::make_unique<UpgradeShop>(data, "W01_C01", *deliveries);
        // The price runs from 0 to 60 gems over 0 to 3600 seconds, which is one gem a minute.
        shop->timeToGem = LinearInterpolation(List<float>{0, 3600}, List<float>{0, 60});
        shop->cutoffSeconds = 60;
        shop->FillItems();
        // Timers start last, so a delivery that ended while the game was away finds the listener
        // and the shop in place.
        timers->StartUpgradeTimers("W01_C01");
    }
    // Sets balances to the given amounts by adding the difference, which may be negative: with 850
    // coins, Fund(1000, 10) adds 150. Leaving out bankNotes brings them to 0.
    void Fund(int coins, int gems, int bankNotes = 0) {
        facade->economy->AddCurrency(0, coins - Coins());
        facade->economy->AddGems(gems - Gems());
        facade->economy->AddBankNotes(bankNotes - BankNotes());
    }
    // Moves the clock, starts the timers again and runs eight frames, so that deliveries now due
    // are handed over. Pass(0) moves no time and just gives the game those frames.
    void Pass(int seconds) {
        clock.Advance(TimeSpan::FromSeconds(seconds));
        timers->StartUpgradeTimers("W01_C01");
        for (int i = 0; i < 8; ++i)
            Engine::RunFrame(0.02f);
    }
    int Fame() { return facade->economy->GetFame(0, 0); }

    Shared<UpgradeData> data;
    // The listener captures this fixture. Left in the manager, it would be called after the
    // fixture is gone.
    ~UpgradeShopTest() override { TimerFramework::UpgradeTimerManager::Instance().onItemDelivered.Remove(listener); }

    TimerFramework::UpgradeTimerManager* deliveries = nullptr;
    ListenerId listener{};
    std::unique_ptr<UpgradeShop> shop;
    std::vector<std::string> delivered;
};

// Gives the grill two steps: the first with the given price, time and 10 fame, the second free and
// without a delivery time. An empty cost text makes the first step free as well.
std::string OneItemMarket(const std::string& cost, int seconds) {
    return R"({"cuisineID": "W01_C01", "upgradeJson": {"kitchenUpgradeItems": [{"itemID": "W01_C01_Station_Grill",
        "stationLevelIncrement": 1, "upgrades": [{"fame": 10, "upgradeCost": {"CurrencyCost": [)" +
           cost + R"(]}, "deliveryTime": {"seconds": )" + std::to_string(seconds) + "}}, {}]}]}}";
}

} // namespace

TEST_F(UpgradeShopTest, BuyingTakesTheExactPriceOnceAndSurvivesARestartWithItsDelivery) {
    Open();
    Fund(1000, 10);
    ASSERT_EQ(shop->Buy(UpgradeTab::Kitchen, 0), UpgradeShop::BuyResult::Bought);
    EXPECT_EQ(Coins(), 850);
    EXPECT_EQ(Gems(), 10);
    // The recommendation moves on with the purchase and does not wait for the delivery.
    EXPECT_EQ(shop->Recommendation().recommIndex, 1);
    // A second press before the button goes away pays nothing.
    EXPECT_EQ(shop->Buy(UpgradeTab::Kitchen, 0), UpgradeShop::BuyResult::UnderDelivery);
    EXPECT_EQ(Coins(), 850);

    Open();
    EXPECT_EQ(Coins(), 850);
    EXPECT_TRUE(deliveries->IsDelivering(data->kitchenUpgradeItems[0].GetTimerID()));
    EXPECT_TRUE(data->kitchenUpgradeItems[0].ifDelivering);
    // The step is paid for but still on its way, so the level has not risen.
    EXPECT_EQ(data->kitchenUpgradeItems[0].upgradeLevel.current, 0);
    EXPECT_EQ(shop->Recommendation().recommIndex, 1);
}

TEST_F(UpgradeShopTest, ShortfallsAreCheckedGemsFirstAndSpendNothing) {
    struct Case {
        int coins, gems, bankNotes;
        UpgradeShop::BuyResult expected;
    };
    // Each of the first three rows is short of one currency, while the last holds the exact price
    // and ends with nothing left.
    const Case cases[] = {
        {100, 4, 9, UpgradeShop::BuyResult::ShortOfGems},
        {60, 5, 9, UpgradeShop::BuyResult::ShortOfCoins},
        {100, 5, 2, UpgradeShop::BuyResult::ShortOfBankNotes},
        {100, 5, 3, UpgradeShop::BuyResult::Bought},
    };
    for (const auto& c : cases) {
        Open(OneItemMarket(R"({"currencyType": 0, "currencyAmount": 100}, {"currencyType": 1, "currencyAmount": 5},
                              {"currencyType": 3, "currencyAmount": 3})",
                           60));
        // Saved state lives through Open, and a delivery still running under this ID would make
        // Buy answer UnderDelivery. FillItems then runs again over the changed state.
        timers->RemoveTimer(data->kitchenUpgradeItems[0].GetTimerID(), deliveries->GroupName());
        shop->FillItems();
        Fund(c.coins, c.gems, c.bankNotes);
        EXPECT_EQ(shop->Buy(UpgradeTab::Kitchen, 0), c.expected) << c.coins << "/" << c.gems << "/" << c.bankNotes;
        bool bought = c.expected == UpgradeShop::BuyResult::Bought;
        // A refused purchase must leave all three balances alone, including the currencies that
        // would have been enough.
        EXPECT_EQ(Coins(), bought ? 0 : c.coins);
        EXPECT_EQ(Gems(), bought ? 0 : c.gems);
        EXPECT_EQ(BankNotes(), bought ? 0 : c.bankNotes);
        EXPECT_EQ(deliveries->IsDelivering(data->kitchenUpgradeItems[0].GetTimerID()), bought);
    }
}

TEST_F(UpgradeShopTest, GemsFinishTheDeliveryRaisingTheStationAndItsFameOnce) {
    Open();
    Fund(1000, 10);
    ASSERT_EQ(shop->Buy(UpgradeTab::Kitchen, 0), UpgradeShop::BuyResult::Bought);
    // Another item's tick does not price this one: 30 s left cost half a gem, so one.
    shop->OnTimerTick("someone$1$0", 3000);
    EXPECT_EQ(shop->DeliverNowPrice(data->kitchenUpgradeItems[0]), 1);
    ASSERT_EQ(shop->DeliverNow(UpgradeTab::Kitchen, 0), UpgradeShop::DeliverNowResult::Delivered);
    EXPECT_EQ(Gems(), 9);
    EXPECT_EQ(SavedStationLevel(Grill, true), 1);
    EXPECT_EQ(Fame(), 60);
    EXPECT_EQ(delivered, (std::vector<std::string>{std::string(Grill) + "$1$0 step 0 fame 60"}));
    // The item's record changes with the delivery itself; the test calls no FillItems in between.
    EXPECT_EQ(data->kitchenUpgradeItems[0].upgradeLevel.current, 1);
    EXPECT_FALSE(data->kitchenUpgradeItems[0].ifDelivering);

    Open();
    EXPECT_EQ(SavedStationLevel(Grill, true), 1);
    EXPECT_EQ(Fame(), 60);
    EXPECT_EQ(Gems(), 9);
    EXPECT_EQ(data->kitchenUpgradeItems[0].upgradeLevel.current, 1);
}

// The delivery's raised level, its pending fame level-up and the removal of its ended timer go to the disk as one
// save: a kill after the level but before the removal used to leave the timer stored, to deliver the step again.
TEST_F(UpgradeShopTest, ADeliveryReachesTheDiskAsOneSave) {
    Open();
    for (bool withGems : {false, true}) {
        SCOPED_TRACE(withGems ? "paid with gems" : "brought by the clock");
        // Levels carry over between the rounds: the clock brings the grill from 0 to 1, then gems
        // bring it from 1 to 2. The expected level is therefore counted from the current one.
        const int level = data->kitchenUpgradeItems[0].upgradeLevel.current;
        Fund(100000, 100);
        ASSERT_EQ(shop->Buy(UpgradeTab::Kitchen, 0), UpgradeShop::BuyResult::Bought);
        delivered.clear();
        {
            // Created after the purchase, so that the purchase's own save is not counted. The
            // block ends it before the next restart.
            player_state_testing::DiskStates states(*facade, files);
            if (withGems)
                ASSERT_EQ(shop->DeliverNow(UpgradeTab::Kitchen, 0), UpgradeShop::DeliverNowResult::Delivered);
            else
                Pass(24 * 3600);
            ASSERT_EQ(delivered.size(), 1u);
            EXPECT_EQ(states.Changes(), 1);
        }
        Open();
        EXPECT_FALSE(deliveries->IsDelivering(data->kitchenUpgradeItems[0].GetTimerID()));
        EXPECT_EQ(data->kitchenUpgradeItems[0].upgradeLevel.current, level + 1);
        // A whole day more gives a timer that was wrongly kept every chance to end and deliver
        // again.
        Pass(24 * 3600);
        EXPECT_TRUE(delivered.empty()) << "delivered again";
    }
}

TEST_F(UpgradeShopTest, DeliveriesThatEndWhileAwayPayTheirOwnStepsOnce) {
    Open();
    facade->setLevelNumber(1);
    // Runs again so that the items take in the new level number before the one at index 2 is
    // bought.
    shop->FillItems();
    Fund(1000, 10);
    ASSERT_EQ(shop->Buy(UpgradeTab::Kitchen, 0), UpgradeShop::BuyResult::Bought); // grill, 30 s
    ASSERT_EQ(shop->Buy(UpgradeTab::Kitchen, 2), UpgradeShop::BuyResult::Bought); // berry machine, 60 s
    // With the timers stopped, both deliveries end during the 600 seconds with nothing running to
    // hand them over. The next Open has to find them in the save.
    timers->StopUpgradeTimers("W01_C01");
    clock.Advance(TimeSpan::FromSeconds(600));

    Open();
    Pass(0);
    EXPECT_EQ(SavedStationLevel(Grill, true), 1);
    EXPECT_EQ(SavedStationLevel("W01_C01_Station_Drink_Berry", true), 1);
    EXPECT_EQ(Fame(), 60 + 55);
    EXPECT_EQ(delivered.size(), 2u);
    // Each step queues its own fame, 60 and 55, and not the running total of 115.
    EXPECT_EQ(facade->increaseFameToValue, (List<int>{60, 55}));

    Open();
    Pass(600);
    EXPECT_EQ(Fame(), 115);
    EXPECT_TRUE(delivered.empty());
}

TEST_F(UpgradeShopTest, VideosHalveTheTimeAboveTheCutOffAndDeliverBelowIt) {
    struct Case {
        int seconds;
        int left;
        bool delivers;
    };
    // With 300 seconds half stays. 151 halves to 75.5 and 76 stay, so the remainder is rounded up.
    // 60 equals the cut-off and already counts as short enough to deliver.
    const Case cases[] = {{300, 150, false}, {151, 76, false}, {60, 0, true}};
    for (const auto& c : cases) {
        Open(OneItemMarket("", c.seconds));
        // The first two cases leave a delivery running in the save, so the timer and the saved
        // upgrade data are cleared before the next purchase.
        timers->RemoveTimer(data->kitchenUpgradeItems[0].GetTimerID(), deliveries->GroupName());
        facade->GetProgressionHandler()->GetProgressionData()->upgradeData = {};
        shop->FillItems();
        ASSERT_EQ(shop->Buy(UpgradeTab::Kitchen, 0), UpgradeShop::BuyResult::Bought);
        auto outcome = shop->ReduceDeliveryTime(UpgradeTab::Kitchen, 0);
        EXPECT_EQ(outcome.deliverNow, c.delivers) << c.seconds;
        std::string id = data->kitchenUpgradeItems[0].GetTimerID();
        if (c.delivers) {
            EXPECT_FALSE(deliveries->IsDelivering(id));
            EXPECT_EQ(SavedStationLevel(Grill, true), 1);
        } else {
            // No time passes between the purchase and this reading, so the remaining time can be
            // compared directly.
            EXPECT_FLOAT_EQ(deliveries->GetTime(id), static_cast<float>(c.left)) << c.seconds;
        }
    }
}

TEST_F(UpgradeShopTest, APurchaseTellsTheChallengesItsCoinsAndCountsTheStepsLeftAndBought) {
    Open(OneItemMarket(R"({"currencyType": 0, "currencyAmount": 100})", 60));
    auto manager = Object::Create("Events")->AddComponent<GameEventsManager>();
    std::vector<GameEventParams> seen;
    GameEventsManager::SetMatchers([&](GameEventParams& p) { seen.push_back(p); }, {});
    Fund(100, 0);
    ASSERT_EQ(shop->Buy(UpgradeTab::Kitchen, 0), UpgradeShop::BuyResult::Bought);
    // The matcher refers to the local seen list and is stored outside the test, so it is taken out
    // before that list goes away.
    GameEventsManager::SetMatchers({}, {});
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0]["EventType"], "Spend");
    EXPECT_EQ(seen[0]["EventCount"], "100");
    EXPECT_EQ(seen[0]["CoinsType"], "CoinsAny");
    EXPECT_EQ(seen[0]["IsSpendOnUpgrade"], "True");
    DestroyImmediate(manager);

    // Two steps of the grill, none bought; two decor items in one group, one of them bought: the bought decor
    // counts as done, less one per group.
    DecorUpgradeGroup group;
    group.decorUpgrades.Add(DecorUpgrade{});
    group.decorUpgrades.Add(DecorUpgrade{});
    group.decorUpgrades[1].decorStatus = DecorStatus::Bought;
    data->decorUpgradeGroups.Add(group);
    // The grill's paid step is still being delivered and adds nothing to completed. One bought
    // decor item less one for its group leaves 1 - 1 = 0.
    auto counts = shop->CountUpgrades();
    EXPECT_EQ(counts.available, 3);
    EXPECT_EQ(counts.completed, 0);
}

TEST_F(UpgradeShopTest, EachDeliveryTellsTheChallengesWhereTheMarketStands) {
    Open(OneItemMarket(R"({"currencyType": 0, "currencyAmount": 100})", 60));
    auto links = Object::Create("Links");
    links->AddComponent<GameLink>();
    auto events = Object::Create("Events");
    events->AddComponent<GameEventsManager>();
    // The hub between levels: the level clock stands still.
    struct HubState : FacadeAnalyticsState {
        int LevelTimeUsed() const override { return 0; }
        int LevelTimeLeft() const override { return 0; }
    };
    AnalyticsGameState::Install(std::make_shared<HubState>());
    std::vector<GameEventParams> seen;
    // Purchases raise events of their own, such as Spend, so just the Upgrade events are kept.
    GameEventsManager::SetMatchers(
        [&](GameEventParams& p) {
            if (p["EventType"] == "Upgrade") seen.push_back(p);
        },
        {});
    std::vector<std::string> errors; // of building or passing on the gameplay event
    SetLogHook([&](std::string_view message, std::string_view) {
        if (message.find("Game event") != std::string_view::npos) errors.emplace_back(message);
    });

    // The coins pay for the first step exactly, and the gems are there for the two calls of
    // DeliverNow.
    Fund(100, 10);
    ASSERT_EQ(shop->Buy(UpgradeTab::Kitchen, 0), UpgradeShop::BuyResult::Bought);
    EXPECT_TRUE(seen.empty()); // bought, not yet delivered
    ASSERT_EQ(shop->DeliverNow(UpgradeTab::Kitchen, 0), UpgradeShop::DeliverNowResult::Delivered);
    ASSERT_EQ(shop->Buy(UpgradeTab::Kitchen, 0), UpgradeShop::BuyResult::Bought); // the free last step
    ASSERT_EQ(shop->DeliverNow(UpgradeTab::Kitchen, 0), UpgradeShop::DeliverNowResult::Delivered);

    // Hooks, matchers and game state are put back before the first ASSERT. A failing ASSERT leaves
    // the test at once and would leave callbacks behind that refer to dead locals.
    SetLogHook({});
    GameEventsManager::SetMatchers({}, {});
    AnalyticsGameState::Install(std::make_shared<FacadeAnalyticsState>());
    DestroyImmediate(events);
    DestroyImmediate(links);
    // The message is built only when the check fails, so errors.front() is not read on an empty
    // list.
    EXPECT_TRUE(errors.empty()) << errors.front();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].Keys(),
              (std::vector<std::string>{"EventType", "EventCount", "UpgradeID", "UpgradeType", "GameTimeCount",
                                        "GameTimeLeftCount", "CuisineID", "IsFirstUpgrade", "IsAllKitchenUpgraded",
                                        "IsAllInteriorUpgraded", "IsAllDecorUpgraded", "IsAllUpgraded",
                                        "IsAnyInteriorUpgraded", "ItemLevel"}));
    struct Expected {
        const char *level, *first, *allKitchen, *all;
    };
    // The first delivery completes one of two steps, the second completes the kitchen. This market
    // has no interior items: that answers False for the interior's own flags but does not hold
    // back IsAllUpgraded. IsFirstUpgrade is True for both steps.
    const Expected expected[] = {{"1", "True", "False", "False"}, {"2", "True", "True", "True"}};
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(seen[i]["UpgradeID"], std::string(Grill) + "$1$0") << i;
        EXPECT_EQ(seen[i]["UpgradeType"], "Kitchen") << i;
        EXPECT_EQ(seen[i]["ItemLevel"], expected[i].level) << i;
        EXPECT_EQ(seen[i]["IsFirstUpgrade"], expected[i].first) << i;
        EXPECT_EQ(seen[i]["IsAllKitchenUpgraded"], expected[i].allKitchen) << i;
        EXPECT_EQ(seen[i]["IsAllUpgraded"], expected[i].all) << i;
        EXPECT_EQ(seen[i]["IsAllInteriorUpgraded"], "False") << i;
        EXPECT_EQ(seen[i]["IsAnyInteriorUpgraded"], "False") << i;
    }
}

TEST_F(UpgradeShopTest, AVideoReportsItsRewardAndTheTimeTakenOffAndOnlyTheKitchenItsCompletion) {
    struct Case {
        UpgradeTab tab;
        std::vector<std::string> events;
    };
    // The lists are compared whole, so the order of the events counts too.
    const Case cases[] = {
        {UpgradeTab::Kitchen, {"Video_Ad_Reward_given", "Video_Ad_Time_Reduction", "Video_Ad_Completed"}},
        {UpgradeTab::Interior, {"Video_Ad_Reward_given", "Video_Ad_Time_Reduction"}},
    };
    // 300 seconds lie above the cut-off of 60, so this video shortens the delivery, while the
    // shipped grill's 30 seconds lie below it. Both cases must report a time reduction.
    const std::string interior = R"({"cuisineID": "W01_C01", "upgradeJson": {"interiorUpgradeItems": [{"itemID":
        "W01_C01_Table_Driftwood", "unlockAtLevel": 0, "upgrades": [{"fame": 10, "upgradeCost": {"CurrencyCost": []},
        "deliveryTime": {"seconds": 300}}, {}]}]}})";
    for (const auto& c : cases) {
        if (c.tab == UpgradeTab::Kitchen)
            Open();
        else
            Open(interior);
        Fund(100000, 1000, 100);
        ASSERT_EQ(shop->Buy(c.tab, 0), UpgradeShop::BuyResult::Bought);
        std::vector<std::string> names, texts;
        // This local hides the fixture's member of the same name, so the delivery listener is not
        // touched.
        auto listener = AnalyticsManager::SetEventAction([&](std::string name, std::string parameters) {
            if (name.rfind("Video_Ad", 0) != 0) return;
            names.push_back(std::move(name));
            texts.push_back(std::move(parameters));
        });
        if (c.tab == UpgradeTab::Kitchen)
            shop->OnKitchenAdSuccess(0);
        else
            shop->OnInteriorAdSuccess(0);
        // The action refers to names and texts, which end with this round of the loop, so it must
        // be removed first.
        AnalyticsManager::RemoveEventAction(listener);
        EXPECT_EQ(names, c.events) << EnumName(c.tab);
        // Guards the reads of texts[0] and texts[1] below in case events are missing.
        ASSERT_GE(texts.size(), 2u);
        EXPECT_NE(texts[1].find(shop->ItemAt(c.tab, 0)->GetTimerID()), std::string::npos) << texts[1];
        EXPECT_NE(texts[0].find("UPGRADE_DELIVERY_TIME_REDUCE"), std::string::npos) << texts[0];
    }
}
