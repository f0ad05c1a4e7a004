#include "base/Angles.h"
#include "base/Json.h"
#include "game/meta/leaderboard/CuisineLeaderboard.h"
#include "game/meta/leaderboard/LeaderboardManager.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <sstream>

namespace {

using namespace Leaderboard;

std::string Read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

const std::filesystem::path Content = std::filesystem::path(PANTROVA_SOURCE_DIR) / "content";

// After the chest the card goes right under the new tier's rival it now ranks below, or into the top rival's place
// once it passed them all; a tier without rivals takes it under its reward card.
TEST(LeaderboardScreen, TheTierJumpLandsUnderTheRivalJustAbove) {
    struct Case {
        int rivals;
        int rank;
        int index;
    } cases[] = {
        {3, 0, 5},                       // passed none: under the lowest rival (children: header, reward, 30, 20, 10)
        {3, 1, 4},                       // under the rival of 20
        {3, 2, 3},                       // under the rival of 30, the top one
        {3, 3, 2},                       // passed every rival: the top rival's place
        {1, 0, 3}, {1, 1, 2}, {0, 0, 2}, // no rivals: under the reward card
    };
    for (const auto& c : cases) {
        auto list = Object::Create("Content");
        Object::Create("Header", list);
        auto manager = Object::Create("Board")->AddComponent<LeaderboardManager>();
        manager->rewardInfo = Object::Create("Reward", list);
        for (int r = c.rivals - 1; r >= 0; --r) {
            PlayerOnLeaderboad row;
            row.rank = r;
            row.score = 10 * (r + 1);
            manager->_newtierPlayersRefs.Add({row, Object::Create("Rival", list)});
        }
        manager->currentRank = c.rank;
        EXPECT_EQ(manager->TierJumpSiblingIndex(), c.index) << c.rivals << " rivals, rank " << c.rank;
        Destroy(manager->ObjectRef());
        Destroy(list);
    }
}

// Each cuisine ships a leaderboard the screen can show: the lowest tier takes every score from 0 on, every tier
// has rivals, a title in the texts and a picture set with a readable colour, and every tier that can be left has
// its chest.
TEST(LeaderboardScreen, EveryCuisineShipsAShowableLeaderboard) {
    auto english = ParseJson(Read(Content / "text/Localization/Default/Common/UI/English.json"));
    std::set<std::string> keys;
    for (const auto& entry : english.Items())
        keys.insert(entry["localizeKey"].AsString());
    auto chests = Read(Content / "config/rewards/chestRewards.json");
    for (std::string cuisine :
         {"W01_C01", "W01_C02", "W01_C03", "W01_C04", "W02_C01", "W02_C02", "W02_C03", "W02_C04"}) {
        SCOPED_TRACE(cuisine);
        auto asset = FromJson<CuisineLeaderboardSO>(Read(Content / "config/leaderboards" / (cuisine + ".json")));
        auto board = asset.cuisineLeaderboard;
        board.AssignRanks();
        ASSERT_GE(board.tiers.size(), 2u);
        EXPECT_EQ(board.leaderboardName, cuisine);
        EXPECT_LT(board.tiers[0].threshold, 0);
        for (int i = 0; i < board.tiers.Count(); ++i) {
            const auto& tier = board.tiers[i];
            EXPECT_FALSE(tier.players.empty()) << tier.name;
            EXPECT_TRUE(keys.count(tier.name)) << tier.name;
            auto sprites = asset.GetLeaderBoardSpriteSet(tier.spriteDataSetId);
            Color colour;
            EXPECT_TRUE(TryParseHtmlColor(sprites.playerImageBGColorCode, colour)) << tier.spriteDataSetId;
            EXPECT_FALSE(sprites.image.empty());
            if (i + 1 < board.tiers.Count())
                EXPECT_NE(chests.find("\"" + cuisine + "_Tier" + std::to_string(i) + "\""), std::string::npos);
        }
    }
}

} // namespace
