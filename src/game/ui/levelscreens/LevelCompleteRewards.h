#pragma once
#include "base/Containers.h"
#include "game/meta/hub/LevelCompleteRewardStructure.h"

/// What a won level pays by the remote reward rows of its difficulty, and what a multiplier adds to that.
struct LevelCompleteRewards {
    static constexpr int FallbackCoins = 10;

    int coins = 0; // from the rows, without the fallback
    int gems = 0;
    int bankNotes = 0; // the last bank-notes entry wins
    bool hasBankNotes = false;
    /// Fallback grants: one for an empty list, one for each matching row without entries.
    int fallbackGrants = 0;

    /// Every row of the difficulty pays, in list order; a list without such a row pays nothing.
    static LevelCompleteRewards For(const List<LevelCompleteRewardStructure>& rows, LEVEL_DIFFICULTY difficulty);
};

/// The totals after a reward multiplier (x2 for a HARD level, the video's value otherwise), rounded half to even.
struct RewardMultiplier {
    int coins = 0;
    int bankNotes = 0;
    int extraCoins = 0;
    /// Extra bank notes are granted only when at least one.
    int extraBankNotes = 0;

    static RewardMultiplier Apply(int totalCoins, int totalBankNotes, float multiplier);
};
