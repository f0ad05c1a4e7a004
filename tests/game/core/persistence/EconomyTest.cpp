/*
 * Checks the player's balances at two levels. EconomyData is the saved record, a list of cells
 * with text keys plus older nested dictionaries that are saved through a mirror structure.
 * EconomyHandler sits above it, keeps lifetime counters in step with each balance and notifies
 * listeners through the facade. Indices passed to the methods count from zero, while the worlds
 * and cuisines in the cell keys count from one.
 */
#include "PlayerStateFixture.h"
#include "game/core/persistence/EconomyHandler.h"
#include "game/core/persistence/ProgressionHandler.h"
#include "game/core/persistence/SaveHandlers.h"

namespace {

using player_state_testing::PlayerStateTest;

// Keeps the list's order and any repeated keys, so comparing the result checks more than which
// keys exist.
std::vector<std::string> Keys(const EconomyData& economy) {
    std::vector<std::string> keys;
    for (const auto& cell : economy.economyDataList)
        keys.push_back(cell.key);
    return keys;
}

// Returns -999 for a cell that is not there, so a missing cell cannot pass for a balance of zero.
int Cell(EconomyData& economy, const std::string& key) {
    auto* cell = economy.GetKeyValueData(key);
    return cell ? cell->value.value : -999;
}

TEST(EconomyData, ANewRecordHoldsTheEighteenDefaultCellsAtZero) {
    EconomyData economy;
    EXPECT_EQ(
        Keys(economy),
        (std::vector<std::string>{
            "Overall_Gem", "Overall_Life", "Overall_Patience", "Overall_lifeTimeGemEarned", "Overall_lifeTimeGemSpent",
            "Overall_BankNotes", "World_1_Coins", "World_1_BankNotes", "World_1_LifeTimeCurrencyEarned",
            "World_1_LifeTimeCurrencySpent", "World_1_Cuisine_1_FameData", "World_1_Cuisine_1_StarsData",
            "World_1_Cuisine_1_PatienceData", "World_1_Cuisine_1_HappyCustomersData", "World_1_Cuisine_2_FameData",
            "World_1_Cuisine_2_StarsData", "World_1_Cuisine_2_PatienceData", "World_1_Cuisine_2_HappyCustomersData"}));
    for (const auto& cell : economy.economyDataList)
        EXPECT_EQ(cell.value.value, 0) << cell.key;
}

TEST(EconomyData, ReadsCreateMissingCellsAndEventLivesStartAtFive) {
    EconomyData economy;
    // Index 1 is the second world, which has no default cells. The read itself adds World_2_Coins,
    // as the next line shows.
    EXPECT_EQ(economy.GetWorldCoins(1), 0);
    EXPECT_TRUE(economy.CheckIfKeyValuePresent("World_2_Coins"));
    EXPECT_EQ(economy.GetEventLife("Carnival"), 5);
    EXPECT_EQ(Cell(economy, "Carnival"), 5);
    // The default gem cell already exists, so this leaves a second cell with the same key behind
    // it, and lookups stop at the first.
    economy.SetKeyValueData("Overall_Gem", EconomicEntity(9));
    EXPECT_EQ(economy.GetOverallGems(), 0) << "the first cell of a key is the one that counts";
}

TEST(EconomyData, OlderDictionariesComeBackFromTheirSavedMirror) {
    EconomyData cloud;
    // The mirror stores a dictionary as parallel key and val arrays. Fame nests a second pair
    // inside each val: world 0, cuisine 2 holds 7.
    FromJsonOverlay(cloud.dictionaryData, R"({"currencyData":{"key":[0,1],"val":[{"value":120},{"value":40}]},)"
                                          R"("fameData":{"key":[0],"val":[{"key":[2],"val":[{"value":7}]}]}})");
    // Fills the dictionaries from the mirror; until this runs, the overlaid values are visible
    // only in dictionaryData.
    cloud.LoadDictionaries();
    EXPECT_EQ(cloud.currencyData[1].value, 40);
    EXPECT_EQ(EconomyData::GetFromNestedDictionary(0, 2, cloud.fameData), 7);
    EXPECT_EQ(EconomyData::GetFromNestedDictionary(0, 3, cloud.fameData), 0) << "a missing cuisine";
    EXPECT_EQ(EconomyData::GetFromNestedDictionary(4, 0, cloud.fameData), 0) << "a missing world";
    EXPECT_TRUE(cloud.starsData.Empty());

    // World 0, cuisine 2 goes from 7 to 10. The next call finds no world 1, so both the outer and
    // the inner entry are created.
    EconomyData::AddToNestedDictionary(0, 2, 3, cloud.fameData);
    EconomyData::AddToNestedDictionary(1, 0, 5, cloud.fameData);
    EXPECT_EQ(EconomyData::GetFromNestedDictionary(0, 2, cloud.fameData), 10);
    EXPECT_EQ(EconomyData::GetFromNestedDictionary(1, 0, cloud.fameData), 5);
    // Changes to the dictionaries do not reach the mirror by themselves; it has to be rebuilt
    // before the record is serialized.
    cloud.SetUpDictionariesToSave();
    EXPECT_EQ(ToJson(cloud.dictionaryData.fameData),
              R"({"key":[0,1],"val":[{"key":[2],"val":[{"value":10}]},{"key":[0],"val":[{"value":5}]}]})");
    EXPECT_EQ(Cell(cloud, "World_1_Cuisine_1_FameData"), 0) << "the store list is not touched";
}

// Additions to cells nothing has read yet used to be lost, which hit every world after the first and every
// cuisine after the second.
TEST(EconomyData, AddingToAMissingCellCreatesItFirst) {
    EconomyData economy;
    economy.SetWorldCoins(2, 100);
    economy.SetLifetimeEarnedCurrency(2, 100);
    // Cuisine index 4 of world 0 becomes World_1_Cuisine_5, beyond the two cuisines that have
    // default cells.
    economy.SetFameData(0, 4, 30);
    economy.SetNewFameData(1, 0, 12);
    // An event cell is created with five lives before the change is added, so -1 leaves 4 and not
    // -1.
    economy.SetEventLife("Carnival", -1);
    EXPECT_EQ(Cell(economy, "World_3_Coins"), 100);
    EXPECT_EQ(Cell(economy, "World_3_LifeTimeCurrencyEarned"), 100);
    EXPECT_EQ(Cell(economy, "World_1_Cuisine_5_FameData"), 30);
    EXPECT_EQ(Cell(economy, "World_2_Cuisine_1_FameData"), 12);
    EXPECT_EQ(Cell(economy, "Carnival"), 4);
}

class EconomyHandlerTest : public PlayerStateTest {
protected:
    void SetUp() override { Launch(); }
    EconomyHandler& Economy() { return *facade->economy; }
    // Gives the raw record under the handler, so a test can tell whether a cell exists without
    // creating it by reading.
    EconomyData& Record() { return *facade->economy->economy; }
};

TEST_F(EconomyHandlerTest, GemsAndCoinsKeepLifetimeCountersAndNotify) {
    int gems = 0, coins = 0, notes = 0;
    facade->gemsUpdatedCallback.Add([&] { ++gems; });
    facade->coinUpdatedCallback.Add([&] { ++coins; });
    facade->bankNotesUpdatedCallback.Add([&] { ++notes; });

    Economy().AddGems(50);
    Economy().AddGems(-20);
    // A change of zero leaves both lifetime counters alone but still notifies, which makes the gem
    // count below 3.
    Economy().AddGems(0);
    EXPECT_EQ(Economy().GetGems(), 30);
    EXPECT_EQ(Economy().GetLifeTimeGemEarned(), 50);
    EXPECT_EQ(Economy().GetLifeTimeGemSpent(), 20);

    Economy().AddCurrency(0, 100);
    Economy().AddCurrency(0, -30);
    // Without an index the current world is meant, here world 0: 100 - 30 = 70.
    EXPECT_EQ(Economy().GetCurrency(), 70);
    EXPECT_EQ(Economy().GetTotalEarnedCurreny(0), 100);
    EXPECT_EQ(Economy().GetTotalSpentCurrency(0), 30);

    Economy().AddBankNotes(-5);
    EXPECT_EQ(Economy().GetWorldBankNotes(), -5) << "balances are not clamped";
    EXPECT_EQ(gems, 3);
    EXPECT_EQ(coins, 2);
    EXPECT_EQ(notes, 1);
}

TEST_F(EconomyHandlerTest, LivesGoToTheEventCellOnlyInsideAnEvent) {
    // The event name alone does not redirect the life. No event is current yet, so the ordinary
    // life cell gets it and no event cell appears.
    Economy().AddLife(1, "Carnival");
    EXPECT_EQ(Economy().GetLife(), 1);
    EXPECT_FALSE(Record().CheckIfKeyValuePresent("Carnival"));

    EventManager::CurrentEvent = "Carnival";
    // Now the event is current: its cell starts at 5 and drops to 4, while the ordinary lives stay
    // at 1.
    Economy().AddLife(-1, "Carnival");
    EXPECT_EQ(Economy().GetEventLife("Carnival"), 4);
    EXPECT_EQ(Economy().GetLife(), 1);
}

TEST_F(EconomyHandlerTest, FameSetAndAddAndAnnounceEachNewLevelOnce) {
    UseFameThresholds({{"W01_C01", List<int>{10, 20, 30, 40, 50}}});
    // This entry remembers the last fame level announced for the cuisine; at 0, passing the first
    // threshold counts as new.
    facade->uiSaveDataHandler->uiSaveData->fameLevelDataList.Add({"W01_C01", 0});
    std::vector<std::string> changes;
    facade->fameUpdatedCallback.Add(
        [&](int w, int c, bool ui) { changes.push_back(std::to_string(w) + std::to_string(c) + (ui ? "+" : "-")); });

    // 15 points pass the threshold of 10 but not 20, so level 1 is announced and, being the first
    // level, also triggers the tutorial.
    Economy().SetFame(0, 0, 15, true);
    EXPECT_TRUE(facade->shouldShowFameScreen);
    EXPECT_TRUE(facade->shouldFameTutorialTrigger);
    EXPECT_EQ(facade->uiSaveDataHandler->uiSaveData->fameLevelDataList[0].level, 1);

    facade->shouldShowFameScreen = false;
    // Without indices the points go to the current cuisine: 15 + 2 = 17.
    Economy().AddFame(2, false);
    EXPECT_FALSE(facade->shouldShowFameScreen) << "17 points stay at fame level 1";

    // 17 + 5 = 22 passes the threshold of 20. The screen is due again, but the tutorial flag falls
    // back to false after the first level.
    Economy().AddFame(0, 0, 5, true);
    EXPECT_TRUE(facade->shouldShowFameScreen);
    EXPECT_FALSE(facade->shouldFameTutorialTrigger);
    EXPECT_EQ(Economy().GetFame(0, 0), 22);
    // Each entry holds world, cuisine and the interface flag. The middle one shows that listeners
    // hear of added points even when no new level is reached.
    EXPECT_EQ(changes, (std::vector<std::string>{"00+", "00-", "00+"}));
}

} // namespace
