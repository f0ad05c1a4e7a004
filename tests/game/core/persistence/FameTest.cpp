/*
 * Follows idle earnings from fame points to collected coins. FameManager derives each cuisine's
 * level details from its points and thresholds, and a cuisine with a completed level gets a
 * countdown in TimerManager. When the countdown has ended, the cuisine is marked ready and waits,
 * across restarts, until it is collected, which pays out and starts the next countdown. Start
 * builds the managers and the facade, and Initialise then delivers the remote data; tests set
 * points or register listeners between the two.
 */
#include "PlayerStateFixture.h"
#include "game/core/foundation/timers/TimerManager.h"
#include "game/core/persistence/EconomyHandler.h"
#include "game/core/persistence/fame/FameManager.h"
#include "game/ui/worldmap/IdleEarningCollect.h"

namespace {

using player_state_testing::PlayerStateTest;
using UI::CuisineFameDetails;

class FameTest : public PlayerStateTest {
protected:
    FameTest() {
        UseLevelCounts({{"W01_C01", 20}, {"W01_C02", 20}, {"W02_C01", 20}, {"W02_C02", 20}});
        List<int> thresholds{10, 20, 30, 40, 50};
        // W02_C01 is left out on purpose, to show what a cuisine without thresholds gets.
        UseFameThresholds({{"W01_C01", thresholds}, {"W01_C02", thresholds}, {"W02_C02", thresholds}});
        auto& idle = remote->cuisineData->idleEarning;
        idle.time = 600;
        // Both rows carry the same name, so only their position can select one: the first row pays
        // the first cuisine of a world, the second row the second.
        idle.fameConfig.cuisineFameConfig = {{"any", {10, 20, 30, 40, 50}}, {"any", {11, 21, 31, 41, 51}}};
    }
    ~FameTest() override {
        if (timerObject) DestroyImmediate(timerObject);
    }

    // Serves as first launch and as restart. The old managers are destroyed first, and the new
    // ones exist before the facade starts. References into the former fame data are invalid
    // afterwards.
    UI::FameManager& Start() {
        if (timerObject) DestroyImmediate(timerObject);
        timerObject = Object::Create("Timers");
        timers = timerObject->AddComponent<TimerFramework::TimerManager>();
        fame = timerObject->AddComponent<UI::FameManager>();
        if (facade)
            Restart();
        else
            Launch();
        return *fame;
    }
    // The facade gets its remote data before the timers do, and project initialisation is reported
    // last, when both have what they need.
    void Initialise() {
        facade->RemoteConfigDataFetched(true);
        timers->OnRemoteDataFetch(false);
        timers->ProjectInitDone();
    }
    // The id must be one that the fame data lists, as the index is used unchecked. The reference
    // points into that list, so it should not be kept across a rebuild.
    const CuisineFameDetails& Details(const std::string& id) {
        int at = fame->_currentFameData.FindIndex([&](const CuisineFameDetails& d) { return d.cuisineID == id; });
        return fame->_currentFameData[at];
    }
    bool Counting(const std::string& id) { return timers->CheckTimerExists(id, "IdleGrp"); }
    /// The first cuisine starts earning, and the player comes back after its 600 s countdown ended.
    void ReturnAfterTheFirstEarningEnded() {
        Start();
        facade->economy->AddFame(0, 0, 10, false);
        Initialise();
        ASSERT_TRUE(Counting("W01_C01"));
        clock.Advance(TimeSpan::FromSeconds(700));
        // Leaves Initialise to the caller, so that a listener or a disk watch can be in place
        // before the ended countdown is handled.
        Start();
    }

