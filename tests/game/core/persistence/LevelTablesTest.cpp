/*
 * Checks which level table the facade answers with: a stored one named by the remote list, or the
 * shipped one in the content folder. The tables differ in their level time, so that number tells
 * which was read: 60 for the shipped table, 70 for the shipped endless one, 90 for a stored one.
 * The fixture writes the shipped files and points CuisineTables at them before a test launches.
 * The last test covers the win and missed-goal records that the facade holds between screens.
 */
#include "PlayerStateFixture.h"
#include "game/core/foundation/diagnostics/DevSettings.h"
#include "game/kitchen/level/CuisineTables.h"
#include "game/kitchen/level/LevelData.h"
#include "support/TempFolder.h"

#include <fstream>

namespace {
using GameRemoteData::FileExtension;
using GameRemoteData::RemoteDataType;

constexpr const char* Header =
    "LevelNumber,LevelTime,Difficulty,CustomerCount,GoalType,GoalTarget,RecommendedPowerup,RetriesForDD,SubTarget,SubTargetGoal,TertiaryTarget,TertiaryTargetGoal,TutorialCustomers,WaveSpeed,PowerupVisibility,CustomerType,CustomerName,Order1,Order2,Order3,Order4,Order5,Combo1,Combo2,Combo3,Combo4,Combo5,LevelMode,Notes,TriggerName,TriggerAfterServed,HoldCustomerUntilServed,IsTutorialCustomer,ReadyFoodInHand1,ReadyFoodInHand2,ItemOnProcessStation1,TimeElapsedItem1,ItemOnProcessStation2,TimeElapsedItem2,IsCustomerAlreadyAtStation";
// The cells follow Header from Difficulty onwards, after the level number and time that OneLevel
// puts in front. A column added to Header needs a cell at the same place here.
constexpr const char* RowAfterTime =
    "EASY,3,SERVECUSTOMERS,3,NA,0,NA,0,NA,0,1,4,NA,NORMAL,fisher,Fish,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NORMAL,,,1,True,True,Fish,NULL,NULL,0,NULL,0,True";

/// A level table of one level of the given time, without a final line feed.
std::string OneLevel(int seconds) {
    return std::string(Header) + "\n1," + std::to_string(seconds) + "," + RowAfterTime;
}

/// A facade whose remote lists name stored level tables, over a shipped first cuisine whose level lasts 60 s.
class LevelTablesTest : public player_state_testing::PlayerStateTest {
protected:
    LevelTablesTest() {
        std::filesystem::create_directories(std::filesystem::path(shipped.Path()) / "cuisines" / "w01_c01");
        std::ofstream(std::filesystem::path(shipped.Path()) / "cuisines" / "w01_c01" / "levels.csv") << OneLevel(60);
        std::ofstream(std::filesystem::path(shipped.Path()) / "cuisines" / "w01_c01" / "endless.csv") << OneLevel(70);
        // The content folder is a static setting that outlives this fixture, so the destructor
        // empties it again for the tests that follow.
        CuisineTables::SetContentFolder(shipped.Path());
        remote->remoteStorageData = MakeShared<GameRemoteData::RRemoteStorageData>();
    }
    ~LevelTablesTest() override {
        CuisineTables::SetContentFolder({});
        if (settings) DestroyImmediate(settings);
    }
    // A stored table needs two things that agree: an entry in the level list and a file named
    // after the entry's id and its "2", so W01_C01 becomes Level_W01_C01_2.csv. Call it after
    // Launch, since the file is saved through the facade.
    void Store(const std::string& id, const std::string& text) {
        remote->remoteStorageData->levelCsvData.data.Add({RemoteDataType::Level, id, "2", "", FileExtension::csv});
        ASSERT_TRUE(facade->SaveFileByName(text, "Level_" + id + "_2.csv"));
    }
    // An empty table gives -1, which cannot be mistaken for one of the level times used here.
    static float FirstLevelTime(const CuisineDataProvider& table) {
        return table.levelList.empty() ? -1.0f : table.levelList[0]->levelTime;
    }

