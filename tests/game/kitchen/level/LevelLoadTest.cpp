/*
 * Checks which row LevelDataHandler::LoadCuisine picks for a level position, and what it falls
 * back to when a table cannot be used. The tests write small CSV tables into a temporary content
 * folder, add built-in rows where a fallback needs them, and tell the sources apart by level
 * number.
 */
#include "LevelRulesFixture.h"
#include "game/kitchen/level/CuisineTables.h"
#include "game/kitchen/level/DataReferenceProvider.h"
#include "support/TempFolder.h"

#include <filesystem>
#include <fstream>

namespace {

// One CSV line, with the level number in the first column and the customer mode in the last; the
// rest is the same for each row.
std::string Customer(int level, const std::string& mode = "NORMAL") {
    return std::to_string(level) +
           ",60,EASY,1,COINS,10,NA,0,NA,0,NA,0,0,3,NA,NORMAL,fisher,Fish,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL," +
           mode;
}

} // namespace

// The destructor body resets the static content folder before the member `tables` is destroyed, so
// the setting does not outlive the folder it names.
class LevelLoadTest : public LevelRulesTest {
protected:
    LevelLoadTest() { CuisineTables::SetContentFolder(tables.Path()); }
    testing_support::TempFolder tables;
    ~LevelLoadTest() override { CuisineTables::SetContentFolder({}); }

    testing_support::TempFolder temp;

    void Write(const std::string& file, const std::string& text) {
        auto folder = std::filesystem::path(tables.Path()) / "cuisines" / "w01_c01";
        std::filesystem::create_directories(folder);
        std::ofstream(folder / file, std::ios::binary) << text;
    }

    Shared<LevelData> Row(int levelNumber, int customers = 1) {
        auto r = MakeShared<LevelData>();
        r->levelNumber = levelNumber;
        r->levelTime = 45;
        for (int i = 0; i < customers; ++i)
            r->customerGroup.Add(MakeShared<CustomerLevelData>());
        return r;
    }
};

// Positions count from 0, so position 1 is the row numbered 2. Past the two normal rows the
// endless list takes over and wraps: position 6 gives (6 - 2) % 3 = 1, the row numbered 101. The
// runtime data keeps the position, 2, and not the row's own number, 100.
TEST_F(LevelLoadTest, PlaysRowsByPositionThenWrapsIntoTheEndlessList) {
    Write("levels.csv", "h\n" + Customer(1) + "\n" + Customer(2));
    Write("endless.csv", "h\n" + Customer(100) + "\n" + Customer(101) + "\n" + Customer(102));
    EXPECT_EQ(rules->LoadCuisine(0, 1)->levelNumber, 2);
    EXPECT_FALSE(rules->levelData.isEndless);
    EXPECT_EQ(rules->LoadCuisine(0, 2)->levelNumber, 100);
    EXPECT_TRUE(rules->levelData.isEndless);
    EXPECT_EQ(rules->levelData.levelNumber, 2);
    EXPECT_EQ(rules->LoadCuisine(0, 6)->levelNumber, 101);
}

TEST_F(LevelLoadTest, ABrokenEndlessTableFallsBackToTheBuiltInEndlessRows) {
    Write("levels.csv", "h\n" + Customer(1));
    // Unlike the tables in the test above, this text ends in a line break, and none of its rows is
    // expected to be played.
    Write("endless.csv", "h\n" + Customer(100) + "\n");
    auto references = kitchen->AddComponent<DataReferenceProvider>();
    references->endlessLevelData.cuisineList.Add(Row(77));
    manager->referenceProvider = references;
    EXPECT_EQ(rules->LoadCuisine(0, 3)->levelNumber, 77);
}

TEST_F(LevelLoadTest, WithNoEndlessRowsTheBuiltInNormalRowIsPlayed) {
    Write("levels.csv", "h\n" + Customer(1) + "\n" + Customer(2));
    // Wrapping over the two normal rows would give 5 % 2 = 1, the row numbered 2; the expected 1
    // rules that out.
    EXPECT_EQ(rules->LoadCuisine(0, 5)->levelNumber, 1);
}

TEST_F(LevelLoadTest, ABrokenNormalTableFallsBackToTheBuiltInList) {
    Write("levels.csv", "h\n" + Customer(1) + "\n");
    rules->baseCuisineData.cuisineList.Add(Row(9));
    EXPECT_EQ(rules->LoadCuisine(0, 0)->levelNumber, 9);
}

TEST_F(LevelLoadTest, AnInfiniteRowGrowsByTwentyButItsStoredCopyDoesNot) {
    // Two lines with the same level number form one level with two customer groups, which grows to
    // 2 + 20 = 22 when loaded.
    Write("levels.csv", "h\n" + Customer(1, "INFINITECUSTOMERS") + "\n" + Customer(1, "INFINITECUSTOMERS"));
    auto loaded = rules->LoadCuisine(0, 0);
    EXPECT_EQ(loaded->customerGroup.Count(), 22);
    LevelData stored;
    FromJsonOverlay(stored, rules->loadedlevelJson);
    EXPECT_EQ(stored.customerGroup.Count(), 2);
    EXPECT_TRUE(rules->levelData.subGoalMet);
}
