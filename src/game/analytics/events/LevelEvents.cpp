// The life of a kitchen level: start, combo bar, continues, quit, fail, win, results and the intro story.
#include "game/analytics/AnalyticsMediator.h"
#include "game/analytics/AnalyticsNames.h"
#include "game/analytics/AnalyticsParamKeyValue.h"
#include "game/analytics/events/EventBuilder.h"

using namespace analytics_events;

namespace {

// Turns the moments of a level into analytics events. Typically a method passes Fire an event name
// and a lambda, and the lambda chains key and value pairs onto the builder it receives. The
// helpers at the top take that builder and return it, so a block of fields shared by several
// events can sit inside a chain. Values come partly from the caller and partly from the current
// game state, so the moment of the call matters: quit and fail methods read the level number
// before it advances, win methods after. Quit, fail and win also report a status through Progress.
void Progress(int level, const char* status) {
    AnalyticsManager::SendAttributionEventWithLevel("progress", {{"level", ToText(level)}, {"status", status}});
}

// Both times are read from the state when the lambda runs, not passed in by the caller. Returning
// add lets callers go on with further pairs, as in LevelTimes(add)("target_customer", ...).
EventBuilder& LevelTimes(EventBuilder& add) {
    auto& state = EventBuilder::State();
    return add("target_level_time", state.LevelTime())("result_level_time", state.LevelTimeUsed());
}

// Gives each equipped power-up its own numbered key, in the order the state lists them. Two
// equipped items yield boost_1 and boost_2; with none equipped the loop adds nothing, so the event
// carries no boost keys at all.
EventBuilder& Boosts(EventBuilder& add) {
    auto equipped = EventBuilder::State().EquippedPowerUps();
    // The index starts at 0 but the keys start at 1, hence the i + 1 in the key name.
    for (size_t i = 0; i < equipped.size(); ++i)
        add("boost_" + ToText(static_cast<int>(i + 1)), equipped[i]);
    return add;
}

// Reads the streak from the game state. The customer events send the same two keys from their
// arguments instead, so calling this there as well would supply both keys twice.
EventBuilder& Streak(EventBuilder& add) {
    auto& state = EventBuilder::State();
    return add("StreakEvent_Status", state.StreakUnlocked())("StreakEvent_StreakNumber", state.StreakNextCount());
}

EventBuilder& Goals(EventBuilder& add, const AnalyticsMediator::GoalTexts& g) {
    return add("main_goal_name", g.mainGoalName)("sub_goal_name", g.subGoalName)("main_goal_target", g.mainGoalTarget)(
        "sub_goal_target", g.subGoalTarget)("main_goal_achieved", g.mainGoalAchieved)("sub_goal_achieved",
                                                                                      g.subGoalAchieved);
}

// Common body of the sub goal and main goal continue events, which differ in nothing but the event
// name. The parentheses nest because Goals takes the builder after the level fields and
// attempt_value are on it, then returns it for the last two pairs.
void FireContinue(const char* eventName, int attemptNumber, const AnalyticsMediator::GoalTexts& g,
                  const std::string& isFTEvent, double sinkGem) {
    Fire(eventName, [&](EventBuilder& add) {
        Goals(add.LevelTrio()("attempt_value", attemptNumber), g)("FT_level", isFTEvent)("Sink_Gem", sinkGem);
    });
}

// Shared opening of the customer events for a failed and a won level. The level is a parameter
// because the two callers need different numbers: the fail event passes the state's level number
// as it is, the win event passes it less one. The world comes from the arguments, not from the
// state.
EventBuilder& CustomerHead(EventBuilder& add, int level, const AnalyticsMediator::LevelCustomerArgs& a) {
    const auto& t = a.tallies;
    return add("Level_Number", level)
        .Cuisine()("food_burnt", t.foodBurnt)("customer_left", t.customerLeft)("food_trashed", t.foodTrashed)(
            "sad_cust_count", t.sadCustomerCount)("happy_cust_count", t.happyCustomerCount)(
            "angry_cust_count", t.angryCustomerCount)("grumpy_cust_count", t.grumpyCustomerCount)("total_dishes_served",
                                                                                                  t.totalDishesServed)(
            "tips_collected", t.tipCollected)("patience_collected", t.patienceCollected)("World_id", a.worldID);
}

/// The first cuisine's six-level funnel.
constexpr const char* LevelStarts[] = {AnalyticsEventName::PlayerLevel1Start, AnalyticsEventName::PlayerLevel2Start,
                                       AnalyticsEventName::PlayerLevel3Start, AnalyticsEventName::PlayerLevel4Start,
                                       AnalyticsEventName::PlayerLevel5Start, AnalyticsEventName::PlayerLevel6Start};
// Must keep the same order and length as LevelStarts: entry 0 belongs to the first level in both
// tables. The range checks in LevelStartAnalytics and LevelCompleteAnalytics are written for
// exactly six entries and have to change along with them.
constexpr const char* LevelCompletes[] = {
    AnalyticsEventName::PlayerLevel1Complete, AnalyticsEventName::PlayerLevel2Complete,
    AnalyticsEventName::PlayerLevel3Complete, AnalyticsEventName::PlayerLevel4Complete,
    AnalyticsEventName::PlayerLevel5Complete, AnalyticsEventName::PlayerLevel6Complete};
/// "Cuisine1".."Cuisine4": the cuisines of world 0, "Cuisine5".."Cuisine8": those of world 1.
constexpr const char* HappyCuisineNames[] = {"Cuisine1", "Cuisine2", "Cuisine3", "Cuisine4",
                                             "Cuisine5", "Cuisine6", "Cuisine7", "Cuisine8"};

// Takes one off the streak count for the two fail events and stops at zero: a count of 5 gives 4,
// while 1 and 0 both give 0. The result is a double, so the value is sent as a floating-point
// number.
double StreakLessOne(int streakCount) {
    return static_cast<double>(std::max(0, streakCount - 1));
}
} // namespace

