/*
 * Checks that a bare GameLinkBase answers with neutral values, while a GameLink on an object reads
 * and writes the launched player state. The fixture launches the game before adding the link, so
 * each test starts with a player to work on. Results are read back through the link itself or
 * compared with what the facade holds.
 */
#include "game/ui/framework/links/GameLink.h"
#include "game/core/persistence/EconomyHandler.h"
#include "game/core/persistence/PlayerStateFixture.h"

namespace {

using player_state_testing::PlayerStateTest;

class GameLinkTest : public PlayerStateTest {
protected:
    GameLinkTest() {
        Launch();
        linkObject = Object::Create("GameLink");
        link = linkObject->AddComponent<GameLink>();
    }
    ~GameLinkTest() override { DestroyImmediate(linkObject); }
    Ref<Object> linkObject;
    Ref<GameLink> link;
};

TEST(GameLinkBase, AnswersNothingAndItsActionsDoNothing) {
    auto o = Object::Create("Base");
    auto base = o->AddComponent<GameLinkBase>();
    EXPECT_EQ(base->GetSubGoalType(), GOALTYPE::NA);
    EXPECT_EQ(base->GetGem(), 0);
    EXPECT_FALSE(base->GetNarrativeData());
    base->LeaveGame();
    base->OpenWorldScene();
    DestroyImmediate(o);
}

TEST_F(GameLinkTest, WorldCurrenciesTakeTheWorldSuffixAndLivesTheEventKey) {
    link->AddNewCurrency("Tokens", 5, 0);
    // World 3 stores the amount under "Tokens_W3", while world 0 keeps the bare name, so the 5 and
    // the 7 stay apart instead of adding up to 12.
    link->AddNewCurrency("Tokens", 7, 3);
    EXPECT_EQ(link->GetGenericCurrency("Tokens"), 5);
    EXPECT_EQ(link->GetGenericCurrency("Tokens_W3"), 7);
    int lives = link->GetLife();
    link->AddLife(1);
    EXPECT_EQ(link->GetLife(""), lives + 1);
    EXPECT_EQ(link->GetLife("SomeEvent"), facade->economy->GetEventLife("SomeEvent"));
    int gems = link->GetGem();
    // Adding the negated balance reaches zero whatever amount the fixture started with.
    link->AddGem(-gems);
    EXPECT_EQ(link->GetGem(), 0);
}

TEST_F(GameLinkTest, NarrativeCountersLiveOnTheSavedRecord) {
    link->SetPreviousStar(2);
    link->SetPreviousStar(2);
    EXPECT_EQ(link->GetPreviousStar(), 4) << "adds, does not replace";
    link->ResetPreviousStar();
    EXPECT_EQ(link->GetPreviousStar(), 0);
    link->AddEpisodeReward(3);
    link->AddEpisodeReward(3);
    EXPECT_TRUE(link->IsEpisodeRewardClaimed(3));
    EXPECT_EQ(link->GetNarrativeData()->storedEpisodeRewards.size(), 1u);
    link->SetEpisodeNumber(2);
    EXPECT_EQ(facade->GetEntireameData().narrativeData->currentEpisodeNumber, 2);
}

TEST_F(GameLinkTest, LevelOperationsWithoutAKitchenAnswerAnEmptyLevel) {
    EXPECT_EQ(link->GetInitialTimer(), 0);
    EXPECT_EQ(link->GetSubGoalType(), GOALTYPE::NA);
    EXPECT_FALSE(link->GetIsGameStart());
    // These calls carry no expectations: the test passes if they return without a level to act on.
    link->PauseGame();
    link->ReplayGame();
    link->SetPowerups(POWERUP::NA);
}

} // namespace
