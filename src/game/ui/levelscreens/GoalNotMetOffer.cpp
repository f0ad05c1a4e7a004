/*
 * Works out the retry offer, the result of each goal row, and which presses count after a level's
 * goal is missed. Only GoalNotMetDecision keeps state, which Begin must reset for each showing.
 */
#include "game/ui/levelscreens/GoalNotMetOffer.h"

#include "game/ui/framework/presentation/GenericUtilities.h"

#include <algorithm>

GoalNotMetOffer GoalNotMetOffer::For(const LevelNotCompletedData& data, const CostLookup& mainGoalFailCost,
                                     const CostLookup& subGoalFailCost) {
    GoalNotMetOffer offer;
    // Grace follows the main goal's count, the retry cost the higher one: with 1 main and 3 sub
    // attempts, they are looked up for 1 and 3.
    offer.attempt = std::max(data.mainGoalAttemptCount, data.subGoalAttemptCount);
    auto grace = mainGoalFailCost(data.mainGoalAttemptCount).graceLevelData;
    offer.graceExtraTime = grace.extraTime;
    offer.graceExtraCustomers = grace.extraCustomers;
    offer.retryCost = subGoalFailCost(offer.attempt).retryCost;
    return offer;
}

GoalRowResult GoalRowResult::Main(int finalCount, int requiredCount) {
    GoalRowResult row;
    row.reached = std::max(0, finalCount);
    row.complete = row.reached >= requiredCount;
    return row;
}

GoalRowResult GoalRowResult::Side(GOALTYPE type, int finalCount, int requiredCount) {
    GoalRowResult row;
    row.reached = finalCount;
    bool positive = GenericUtilities::IfPositive(type);
    row.countsShown = positive;
    // At 5 of 5 a positive goal is complete, while any other has failed, as it must stay below the
    // limit.
    row.complete = positive ? finalCount >= requiredCount : finalCount < requiredCount;
    return row;
}

int GoalRowResult::RowCount(const LevelNotCompletedData& data) {
    if (data.subGoalType == GOALTYPE::NA) return 1;
    return data.tertiaryGoalType == GOALTYPE::NA ? 2 : 3;
}

void GoalNotMetDecision::Begin() {
    decided = false;
    closeClicked = true;
}

bool GoalNotMetDecision::TryAcceptContinue() {
    if (decided) return false;
    decided = true;
    return true;
}

GoalNotMetDecision::ClosePress GoalNotMetDecision::PressClose(bool insideEvent, bool unlimitedLivesOn) {
    if (decided) return ClosePress::Ignored;
    // Skips the warning when no life is at stake; otherwise the first press warns and the second
    // closes.
    if (!insideEvent && unlimitedLivesOn) closeClicked = false;
    if (closeClicked) {
        closeClicked = false;
        return ClosePress::Warned;
    }
    decided = true;
    return ClosePress::Closed;
}

bool ReplayNeedsLowLifePopup(int lives, bool insideEvent, bool unlimitedLivesOn) {
    if (!insideEvent && unlimitedLivesOn) return false;
    return lives < 1;
}
