/*
 * Checks the helpers that animate a label's number or text over time, and two sets of goal types.
 * A count starts from the number the label shows, waits out its delay, writes in-between values
 * while the label bounces, and calls back at the end. The tests step time in frames of 0.02 s and
 * look at the label before, during and after the count.
 */
#include "game/ui/framework/presentation/GenericUtilities.h"
#include "base/Text.h"
#include "engine/core/Time.h"
#include "engine/ui/Label.h"
#include "game/core/foundation/FoundationFixture.h"
#include "game/kitchen/level/GoalType.h"

#include <cmath>

#include <gtest/gtest.h>

namespace {

struct CountFixture : testing::Test {
    foundation_test::Services services;
    Ref<Label> label = Object::Create("Count")->AddComponent<Label>();
    // Rounds to the nearest frame, since a float division such as 0.4 by 0.02 may fall just under
    // 20 and would lose a frame if cut off.
    void Run(float seconds) { services.RunFrames(static_cast<int>(std::lround(seconds / 0.02f)), 0.02f); }
    // The time scale is global, so a test that stops time would otherwise stop it for the tests
    // after it.
    ~CountFixture() override { Time::SetTimeScale(1); }
};

TEST_F(CountFixture, CountsFromTheShownNumberAfterTheDelayAndCallsBackAtTheEnd) {
    // From 120 one target counts up and the other down.
    for (int target : {150, 90}) {
        label->SetText("120");
        bool done = false;
        GenericUtilities::ShowIncrementEffect(label, target, 1.0f, false, [&] { done = true; }, {}, 0.5f);
        // At 0.4 s the delay of 0.5 s still holds the number. The loop then runs to 0.8 s, inside
        // the count, and the last step to 1.6 s, past its end at 1.5 s.
        Run(0.4f);
        EXPECT_EQ(label->GetText(), "120");
        float widest = 1;
        for (int frame = 0; frame < 20; ++frame) {
            Run(0.02f);
            widest = std::max(widest, label->object().transform().localScale.x);
        }
        int shown = ParseInt(label->GetText());
        EXPECT_TRUE(shown != 120 && shown != target) << shown;
        EXPECT_GT(widest, 1.05f);
        Run(0.8f);
        EXPECT_EQ(label->GetText(), ToText(target));
        EXPECT_TRUE(done);
        EXPECT_EQ(label->object().transform().localScale.x, 1.0f);
    }
}

TEST_F(CountFixture, AnEqualTargetStillCallsBackAfterDelayAndIntervalWithoutBouncing) {
    label->SetText("7");
    bool done = false;
    GenericUtilities::ShowIncrementEffect(label, 7, 0.5f, false, [&] { done = true; }, {}, 0.5f);
    // The delay is over at 0.6 s, but delay and interval together last 1 s, so the callback is
    // still due.
    Run(0.6f);
    EXPECT_EQ(label->object().transform().localScale.x, 1.0f);
    EXPECT_FALSE(done);
    Run(0.5f);
    EXPECT_TRUE(done);
}

TEST_F(CountFixture, OnlyTheCountStartedLastWritesTheLabelButBothCallBack) {
    label->SetText("0");
    int calls = 0;
    GenericUtilities::ShowIncrementEffect(label, 100, 2.0f, false, [&] { ++calls; });
    Run(0.2f);
    GenericUtilities::ShowIncrementEffect(label, 500, 0, 0.5f, [&] { ++calls; });
    Run(1);
    EXPECT_EQ(label->GetText(), "500");
    // The later count has finished and called back. The first goes on until its 2 s are over
    // without touching the label, and then calls back too.
    EXPECT_EQ(calls, 1);
    Run(1.2f);
    EXPECT_EQ(label->GetText(), "500");
    EXPECT_EQ(calls, 2);
}

TEST_F(CountFixture, UnscaledCountsWhileTimeStandsButTheBounceWaits) {
    label->SetText("0");
    Time::SetTimeScale(0);
    GenericUtilities::ShowIncrementEffect(label, 10, 0.5f, true);
    Run(1);
    // The count runs on unscaled time and finishes; the bounce uses scaled time and so does not
    // move.
    EXPECT_EQ(label->GetText(), "10");
    EXPECT_EQ(label->object().transform().localScale.x, 1.0f);
}

TEST_F(CountFixture, ANonNumberFailsBeforeAnythingStartsAndNoLabelDoesNothing) {
    label->SetText("abc");
    bool done = false;
    // The shown text is parsed before anything is started, so the failure leaves no count running
    // and no callback pending. An empty label reference returns quietly, also without calling
    // back.
    EXPECT_THROW(GenericUtilities::ShowIncrementEffect(label, 5, 1.0f, false, [&] { done = true; }), FormatError);
    GenericUtilities::ShowIncrementEffect(Ref<Label>(), 5, 1.0f, false, [&] { done = true; });
    Run(1.5f);
    EXPECT_FALSE(done);
    EXPECT_EQ(label->GetText(), "abc");
}

TEST_F(CountFixture, TextRevealSetsAtOnceForNoIntervalAndScramblesOverOne) {
    bool done = false;
    GenericUtilities::ShowTextIncrementEffect(label, "Chef", 0, [&] { done = true; });
    // With no interval the text is set and the callback run before the call returns.
    EXPECT_TRUE(done);
    EXPECT_EQ(label->GetText(), "Chef");

    done = false;
    GenericUtilities::ShowTextIncrementEffect(label, "<b>Master</b> Chef", 1, [&] { done = true; });
    Run(0.5f);
    // Halfway through, the opening tag is still whole: the scrambling must leave markup alone, or
    // the label would show broken tags.
    EXPECT_EQ(label->GetText().substr(0, 3), "<b>");
    EXPECT_FALSE(done);
    Run(0.6f);
    EXPECT_EQ(label->GetText(), "<b>Master</b> Chef");
    EXPECT_TRUE(done);
}

TEST(GoalTypeSets, PositiveAndShownLimitGoals) {
    EXPECT_TRUE(GenericUtilities::IfPositive(GOALTYPE::SERVEDRINKS));
    EXPECT_FALSE(GenericUtilities::IfPositive(GOALTYPE::COINS));
    EXPECT_TRUE(GenericUtilities::ShouldShowText(GOALTYPE::TRASH));
    EXPECT_FALSE(GenericUtilities::ShouldShowText(GOALTYPE::ANGRYTHREASHOLD));
}

} // namespace