// Sends a funnel event for the first six levels of cuisine 0 and stays silent for everything else.
void AnalyticsMediator::LevelStartAnalytics() {
    Guard([] {
        auto& state = AnalyticsGameState::Current();
        int level = state.LevelNumber();
        // At the start the level number counts from 0, so it indexes the table directly: 0 picks
        // PlayerLevel1Start and 5 picks PlayerLevel6Start. The range test comes before the lookup
        // and keeps the index inside the array.
        if (state.CuisineNumber() == 0 && level >= 0 && level <= 5) SendEvent(LevelStarts[level]);
    });
}

// Counterpart of LevelStartAnalytics, to be called once the level number has moved on to the next
// level.
void AnalyticsMediator::LevelCompleteAnalytics() {
    Guard([] {
        auto& state = AnalyticsGameState::Current();
        int level = state.LevelNumber();
        // The range is one higher than at the start because the number has already advanced. After
        // the first level it reads 1, and 1 - 1 picks entry 0, PlayerLevel1Complete; after the
        // sixth it reads 6 and picks entry 5.
        if (state.CuisineNumber() == 0 && level >= 1 && level <= 6) SendEvent(LevelCompletes[level - 1]);
    });
}

// Snapshot of the player's economy on entering a level. Current balances, achievements and fame
// are read from the state, while lifetime totals, lives, target and upgrade counts must be worked
// out by the caller. The fame level is looked up for the current world and cuisine; the fame
// points are read without either.
void AnalyticsMediator::FireLevelStartedEvent(const LevelStartedArgs& a) {
    Fire(AnalyticsEventName::LevelStarted, [&](EventBuilder& add) {
        auto& state = EventBuilder::State();
        add.Level()
            .Cuisine()("Gem_Balance", state.Gems())("Coin_Balance", state.Coins())("retry_count", a.retryCount)(
                "Total_Coins_Source", a.totalCoinSource)("Total_Coins_Sink", a.totalCoinSink)(
                "Total_Gem_Source", a.totalGemSource)("Total_Gem_Sink", a.totalGemSink)
            .World()("lives_remaining", a.livesRemaining)("Target_Coin", a.targetCoin)("Completed_Achievements",
                                                                                       state.CompletedAchievements())(
                "Achievement_Available", state.AvailableAchievements())("Available_Upgrades", a.availableUpgrades)(
                "Completed_Upgrades", a.completedUpgrades)("Completed_Upgrades_Kitchen", a.completedKitchenUpgrades)(
                "Completed_Upgrades_Interior", a.completedInteriorUpgrades)("Completed_Upgrades_Decor",
                                                                            a.completedDecorUpgrades)(
                "Current_Fame_Level",
                state.FameLevel(state.WorldNumber(), state.CuisineNumber()))("Current_Fame_Points", state.Fame());
    });
}

