/*
 * Drives DataProvider, the facade over the player's save parts, through first starts, restarts,
 * damaged files and cloud overrides. Launch starts a facade on the fixture's files and Restart
 * builds another from what the disk holds, so a value seen after Restart was really saved.
 * SetRemoteData is the step that grants starting values and repairs a save, which is why most
 * tests call it after each start. Damage is made by writing a part file between two starts. Later
 * tests read remote settings through the facade and check the analytics view of the player state.
 */
#include "PlayerStateFixture.h"
#include "base/Json.h"
#include "game/analytics/AnalyticsGameState.h"
#include "game/core/persistence/EconomyHandler.h"
#include "game/core/persistence/InventoryHandler.h"
#include "game/core/persistence/PartFile.h"
#include "game/core/persistence/ProgressionHandler.h"
#include "game/core/persistence/SaveSystem.h"
#include "game/core/persistence/lives/LifeManager.h"

namespace {

using player_state_testing::PlayerStateTest;

class DataProviderTest : public PlayerStateTest {
protected:
    // Fills the balancing data before any test launches the facade, since the grants are taken
    // from it in SetRemoteData.
    DataProviderTest() {
        auto& balancing = remote->globalGameData->gameBalancingData;
        balancing.InitialGems = 25;
        balancing.InitialBankNotes = 4;
        // W02 stands first on purpose: world 0 must still get 300 and world 1 get 50, so the
        // amounts are matched by world id and not by position.
        balancing.worldInitialData = {{"W02", 50}, {"W01", 300}};
        // The second name matches no power-up, and its count of 1 ends up under POWERUP::NA
        // instead of being dropped.
        balancing.initialPowerups = {{"NOBURN", 2}, {"NOT_A_POWERUP", 1}};
        defaultInventory =
            R"({"defaultDataList":[{"world":0,"cuisine":0,"item":[{"type":4,"id":"floor_a","placeId":0}]}]})";
    }

