/*
 * Checks the rules behind the goal-not-met offer without building a screen: which entry sets the
 * price and which the grace, when a goal row is complete, which taps one showing accepts and how
 * texts get their numbers. The offer takes its entries from two functions passed to it, so every
 * expected figure can be traced to one list and one attempt. The decision tests depend on call
 * order: Begin opens a showing, and an accepted tap changes what later taps may do.
 */
#include "game/ui/levelscreens/GoalNotMetOffer.h"
#include "game/ui/levelscreens/GoalNotMetTexts.h"

#include <gtest/gtest.h>

namespace {

// Sets just the price and the two grace figures; the rest of the entry keeps its defaults.
GameRemoteData::AttemptCount Entry(int cost, int extraTime, int extraCustomers) {
    GameRemoteData::AttemptCount entry;
    entry.retryCost = cost;
    entry.graceLevelData.extraTime = extraTime;
    entry.graceLevelData.extraCustomers = extraCustomers;
    return entry;
}

// Entry n of each list is distinct, so a test sees which list and which attempt a figure came from.
GameRemoteData::AttemptCount MainGoalEntry(int n) {
    // Attempt 1 costs 1001 and grants 10 seconds and 1 customer.
    return Entry(1000 + n, 10 * n, n);
}
// Attempt 3 costs 300 and would grant 503 seconds and 53 customers.
GameRemoteData::AttemptCount SubGoalEntry(int n) {
    return Entry(100 * n, 500 + n, 50 + n);
}

TEST(GoalNotMetOffer, ShowsTheGraceThatTheContinueGrantsAndThePriceOfTheLargerFailCount) {
    LevelNotCompletedData data;
    data.mainGoalAttemptCount = 1;
    data.subGoalAttemptCount = 3;
    // The larger count is the sub-goal's 3, so the price is 100 * 3 = 300. The grace still comes
    // from main-goal entry 1.
    auto offer = GoalNotMetOffer::For(data, MainGoalEntry, SubGoalEntry);
    EXPECT_EQ(offer.attempt, 3);
    EXPECT_EQ(offer.retryCost, 300);
    EXPECT_EQ(offer.graceExtraTime, 10);
    EXPECT_EQ(offer.graceExtraCustomers, 1);
}

TEST(GoalRowResult, MainAndSideRowsByGoalKind) {
    // A negative reached count is raised to 0 for display.
    auto main = GoalRowResult::Main(-4, 10);
    EXPECT_EQ(main.reached, 0);
    EXPECT_FALSE(main.complete);
    EXPECT_TRUE(GoalRowResult::Main(10, 10).complete);

    struct Case {
        GOALTYPE type;
        int reached, required;
        bool complete, countsShown;
    };
    // Serving goals are complete once the required count is reached, while limits must stay below
    // it: 2 of 3 angry customers passes, 3 of 3 fails.
    for (auto c : {Case{GOALTYPE::SERVEDISHES, 8, 8, true, true}, Case{GOALTYPE::SERVEDRINKS, 7, 8, false, true},
                   Case{GOALTYPE::ANGRYCUSTOMERS, 2, 3, true, false},
                   Case{GOALTYPE::ANGRYCUSTOMERS, 3, 3, false, false}, Case{GOALTYPE::TRASH, 0, 1, true, false}}) {
        auto row = GoalRowResult::Side(c.type, c.reached, c.required);
        EXPECT_EQ(row.complete, c.complete) << static_cast<int>(c.type) << " " << c.reached;
        EXPECT_EQ(row.countsShown, c.countsShown) << static_cast<int>(c.type);
    }
}

TEST(GoalRowResult, RowCountFollowsTheGoalsOfTheLevel) {
    LevelNotCompletedData data;
    data.goalType = GOALTYPE::SERVECUSTOMERS;
    EXPECT_EQ(GoalRowResult::RowCount(data), 1);
    data.subGoalType = GOALTYPE::TRASH;
    EXPECT_EQ(GoalRowResult::RowCount(data), 2);
    data.tertiaryGoalType = GOALTYPE::BURNEDITEMS;
    EXPECT_EQ(GoalRowResult::RowCount(data), 3);
}

TEST(GoalNotMetDecision, ASecondContinueTapOfOneShowingIsRefused) {
    GoalNotMetDecision decision;
    decision.Begin();
    EXPECT_TRUE(decision.TryAcceptContinue());
    EXPECT_FALSE(decision.TryAcceptContinue());
    // Unlimited lives would close at once here, so Ignored can only come from the accepted
    // continue. The next Begin clears that state.
    EXPECT_EQ(decision.PressClose(false, true), GoalNotMetDecision::ClosePress::Ignored);
    decision.Begin();
    EXPECT_TRUE(decision.TryAcceptContinue());
}

TEST(GoalNotMetDecision, GiveUpNeedsAWarningFirstUnlessUnlimitedLivesOutsideEvents) {
    using P = GoalNotMetDecision::ClosePress;
    struct Case {
        bool insideEvent, unlimited;
        std::vector<P> presses;
    };
    // The first press closes at once in the second case only; inside an event unlimited lives
    // still get the warning.
    for (const auto& c :
         {Case{false, false, {P::Warned, P::Closed, P::Ignored}}, Case{false, true, {P::Closed, P::Ignored}},
          Case{true, true, {P::Warned, P::Closed, P::Ignored}}}) {
        GoalNotMetDecision decision;
        decision.Begin();
        for (P expected : c.presses)
            EXPECT_EQ(decision.PressClose(c.insideEvent, c.unlimited), expected);
        EXPECT_FALSE(decision.TryAcceptContinue()) << "a given-up showing cannot be continued";
    }
}

TEST(ReplayNeedsLowLifePopup, UnlimitedLivesSkipTheTestOnlyOutsideEvents) {
    // The arguments are lives, inside an event, and unlimited lives.
    EXPECT_TRUE(ReplayNeedsLowLifePopup(0, false, false));
    EXPECT_FALSE(ReplayNeedsLowLifePopup(0, false, true));
    EXPECT_TRUE(ReplayNeedsLowLifePopup(0, true, true));
    EXPECT_FALSE(ReplayNeedsLowLifePopup(1, true, false));
}

TEST(GoalNotMetTexts, FormatsTheMarkersItCanFill) {
    struct Case {
        const char* text;
        int first, second;
        const char* expected;
    };
    // A count of -1 means there is no number. A text with a marker that cannot be filled comes
    // back whole, not half filled: 15 and -1 leave both markers in place.
    for (auto c : {Case{"+{0} s and +{1}", 15, 2, "+15 s and +2"}, Case{"+{0} s and +{1}", 15, -1, "+{0} s and +{1}"},
                   Case{"Earn {0} coins", 40, -1, "Earn 40 coins"}, Case{"Earn {0} coins", -1, -1, "Earn {0} coins"},
                   Case{"No trash", 3, 4, "No trash"}})
        EXPECT_EQ(GoalNotMetTexts::Format(c.text, c.first, c.second), c.expected) << c.text;
}

TEST(GoalNotMetTexts, DialoguesNameTheirNumberByTheFailedRow) {
    EXPECT_EQ(GoalNotMetTexts::DialogueFor(GOALTYPE::HAPPYCUSTOMERS).key,
              "Not_Enough_Happy_Customers_Served_GoalNotMetPopup");
    EXPECT_TRUE(GoalNotMetTexts::DialogueFor(GOALTYPE::HAPPYCUSTOMERS).withNumber);
    EXPECT_FALSE(GoalNotMetTexts::DialogueFor(GOALTYPE::TRASH).withNumber);
    for (auto type : {GOALTYPE::ANGRYTHREASHOLD, GOALTYPE::SERVEMAINDISH, GOALTYPE::EVENTCURRENCY, GOALTYPE::NA})
        EXPECT_TRUE(GoalNotMetTexts::DialogueFor(type).key.empty());

    LevelNotCompletedData data;
    data.goalRequiredCount = 20;
    data.subGoalRequiredCount = 3;
    data.tertiaryGoalRequiredCount = 5;
    EXPECT_EQ(GoalNotMetTexts::RequiredCountOf(data, GOALFAILTYPE::PRIMARY), 20);
    EXPECT_EQ(GoalNotMetTexts::RequiredCountOf(data, GOALFAILTYPE::SECONDARY), 3);
    EXPECT_EQ(GoalNotMetTexts::RequiredCountOf(data, GOALFAILTYPE::TERTIARY), 5);
    // With no failed row the result is -1, which Format treats as no number.
    EXPECT_EQ(GoalNotMetTexts::RequiredCountOf(data, GOALFAILTYPE::NA), -1);
}

} // namespace
