/*
 * Holds the records that carry a level's numbers: the counters while it is played, the goals of
 * the loaded row, and one record for each kind of ending. They are plain values with defaults, so
 * a fresh record reads as zero counts, unmet goals and goal kinds of NA. The kitchen HUD keeps its
 * own copy of LevelGoalsData and measures progress against it.
 */
#pragma once
#include "base/Reflect.h"
#include "game/core/persistence/records/EconomicEntity.h"
#include "game/kitchen/level/GoalType.h"

#include <cstdint>
#include <string>

// The values and the 32-bit base are fixed, so a kind keeps its number if the list is reordered.
// NA is the state before a failing goal has been named.
enum class GOALFAILTYPE : std::int32_t { NA = 0, PRIMARY = 1, SECONDARY = 2, TERTIARY = 3 };
// The names are listed a second time here; a new kind has to be added to both lines.
ENUM_NAMES(GOALFAILTYPE, NA, PRIMARY, SECONDARY, TERTIARY)

/// The counters of the level being played; a new one at every load.
struct RunTimeLevelData {
    // The coins have a record type of their own, while the raw coins and the tips below are plain
    // integers counted beside it.
    EconomicEntity coins;
    int levelNumber = 0;
    int levelTipModifier = 0;
    int patienceCollected = 0;
    int servedCustomers = 0;
    int servedDishes = 0;
    int angryThresholdReached = 0;
    int happyCustomerServed = 0;
    int angryCustomerServed = 0;
    int snacksServed = 0;
    int drinksServed = 0;
    int mainDishesServed = 0;
    int grumpyCustomerServed = 0;
    int angryCustomerLeftUnservd = 0;
    int customersExited = 0;
    int itemsTrashed = 0;
    int itemsBurned = 0;
    int timeRemaining = 0;
    int levelTime = 0;
    int graceLevelTimeAdded = 0;
    // One flag for each goal, so that a level can have its main goal met while the sub-goal or the
    // tertiary goal is still open.
    bool goalMet = false;
    bool subGoalMet = false;
    bool tertiaryGoalMet = false;
    bool levelFinished = false;
    int rawCoinsCollected = 0;
    int tipsCollected = 0;
    int totalDishesServed = 0;
    int goalCount = 0;
    int subGoalCount = 0;
    int tertiaryGoalCount = 0;
    bool isEndless = false;
    int combo1_used = 0;
    int combo2_used = 0;
    int combo3_used = 0;

    // The list repeats the members by name: a member that is added, renamed or removed has to be
    // changed here as well.
    RECORD(RunTimeLevelData, coins, levelNumber, levelTipModifier, patienceCollected, servedCustomers, servedDishes,
           angryThresholdReached, happyCustomerServed, angryCustomerServed, snacksServed, drinksServed,
           mainDishesServed, grumpyCustomerServed, angryCustomerLeftUnservd, customersExited, itemsTrashed, itemsBurned,
           timeRemaining, levelTime, graceLevelTimeAdded, goalMet, subGoalMet, tertiaryGoalMet, levelFinished,
           rawCoinsCollected, tipsCollected, totalDishesServed, goalCount, subGoalCount, tertiaryGoalCount, isEndless,
           combo1_used, combo2_used, combo3_used)
};

/// What the result screens read after every end of a level.
struct LevelCompletedData {
    int level = 0;
    GOALTYPE goalType = GOALTYPE::NA;
    int goalRequiredCount = 0;
    int goalFinalCount = 0;
    GOALTYPE subGoalType = GOALTYPE::NA;
    int subGoalRequiredCount = 0;
    int subGoalFinalCount = 0;
    // Only the kind and the final count of the tertiary goal are carried here; its target is found
    // in LevelGoalsData and, after a failure, in LevelNotCompletedData.
    GOALTYPE tertiaryGoalType = GOALTYPE::NA;
    int tertiaryGoalFinalCount = 0;
    int happyCustomerCount = 0;
    int normalCustomerCount = 0;
    int angryCustomerCount = 0;
    int leftCustomerCount = 0;
    int itemTrashed = 0;
    int itemBurned = 0;
    int totalCoins = 0;
    int rawCoinsData = 0;
    int tipsEarned = 0;
    int totalItemServed = 0;
    int mainGoalAttemptCount = 0;
    int subGoalAttemptCount = 0;
    int patienceEarned = 0;
    int totalBankNotes = 0;
    int timeRemaining = 0;
    int levelTime = 0;
    bool isEndlessLevel = false;
    int combo1_used = 0;
    int combo2_used = 0;
    int combo3_used = 0;