    // Counts the files in the save folder, so a part that is not written on the first run changes
    // the number.
    int SaveFileCount() { return static_cast<int>(files.ListFiles(SaveSystem::SaveFolder).size()); }
};

TEST_F(DataProviderTest, AFirstStartGrantsTheStartingValuesOnceAndWritesEveryPart) {
    auto& facade = Launch();
    EXPECT_TRUE(facade.isInitialValuesSettingRemainning);
    {
        // Watches the disk from here on, so whatever Launch wrote is not counted as a change.
        player_state_testing::DiskStates states(facade, files);
        facade.SetRemoteData(remote);
        // A kill between the grants and the flag that they were made would grant them again at the next start.
        EXPECT_EQ(states.Changes(), 1);
    }

    EXPECT_EQ(facade.economy->GetGems(), 25);
    EXPECT_EQ(facade.economy->GetWorldBankNotes(), 4);
    EXPECT_EQ(facade.GetCurrency(0), 300);
    EXPECT_EQ(facade.GetSelectedID(INVENTORYTYPE::FLOOR, 0), "floor_a");
    EXPECT_EQ(facade.progressionHandler->GetPowerUpCount(POWERUP::NOBURN), 2);
    EXPECT_EQ(facade.progressionHandler->GetPowerUpCount(POWERUP::NA), 1) << "an unknown name counts as NA";
    // The first run also opens the first cuisine, as one completion entry at level 0.
    EXPECT_EQ(ToJson(facade.progressionHandler->GetProgressionData()->completionData),
              R"([{"world":0,"cuisine":0,"level":0}])");
    EXPECT_FALSE(facade.playerData->isInitialSave);
    EXPECT_EQ(SaveFileCount(), 19);

    auto& again = Restart();
    EXPECT_FALSE(again.isInitialValuesSettingRemainning);
    // The second start gets the same remote data, and unchanged amounts prove that no grant is
    // repeated: gems would read 50 otherwise.
    again.SetRemoteData(remote);
    EXPECT_EQ(again.economy->GetGems(), 25);
    EXPECT_EQ(again.GetCurrency(0), 300);
}

// A player part that was lost or reset alone used to run the first run again on a played save.
TEST_F(DataProviderTest, ALostPlayerPartDoesNotRepeatTheFirstRunOfAPlayedSave) {
    auto& facade = Launch();
    facade.SetRemoteData(remote);
    facade.setLevelNumber(3);
    facade.SaveGame(GameDataEnum::PROGRESSION_DATA);
    // Just the player part goes, and with it the flag that the first run is over; economy and
    // progression stay on disk.
    files.Delete(SaveSystem::PartPath(GameDataEnum::PLAYER_DATA));

    auto& again = Restart();
    // Without its part the player record starts as new, so the flag asks for a first run.
    // SetRemoteData then sees the played progression and clears the flag without granting, so gems
    // stay at 25.
    EXPECT_TRUE(again.isInitialValuesSettingRemainning);
    again.SetRemoteData(remote);
    EXPECT_FALSE(again.isInitialValuesSettingRemainning);
    EXPECT_FALSE(again.playerData->isInitialSave);
    EXPECT_EQ(again.economy->GetGems(), 25);
    EXPECT_EQ(again.GetCompletedLevelsCount(0, 0), 3);
    EXPECT_EQ(again.levelNumber(), 3);

    // This start gets no remote data, so the flag can be clear only because the previous start
    // wrote it.
    auto& third = Restart();
    EXPECT_FALSE(third.isInitialValuesSettingRemainning) << "the cleared flag was saved";
}

// A progression that did not read is reset after the first run: every later step reads the latest completion
// entry, which the game then asked of an empty list. The first cuisine is open again, and nothing else is granted.
TEST_F(DataProviderTest, AProgressionResetAfterTheFirstRunOpensTheFirstCuisineAgain) {
    UseLevelCounts({{"W01_C01", 40}, {"W01_C02", 40}});
    auto& facade = Launch();
    facade.SetRemoteData(remote);
    facade.setLevelNumber(3);
    facade.SaveGame(GameDataEnum::PROGRESSION_DATA);
    // The saves asked for above have to be on disk before the part is replaced; one that landed
    // later would overwrite the damaged text.
    facade.saveSystem().Settle();
    // Two kinds of damage: an array where the whole part should be an object, and an object where
    // completionData should be a list.
    for (std::string text : {"[]", R"({"completionData":{"world":1}})"}) {
        files.Write(SaveSystem::PartPath(GameDataEnum::PROGRESSION_DATA), EncodePartFile(text));
        auto& again = Restart();
        again.SetRemoteData(remote);
        // GetLatestLevelID fills these three through references and returns the level id; they
        // start at -1, which is no valid index.
        int world = -1, cuisine = -1, level = -1;
        EXPECT_EQ(again.GetLatestLevelID(world, cuisine, level), "W01_C01_L001") << text;
        EXPECT_EQ(ToJson(again.progressionHandler->GetProgressionData()->completionData),
                  R"([{"world":0,"cuisine":0,"level":0}])")
            << text;
        EXPECT_EQ(again.economy->GetGems(), 25) << "the first run's grants are not paid again; " << text;
        EXPECT_TRUE(Logged("first cuisine is opened again")) << text;
    }
}

// An economy part that did not read used to start at zero balances and zero lives with its refill running: the
// player was out of lives at once. It starts as a new player's, and the rest of the save stays as it was.
TEST_F(DataProviderTest, AnEconomyThatDidNotReadStartsWithANewPlayersBalancesAndLives) {
    auto& facade = Launch();
    facade.SetRemoteData(remote);
    facade.setLevelNumber(3);
    // With the second world unlocked, the repaired economy has to give its starting coins too, 50
    // for world 1, and not just those of the first world.
    facade.UnlockWorld(1);
    // Raises the balance to 95, so reading 25 after the damage means the starting value and not
    // the old balance.
    facade.economy->AddGems(70);
    facade.SetPlayer_PrefString(LifeManager::LIFE_SAVE_KEY, "12345");
    facade.SaveGame(GameDataEnum::PROGRESSION_DATA);
    facade.saveSystem().Settle();
    files.Write(SaveSystem::PartPath(GameDataEnum::ECONOMY_DATA), "junk");

    auto& again = Restart();
    // Checked before SetRemoteData: the stored life value must already be gone when the facade has
    // started, not merely after the balances are granted.
    EXPECT_EQ(again.GetPlayer_PrefString(LifeManager::LIFE_SAVE_KEY), "") << "the life manager fills the lives";
    again.SetRemoteData(remote);
    EXPECT_EQ(again.economy->GetGems(), 25);
    EXPECT_EQ(again.economy->GetWorldBankNotes(), 4);
    EXPECT_EQ(again.GetCurrency(0), 300);
    EXPECT_EQ(again.GetCurrency(1), 50);
    EXPECT_EQ(again.GetCompletedLevelsCount(0, 0), 3) << "the progression is kept";
    EXPECT_EQ(again.progressionHandler->GetPowerUpCount(POWERUP::NOBURN), 2) << "nothing else is granted again";

    // The repair has to be written as well. If this start found the economy damaged or granted on
    // top of it, the gems would show a second grant.
    auto& third = Restart();
    third.SetRemoteData(remote);
    EXPECT_EQ(third.economy->GetGems(), 25) << "granted once, and saved";
}

// Values a save holds out of their range are brought into it, each with a warning, never shown as they stand:
// balances and counts below zero, and a cuisine the game does not have.
TEST_F(DataProviderTest, OutOfRangeValuesOfASaveAreBroughtIntoRange) {
    UseLevelCounts({{"W01_C01", 40}, {"W01_C02", 40}});
    auto& facade = Launch();
    facade.SetRemoteData(remote);
    facade.UnlockCuisine(0, 1);
    facade.setLevelNumber(2);
    facade.SaveGame(GameDataEnum::PROGRESSION_DATA);
    facade.saveSystem().Settle();
    // Rewrites one saved part in place: decodes the file, lets the callback change the JSON tree,
    // then encodes it again. The result is a well-formed file with bad values, unlike the junk
    // text used in other tests.
    auto edit = [&](GameDataEnum part, auto change) {
        auto json = ParseJson(DecodePartFile(files.Read(SaveSystem::PartPath(part)).value_or("")));
        change(json);
        files.Write(SaveSystem::PartPath(part), EncodePartFile(WriteJson(json)));
    };
    edit(GameDataEnum::ECONOMY_DATA, [](JsonValue& economy) {
        auto& cells = *economy.Find("economyDataList");
        // The economy is saved as a list of key and value cells, so the gem cell is found by its
        // key. The number sits one level deeper, in the value object.
        for (int i = 0; i < cells.Size(); ++i)
            if (cells.At(i)["key"].AsString() == "Overall_Gem") cells.At(i).Find("value")->Set("value", -40);
    });
    edit(GameDataEnum::PROGRESSION_DATA, [](JsonValue& progression) {
        // Power-ups are saved as two parallel arrays. Both are emptied before the new pair is
        // added, so that NOBURN and -3 share index 0.
        progression.Find("powerUpData")->Set("values", JsonValue::Array());
        progression.Find("powerUpData")->Set("keys", JsonValue::Array());
        progression.Find("powerUpData")->Find("keys")->Add("NOBURN");
        progression.Find("powerUpData")->Find("values")->Add(-3);
        // Indices count from zero and ids from one, so world 8 and cuisine 8 name W09_C09, which
        // is not among the level counts set above.
        auto far = JsonValue::Object();
        far.Set("world", 8);
        far.Set("cuisine", 8);
        far.Set("level", 5);
        progression.Find("completionData")->Add(far);
        // The same place is put into the current and the last played cuisine as well, because each
        // of the three is read by a different accessor below.
        progression.Set("completion", far);
        progression.Set("lastPlayedCuisine", far);
    });

    // Drops earlier log lines, so the warnings found below belong to this start.
    lines.clear();
    auto& again = Restart();
    again.SetRemoteData(remote);
    EXPECT_EQ(again.economy->GetGems(), 0);
    EXPECT_EQ(again.progressionHandler->GetPowerUpCount(POWERUP::NOBURN), 0);
    int world = -1, cuisine = -1, level = -1;
    // The unknown entry is passed over and the unlocked second cuisine becomes the latest again.
    // Its level number 2 gives L003, just as level 0 gives L001.
    EXPECT_EQ(again.GetLatestLevelID(world, cuisine, level), "W01_C02_L003");
    EXPECT_EQ(again.GetCurrentCuisineID(), "W01_C02");
    EXPECT_EQ(again.GetLastPlayedCuisineID(), "W01_C02");
    EXPECT_TRUE(Logged("The saved balance Overall_Gem was -40"));
    EXPECT_TRUE(Logged("names the cuisine W09_C09"));
}

TEST_F(DataProviderTest, ASecondFacadeDestroysItselfAndTheFirstKeepsItsState) {
    auto& first = Launch();
    first.economy->AddGems(7);
    auto other = Object::Create("Second")->AddComponent<DataProvider>();
    // The second facade's destruction must have taken effect after one frame; a reference to a
    // destroyed object then tests false, while the static instance still points to the first.
    Engine::RunFrame(0.01f);
    EXPECT_FALSE(other);
    EXPECT_EQ(DataProvider::instance->economy->GetGems(), 7);
}

TEST_F(DataProviderTest, PlatformAndInSavePreferencesAreSeparate) {
    auto& facade = Launch();
    EXPECT_EQ(facade.GetPlayerPref("k"), -1);
    // Zero is stored because a missing key reads as -1; the next check shows that a real 0 is not
    // mistaken for a missing one.
    facade.SetPlayerPref("k", 0);
    EXPECT_EQ(facade.GetPlayerPref("k"), 0);
    // The same key is looked up in the preferences kept inside the save, where it must be unknown.
    EXPECT_EQ(facade.GetPlayer_PrefNew("k"), -1);
    EXPECT_FALSE(facade.KeyExists("k"));
    facade.DeletePlayerPref("k");
    EXPECT_EQ(facade.GetPlayerPref("k"), -1);

    facade.SetPlayer_PrefNew("n", 3);
    facade.SetPlayer_PrefString("s", "text");
    // Preferences kept in the save reach the disk with a game save; the setters above are not
    // relied on to write.
    facade.SaveGame(GameDataEnum::ECONOMY_DATA);
    auto& again = Restart();
    EXPECT_EQ(again.GetPlayer_PrefNew("n"), 3);
    EXPECT_EQ(again.GetPlayer_PrefString("s"), "text");
}

TEST_F(DataProviderTest, CountersAreSavedAtOnce) {
    // Called before Launch on purpose: the static accessor has to answer 0 while no facade exists.
    EXPECT_EQ(DataProvider::GetSessionNumber(), 0);
    auto& facade = Launch();
    // No save is requested in this test, so the values after Restart depend on each call writing
    // its own change.
    facade.incremetIAPCounter();
    facade.incremetIAPCounter();
    facade.AddDollarsSpent(1.5f);
    auto& again = Restart();
    EXPECT_EQ(again.GetIAPCount(), 2);
    EXPECT_FLOAT_EQ(again.GetDollarsSpent(), 1.5f);
}

TEST_F(DataProviderTest, SavesAskedForWhileHeldReachTheDiskTogetherWhenTheLastScopeEnds) {
    auto& facade = Launch();
    // Puts a complete save on disk first, so that the comparison has a known state to start from.
    facade.SaveAllGame();
    const std::string player = SaveSystem::PartPath(GameDataEnum::PLAYER_DATA);
    const auto before = files.Read(player);
    int listened = 0;
    {
        DataProvider::HeldSaves held(facade);
        facade.AddDollarsSpent(2.99f);
        {
            // Scopes nest. The end of this inner one must not write, since the outer scope still
            // holds the saves; the read further down checks exactly that.
            DataProvider::HeldSaves inner(facade);
            facade.incremetIAPCounter();
        }
        // The completion callback waits with the save: it runs once when the outer scope ends, not
        // at the moment of the request.
        facade.SaveGameAsyncList({GameDataEnum::PLAYER_DATA}, [&] { ++listened; });
        // A kill now leaves the save from before the purchase, not half of it.
        EXPECT_EQ(files.Read(player), before);
        EXPECT_EQ(listened, 0);
    }
    EXPECT_EQ(listened, 1);
    EXPECT_NE(files.Read(player), before);
    auto& again = Restart();
    EXPECT_EQ(again.GetIAPCount(), 1);
    EXPECT_FLOAT_EQ(again.GetDollarsSpent(), 2.99f);
}

TEST_F(DataProviderTest, ACloudResetLeavesTheFirstRunToBeGrantedAgain) {
    auto& facade = Launch();
    facade.SetRemoteData(remote);
    // With true the facade takes an empty state and marks the first run as still to come. Remote
    // data is not set again here, so nothing is granted yet and gems read 0.
    facade.overrideLocalData(GameData(), true);
    EXPECT_TRUE(facade.playerData->isInitialSave);
    EXPECT_TRUE(facade.isInitialValuesSettingRemainning);
    EXPECT_EQ(facade.economy->GetGems(), 0);

    GameData cloud;
    cloud.economyData->SetGems(90);
    // The two raw strings join into one JSON text. The content field is itself JSON in a string,
    // so the event record is parsed in a second step and then found by its name.
    cloud.PlayerEventsProgression = R"({"items":[{"type":"Pantrova.EventSystem.DideziviPlayerProgression",)"
                                    R"("content":"{\"CurrentLevel\":3}","name":"FoodTruck_Run1"}]})";
    // With false the cloud state counts as a played save: the first-run flag is cleared, and 90
    // gems stay without the starting 25 on top.
    facade.overrideLocalData(cloud, false);
    EXPECT_FALSE(facade.isInitialValuesSettingRemainning);
    EXPECT_EQ(facade.economy->GetGems(), 90);
    auto record = EventManager::FindPlayerProgression("FoodTruck_Run1");
    ASSERT_TRUE(record) << facade.GetProgressionString();
    EXPECT_EQ(record->CurrentLevel, 3);
    // Event progress is held in static state and would otherwise remain for the tests that run
    // after this one.
    EventManager::ResetAll();
}

} // namespace