    Ref<Object> timerObject;
    Ref<TimerFramework::TimerManager> timers;
    Ref<UI::FameManager> fame;
};

TEST_F(FameTest, DetailsFollowTheThresholdsAndPayByCompletedLevels) {
    Start();
    // 25 points pass 10 and 20, so the completed levels are 0 and 1. The current level counts from
    // one and is 3, the next threshold is 30, and the payout at index 1 is 20.
    facade->economy->AddFame(0, 0, 25, false);
    facade->economy->AddFame(1, 1, 60, false);
    Initialise();
    const auto& first = Details("W01_C01");
    EXPECT_EQ(first.currentFameLevel, 3);
    EXPECT_EQ(first.lastFameLevel, 1);
    EXPECT_EQ(first.completedFameLevelList, (List<int>{0, 1}));
    EXPECT_EQ(first.fameForNextLevel, 30);
    EXPECT_EQ(fame->GetIdleEarningCoinsForCuisine("W01_C01"), 20);

    const auto& second = Details("W02_C02");
    // 60 points are beyond the last threshold, so there is no next one. The last level has index
    // 4, which in the second row pays 51.
    EXPECT_EQ(second.fameForNextLevel, -1);
    EXPECT_EQ(fame->GetIdleEarningCoinsForCuisine("W02_C02"), 51) << "payouts go by the position in the world";

    const auto& none = Details("W02_C01");
    EXPECT_EQ(none.currentFameLevel, 1);
    EXPECT_EQ(none.lastFameLevel, -1);
    EXPECT_EQ(fame->GetIdleEarningCoinsForCuisine("W02_C01"), 0);
    EXPECT_EQ(fame->GetIdleEarningCoinsForCuisine("W09_C09"), 0);
}

TEST_F(FameTest, ACuisineStartsEarningWhenItCompletesItsFirstFameLevel) {
    Start();
    facade->economy->AddFame(0, 1, 5, false);
    Initialise();
    EXPECT_FALSE(Counting("W01_C02"));
    // 5 + 5 reaches the threshold of 10 exactly, which already completes the level. The countdown
    // starts at once, without another Initialise.
    facade->economy->AddFame(0, 1, 5, false);
    EXPECT_TRUE(Counting("W01_C02"));
    EXPECT_NEAR(timers->GetTimer("W01_C02", "IdleGrp"), 600, 1);
}

TEST_F(FameTest, AnEarningReadyWhileAwayWaitsForItsCollection) {
    ReturnAfterTheFirstEarningEnded();
    std::vector<int> ready;
    // Packs world and cuisine into one number, so the first cuisine of the first world is recorded
    // as 0.
    fame->RegisterIdleEarningUpdatedCallback(Delegate<int, int>([&](int w, int c) { ready.push_back(w * 10 + c); }));
    Initialise();
    // Several frames are run so that a second announcement would show up; the list below must hold
    // just one.
    for (int i = 0; i < 6; ++i)
        Engine::RunFrame(0.1f);
    EXPECT_EQ(fame->completedEarning, (List<std::string>{"W01_C01"}));
    // The ready mark is a preference inside the save, 1 while waiting and -1, meaning absent,
    // after the collection. It lets the next start restore the earning without a countdown.
    EXPECT_EQ(facade->GetPlayer_PrefNew("W01_C01"), 1);
    EXPECT_FALSE(Counting("W01_C01"));
    EXPECT_EQ(ready, (std::vector<int>{0}));

    Start();
    Initialise();
    EXPECT_EQ(fame->completedEarning, (List<std::string>{"W01_C01"})) << "still ready after a restart";
    EXPECT_FALSE(Counting("W01_C01"));

    fame->IdleEarningCollected("W01_C01");
    EXPECT_EQ(facade->GetPlayer_PrefNew("W01_C01"), -1);
    EXPECT_TRUE(fame->completedEarning.empty());
    EXPECT_NEAR(timers->GetTimer("W01_C01", "IdleGrp"), 600, 1);
}

// The ended countdown leaves the stored timers in the same save as the ready flag, and the coins of the collection
// in the same save as the new countdown. Either pair split by a kill used to pay the earning twice, or lose it.
TEST_F(FameTest, AnEarningsReadinessAndItsCollectionEachReachTheDiskAsOneSave) {
    ReturnAfterTheFirstEarningEnded();
    {
        player_state_testing::DiskStates states(*facade, files);
        Initialise();
        for (int i = 0; i < 6; ++i)
            Engine::RunFrame(0.1f);
        ASSERT_EQ(fame->completedEarning, (List<std::string>{"W01_C01"}));
        EXPECT_EQ(states.Changes(), 1) << "the earning became ready";
    }
    const int coins = facade->GetCurrency(0);
    {
        player_state_testing::DiskStates states(*facade, files);
        // The map pays into the wallet and saves at once.
        auto payAndSave = [&](int paid) {
            facade->economy->AddCurrency(0, paid);
            facade->SaveAllGame();
        };
        // The callback saves by itself, so a single change on disk shows that Collect holds that
        // save back until the new countdown can go with it.
        ASSERT_TRUE(IdleEarningCollect::Collect(*fame, "W01_C01", payAndSave));
        EXPECT_EQ(states.Changes(), 1) << "the earning was collected";
    }
    Start();
    Initialise();
    EXPECT_GT(facade->GetCurrency(0), coins);
    EXPECT_TRUE(fame->completedEarning.empty()) << "collected once";
    EXPECT_TRUE(Counting("W01_C01"));
}

// Inside a live event every facade id names the event; the details used to take that id and its fame.
TEST_F(FameTest, InsideALiveEventEveryCuisineKeepsItsOwnIdAndFame) {
    Start();
    facade->economy->AddFame(0, 0, 25, false);
    Initialise();
    // The event begins after Initialise, so the rebuild in FameUpdated is what must keep using
    // each cuisine's own id.
    EventManager::CurrentEvent = "Carnival";
    EventManager::CuisineCSV = "EV_Carnival";
    fame->FameUpdated(true);
    EXPECT_EQ(Details("W01_C01").completedFameLevelList, (List<int>{0, 1}));
    EXPECT_EQ(Details("W02_C02").cuisineID, "W02_C02");
    EXPECT_FALSE(Counting("EV_Carnival"));
}

} // namespace