void AnalyticsMediator::FireComboBarReachedEvent(int abilityType) {
    Fire(AnalyticsEventName::ComboBarReached,
         [&](EventBuilder& add) { add.Level().Cuisine()("Ability_Type", abilityType); });
}

void AnalyticsMediator::FireComboBarActivatedEvent(const std::string& boosterUsed) {
    Fire(AnalyticsEventName::ComboBarActivated, [&](EventBuilder& add) {
        add.Level().Cuisine()("Booster_Used", boosterUsed)("session_num", EventBuilder::State().SessionNumber());
    });
}

void AnalyticsMediator::Fire_Level_Replay_Event() {
    Fire(AnalyticsEventName::LevelReplay, [](EventBuilder& add) { add.LevelTrio(); });
}

// Reports an abandoned level twice: as the detailed event and then as a "quit" progress status,
// both inside one Guard.
void AnalyticsMediator::FireLevelQuitEvent(const LevelQuitArgs& a) {
    Guard([&] {
        Fire(AnalyticsEventName::LevelQuit, [&](EventBuilder& add) {
            add.Level()("Sink_Gem", a.sinkGem)("Sink_Coin", a.sinkCoin)
                .Cuisine()
                .World()("ability1_used", a.ability1)("ability2_used", a.ability2)("ability3_used", a.ability3)(
                    "No_Burn_Status", a.noBurnStatus);
            // Streak and LevelTimes are called as separate statements because they wrap the
            // builder instead of being members of it. All the statements add to the same event.
            Streak(add)("time_spent", a.timeSpent)("retry_count", a.retryCount);
            LevelTimes(add)("target_customer", EventBuilder::State().LevelGoalsText())("min_FPS", a.fpsMin)(
                "avg_FPS", a.fpsAvg)("max_FPS", a.fpsMax);
        });
        // The level number still names the level being played and counts from 0, while progress
        // counts from 1. Quitting with level number 3 therefore reports level 4, the same figure a
        // win on that level reports.
        Progress(AnalyticsGameState::Current().LevelNumber() + 1, "quit");
    });
}

void AnalyticsMediator::SubGoal_Fail_Continue(int attemptNumber, const GoalTexts& goals, const std::string& isFTEvent,
                                              double sinkGem) {
    FireContinue(AnalyticsEventName::SubGoalFailContinue, attemptNumber, goals, isFTEvent, sinkGem);
}

void AnalyticsMediator::MainGoal_Fail_Continue(int attemptNumber, const GoalTexts& goals, const std::string& isFTEvent,
                                               double sinkGem) {
    FireContinue(AnalyticsEventName::MainGoalFailContinue, attemptNumber, goals, isFTEvent, sinkGem);
}

// Carries two separate streak readings: Streak_count comes from the device preference STREAKCOUNT,
// while Streak adds the status and next count held by the game state.
void AnalyticsMediator::FireLevelProgressSpentEvent(int sinkGem, int sinkCoin, bool videoAdUsed,
                                                    const std::string& failType) {
    Fire(AnalyticsEventName::LevelProgressSpent, [&](EventBuilder& add) {
        add.Level()("Sink_Gem", sinkGem)("Sink_Coin", sinkCoin)
            .Cuisine()("Video_ad_used", videoAdUsed)("Fail_Type", failType)
            .World()("Streak_count", DevicePrefInt("STREAKCOUNT"));
        Streak(add);
    });
}

