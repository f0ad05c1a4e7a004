// The name tables: every event, technical event and place the game reports, one row each.
#include "game/analytics/AnalyticsNames.h"
#include "game/AnalyticsTestSupport.h"
#include "game/analytics/AnalyticsMediator.h"
#include "game/analytics/QelTechEvents.h"

#include <gtest/gtest.h>
#include <set>
#include <tuple>

using namespace analytics_testing;

// Uses one walk over the table for two checks. An insert that reports false means that a constant
// or a wire name occurs twice, and the mediator is given the wire name itself. Comparing the
// complete list of recorded names afterwards also pins order and number, so a send that is lost,
// doubled or renamed on its way fails the test.
TEST(AnalyticsNames, EveryEventRowReachesTheServiceUnderItsOwnWireName) {
    AnalyticsFixture f;
    std::set<std::string> constants, wires;
    std::vector<std::string> sent;
    for (const auto& row : AnalyticsEventName::Rows) {
        EXPECT_TRUE(constants.insert(row.constant).second) << row.constant;
        EXPECT_TRUE(wires.insert(row.wire).second) << row.wire;
        AnalyticsMediator::SendEvent(row.wire);
        sent.push_back(row.wire);
    }
    EXPECT_EQ(f.reporting.Names(), sent);
    // Spellings the service already holds data under.
    for (const auto& [constant, wire] :
         {std::pair{AnalyticsEventName::LeaderboardRewardReceived, "Leaderboard_reward_recieved"},
          {AnalyticsEventName::SteakEventReward, "Steak_Event_Reward"},
          {AnalyticsEventName::PlayerLevel6Complete, "Player_Level_6_Complete"},
          {AnalyticsEventName::ComboBarActivated, "Combo_Bar_Activated"},
          {AnalyticsEventName::CuisineMilestoneReward, "Milestone_reward"},
          {AnalyticsEventName::VideoAdWatched50, "Video_Ad_watched_50"}})
        EXPECT_STREQ(constant, wire);
}

TEST(AnalyticsNames, PlacesAndTechnicalEventsAreDistinct) {
    // The key is the whole triple, so two places may share a location or a type as long as one of
    // the three texts differs.
    std::set<std::tuple<std::string, std::string, std::string>> places;
    for (const auto& place : AnalyticsPlaces::All)
        EXPECT_TRUE(places.insert({place.location, place.type, place.id}).second) << place.location;
    // The literals hold these texts letter for letter, so changing a spelling in the tables fails
    // here.
    EXPECT_STREQ(AnalyticsPlaces::BoosterPurchaseFromList.location, "booster_porchase");
    EXPECT_STREQ(AnalyticsPlaces::IdleEarning.id, "ldle_earning");
    EXPECT_STREQ(QelTechEventName::RemoteFileSuccess, "RS_File_Sucess");
}

// Counts of zero and below share one text, 1 and 2 have abilities of their own, and 7 gives the
// same ability as 3.
TEST(AnalyticsNames, TheChefStreakAbilityFollowsTheCount) {
    for (const auto& [streak, ability] : {std::pair{-1, "NONE"},
                                          {0, "NONE"},
                                          {1, "Selfie Ability"},
                                          {2, "Candy Ability"},
                                          {3, "Serve Ability"},
                                          {7, "Serve Ability"}})
        EXPECT_STREQ(AnalyticsValueText::StreakAbility(streak), ability) << streak;
}
