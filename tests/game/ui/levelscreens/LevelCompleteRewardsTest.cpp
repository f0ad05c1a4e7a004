/*
 * Checks the arithmetic of level rewards on plain values: which rows pay for a difficulty, when
 * the fallback grant applies, and how a multiplier rounds coins and bank notes.
 */
#include "game/ui/levelscreens/LevelCompleteRewards.h"
#include "RewardRows.h"

#include <gtest/gtest.h>

namespace {

// Both NORMAL rows pay, but bank notes are not summed: 2 and 5 give 5, not 7. Event currency
// appears in none of the checked totals.
TEST(LevelCompleteRewards, EveryRowOfTheDifficultyPaysAndOthersDoNot) {
    List<LevelCompleteRewardStructure> rows{
        Row(LEVEL_DIFFICULTY::NORMAL, {Pay(CurrencyType::WorldCoin, 50), Pay(CurrencyType::BankNotes, 2)}),
        Row(LEVEL_DIFFICULTY::HARD, {Pay(CurrencyType::WorldCoin, 900)}),
        Row(LEVEL_DIFFICULTY::NORMAL,
            {Pay(CurrencyType::Gems, 3), Pay(CurrencyType::BankNotes, 5), Pay(CurrencyType::EventCurrency, 7)}),
    };
    auto normal = LevelCompleteRewards::For(rows, LEVEL_DIFFICULTY::NORMAL);
    EXPECT_EQ(normal.coins, 50);
    EXPECT_EQ(normal.gems, 3);
    EXPECT_EQ(normal.bankNotes, 5);
    EXPECT_EQ(normal.fallbackGrants, 0);

    auto easy = LevelCompleteRewards::For(rows, LEVEL_DIFFICULTY::EASY);
    EXPECT_EQ(easy.coins + easy.gems + easy.fallbackGrants, 0) << "no row for the difficulty pays nothing";
}

// No rows at all give one fallback grant, while matching rows without payments give one each, so
// two empty rows give 2.
TEST(LevelCompleteRewards, EmptyDataFallsBackToTheFallbackGrant) {
    EXPECT_EQ(LevelCompleteRewards::For({}, LEVEL_DIFFICULTY::EASY).fallbackGrants, 1);
    List<LevelCompleteRewardStructure> rows{Row(LEVEL_DIFFICULTY::EASY, {}), Row(LEVEL_DIFFICULTY::EASY, {})};
    EXPECT_EQ(LevelCompleteRewards::For(rows, LEVEL_DIFFICULTY::EASY).fallbackGrants, 2);
}

TEST(RewardMultiplier, RoundsHalvesToEvenAndGrantsOnlyWholeExtraNotes) {
    auto doubled = RewardMultiplier::Apply(120, 3, 2);
    EXPECT_EQ(doubled.coins, 240);
    EXPECT_EQ(doubled.extraCoins, 120);
    EXPECT_EQ(doubled.extraBankNotes, 3);

    auto half = RewardMultiplier::Apply(5, 1, 1.5f);
    EXPECT_EQ(half.coins, 8);                                // 7.5 rounds to 8
    EXPECT_EQ(half.bankNotes, 2);                            // 1.5 rounds to 2
    EXPECT_EQ(RewardMultiplier::Apply(3, 1, 1.5f).coins, 4); // 4.5 rounds to 4
    // 1 * 1.2 rounds back to 1 note, which leaves no extra note to grant.
    EXPECT_EQ(RewardMultiplier::Apply(3, 1, 1.2f).extraBankNotes, 0);
}

} // namespace