// Identifies the level through the last played record instead of the current level number, so the
// event does not depend on which level is selected when it fires.
void AnalyticsMediator::Fire_Lose_Event(const AnalyticsValue& point, const AnalyticsValue& targetType,
                                        const AnalyticsValue& targetValue, const AnalyticsValue& loseBy) {
    Guard([&] {
        Fire(AnalyticsEventName::LevelLose, [&](EventBuilder& add) {
            // LastPlayed fills three values, and level alone goes into the event. World and
            // cuisine are there because the call needs somewhere to put them.
            int world = 0, cuisine = 0, level = 0;
            EventBuilder::State().LastPlayed(world, cuisine, level);
            add("level", level)("point", point)("target_Type", targetType)("target_Value", targetValue)("lose_By",
                                                                                                        loseBy);
            // Reads from the inside out: level times first, then the goals text, then the numbered
            // boosts, which come last because their count varies.
            Boosts(LevelTimes(add)("target_customer", EventBuilder::State().LevelGoalsText()));
        });
        SetProgressProperties();
    });
}

// Unlike FireLevelFailEvent this sends no progress status. The coin balance is taken from the
// arguments while the gem balance is read from the state, so the caller decides which coin figure
// is reported.
void AnalyticsMediator::FireLevelOverallFailEvent(const LevelOverallFailArgs& a) {
    Fire(AnalyticsEventName::LevelOverallFail, [&](EventBuilder& add) {
        add.Level()("Sink_Gem", a.sinkGem)("retry_count", a.retryCount)
            .Cuisine()("Gem_Balance", EventBuilder::State().Gems())("Coin_Balance", a.coinBalance)(
                "Streak_count", StreakLessOne(a.streakCount))("time_left", a.timeLeft)("time_spent", a.timeSpent)(
                "Source_Coin", a.sourceCoin)
            .World();
        Streak(add)("Target_Coin", a.targetCoin);
        LevelTimes(add)("target_customer", EventBuilder::State().LevelGoalsText())("min_FPS", a.fpsMin)(
            "avg_FPS", a.fpsAvg)("max_FPS", a.fpsMax);
    });
}

// The caller chooses the event name, so one body can serve several fail events. The level number
// is sent without a correction, since it has not advanced after a failure.
void AnalyticsMediator::FireLevelFailCustEvent(const std::string& eventName, const LevelCustomerArgs& a,
                                               const std::string& failType) {
    Fire(eventName, [&](EventBuilder& add) {
        CustomerHead(add, EventBuilder::State().LevelNumber(), a)("StreakEvent_Status", a.streakEventStatus)(
            "StreakEvent_StreakNumber", a.streakNumber)("Target_Coin", a.targetCoin);
        Goals(add, a.goals)("Fail_Type", failType);
    });
}

// Reports one failure as an event and as a "lose" progress status. The two power-up fields belong
// together: quantities are listed in the same order as the types.
void AnalyticsMediator::FireLevelFailEvent(int sinkGem, int retryCount, bool subGoalFail, bool goalFail,
                                           int streakCount, int timeLeft, int timeSpent) {
    Guard([&] {
        Fire(AnalyticsEventName::LevelFail, [&](EventBuilder& add) {
            auto& state = EventBuilder::State();
            add.Level()("Sink_Gem", sinkGem)("retry_count", retryCount)
                .Cuisine()("Gem_Balance", state.Gems())("Coin_Balance", state.Coins())("Sub_Goal_Fail", subGoalFail)(
                    "Goal_Fail", goalFail)("Powerup_Balance_Type", GetPowerUpType())("Powerup_Balance_Quantity",
                                                                                     GetPowerUpQuantity())(
                    "Streak_count", StreakLessOne(streakCount))("time_left", timeLeft)("time_spent", timeSpent);
        });
        // Adds one to turn the level number, which counts from 0, into the progress count from 1,
        // as for a quit.
        Progress(AnalyticsGameState::Current().LevelNumber() + 1, "lose");
    });
}