    std::string ToString() const;

    RECORD(LevelCompletedData, level, goalType, goalRequiredCount, goalFinalCount, subGoalType, subGoalRequiredCount,
           subGoalFinalCount, tertiaryGoalType, tertiaryGoalFinalCount, happyCustomerCount, normalCustomerCount,
           angryCustomerCount, leftCustomerCount, itemTrashed, itemBurned, totalCoins, rawCoinsData, tipsEarned,
           totalItemServed, mainGoalAttemptCount, subGoalAttemptCount, patienceEarned, totalBankNotes, timeRemaining,
           levelTime, isEndlessLevel, combo1_used, combo2_used, combo3_used)
};

/// What the fail screens and the continue offer read.
struct LevelNotCompletedData {
    int level = 0;
    GOALTYPE goalType = GOALTYPE::NA;
    int goalRequiredCount = 0;
    int goalFinalCount = 0;
    GOALTYPE subGoalType = GOALTYPE::NA;
    int subGoalRequiredCount = 0;
    int subGoalFinalCount = 0;
    int additionalCustomers = 0;
    int additionalTime = 0;
    int mainGoalAttemptCount = 0;
    int subGoalAttemptCount = 0;
    int coinsCollected = 0;
    int remainTime = 0;
    int levelTime = 0;
    int combo1_used = 0;
    int combo2_used = 0;
    int combo3_used = 0;
    // Unlike the completed record, this one holds the tertiary target too, so the missing amount
    // can be worked out from the record alone: required 5 and final 3 leave 2.
    GOALTYPE tertiaryGoalType = GOALTYPE::NA;
    int tertiaryGoalRequiredCount = 0;
    int tertiaryGoalFinalCount = 0;
    // Tells which of the three goals failed; it stays NA until it is set.
    GOALFAILTYPE goalFailType = GOALFAILTYPE::NA;

    RECORD(LevelNotCompletedData, level, goalType, goalRequiredCount, goalFinalCount, subGoalType, subGoalRequiredCount,
           subGoalFinalCount, additionalCustomers, additionalTime, mainGoalAttemptCount, subGoalAttemptCount,
           coinsCollected, remainTime, levelTime, combo1_used, combo2_used, combo3_used, tertiaryGoalType,
           tertiaryGoalRequiredCount, tertiaryGoalFinalCount, goalFailType)
};

/// What the sub-goal fail popup reads.
struct GoalNotReachedData {
    int level = 0;
    GOALTYPE goalType = GOALTYPE::NA;
    int goalRequiredCount = 0;
    int goalFinalCount = 0;
    // The main goal and the sub-goal are all this record describes; it has neither tertiary fields
    // nor a fail type.
    GOALTYPE subGoalType = GOALTYPE::NA;
    int subGoalRequiredCount = 0;
    int subGoalFinalCount = 0;
    int additionalCustomers = 0;
    int additionalTime = 0;
    int mainGoalAttemptCount = 0;
    int subGoalAttemptCount = 0;
    int remainTime = 0;
    int levelTime = 0;

    RECORD(GoalNotReachedData, level, goalType, goalRequiredCount, goalFinalCount, subGoalType, subGoalRequiredCount,
           subGoalFinalCount, additionalCustomers, additionalTime, mainGoalAttemptCount, subGoalAttemptCount,
           remainTime, levelTime)
};

/// The three goals of the loaded row, targets as integers.
struct LevelGoalsData {
    int level = 0;
    GOALTYPE goalType = GOALTYPE::NA;
    // The HUD shows this as the target and divides by it for the fill bar, with a separate case
    // for 0.
    int goalCount = 0;
    // NA means that the level has no such goal, and the HUD then hides the whole panel; the same
    // holds for the tertiary kind.
    GOALTYPE subGoalType = GOALTYPE::NA;
    // The size of the count changes the HUD's text: a target of 5 starts as "0/5", a target of 1
    // as a bare "1".
    int subGoalCount = 0;
    GOALTYPE tertiaryGoalType = GOALTYPE::NA;
    int tertiaryGoalCount = 0;

    RECORD(LevelGoalsData, level, goalType, goalCount, subGoalType, subGoalCount, tertiaryGoalType, tertiaryGoalCount)
};
