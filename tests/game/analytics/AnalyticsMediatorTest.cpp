/*
 * Checks which events, parameters and user properties the analytics calls send, and in which
 * order. A typical test creates a fixture, installs and fills a player state, calls the mediator's
 * static functions and reads the recorder. The state has to be set before the call, because the
 * events are built from it. Some tests leave it out on purpose to see what happens before a player
 * is loaded. Names and keys are compared exactly, so renaming or reordering them breaks these
 * tests.
 */
#include "game/analytics/AnalyticsMediator.h"
#include "engine/core/Engine.h"
#include "game/AnalyticsTestSupport.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/analytics/QelTechEvents.h"

#include <gtest/gtest.h>

using namespace analytics_testing;

TEST(AnalyticsMediator, EconomyMembersNeverFailTheEconomyOperation) {
    AnalyticsFixture f; // no player state installed: every read fails
    EXPECT_NO_THROW(AnalyticsMediator::OnCoinsSpent(10));
    EXPECT_NO_THROW(AnalyticsMediator::OnGemAdded(3));
    EXPECT_NO_THROW(AnalyticsMediator::OnGemSpent(3));
    EXPECT_NO_THROW(AnalyticsMediator::Fire_Coin_Sinked(5, "location_upgrade", "type_upgrade", "upgrade_kitchen"));
    EXPECT_TRUE(f.reporting.events.empty());
    // The failures are swallowed but not silent: four calls leave four log lines, one each.
    EXPECT_EQ(f.LogCount("AnalyticsMediator Fails To Fire : "), 4);
}

// A sink is fired while the state still holds the old balance: 25 gems with 10 spent are reported
// as 25 before and 15 after.
TEST(AnalyticsMediator, ASinkReportsTheBalanceBeforeAndAfterAndRefreshesTheGemProperty) {
    AnalyticsFixture f;
    auto state = f.InstallState();
    state->gems = 25;
    AnalyticsMediator::Fire_Gem_Sinked(10, "location_upgrade", "type_upgrade", "upgrade_kitchen");
    // ASSERT rather than EXPECT, because events[0] must not be read when nothing was recorded.
    ASSERT_EQ(f.reporting.Names(), std::vector<std::string>{"GEMS_SINKED"});
    const auto& e = f.reporting.events[0];
    EXPECT_EQ(e.Keys(), (std::vector<std::string>{"quantity", "location", "sink_type", "last_level_played",
                                                  "user_overall_progress", "before_gems_count", "after_gems_count",
                                                  "id_type", "Event_Counter"}));
    EXPECT_EQ(e.Text("before_gems_count"), "25");
    EXPECT_EQ(e.Text("after_gems_count"), "15");
    EXPECT_EQ(e.Text("user_overall_progress"), "OVERALL_W0_C0_L0");
    EXPECT_EQ(f.reporting.Property("GEM"), "15"); // the computed after, before any refresher
    EXPECT_EQ(f.reporting.properties.front().first, "LAST_LEVEL_PLAYED");
}

// Here the state already holds the new balance, unlike for a sink: 130 after adding 30 means 100
// before. World 0 is World1 in the event and property names.
TEST(AnalyticsMediator, CoinChangeReportsTheCurrentWorldAfterTheChange) {
    AnalyticsFixture f;
    auto state = f.InstallState();
    state->coins = 130; // after adding 30
    AnalyticsMediator::OnCoinsAdded(30);
    ASSERT_EQ(f.reporting.Names(), (std::vector<std::string>{"Total_World1_Source_Coin", "CoinChange"}));
    const auto& change = f.reporting.events[1];
    EXPECT_EQ(change.Text("current_lvl"), "-1");
    EXPECT_EQ(change.Text("value_change"), "30");
    EXPECT_EQ(change.Text("value_after"), "130");
    EXPECT_EQ(change.Text("value_before"), "100");
    ASSERT_EQ(f.reporting.social.size(), 1u);
    EXPECT_EQ(f.reporting.social[0].name, "fb_mobile_earned_credits");
    EXPECT_EQ(f.reporting.social[0].Text("currency"), "COINS");
    EXPECT_EQ(f.reporting.Property("WORLD1_COINS"), "130");
}

// The result says whether the name was found, not whether something was sent. The second
// FTUE_Timer call returns true although its event is held back, and ftue_timer fails because case
// counts.
TEST(AnalyticsMediator, ByNameCallsRunExactlyTheOperationOfThatName) {
    AnalyticsFixture f;
    EXPECT_TRUE(AnalyticsMediator::CallByName("FTUE_Timer"));
    EXPECT_TRUE(AnalyticsMediator::CallByName("FTUE_Timer"));
    EXPECT_FALSE(AnalyticsMediator::CallByName("ftue_timer"));
    EXPECT_FALSE(AnalyticsMediator::CallByName("No_Such_Step"));
    EXPECT_EQ(f.reporting.Names(), std::vector<std::string>{"FTUE_Timer"}); // once per device
    EXPECT_EQ(f.preferences.GetInt("FTUE_Timer"), 1);
}