// Must be called after the level number has advanced. Streak_count goes out as given, without the
// reduction that the fail events apply, and time_spent is filled from avgTimeSpent.
void AnalyticsMediator::FireLevelWinEvent(const LevelWinArgs& a) {
    Guard([&] {
        Fire(AnalyticsEventName::OnLevelWin, [&](EventBuilder& add) {
            auto& state = EventBuilder::State();
            // Writes the level number out by hand because it needs the minus one: after winning
            // level 3 the state says 4, and the event must say 3.
            add("Level_Number", state.LevelNumber() - 1)("Source_Coin", a.sourceCoin)("Source_Gem", 0)
                .Cuisine()("Gem_Balance", state.Gems())("Coin_Balance", state.Coins())(
                    "Customers_served", a.customerServed)("Streak_count", a.streakCount)("retry_count", a.retryCount)(
                    "Total_Coins_Source", a.totalCoinSource)("Total_Coins_Sink", a.totalCoinSink)("Total_Gem_Source",
                                                                                                  a.totalGemSource)(
                    "Total_Gem_Sink", a.totalGemSink)("time_left", a.timeLeft)("time_spent", a.avgTimeSpent)
                .World();
            LevelTimes(add)("target_customer",
                            state.LevelGoalsText())("min_FPS", a.fpsMin)("avg_FPS", a.fpsAvg)("max_FPS", a.fpsMax);
        });
        // No correction here, because two offsets cancel: the number has moved on by one, and
        // progress counts from 1. Level 3 won leaves the state at 4, which is its progress number.
        Progress(AnalyticsGameState::Current().LevelNumber(), "win");
    });
}

// Follows FireLevelFailCustEvent but takes one off the level number, and adds the no-burn status
// and the power-up in place of a fail type. The goals are written out here with each goal's name,
// target and result together, an order that Goals does not use.
void AnalyticsMediator::FireLevelWinCustEvent(const std::string& eventName, const LevelCustomerArgs& a) {
    Fire(eventName, [&](EventBuilder& add) {
        CustomerHead(add, EventBuilder::State().LevelNumber() - 1, a)("No_Burn_Status", a.noBurnStatus)(
            "StreakEvent_Status", a.streakEventStatus)("StreakEvent_StreakNumber", a.streakNumber)(
            "Target_Coin", a.targetCoin)("PowerUp_Euipped", a.powerUpName)("main_goal_name", a.goals.mainGoalName)(
            "main_goal_target", a.goals.mainGoalTarget)("main_goal_achieved", a.goals.mainGoalAchieved)(
            "sub_goal_name", a.goals.subGoalName)("sub_goal_target", a.goals.subGoalTarget)("sub_goal_achieved",
                                                                                            a.goals.subGoalAchieved);
    });
}

// Sent under LevelWin, whereas FireLevelWinEvent uses OnLevelWin, so the two are separate events
// with different fields. This one splits the coins by food, combo and tip and lists the equipped
// boosts.
void AnalyticsMediator::Fire_LevelWin_Event(const AnalyticsValue& point, const AnalyticsValue& targetType,
                                            const AnalyticsValue& targetValue, const AnalyticsValue& coinByFood,
                                            const AnalyticsValue& coinByCombo, const AnalyticsValue& coinByTip) {
    Guard([&] {
        Fire(AnalyticsEventName::LevelWin, [&](EventBuilder& add) {
            add("level", EventBuilder::State().LevelNumber() - 1)("point", point)("target_Type", targetType)(
                "target_Value", targetValue)("coin_By_Food", coinByFood)("coin_By_Combo", coinByCombo)("coin_By_Tip",
                                                                                                       coinByTip);
            Boosts(LevelTimes(add)("target_customer", EventBuilder::State().LevelGoalsText()));
        });
        // Comes after the event, as in Fire_Lose_Event, so the event is fired before the progress
        // properties are set.
        SetProgressProperties();
    });
}

