/*
 * Drives LevelDataHandler through timers, goals, fails and continues, and checks the result data
 * and the counters that GameManager keeps. Most tests call the fixture's Play first, then send the
 * events a kitchen would send, such as a served customer, a coin or a trashed item. A fail may
 * leave game time stopped and the end sequence marked as begun, so tests that go on afterwards set
 * both back.
 */
#include "LevelRulesFixture.h"

using Prefs = GameManager::LevelPrefs;

TEST_F(LevelRulesTest, TimerCountsGameTimeStandsStillWhilePausedAndEndsTheLevelOnce) {
    Play(GOALTYPE::SERVECUSTOMERS, 1);
    List<bool> results;
    rules->RegisterResultListener(Delegate<bool>([&](bool won) { results.Add(won); }));
    rules->StartTimer(row, 3, false);
    RunSeconds(1.5f);
    // The remaining time is a whole number: 3 - 1.5 leaves 1.5, stored as 1.
    int left = rules->levelData.timeRemaining;
    EXPECT_EQ(left, 1);
    rules->PauseTimer();
    RunSeconds(2);
    EXPECT_EQ(rules->levelData.timeRemaining, left);
    rules->ResumeTimer();
    // Meets the goal of one customer, so the expiry that follows counts as a win.
    rules->ServeCustomers();
    RunSeconds(2);
    EXPECT_FALSE(rules->IsTimerRunning());
    rules->OnAllCustomersLeft(); // the last customer leaves as the timer expires: still one end
    RunSeconds(3);
    ASSERT_EQ(results, (List<bool>{true}));
    EXPECT_EQ(Pref(Prefs::WINSTREAK), 1);
    EXPECT_EQ(Pref(Prefs::LOSESTREAK), 0);
}

TEST_F(LevelRulesTest, AContinueReplacesTheTimerLeftByAFailAndCountsFromItsStartSeconds) {
    // A target of 1 lets a single trashed item fail the sub-goal.
    Play(GOALTYPE::COINS, 100, GOALTYPE::TRASH, 1);
    rules->StartTimer(row, 20, false);
    RunSeconds(1);
    rules->ItemTrashed(10); // immediate sub-goal fail: the timer is paused and stays
    // Running here means that a timer exists, even while it is paused.
    EXPECT_TRUE(rules->IsTimerRunning());
    Time::SetTimeScale(1);
    rules->StartTimer(row, 40, true);
    RunSeconds(1);
    // One second after a start at 40 the clock stands near 39; counting on from the old timer
    // would give less than 20.
    EXPECT_GT(rules->currentCountingTime, 38);
    EXPECT_LT(rules->currentCountingTime, 40);
}

TEST_F(LevelRulesTest, SubGoalEndEvaluationByKind) {
    struct Case {
        GOALTYPE kind;
        float target;
        int count;
        bool met;
    };
    // Kinds differ in what they ask at the end. TRASH misses with 2 of 3 and is met with 0;
    // CUSTOMERSEXITED is met with 2 of 3 and missed at 3; HAPPYCUSTOMERS has to reach its target.
    // SERVEMAINDISH is met even with 0 of 5.
    const Case cases[] = {
        {GOALTYPE::TRASH, 3, 2, false},           {GOALTYPE::TRASH, 3, 0, true},
        {GOALTYPE::ANGRYTHREASHOLD, 2, 1, false}, {GOALTYPE::CUSTOMERSEXITED, 3, 2, true},
        {GOALTYPE::CUSTOMERSEXITED, 3, 3, false}, {GOALTYPE::HAPPYCUSTOMERS, 4, 3, false},
        {GOALTYPE::HAPPYCUSTOMERS, 4, 4, true},   {GOALTYPE::SERVEMAINDISH, 5, 0, true},
        {GOALTYPE::SERVEDRINKS, 2, 1, false},
    };
    for (auto& c : cases) {
        Play(GOALTYPE::COINS, 10, c.kind, c.target);
        // The count is set directly, so that no event can fail the sub-goal before the end
        // evaluation sees it.
        rules->levelData.subGoalCount = c.count;
        rules->OnSubGoalMet();
        EXPECT_EQ(rules->levelData.subGoalMet, c.met) << EnumName(c.kind) << " " << c.count << "/" << c.target;
    }
}