TEST(AnalyticsMediator, FunnelMarks) {
    AnalyticsFixture f;
    AnalyticsMediator::FTUE_Pickup_Fish(); // mark only
    // Also only a mark, and its key is written with a small t and s, unlike the function's name.
    // Marks already on devices depend on that spelling.
    AnalyticsMediator::FTUE_Curry_Tutorial_Started();
    // The presence of the key decides, not its value, so a test for a non-zero value would send
    // FTUE_Goals again.
    f.preferences.SetInt("FTUE_Goals", 0); // 0 counts as reported
    AnalyticsMediator::FTUE_Goals();
    // Has no once-only mark: two calls send two events.
    AnalyticsMediator::OV_Ability_1_Unlocked();
    AnalyticsMediator::OV_Ability_1_Unlocked();
    EXPECT_EQ(f.preferences.GetInt("FTUE_Pickup_Fish"), 1);
    EXPECT_EQ(f.preferences.GetInt("FTUE_Curry_tutorial_started"), 1);
    EXPECT_EQ(f.reporting.Names(), (std::vector<std::string>{"OV_Ability_1_Unlocked", "OV_Ability_1_Unlocked"}));

    f.preferences.DeleteAll(); // cleared preferences start the funnel again
    AnalyticsMediator::FTUE_Goals();
    EXPECT_EQ(f.reporting.Names().back(), "FTUE_Goals");
}

TEST(AnalyticsMediator, WinningTheFirstLevelSendsTheLevelEventsAndProgress) {
    AnalyticsFixture f;
    auto state = f.InstallState();
    // The level just won is therefore level - 1. Level_Win reports 0, and the funnel event and the
    // attribution call it 1, while user_overall_progress uses the advanced level, L1.
    state->level = 1; // advanced before the level-completed screen opens
    state->equipped = {POWERUP::NOBURN, POWERUP::SUPERSHOES};
    AnalyticsMediator::LevelCompleteAnalytics();
    AnalyticsMediator::FireLevelWinEvent({.sourceCoin = 40, .sourceGem = 9});
    AnalyticsMediator::Fire_LevelWin_Event(std::int64_t{5}, std::string("SERVECUSTOMERS"), std::int64_t{5},
                                           std::int64_t{30}, std::int64_t{0}, std::int64_t{10});

    ASSERT_EQ(f.reporting.Names(), (std::vector<std::string>{"Player_Level_1_Complete", "Level_Win", "LevelWin"}));
    const auto& win = f.reporting.events[1];
    EXPECT_EQ(win.Text("Level_Number"), "0");
    // The call passes a sourceGem of 9, yet the event is expected to carry 0.
    EXPECT_EQ(win.Text("Source_Gem"), "0");
    EXPECT_EQ(win.Keys().size(), 23u); // 22 and the counter
    const auto& levelWin = f.reporting.events[2];
    // The boosts follow the order of equipped, not that of powerUpList, where SUPERSHOES comes
    // first.
    EXPECT_EQ(levelWin.Text("boost_1"), "NOBURN");
    EXPECT_EQ(levelWin.Text("boost_2"), "SUPERSHOES");
    ASSERT_EQ(f.reporting.attribution.size(), 1u);
    EXPECT_EQ(f.reporting.attribution[0].second,
              (platform::TextPairs{{"world", "1"}, {"cuisine", "1"}, {"level", "1"}, {"status", "win"}}));
    EXPECT_EQ(f.reporting.Property("user_overall_progress"), "OVERALL_W0_C0_L1");
}

TEST(AnalyticsMediator, FirstCuisineFunnelCoversSixLevels) {
    AnalyticsFixture f;
    auto state = f.InstallState();
    // Levels 0 and 5 are the first and last of the six and send events 1 and 6. Level 6 is the
    // seventh and sends none, nor does level 0 of cuisine 1.
    for (int level : {0, 5, 6}) {
        state->level = level;
        AnalyticsMediator::LevelStartAnalytics();
    }
    state->cuisine = 1;
    state->level = 0;
    AnalyticsMediator::LevelStartAnalytics();
    EXPECT_EQ(f.reporting.Names(), (std::vector<std::string>{"Player_Level_1_Start", "Player_Level_6_Start"}));
}

// Without a state these events are still sent, with 0 for what is missing, whereas the economy
// events are dropped. The 0 for session_num cannot come from a TestState, whose session starts at
// 1.
TEST(AnalyticsMediator, ScreenEventsAndTheAdFormWorkBeforeThePlayerStateExists) {
    AnalyticsFixture f;
    AnalyticsMediator::FireScreenNameEvent("Restaurant", "Main");
    AnalyticsMediator::FireEvent("Video_Ad_Requested", "Restaurant", "FREEGEMS", 3, 1, 0);
    ASSERT_EQ(f.reporting.events.size(), 2u);
    EXPECT_EQ(f.reporting.events[0].Text("session_num"), "0");
    EXPECT_EQ(f.reporting.events[1].Text("World_id"), "0");
}

