/*
 * Fires reward items through the mediator and reads the events they turn into. The same number
 * fields mean different things for different reward types, so much of what is tested is which
 * field a type reads. Single rewards and collections become one event per thing granted, while the
 * summaries fold a list into one set of fields. Most tests install a player state first.
 */
#include "game/AnalyticsTestSupport.h"
#include "game/analytics/AnalyticsMediator.h"
#include "game/core/persistence/records/PowerUpData.h"

#include <gtest/gtest.h>

using namespace analytics_testing;
using RewardFramework::RewardItem;
using RewardFramework::RewardType;

namespace {
// What the values mean depends on the type: val2 picks the power-up for Powerup and Jackpot, and
// valID carries the item path for Customization.
RewardItem Item(int type, int val1, int val2 = 0, int val3 = 0, std::string valID = {}) {
    RewardItem item;
    item.type = static_cast<RewardType>(type);
    item.val1 = val1;
    item.val2 = val2;
    item.val3 = val3;
    item.valID = std::move(valID);
    return item;
}
// Item casts these numbers straight to RewardType, so they have to stay equal to the enum's
// values.
constexpr int Coin = 1, Gem = 2, Powerup = 5, Jackpot = 7, Customization = 10, Booster = 14;
} // namespace

TEST(RewardEvents, ACollectionReportsEachItemAndSkipsABadOne) {
    AnalyticsFixture f;
    f.InstallState();
    // No power-up answers to 42, so the middle item fails and is logged once. The gems after it
    // are still reported, which shows that the error is caught per item and not around the whole
    // list.
    AnalyticsMediator::Fire_RewardCollection({Item(Coin, 50), Item(Powerup, 1, 42), Item(Gem, 3)}, "milestone",
                                             "type_reward", "milestone_rewards");
    EXPECT_EQ(f.reporting.Names(), (std::vector<std::string>{"COINS_SOURCED", "GEMS_SOURCED"}));
    EXPECT_EQ(f.LogCount("AnalyticsMediator Fails To Fire : "), 1);
}

TEST(RewardEvents, APowerUpRewardNamesThePowerUpItGrants) {
    AnalyticsFixture f;
    f.InstallState();
    // The fame chests give one no-burn: val2 is the power-up's type, as the grant reads it.
    AnalyticsMediator::Fire_Reward(Item(Powerup, 1, static_cast<int>(POWERUP::NOBURN)), "location_fame", "type_reward",
                                   "fame_rewards");
    ASSERT_EQ(f.reporting.Names(), (std::vector<std::string>{"BOOSTS_SOURCED"}));
    EXPECT_EQ(f.reporting.events[0].Text("boost_name"), "noburn");
    EXPECT_EQ(f.LogCount("AnalyticsMediator Fails To Fire : "), 0);
}

TEST(RewardEvents, AJackpotReportsItsBoostWithQuantityZeroFirst) {
    AnalyticsFixture f;
    f.InstallState();
    // With 0 in val2 the jackpot holds no boost, and only coins and gems are reported. With 2,
    // below, a boost event comes before them, and its quantity is 0.
    AnalyticsMediator::Fire_Reward(Item(Jackpot, 500, 0, 5), "spinwheel", "type_reward", "spinwheel_rewards");
    EXPECT_EQ(f.reporting.Names(), (std::vector<std::string>{"COINS_SOURCED", "GEMS_SOURCED"}));
    f.reporting.events.clear();
    AnalyticsMediator::Fire_Reward(Item(Jackpot, 500, 2, 5), "spinwheel", "type_reward", "spinwheel_rewards");
    ASSERT_EQ(f.reporting.Names(), (std::vector<std::string>{"BOOSTS_SOURCED", "COINS_SOURCED", "GEMS_SOURCED"}));
    EXPECT_EQ(f.reporting.events[0].Text("quantity"), "0");
    EXPECT_EQ(f.reporting.events[0].Text("boost_name"), "noburn"); // entry 2 of the power-up list
}

TEST(RewardEvents, ACustomizationRewardNamesItsCategory) {
    AnalyticsFixture f;
    // The category is the part of the path before the slash, "Hats" from "Hats/Hat_07". The
    // location passed in becomes the sub-category.
    AnalyticsMediator::Fire_Reward(Item(Customization, 0, 0, 0, "Hats/Hat_07"), "location_fame", "type_reward",
                                   "fame_rewards"); // reads no player state
    ASSERT_EQ(f.reporting.Names(), std::vector<std::string>{"Customization_PurchaseSuccess"});
    EXPECT_EQ(f.reporting.events[0].Text("Style_selected"), "Hats");
    EXPECT_EQ(f.reporting.events[0].Text("Main_Category"), "Rewards");
    EXPECT_EQ(f.reporting.events[0].Text("Sub_Category"), "location_fame");
}

TEST(RewardEvents, SummariesTakeTheFirstOrTheLastItemOfAKind) {
    AnalyticsFixture f;
    f.InstallState();
    // The first of several gem items counts, 5 and not 10. The boost fields are shared by
    // power-ups and boosters, so the booster that follows overwrites both the name and the
    // quantity of 2.
    auto first = AnalyticsMediator::GetSourceFromRewards(
        {Item(Gem, 5), Item(Gem, 10), Item(Powerup, 2, 6), Item(Booster, 1, 1)});
    EXPECT_EQ(first.gems, 5);
    EXPECT_EQ(first.boostName, "bo_PAUSEPATIENCE"); // the booster replaces the power-up
    EXPECT_EQ(first.boostQuantity, 1);
    auto empty = AnalyticsMediator::GetSourceFromRewards({});
    EXPECT_EQ(empty.boostName, "NA");

    // The inbox summary works the other way round and keeps the last item of a kind: 20, not 50
    // and not the sum of 70.
    AnalyticsMediator::Fire_Inbox_Reward_Claimed({Item(Coin, 50), Item(Coin, 20)}, "Coin ; Coin");
    EXPECT_EQ(f.reporting.events.at(0).Text("source_coin"), "20");
    EXPECT_EQ(f.reporting.events.at(0).Text("source_booster_name"), "");

    f.reporting.events.clear();
    // The summary goes out first and is followed by one event per item. Without a power-up in the
    // list its count is still sent, as 0.
    AnalyticsMediator::Fire_Daily_Challenges_Reward("dc1", "Easy", {Item(Coin, 50), Item(Gem, 3)});
    ASSERT_EQ(f.reporting.Names(),
              (std::vector<std::string>{"Daily_Challenges_Reward", "COINS_SOURCED", "GEMS_SOURCED"}));
    EXPECT_EQ(f.reporting.events[0].Text("Source_Coin"), "50");
    EXPECT_EQ(f.reporting.events[0].Text("Powerup_Count"), "0");
    EXPECT_EQ(f.reporting.events[0].Text("Powerup_Reward"), "");
}