TEST_F(LevelRulesTest, NegativeSubGoalsFailAtTheirTargetAndAngryCustomersAtOnce) {
    Play(GOALTYPE::COINS, 10, GOALTYPE::TRASH, 3);
    // The argument is not what counts towards the target: three calls of 5 make three items, and
    // only the third reaches the target of 3. During play 2 of 3 is no fail yet, while the
    // evaluation at the end does not accept it.
    rules->ItemTrashed(5);
    rules->ItemTrashed(5);
    EXPECT_FALSE(rules->isSubGoalFailed);
    rules->ItemTrashed(5);
    EXPECT_TRUE(rules->isSubGoalFailed);
    EXPECT_EQ(rules->levelNotCompletedData.goalFailType, GOALFAILTYPE::SECONDARY);
    EXPECT_EQ(Pref(Prefs::SUBGOALFAILEDATTEMPT), 1);

    Time::SetTimeScale(1);
    rules->isLevelEndSequenceBegan = false;
    Play(GOALTYPE::COINS, 10, GOALTYPE::ANGRYCUSTOMERS, 5);
    rules->AngryThresholdReached({});
    EXPECT_TRUE(rules->isSubGoalFailed);
}

TEST_F(LevelRulesTest, CoinGoalFollowsTheCoinTotalAndTrashTakesOnlyWhatTheCoinsLost) {
    Play(GOALTYPE::COINS, 100);
    rules->CoinCollected(100);
    EXPECT_TRUE(rules->levelData.goalMet);
    // A met goal can be lost again: 100 - 10 = 90 falls below the target, and 10 more coins meet
    // it once more.
    rules->ReduceTrashValue(10);
    EXPECT_FALSE(rules->levelData.goalMet);
    rules->CoinCollected(10);
    EXPECT_TRUE(rules->levelData.goalMet);

    Play(GOALTYPE::COINS, 100);
    rules->CoinCollected(5);
    // Only 5 coins are there to take, so the total stops at 0 instead of going to -5, and the goal
    // count follows it.
    rules->ReduceTrashValue(10);
    EXPECT_EQ(rules->levelData.coins.value, 0);
    EXPECT_EQ(rules->levelData.goalCount, 0);
}

TEST_F(LevelRulesTest, APaidSubGoalResetOfAThresholdGoalCanStillBeWon) {
    Play(GOALTYPE::SERVECUSTOMERS, 1, GOALTYPE::ANGRYTHREASHOLD, 2);
    rules->AngryThresholdReached({});
    rules->AngryThresholdReached({});
    ASSERT_TRUE(rules->isSubGoalFailed);
    // The reset is first offered and then accepted; after both, the sub-goal count is back at 0.
    rules->OnLevelFailSubGoalReset();
    rules->OnResetSubGoalAccepted();
    EXPECT_EQ(rules->levelData.subGoalCount, 0);
    rules->ServeCustomers();
    // The evaluation accepts this kind with the count at 0. A leftover 1 of 2 would miss, as the
    // table in SubGoalEndEvaluationByKind shows.
    rules->OnSubGoalMet();
    EXPECT_TRUE(rules->levelData.subGoalMet);
}

TEST_F(LevelRulesTest, FailRecordKeepsHalfTheCoinsRoundedToEven) {
    // Halves go to the even neighbour: 7 coins give 3.5, kept as 4, and 5 give 2.5, kept as 2.
    for (auto [coins, kept] : {std::pair{7, 4}, std::pair{5, 2}}) {
        Play(GOALTYPE::COINS, 100);
        rules->CoinCollected(coins);
        rules->SetLooseData(GOALFAILTYPE::PRIMARY);
        EXPECT_EQ(rules->levelNotCompletedData.coinsCollected, kept) << coins;
    }
    // With NA the record keeps no coins, though the level still holds the 5 from the last round.
    rules->SetLooseData(GOALFAILTYPE::NA);
    EXPECT_EQ(rules->levelNotCompletedData.coinsCollected, 0);
}

TEST_F(LevelRulesTest, QuitAfterAMainGoalFailCountsTheLossOnce) {
    Play(GOALTYPE::COINS, 100);
    // With the manager listening, both ways to a loss, the result and the quit, are open in one
    // test, and together they may add only one.
    rules->RegisterResultListener(Delegate<bool>(manager.TryGet(), &GameManager::OnLevelCompleted));
    rules->CalculateGameResult(); // main goal missed
    EXPECT_EQ(Pref(Prefs::LOSESTREAK), 1);
    EXPECT_EQ(Pref(Prefs::MAINGOALFAILEDATTEMPT), 1);
    manager->OnLevelQuitConfirmed();
    EXPECT_EQ(Pref(Prefs::LOSESTREAK), 1);

    // No result was worked out for this level, so here the quit itself has to count the loss, from
    // 1 to 2.
    Play(GOALTYPE::COINS, 100); // a running level given up from the pause screen
    manager->OnLevelQuitConfirmed();
    EXPECT_EQ(Pref(Prefs::LOSESTREAK), 2);
}