// The world belongs to the cuisine named, not to the state, whose world stays 0: cuisine 4 gives 5
// in world 1, and cuisine 1 gives 2 in world 0.
TEST(AnalyticsMediator, CuisineTutorialStartNamesTheNextCuisine) {
    AnalyticsFixture f;
    auto state = f.InstallState();
    state->cuisine = 4;
    AnalyticsMediator::Cuisine_tutorial_start();
    state->cuisine = 1;
    AnalyticsMediator::Cuisine_tutorial_start();
    EXPECT_EQ(f.reporting.events[0].Text("Cuisine_ID"), "5");
    EXPECT_EQ(f.reporting.events[0].Text("World_id"), "1");
    EXPECT_EQ(f.reporting.events[1].Text("Cuisine_ID"), "2");
    EXPECT_EQ(f.reporting.events[1].Text("World_id"), "0");
}

// The call by name and the direct call share one mark. It lies in the save, not in the device's
// preferences, so another save can send the event again.
TEST(AnalyticsMediator, StreakUnlockIsSentOncePerSave) {
    AnalyticsFixture f;
    auto state = f.InstallState();
    AnalyticsMediator::CallByName("Streak_Event_Unlocked");
    AnalyticsMediator::Streak_Event_Unlocked();
    EXPECT_EQ(f.reporting.Names(), std::vector<std::string>{"Streak_Event_Unlocked"});
    EXPECT_EQ(state->inSave["Streak_Event_Unlocked"], 1);
}

TEST(QelTechEvents, InfoIsCutTo90Characters) {
    struct Case {
        std::string in;
        size_t length;
    };
    const Case cases[] = {{std::string(91, 'a'), 90}, {std::string(90, 'a'), 90}, {"", 0}};
    for (const auto& c : cases)
        EXPECT_EQ(QelTechEvents::Truncate(c.in, 90).size(), c.length);
    // Characters, not bytes: 91 two-byte letters keep 90 of them.
    std::string umlauts;
    for (int i = 0; i < 91; ++i)
        umlauts += "\xC3\xA4";
    // size() counts bytes: 90 letters of two bytes are 180, cut from 182. A cut by bytes would
    // give 90.
    EXPECT_EQ(QelTechEvents::Truncate(umlauts, 90).size(), 180u);

    AnalyticsFixture f;
    QelTechEvents::FireEvent("Level_CSV_Null", std::string(100, 'x'));
    // The mediator's own FireEvent does not cut: the same 100 characters arrive whole, while
    // QelTechEvents::FireEvent keeps 90.
    AnalyticsMediator::FireEvent("SaveDataLocallyFails", std::string(100, 'x'));
    EXPECT_EQ(f.reporting.events[0].Text("event_info").size(), 90u);
    EXPECT_EQ(f.reporting.events[1].Text("event_info").size(), 100u);
}

TEST(AnalyticsMediator, ASecondMediatorDestroysItself) {
    auto first = Object::Create("First")->AddComponent<AnalyticsMediator>();
    auto second = Object::Create("Second")->AddComponent<AnalyticsMediator>();
    // The second component has to be gone once this frame has run, so the handles are checked only
    // afterwards. The first must stay the instance.
    Engine::RunFrame(0.01f);
    EXPECT_TRUE(first);
    EXPECT_FALSE(second);
    EXPECT_EQ(AnalyticsMediator::Instance(), first);
}

TEST(AnalyticsMediator, PowerUpPropertiesNameEveryKindOnce) {
    AnalyticsFixture f;
    auto state = f.InstallState();
    state->powerUps[POWERUP::NOBURN] = 4;
    state->boosters[BOOSTER::NA] = 2;
    AnalyticsMediator::SetPowerUps();
    // Fifteen settings in a fixed order. The size is asserted first because entry 6 is read next.
    ASSERT_EQ(f.reporting.properties.size(), 15u);
    EXPECT_EQ(f.reporting.properties[6], (std::pair<std::string, std::string>{"NOBURN", "4"}));
    // Property returns the last value set under a name, so this also checks that the booster's NA
    // comes after any other NA.
    EXPECT_EQ(f.reporting.Property("NA"), "2"); // the booster's NA is set last
}

TEST(AnalyticsMediator, AValueTheGameCannotGiveYetLeavesOnlyItsParameterOut) {
    AnalyticsFixture f;
    auto state = f.InstallState();
    AnalyticsMediator::FireLevelStartedEvent({});
    // An empty optional stands for a missing achievement system; the event must still go out.
    state->availableAchievements.reset();
    AnalyticsMediator::FireLevelStartedEvent({});
    ASSERT_EQ(f.reporting.Names(), (std::vector<std::string>{"Level_Started", "Level_Started"}));
    EXPECT_EQ(f.reporting.events[0].Text("Achievement_Available"), "7");
    auto without = f.reporting.events[0].Keys();
    // Removing the one key from the first event's list gives what the second must have, which also
    // proves that the other keys keep their order.
    std::erase(without, "Achievement_Available");
    EXPECT_EQ(f.reporting.events[1].Keys(), without);
    // The value is left out by design and not through a caught failure, so nothing is logged.
    EXPECT_EQ(f.LogCount("AnalyticsMediator Fails To Fire"), 0);
}
