/*
 * Checks the order and the rank arithmetic of a cuisine's leaderboard. A board holds tiers with a
 * score threshold, and each tier holds rows. AssignRanks sorts both upwards and numbers the rows,
 * and adding the player puts a marked row into the tier that fits the score. Most tests start from
 * the same small board of six rivals and compare positions, then check that clones are independent
 * and that the asset can be read from JSON.
 */
#include "base/Json.h"
#include "game/meta/leaderboard/CuisineLeaderboard.h"

#include <gtest/gtest.h>

namespace {

using namespace Leaderboard;

PlayerOnLeaderboad Row(std::string name, int score, bool player = false) {
    PlayerOnLeaderboad row;
    row.name = std::move(name);
    row.score = score;
    row.isActualPlayer = player;
    return row;
}

/// Tiers listed out of order: thresholds -1, 100 and 50, rivals 10/20/30, 60/90 and 150.
CuisineLeaderboard Board() {
    CuisineLeaderboard board;
    LeaderboardTier top, middle, bottom;
    top.threshold = 100;
    top.players = {Row("Yara", 150)};
    bottom.threshold = -1;
    bottom.players = {Row("Cato", 30), Row("Ada", 10), Row("Bo", 20)};
    middle.threshold = 50;
    middle.players = {Row("Eli", 90), Row("Dee", 60)};
    board.tiers = {top, bottom, middle};
    // Sorts the tiers and their rows and must run before a test uses an index: afterwards tier 0
    // is the one with threshold -1 and its rows read 10, 20, 30.
    board.AssignRanks();
    return board;
}

TEST(LeaderboardModel, RanksSortTiersAndRowsAndCountFromTheTop) {
    auto board = Board();
    ASSERT_EQ(board.tiers.size(), 3u);
    EXPECT_EQ(board.tiers[0].threshold, -1);
    EXPECT_EQ(board.tiers[2].threshold, 100);
    const auto& low = board.tiers[0].players;
    EXPECT_EQ(low[0].name, "Ada");
    EXPECT_EQ(low[0].rank, 0);
    // The rank counts up from the lowest score, the displayed rank down from the best: of three
    // rows the lowest has rank 0 and shows 3.
    EXPECT_EQ(low[0].displayRank, 3);
    EXPECT_EQ(low[2].name, "Cato");
    EXPECT_EQ(low[2].displayRank, 1);
}

TEST(LeaderboardModel, TiersAndRanksOfScores) {
    auto board = Board();
    // A score must exceed a threshold to enter its tier, so 50 stays in tier 0 and 51 enters tier
    // 1. The rank counts rivals at or below the score, the new form those above it: 20 has 10 and
    // 20 below or level, which is 2, and 30 above, which is 1.
    struct Case {
        int score, tier, rank, rankNew;
    } cases[] = {
        {-5, 0, 0, 3}, // at or below the first threshold: still the first tier
        {0, 0, 0, 3},  {5, 0, 0, 3},   {20, 0, 2, 1},  {40, 0, 3, 0},  {50, 0, 3, 0},
        {51, 1, 0, 2}, {100, 1, 2, 0}, {101, 2, 0, 1}, {400, 2, 1, 0},
    };
    for (const auto& c : cases) {
        // Both start at a value no case expects, so an output left unwritten would fail the first
        // comparison.
        int tier = -9, rank = -9;
        board.GetPositionInLeaderboard(Row("me", c.score, true), tier, rank);
        EXPECT_EQ(tier, c.tier) << c.score;
        EXPECT_EQ(rank, c.rank) << c.score;
        board.GetPositionInLeaderboardNew(Row("me", c.score, true), tier, rank);
        EXPECT_EQ(rank, c.rankNew) << c.score;
    }
}

TEST(LeaderboardModel, ThePlayerStandsAboveRivalsOfTheSameScore) {
    auto board = Board();
    board.AddPlayerToLeaderboard(Row("me", 20, true));
    const auto& low = board.tiers[0].players;
    ASSERT_EQ(low.size(), 4u);
    EXPECT_EQ(low[1].name, "Bo");
    EXPECT_EQ(low[2].name, "me");
    EXPECT_GT(low[2].rank, low[1].rank);
    EXPECT_LT(low[2].displayRank, low[1].displayRank);
}

TEST(LeaderboardModel, ARivalNamedLikeThePlayerStaysARival) {
    auto board = Board();
    board.tiers[0].players[0].name = "me"; // Ada renamed to the player's name
    board.AddPlayerToLeaderboard(Row("me", 25, true));
    int rivals = 0;
    for (const auto& row : board.tiers[0].players)
        if (!row.isActualPlayer) ++rivals;
    EXPECT_EQ(rivals, 3);
    // Two rivals, 10 and 20, lie under 25, and the player's own row adds nothing to the count.
    EXPECT_EQ(board.GetRankFromScore(0, 25), 2);
    board.removePlayerFromLeaderboard(Row("me", 25, true));
    ASSERT_EQ(board.tiers[0].players.size(), 3u);
    // The row is removed by its player mark and not by name, so the rival called "me" is still
    // there.
    EXPECT_EQ(board.tiers[0].players[0].name, "me");
    EXPECT_EQ(board.GetActualPlayerHighlightedImage(), "");
}

TEST(LeaderboardModel, TopOfTierAndRivalsAbove) {
    auto board = Board();
    // Rows run upwards, so the top of a three-row tier is index 2.
    EXPECT_TRUE(board.IfTopOfTier(0, 2));
    EXPECT_FALSE(board.IfTopOfTier(0, 1));
    // A rival with an equal score is not above: 150 against 150 passes and 149 does not.
    EXPECT_TRUE(board.NoRivalAbove(2, 150));
    EXPECT_FALSE(board.NoRivalAbove(2, 149));
}

TEST(LeaderboardModel, AClonesRowsAreItsOwn) {
    auto board = Board();
    board.tiers[1].spriteDataSetId = "silver";
    auto copy = board.Clone();
    copy.AddPlayerToLeaderboard(Row("me", 70, true));
    // Changes the lowest row of the copy, 60 in the original, to show that the rows themselves
    // were copied.
    copy.tiers[1].players[0].score = 1;
    EXPECT_EQ(board.tiers[1].players.size(), 2u);
    EXPECT_EQ(board.tiers[1].players[0].score, 60);
    // The player's 70 falls into the middle tier, so the answer is the sprite set id of that tier.
    EXPECT_EQ(copy.GetActualPlayerHighlightedImage(), "silver");
    EXPECT_NE(board.ToString().find("Dee : 60 : \t0\n"), std::string::npos);
}

TEST(LeaderboardModel, SpriteSetsByIdAndTheAssetsJsonForm) {
    CuisineLeaderboardSO asset = FromJson<CuisineLeaderboardSO>(R"({"leaderBoardSprites":[
        {"setId":"gold","spriteData":{"image":"lb_gold","playerImageBGColorCode":"#fc0"}}],
        "cuisineLeaderboard":{"leaderboardName":"W01_C01","tiers":[{"name":"LB_Tier_Gold","threshold":-1}]}})");
    EXPECT_EQ(asset.GetLeaderBoardSpriteSet("gold").image, "lb_gold");
    EXPECT_EQ(asset.GetLeaderBoardSpriteSet("gold").playerImageBGColorCode, "#fc0");
    // An unknown id, or an asset without any sets, gives a blank set and no failure.
    EXPECT_EQ(asset.GetLeaderBoardSpriteSet("silver").image, "");
    EXPECT_EQ(CuisineLeaderboardSO{}.GetLeaderBoardSpriteSet("gold").image, "");
    EXPECT_EQ(asset.cuisineLeaderboard.tiers[0].threshold, -1);
}

} // namespace