TEST_F(LevelRulesTest, ContinueDrawsCustomersFromTheStoredRowAndAddsTime) {
    // Play stores a row with a single customer group, so the three groups of the continue have to
    // repeat it.
    Play(GOALTYPE::COINS, 100);
    rules->levelData.timeRemaining = 12;
    rules->graceCustomersCount = 3;
    rules->graceTime = 30;
    auto grace = rules->LoadGraceLevelData();
    EXPECT_EQ(grace->customerGroup.Count(), 3);
    // The 12 seconds left plus the 30 granted.
    EXPECT_EQ(rules->GetGraceLevelTimeAdded(), 42);
    EXPECT_TRUE(rules->isLoadingGraceLevel);
    EXPECT_EQ(row->customerGroup.Count(), 1) << "the level list's row is not changed";
}

TEST_F(LevelRulesTest, LevelCountersStartFromZeroWhenMissingOrNegative) {
    manager->IncrementStreak();
    EXPECT_EQ(Pref(Prefs::STREAKCOUNT), 1);
    facade->SetPlayerPref("STREAKCOUNT", 5);
    manager->IncrementStreak();
    EXPECT_EQ(Pref(Prefs::STREAKCOUNT), 6);
    // A negative counter is taken as 0 before the step, so the result is 1 and not -2.
    facade->SetPlayerPref("STREAKCOUNT", -3);
    manager->IncrementStreak();
    EXPECT_EQ(Pref(Prefs::STREAKCOUNT), 1);
    EXPECT_EQ(manager->GetMainGoalAttempts(), 0);
}

TEST_F(LevelRulesTest, AnExitEndsTheLevelOnlyWhenNoCustomerIsLeft) {
    Play(GOALTYPE::SERVECUSTOMERS, 1);
    bool done = false;
    // The rules ask this function at each check; it reads `done` by reference, so changing the
    // variable changes the next answer.
    rules->noCustomerLeft = [&done] { return done; };
    rules->CheckIfGameIsEnded();
    EXPECT_FALSE(rules->isLevelEndSequenceBegan);
    done = true;
    rules->CheckIfGameIsEnded();
    EXPECT_TRUE(rules->isLevelEndSequenceBegan);
}

TEST_F(LevelRulesTest, FailRecordsKeepTheirFieldOrder) {
    Play(GOALTYPE::COINS, 100, GOALTYPE::TRASH, 2);
    rules->SetLooseData(GOALFAILTYPE::SECONDARY);
    auto json = ToJson(rules->levelNotCompletedData);
    EXPECT_LT(json.find("\"subGoalAttemptCount\""), json.find("\"coinsCollected\""));
    // The quotes belong to the search, so a longer key that merely begins with the same word does
    // not match.
    EXPECT_LT(json.find("\"level\""), json.find("\"goalType\""));
    // The fail type is written as its number, and SECONDARY is 2.
    EXPECT_NE(json.find("\"goalFailType\":2"), std::string::npos);
}

TEST_F(LevelRulesTest, AGivenUpLevelDoesNotEndAgainWhenItsLastGuestsGoLater) {
    // Once the player has given the failed level up, the kitchen's guests leaving behind the hub (or the ones a
    // failed sub-goal left seated) must not start the level's end a second time: that would open another
    // goal-not-met popup over whatever shows then.
    struct Case {
        const char* name;
        GOALTYPE sub;
    };
    for (const Case& c : {Case{"main goal missed", GOALTYPE::NA}, Case{"sub-goal failed", GOALTYPE::TRASH}}) {
        SCOPED_TRACE(c.name);
        Time::SetTimeScale(1);
        rules->isLevelEndSequenceBegan = false;
        Play(GOALTYPE::COINS, 100, c.sub, 1);
        int ends = 0;
        // Kept as a named delegate because the same one is passed again to unregister it. It
        // refers to `ends`, which lives for one round of the loop.
        Delegate<bool> counter([&ends](bool) { ++ends; });
        rules->RegisterLevelFinishedCallback(counter);
        bool noneLeft = false;
        rules->noCustomerLeft = [&noneLeft] { return noneLeft; };
        rules->StartTimer(row, 60, false);
        RunSeconds(1);
        // The two fails start differently: a missed main goal is found when the last customer
        // leaves, while the sub-goal fails at the first trashed item with guests still seated.
        if (c.sub == GOALTYPE::NA) {
            noneLeft = true;
            rules->CheckIfGameIsEnded();
        } else {
            rules->ItemTrashed(10);
        }
        RunSeconds(4);
        EXPECT_EQ(ends, 1);
        manager->OnLevelQuitConfirmed();
        noneLeft = true;
        Time::SetTimeScale(1);
        rules->CheckIfGameIsEnded();
        // Longer than the 60-second timer, so a timer that survived the quit would run out here
        // and raise `ends` to 2.
        RunSeconds(70);
        EXPECT_EQ(ends, 1);
        EXPECT_FALSE(rules->isLevelEndSequenceBegan);
        rules->UnRegisterLevelFinishedCallback(counter);
    }
}