namespace {

class RemoteAccessorTest : public PlayerStateTest {
protected:
    // Creates the remote records before the facade starts. The tests change them afterwards and
    // the facade's answers follow, because both look at the same objects.
    void SetUp() override {
        remote->levelData = MakeShared<GameRemoteData::RLevelData>();
        remote->functionalityControl = MakeShared<GameRemoteData::RFunctionalityControl>();
        remote->videoAdVisibility = MakeShared<GameRemoteData::RVideoAdVisibility>();
        Launch();
    }
};

TEST_F(RemoteAccessorTest, ContinueOffersGoByRetryWithinTheList) {
    auto& offers = remote->levelData->mainGoalFailData.attemptData;
    for (int cost : {10, 20, 30})
        offers.Add(GameRemoteData::AttemptCount{0, cost, "Gems", false, {}});
    remote->levelData->subGoalFailData.attemptData = offers;
    // Retries count from one: 1 gives the first offer, 10, and 3 gives the third, 30. Values
    // outside the list go to its nearest end, so 0 gives 10 and 8 gives 30.
    for (auto [retry, cost] : std::vector<std::pair<int, int>>{{0, 10}, {1, 10}, {3, 30}, {8, 30}}) {
        EXPECT_EQ(facade->GetLevelFailContinueCost(retry).retryCost, cost) << retry;
        EXPECT_EQ(facade->GetSubGoalFailContinueCost(retry).retryCost, cost) << retry;
    }
    // An empty list has no nearest end, so a placeholder offer comes back whose cost type says
    // that there is no remote data.
    remote->levelData->subGoalFailData.attemptData.clear();
    EXPECT_EQ(facade->GetSubGoalFailContinueCost(1).costType, "No Remote Data");
}

TEST_F(RemoteAccessorTest, WalkTimeAndCoinMultiplierHaveTheirFloors) {
    // A configured time under 2 seconds is raised to 2; the 3 seconds set below pass through
    // unchanged.
    remote->functionalityControl->customerWalkTime = 1.5f;
    EXPECT_FLOAT_EQ(facade->customerWalkTime(), 2.0f);
    remote->functionalityControl->customerWalkTime = 3.0f;
    EXPECT_FLOAT_EQ(facade->customerWalkTime(), 3.0f);
    // No matching ad is listed yet, so the multiplier is 1 and leaves the coins as they are.
    EXPECT_FLOAT_EQ(facade->GetCoinMultiplierOnLevelCompleted(), 1.0f);
    GameRemoteData::videoAdProperty property;
    // The multiplier is looked up by this ad id, so the text has to match exactly.
    property.adID = "LevelCompleteCoinMultiply";
    property.videoAdsInventory.coinMultiplyValue = 2.5f;
    remote->videoAdVisibility->videoAdProperty.Add(property);
    EXPECT_FLOAT_EQ(facade->GetCoinMultiplierOnLevelCompleted(), 2.5f);
}

} // namespace

namespace {

TEST_F(PlayerStateTest, AnalyticsReadsThePlayerStateWhileTheFacadeLives) {
    EXPECT_FALSE(AnalyticsGameState::IsInstalled());
    Launch();
    facade->economy->AddGems(40);
    auto& state = AnalyticsGameState::Current();
    EXPECT_EQ(state.Gems(), 40);
    EXPECT_EQ(state.CurrentLevelId(), "W01_C01_L001");
    // A new launch has no screen to name, and the accessor throws instead of returning an empty
    // name.
    EXPECT_THROW(state.CurrentScreenName(), InvalidOperationError);
    // Destroys the facade's object at once, without a frame, so the analytics state must be
    // uninstalled by the destruction itself.
    DestroyImmediate(holder);
    EXPECT_FALSE(AnalyticsGameState::IsInstalled());
}

} // namespace