    testing_support::TempFolder shipped;
    Ref<Object> settings;
};

TEST_F(LevelTablesTest, AStoredTableWinsAndABrokenOneLeavesTheShippedTable) {
    Launch();
    auto builtIn = facade->GetCuisineData(0, 0);
    EXPECT_EQ(builtIn.cuisineID, "W01_C01");
    EXPECT_FALSE(builtIn.isEndless);
    EXPECT_EQ(FirstLevelTime(builtIn), 60) << "nothing stored: the shipped table";

    Store("W01_C01", OneLevel(90));
    EXPECT_EQ(FirstLevelTime(facade->GetCuisineData(0, 0)), 90);
    EXPECT_EQ(FirstLevelTime(facade->GetCuisineData(0)), 90) << "the current world's cuisine";

    // This overwrites the stored file while the list still names it. The time "soon" is no number,
    // so the stored table is dropped and the answer goes back from 90 to the shipped 60.
    ASSERT_TRUE(facade->SaveFileByName("LevelNumber,LevelTime\n1,soon", "Level_W01_C01_2.csv"));
    EXPECT_EQ(FirstLevelTime(facade->GetCuisineData(0, 0)), 60);
}

TEST_F(LevelTablesTest, AnEndlessTableFallsBackToTheShippedOneWhenBrokenInsteadOfFailing) {
    Launch();
    auto endless = facade->GetCuisineDataFromEndless(0, 0);
    EXPECT_EQ(endless.cuisineID, "W01_C01E");
    EXPECT_TRUE(endless.isEndless);
    EXPECT_EQ(FirstLevelTime(endless), 70);
    // The endless table has its own id, ending in E, and so its own list entry and file. The text
    // stored here has none of the expected columns.
    Store("W01_C01E", "not,a\ntable");
    EXPECT_EQ(FirstLevelTime(facade->GetCuisineDataFromEndless(0, 0)), 70);
}

TEST_F(LevelTablesTest, EachAnswerHoldsRowsOfItsOwnAndAChangedShippedTableIsReadAgain) {
    Launch();
    // An endless level adds guests to its row: each later answer still holds the table's own.
    for (int ask = 0; ask < 3; ++ask) {
        auto table = facade->GetCuisineData(0, 0);
        ASSERT_EQ(table.levelList.Count(), 1);
        auto& row = *table.levelList[0];
        EXPECT_EQ(row.levelTime, 60) << "answer " << ask;
        ASSERT_EQ(row.customerGroup.Count(), 1) << "answer " << ask;
        EXPECT_EQ(row.customerGroup[0]->customerName, "fisher") << "answer " << ask;
        // The changes reach three depths: the row's own value, its list of guests and a guest
        // record. If answers shared any of these, the next round would see 5 seconds, two guests
        // or the name "changed".
        row.levelTime = 5;
        row.customerGroup.Add(row.customerGroup[0]);
        row.customerGroup[0]->customerName = "changed";
    }

    // The file is rewritten without a relaunch, so a table kept in memory from the earlier answers
    // must not be used without noticing the new content.
    std::ofstream(std::filesystem::path(shipped.Path()) / "cuisines" / "w01_c01" / "levels.csv") << OneLevel(45);
    EXPECT_EQ(FirstLevelTime(facade->GetCuisineData(0, 0)), 45) << "the table as it reads now";
    EXPECT_EQ(FirstLevelTime(facade->GetCuisineDataFromEndless(0, 0)), 70) << "the endless table is another";
}

TEST_F(LevelTablesTest, StorageSwitchedOffReadsOnlyTheShippedTable) {
    settings = Object::Create("DevSettings");
    // The switch is set before Launch. The list entry and the file stored below are both valid, so
    // without it the answer would be 90.
    settings->AddComponent<DevSettings>()->data.useStorage = false;
    Launch();
    Store("W01_C01", OneLevel(90));
    EXPECT_EQ(FirstLevelTime(facade->GetCuisineData(0, 0)), 60);
}

TEST_F(LevelTablesTest, TheHandOffRecordsAreReplacedAndResetTogether) {
    Launch();
    LevelCompletedData won;
    won.totalCoins = 40;
    facade->SetWinData(won);
    GoalNotReachedData missed;
    missed.remainTime = 12;
    facade->SetGoalNotReached(missed);
    EXPECT_EQ(facade->GetLevelCompletedData().totalCoins, 40);
    EXPECT_EQ(facade->GetGoalNotReachData().remainTime, 12);
    // One call clears both records, so a result from the last level cannot show up after the next
    // one.
    facade->ResetAllLevelStateData();
    EXPECT_EQ(facade->GetLevelCompletedData().totalCoins, 0);
    EXPECT_EQ(facade->GetGoalNotReachData().remainTime, 0);
}

} // namespace
