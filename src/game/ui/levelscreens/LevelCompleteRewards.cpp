/*
 * Adds up what a win pays from the reward rows of one difficulty, and separately works out the
 * totals and extras a multiplier gives. Both parts are plain arithmetic on their arguments and
 * credit nothing, so the caller has to grant the amounts.
 */
#include "game/ui/levelscreens/LevelCompleteRewards.h"

#include <cmath>

LevelCompleteRewards LevelCompleteRewards::For(const List<LevelCompleteRewardStructure>& rows,
                                               LEVEL_DIFFICULTY difficulty) {
    LevelCompleteRewards rewards;
    if (rows.empty()) {
        rewards.fallbackGrants = 1;
        return rewards;
    }
    for (const auto& row : rows) {
        if (row.levelDifficulty != difficulty) continue;
        if (row.completeRewardTypes.empty()) ++rewards.fallbackGrants;
        for (const auto& entry : row.completeRewardTypes) {
            switch (entry.currencyType) {
            case CurrencyType::WorldCoin: rewards.coins += entry.currencyAmount; break;
            case CurrencyType::Gems: rewards.gems += entry.currencyAmount; break;
            // Notes overwrite where coins and gems add up. The flag lets the caller tell an entry
            // of 0 notes from no entry.
            case CurrencyType::BankNotes:
                rewards.bankNotes = entry.currencyAmount;
                rewards.hasBankNotes = true;
                break;
            case CurrencyType::EventCurrency: break;
            }
        }
    }
    return rewards;
}

namespace {

int RoundHalfToEven(double value) {
    return static_cast<int>(std::nearbyint(value)); // the default rounding mode rounds halves to even
}

} // namespace

RewardMultiplier RewardMultiplier::Apply(int totalCoins, int totalBankNotes, float multiplier) {
    RewardMultiplier result;
    // At 1.5, 15 coins give 22.5, which rounds to 22, so 7 are extra. A multiplier below 1 makes
    // the extra coins negative, while the extra notes stop at 0.
    result.coins = RoundHalfToEven(static_cast<double>(multiplier) * totalCoins);
    result.bankNotes = RoundHalfToEven(static_cast<double>(multiplier) * totalBankNotes);
    result.extraCoins = result.coins - totalCoins;
    int extraNotes = result.bankNotes - totalBankNotes;
    result.extraBankNotes = extraNotes >= 1 ? extraNotes : 0;
    return result;
}