// Sends all eight happy customer counts in one event, one key for each cuisine.
void AnalyticsMediator::Fire_Total_Happy_Customers_Served() {
    Fire(AnalyticsEventName::TotalHappyCustomersServed, [](EventBuilder& add) {
        // The key index is world * 4 + cuisine, so world 1, cuisine 2 gives 6, which is
        // "Cuisine7". The bounds 2 and 4 must go on matching the eight names in the table, or the
        // lookup runs past its end.
        for (int world = 0; world < 2; ++world)
            for (int cuisine = 0; cuisine < 4; ++cuisine)
                add(HappyCuisineNames[world * 4 + cuisine], EventBuilder::State().HappyCustomers(world, cuisine));
    });
}

// Like the other win events it expects the level number to have advanced, and subtracts one to
// name the level whose coins were doubled.
void AnalyticsMediator::Fire_LevelWinX2CoinByAds_Event(const AnalyticsValue& coinByFood,
                                                       const AnalyticsValue& coinByCombo,
                                                       const AnalyticsValue& coinByTip) {
    Fire(AnalyticsEventName::LevelWinX2CoinByAds, [&](EventBuilder& add) {
        add("level", EventBuilder::State().LevelNumber() -
                         1)("coin_By_Food", coinByFood)("coin_By_Combo", coinByCombo)("coin_By_Tip", coinByTip);
    });
}

void AnalyticsMediator::FireChestCollectedEvent(const std::string& sourceName, int sourceGem, int sourceCoin,
                                                const std::string& rewardType, const std::string& rewardQuantity) {
    Fire(AnalyticsEventName::ChestCollected, [&](EventBuilder& add) {
        add.LevelTrio()("source_name", sourceName)("Source_Gem", sourceGem)("Source_Coin", sourceCoin)(
            "reward_Type", rewardType)("reward_quantity", rewardQuantity);
    });
}

void AnalyticsMediator::FireLeaderboardRewardRecievedEvent(const std::string& sourceName, int sourceGem,
                                                           int sourceCoin) {
    Fire(AnalyticsEventName::LeaderboardRewardReceived, [&](EventBuilder& add) {
        add.LevelTrio()("source_name", sourceName)("Source_Gem", sourceGem)("Source_Coin", sourceCoin);
    });
}

void AnalyticsMediator::FireEpisodUnlockEvent(int episodeNum) {
    Fire(AnalyticsEventName::EpisodeUnlocked,
         [&](EventBuilder& add) { add.Level().Cuisine()("Episode_num", episodeNum).World(); });
}

// The three story events skip the builder and send a ready-made list with a single pair. The start
// carries a loading time, the skip and the completion carry the time spent.
void AnalyticsMediator::FireStoryStartEvent(float time) {
    SendEvent(AnalyticsEventName::IntroStoryStart, Pairs{AnalyticsParamKeyValue::LoadingTime(time)});
}

void AnalyticsMediator::FireSkipStoryEvent(int time) {
    SendEvent(AnalyticsEventName::StorySkipped, Pairs{AnalyticsParamKeyValue::TimeSpent(time)});
}

void AnalyticsMediator::FireIntroStoryCompleteEvent(int time) {
    SendEvent(AnalyticsEventName::IntroStoryComplete, Pairs{AnalyticsParamKeyValue::TimeSpent(time)});
}

// Fixed list whose order is a contract with GetPowerUpQuantity. Adding or moving a name here means
// changing the counts there in the same way.
std::string AnalyticsMediator::GetPowerUpType() {
    return "COOKINGBOOST,NOBURN,SUPERSHOES";
}

// Joins the three counts in the order of GetPowerUpType. With 2, 0 and 5 in stock the text is "2 ;
// 0 ; 5", so the middle figure belongs to NOBURN.
std::string AnalyticsMediator::GetPowerUpQuantity() {
    auto& state = AnalyticsGameState::Current();
    return Format("{0} ; {1} ; {2}", state.PowerUpCount(POWERUP::COOKINGBOOST), state.PowerUpCount(POWERUP::NOBURN),
                  state.PowerUpCount(POWERUP::SUPERSHOES));
}
