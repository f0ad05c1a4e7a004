/*
 * Checks which levels, cuisines, fame levels and power-ups count as open, and how the ids that
 * name them are built and parsed. SetUp starts a DataProvider for each test; the tests then
 * replace the completion list or add remote records and fame points, and question the facade or
 * its ProgressionHandler. Worlds, cuisines and levels count from 0 in completion entries and from
 * 1 in ids, so world 0, cuisine 0, level 4 is W01_C01_L005.
 */
#include "PlayerStateFixture.h"
#include "game/core/foundation/singletons/UtilityScript.h"
#include "game/core/persistence/EconomyHandler.h"
#include "game/core/persistence/InventoryHandler.h"
#include "game/core/persistence/ProgressionHandler.h"

namespace {

using player_state_testing::PlayerStateTest;

class ProgressionTest : public PlayerStateTest {
protected:
    // The facade is launched before the test body runs, so a defaultInventory set in a test
    // reaches it only when it is also assigned to the facade.
    void SetUp() override { Launch(); }
    ProgressionHandler& Progress() { return *facade->progressionHandler; }
    // Replaces the list in place without going through AddCompletionData, so preparing a case
    // neither saves nor logs.
    void UseList(List<CompletionData> list) { Progress().GetProgressionData()->completionData = std::move(list); }
};

TEST_F(ProgressionTest, UnlocksFollowTheCompletionList) {
    struct Case {
        List<CompletionData> list;
        int world, cuisine, level;
        bool open;
    };
    // With an empty list only the very first level is open. An entry opens its cuisine up to and
    // including its level: {0,0,5} opens level 5 but not 6. A later entry opens the earlier
    // cuisines without a level limit: {0,1,0} lets level 40 of cuisine 0 through, and {1,0,0} does
    // the same for level 99 of cuisine 3 in world 0.
    const Case cases[] = {
        {{}, 0, 0, 0, true},
        {{}, 0, 0, 1, false},
        {{}, 0, 1, 0, false},
        {{{0, 0, 5}}, 0, 0, 5, true},
        {{{0, 0, 5}}, 0, 0, 6, false},
        {{{0, 0, 5}}, 0, 1, 0, false},
        {{{0, 0, 5}, {0, 1, 0}}, 0, 0, 40, true},
        {{{0, 0, 5}, {0, 1, 0}}, 0, 1, 0, true},
        {{{0, 3, 2}, {1, 0, 0}}, 0, 3, 99, true},
        {{{0, 3, 2}, {1, 0, 0}}, 1, 1, 0, false},
    };
    for (const auto& c : cases) {
        UseList(c.list);
        EXPECT_EQ(Progress().CheckUnlock(c.world, c.cuisine, c.level), c.open)
            << c.world << "," << c.cuisine << "," << c.level << " over " << c.list.Count() << " entries";
    }
    UseList({{0, 0, 5}});
    EXPECT_TRUE(facade->CheckUnlockWithLevelID("W01_C01_L005"));
    EXPECT_TRUE(facade->CheckIfCurrentLevelIDExistsInRange("W01_C01_L003", "W01_C01_L007"));
    // An id that lacks its cuisine and level is an error, not a locked level.
    EXPECT_THROW(facade->CheckUnlockWithLevelID("W01"), FormatError);
}

// Two digits for world and cuisine and three for the level are a minimum: level 999 becomes L1000,
// uncut. Level -2 becomes -1 and gets no zeros.
TEST_F(ProgressionTest, IdsPadTheirNumbersToTheirWidthOnly) {
    struct Case {
        std::string made, expected;
    } cases[] = {{facade->ConvertLevelNumberToLevelID(0, 0, 4), "W01_C01_L005"},
                 {facade->ConvertLevelNumberToLevelID(1, 3, 99), "W02_C04_L100"},
                 {facade->ConvertLevelNumberToLevelID(9, 10, 999), "W10_C11_L1000"},
                 {facade->ConvertCuisineNumberToCuisineID(1, 2), "W02_C03"},
                 {facade->ConvertCuisineNumberToEndlessCuisineID(0, 0), "W01_C01" + facade->endlessLevelPostFix},
                 {facade->ConvertLevelNumberToLevelID(0, 0, -2), "W01_C01_L-1"}};
    for (const auto& c : cases)
        EXPECT_EQ(c.made, c.expected);
}

TEST_F(ProgressionTest, PowerUpsUnlockUpToTheLatestLevel) {
    // The last entry makes W02_C02_L005 the latest level, and ids are measured against that alone:
    // W01_C04_L041 is unlocked although world 0 has an entry only for cuisine 0.
    UseList({{0, 0, 5}, {1, 1, 4}});
    const std::string latest = facade->ConvertLevelNumberToLevelID(1, 1, 4);
    struct Case {
        std::string id;
        bool unlocked;
    } cases[] = {{"", false},
                 {latest, true},
                 {facade->ConvertLevelNumberToLevelID(1, 1, 5), false},
                 {facade->ConvertLevelNumberToLevelID(1, 2, 0), false},
                 {facade->ConvertLevelNumberToLevelID(0, 3, 40), true},
                 {facade->ConvertLevelNumberToLevelID(2, 0, 0), false}};
    for (const auto& c : cases)
        EXPECT_EQ(ExtraTools::UtilityScript::checkIfPowerUpUnlocked(c.id), c.unlocked) << c.id;
}

TEST_F(ProgressionTest, CompletionDataOverwritesOrAppendsAndSavesOnlyANewWorld) {
    UseList({{0, 0, 5}});
    // An entry for the same cuisine takes the new level even when it is lower: 5 becomes 2.
    Progress().AddCompletionData(0, 0, 2);
    EXPECT_EQ(ToJson(Progress().GetProgressionData()->completionData), R"([{"world":0,"cuisine":0,"level":2}])");

    Progress().AddCompletionData(0, 1, 0);
    EXPECT_TRUE(Logged("OLD WORLD WITH NEW CUISINE AND LEVEL"));
    EXPECT_FALSE(files.Exists("tarvo/save/PROGRESSION_DATA.tarvo"));

    Progress().AddCompletionData(1, 0, 0);
    EXPECT_TRUE(Logged("Saving game for new world"));
    EXPECT_TRUE(files.Exists("tarvo/save/PROGRESSION_DATA.tarvo"));
    EXPECT_EQ(Progress().GetProgressionData()->completionData.Count(), 3);
}

// The last step used to compare the current cuisine's fame points with the level number itself.
TEST_F(ProgressionTest, FameLevelIdsNeedThatManyThresholdsOfTheNamedCuisine) {
    UseFameThresholds({{"W01_C02", List<int>{10, 20, 30, 40, 50}}});
    UseList({{0, 0, 8}, {0, 1, 3}});
    // 15 points pass only the threshold of 10, which is enough for F2 but not F3. The 5 points
    // added later make exactly 20, and reaching a threshold counts, so F3 opens.
    facade->economy->AddFame(0, 1, 15, false);
    facade->economy->AddFame(0, 0, 500, false); // the current cuisine's points do not count
    EXPECT_TRUE(facade->CheckFameLevelID("W01_C02_F1"));
    EXPECT_TRUE(facade->CheckFameLevelID("W01_C02_F2"));
    EXPECT_FALSE(facade->CheckFameLevelID("W01_C02_F3"));
    facade->economy->AddFame(0, 1, 5, false);
    EXPECT_TRUE(facade->CheckFameLevelID("W01_C02_F3"));
    EXPECT_TRUE(facade->CheckFameLevelID("W01_C01_F6")) << "an earlier cuisine of the world is open";
}

TEST_F(ProgressionTest, FameQueriesOverTheThresholds) {
    UseFameThresholds({{"W01_C01", List<int>{10, 20, 30, 40, 50}}});
    // 25 points pass 10 and 20. The two-argument level starts at 1 and so answers 3, the
    // one-argument form answers 2, and completed levels are named by their index, 0 and 1. The
    // next threshold is 30.
    facade->economy->AddFame(0, 0, 25, false);
    EXPECT_EQ(facade->GetFameLevel(0, 0), 3);
    EXPECT_EQ(facade->GetFameLevel(0), 2);
    EXPECT_EQ(facade->GetLastCompletedFameLevel(0), 1);
    EXPECT_EQ(facade->GetCompletedFameLevelList(0, 0), (List<int>{0, 1}));
    EXPECT_EQ(facade->GetFameRequiredForNextLevel(0, 0), 30);
    EXPECT_EQ(facade->GetFameLevel(0, 5), 1) << "no fame entry";
    EXPECT_EQ(facade->GetFameLevel(5), 0);
    EXPECT_EQ(facade->GetFameRequiredForNextLevel(0, 5), 0);
    facade->CacheFameData();
    EXPECT_EQ(facade->cachedFameRatio, "25/30");
    // 25 and 30 make 55, past the last threshold of 50, so there is no next value to show in the
    // ratio.
    facade->economy->AddFame(0, 0, 30, false);
    facade->CacheFameData();
    EXPECT_EQ(facade->cachedFameRatio, "FULL");
}

TEST_F(ProgressionTest, PlayedLevelsWithoutEndlessStopAtTheRegularCount) {
    UseLevelCounts({{"W01_C01", 20}, {"W01_C02", 20}});
    // In world 0 the first cuisine counts 20 of its 25 levels and the second adds 3, which gives
    // 23. The total over all worlds has no such limit: 25 + 3 + 4 = 32.
    UseList({{0, 0, 25}, {0, 1, 3}, {1, 0, 4}});
    EXPECT_EQ(Progress().GetTotalPlayedLevelWithoutEndless(0), 23);
    EXPECT_EQ(Progress().GetTotalPlayedLevelWithoutEndless(1), -1) << "a cuisine without a level count adds -1";
    EXPECT_EQ(Progress().GetTotalLevelPlayed(), 32);
    EXPECT_EQ(facade->GetNumberOfLevelsInWorld(0), 40);
    EXPECT_EQ(facade->GetTotalCuisineInWorld(0), 2);
    EXPECT_FALSE(facade->CheckWorldIsValid(1));
}

TEST_F(ProgressionTest, ContentIdsBuildAndParse) {
    EXPECT_EQ(facade->ConvertLevelNumberToLevelID(1, 2, 9), "W02_C03_L010");
    EXPECT_EQ(facade->ConvertLevelNumberToLevelID(0, 0, 999), "W01_C01_L1000");
    EXPECT_EQ(facade->ConvertCuisineNumberToCuisineID(9, 10), "W10_C11");
    EXPECT_EQ(facade->ConvertCuisineNumberToEndlessCuisineID(0, 1), "W01_C02E");
    int w = -1, c = -1, l = -1;
    facade->ConvertLevelIDToNumber("W02_C03_L010", w, c, l);
    EXPECT_EQ(std::vector<int>({w, c, l}), std::vector<int>({1, 2, 9}));

    // A failed parse sets both numbers to 0, so the 1 and 2 from the conversion above do not
    // survive it.
    EXPECT_FALSE(facade->ConvertGivenCuisineIDToNumber("garbage", w, c));
    EXPECT_EQ(std::vector<int>({w, c}), std::vector<int>({0, 0}));
    EXPECT_TRUE(Logged("CuisineID Convert Error [garbage]"));
    EXPECT_TRUE(facade->ConvertCuisineIDToNumber("garbage", w, c)) << "it reads the current level id";

    // The higher world comes first on purpose: the queries below differ in whether they answer for
    // the entry of world 9 or for the one that ends the list.
    UseList({{9, 0, 1}, {0, 3, 2}});
    EXPECT_EQ(facade->getHighestprogressString(), "W010_C01");
    EXPECT_EQ(facade->GetLatestLevelID(w, c, l), "W01_C04_L003");
    EXPECT_EQ(Progress().GetLastPlayerLevelID(), "W10_C01_L002");
}

TEST_F(ProgressionTest, InsideALiveEventCuisineIdsAreTheEventsAndLevelsItsLevel) {
    // These are statics that outlive a test; the fixture resets them before and after. The event
    // name and its cuisine text differ, so the checks show which of the two each query returns.
    EventManager::CurrentEvent = "Carnival";
    EventManager::CuisineCSV = "EV_Carnival";
    auto entered = MakeShared<Pantrova::EventSystem::DideziviPlayerProgression>();
    entered->CurrentLevel = 4;
    EventManager::EnteredPlayerProgression = entered;
    EXPECT_EQ(facade->ConvertCuisineNumberToCuisineID(2, 3), "EV_Carnival");
    EXPECT_EQ(facade->GetCurrentCuisineID(), "Carnival");
    EXPECT_EQ(facade->GetCurrentLevelID(), "W01_C01_L005");
    EXPECT_EQ(facade->OwnCuisineID(2, 3), "W03_C04");
}

TEST_F(ProgressionTest, UnlockingACuisineOpensItWithItsDefaultItems) {
    defaultInventory = R"({"defaultDataList":[{"world":0,"cuisine":1,"item":[{"type":4,"id":"floor_a","placeId":0},)"
                       R"({"type":0,"id":"poster_a","placeId":2}]}]})";
    facade->defaultInventoryData = defaultInventory;
    UseList({{0, 0, 5}});
    // Unlocking appends an entry at level 0, makes the cuisine the current one, and puts its
    // default items in use at their places.
    facade->UnlockCuisine(0, 1);
    EXPECT_EQ(ToJson(Progress().GetProgressionData()->completionData),
              R"([{"world":0,"cuisine":0,"level":5},{"world":0,"cuisine":1,"level":0}])");
    EXPECT_EQ(facade->cuisineNumber(), 1);
    EXPECT_EQ(facade->GetSelectedID(INVENTORYTYPE::POSTER, 2), "poster_a");
    EXPECT_EQ(Progress().GetDecorData("floor_a", INVENTORYTYPE::FLOOR), ProgressionHandler::DecorInUse);

    facade->ChangeCurrentCuisine(0, 1); // 0 completed: opened again, nothing owned twice
    EXPECT_EQ(facade->inventory->GetInventoryData(0, 1, INVENTORYTYPE::FLOOR), (List<std::string>{"floor_a"}));
    EXPECT_TRUE(Logged("floor_a Inventory was alredy present in inventory data and tried to add again!"));

    // Default data that does not parse is logged instead of thrown.
    facade->defaultInventoryData = "not json";
    facade->AddDefaultInventory(0, 1);
    EXPECT_TRUE(Logged("DEFAULT DATA NOT AVAILABLE"));
}

} // namespace
