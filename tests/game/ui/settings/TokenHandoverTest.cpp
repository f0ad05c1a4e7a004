/*
 * Checks the passing of a token request's outcome from the thread that finishes it to an owner
 * that polls for it. Continuation gives the callback to hand out, TryTake yields the outcome once,
 * and TokenOf turns it into a token.
 */
#include "game/ui/settings/TokenHandover.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

TEST(TokenHandover, AResultFromAnotherThreadIsTakenOnceOnTheMainThread) {
    TokenHandover handover;
    EXPECT_FALSE(handover.TryTake());
    std::thread worker([done = handover.Continuation()] { done({false, false, true, "tok-123"}); });
    worker.join();
    auto outcome = handover.TryTake();
    ASSERT_TRUE(outcome);
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): asserted above
    EXPECT_EQ(TokenHandover::TokenOf(*outcome), "tok-123");
    EXPECT_FALSE(handover.TryTake());
}

TEST(TokenHandover, AFailedOrCancelledRequestStillEndsWithTheEmptyToken) {
    // Each case spoils one flag of the successful {false, false, true}; the token text "x" is
    // present but must not come through.
    for (auto outcome : {TokenHandover::Outcome{true, false, true, "x"}, TokenHandover::Outcome{false, true, true, "x"},
                         TokenHandover::Outcome{false, false, false, "x"}}) {
        TokenHandover handover;
        handover.Continuation()(outcome);
        auto taken = handover.TryTake();
        ASSERT_TRUE(taken);
        EXPECT_EQ(TokenHandover::TokenOf(*taken), ""); // NOLINT(bugprone-unchecked-optional-access): asserted above
    }
}

TEST(TokenHandover, AResultAfterTheOwnerIsGoneIsDropped) {
    std::function<void(TokenHandover::Outcome)> late;
    {
        TokenHandover handover;
        // The callback outlives the handover, so it cannot depend on that object still existing.
        late = handover.Continuation();
    }
    late({false, false, true, "tok"}); // must neither crash nor write anywhere
    SUCCEED();
}

} // namespace
