/*
 * Tests how the story position and the fame of a cuisine are brought in line with the player's
 * progress. The fixture launches the game state and writes progress and story episode straight
 * into the live records. The tests then call static functions of the handler and read the outcome
 * from those records or from the log.
 */
#include "game/core/persistence/UserDataHandler.h"
#include "PlayerStateFixture.h"
#include "game/core/persistence/EconomyHandler.h"
#include "game/core/persistence/ProgressionHandler.h"

namespace {

using player_state_testing::PlayerStateTest;

class UserDataHandlerTest : public PlayerStateTest {
protected:
    void SetUp() override {
        Launch();
        auto progress = facade->progressionHandler->GetProgressionData();
        progress->completionData = {{0, 0, 20}, {0, 1, 2}};
        progress->completion = {0, 1, 2};
        facade->newGameData.narrativeData->currentEpisodeNumber = 0;
    }
    NarrativeData& Story() { return *facade->newGameData.narrativeData; }
};

TEST_F(UserDataHandlerTest, TheStoryPositionFollowsTheFurthestProgress) {
    UserDataHandler::SyncUserNarrativeData(
        R"([{"world":1,"cuisine":2,"levelnumber":2,"episodenumber":1,"storypoints":4,"starcount":6},)"
        R"({"world":1,"cuisine":2,"levelnumber":3,"episodenumber":1,"storypoints":5,"starcount":7}])");
    // Progress counts from zero and the table from one: {0, 1, 2} matches the row with world 1,
    // cuisine 2, level 3. Its episode 1 is stored as 0, while story points 5 and star count 7 are
    // taken as they are.
    EXPECT_EQ(Story().currentEpisodeNumber, 0);
    EXPECT_EQ(Story().currentConversationNumber, 5);
    EXPECT_EQ(Story().currentStars, 7);
    EXPECT_TRUE(Logged("UserDataHandler : Set : 0 5 7"));
}

TEST_F(UserDataHandlerTest, AnEmptyTableOrBrokenTextChangesNothing) {
    UserDataHandler::SyncUserNarrativeData("[]");
    EXPECT_TRUE(Logged("UserDataHandler : User Target Data Null 0 1"));
    UserDataHandler::SyncUserNarrativeData("not json");
    EXPECT_TRUE(Logged("DummyCuisineLeveSetter : SetUserMaxNarrativeData : "));
    EXPECT_EQ(Story().currentEpisodeNumber, 0);
}

TEST_F(UserDataHandlerTest, AFullyUpgradedCuisineGetsItsLastThreshold) {
    UseFameThresholds({{"W01_C02", List<int>{100, 200, 400, 600, 900}}});
    // World 0, cuisine 1 is W01_C02. The 1500 added lies above its last threshold, and the fame
    // still has to come out as 900.
    facade->economy->AddFame(0, 1, 1500, false);
    UserDataHandler::SetFameOfFullyUpgradedCuisine("W01_C02");
    EXPECT_EQ(facade->GetFame(0, 1), 900);
    // The table has no thresholds for this cuisine, which must end in a log line and not in an
    // exception here.
    UserDataHandler::SetFameOfFullyUpgradedCuisine("W01_C05");
    EXPECT_TRUE(Logged("Error while setting Fame Data => "));
}

} // namespace
