/*
 * Drives the countdown controller through frames and app pauses, and checks what it runs, stores
 * and restores. A countdown is identified by its tag and name together, and moves between a
 * running list and a saved list. InitializeTimer has to come before StartNewTimer, which otherwise
 * has no effect. The storage tests read back through the preferences of Services, so they see what
 * was written and not what the controller remembers.
 */
#include "game/core/foundation/timers/framework/TimerController.h"
#include "FoundationFixture.h"
#include "base/Json.h"
#include "engine/core/Engine.h"
#include "game/core/savegroups/SaveMechanism.h"

#include <gtest/gtest.h>

using namespace Kelvane::Timer;
using foundation_test::Services;

TEST(TimerController, CountdownsStepOncePerSecondAndCompleteOnTheStepThatEmptiesThem) {
    Services s;
    auto controller = TimerController::SharedInstance();
    controller->InitializeTimer();
    ASSERT_TRUE(controller->IsInitialized);
    Engine::RunFrame(0.5f);
    std::vector<double> remaining;
    int completions = 0;
    TimerListeners listeners;
    listeners.remaining = [&remaining](TimeSpan left) { remaining.push_back(left.TotalSeconds()); };
    listeners.completeWithDetails = [&completions](const std::string& tag, const std::string& name) {
        EXPECT_EQ(tag + name, "shopoffer");
        ++completions;
    };
    controller->StartNewTimer("shop", "offer", 3, listeners);
    // Seven frames of 0.5 seconds make 3.5 seconds, enough for the three one-second steps of this
    // countdown. It completes once, and the last value reported to the listener is 0.
    for (int i = 0; i < 7; ++i)
        Engine::RunFrame(0.5f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(controller->GetTimerStatus("shop", "offer"), Kelvane::ETimerStatus::COMPLETED);
    EXPECT_EQ(remaining.back(), 0);
    EXPECT_TRUE(controller->CheckIsTimerRunning("shop", "offer")) << "a completed countdown stays in the list";
}

TEST(TimerController, ASecondCountdownOfOneIdentityRunsBesideTheFirst) {
    Services s;
    auto controller = TimerController::SharedInstance();
    controller->StartNewTimer("a", "b", 5);
    EXPECT_FALSE(controller->CheckIsTimerRunning("a", "b")) << "nothing starts before initialisation";
    controller->InitializeTimer();
    // The request made before initialisation was dropped and not queued: after these two starts
    // the list holds 2 countdowns, not 3.
    controller->StartNewTimer("a", "b", 5);
    controller->StartNewTimer("a", "b", 9);
    EXPECT_EQ(controller->mTimersRunning.size(), 2u);
    // Lookup, change and stop all act on the first match. ModifyTimer adds to its duration, 5 + 10
    // = 15, and StopTimer removes that one alone, so the countdown of 9 is found next.
    EXPECT_EQ(controller->GetRunningTimer("a", "b")->_timerItem._duration, 5);
    controller->ModifyTimer("a", "b", 10);
    EXPECT_EQ(controller->GetRunningTimer("a", "b")->_timerItem._duration, 15);
    controller->StopTimer("a", "b");
    EXPECT_EQ(controller->GetRunningTimer("a", "b")->_timerItem._duration, 9);
}

TEST(TimerController, APauseStoresTheRunningCountdownsInTheFrameworkGroup) {
    Services s;
    auto controller = TimerController::SharedInstance();
    controller->InitializeTimer();
    controller->StartNewTimer("upgrade", "oven", 60);
    // Going to the background is what writes the running countdowns, so no frame is needed before
    // the check.
    Engine::SetMinimised(true);
    Engine::SetMinimised(false);
    Kelvane::Utility::ObjectConverter converter({});
    // A separate group object loads the stored data anew, independent of the controller's own
    // copy.
    Kelvane::SaveMechanismFramework::GroupData stored("Framework",
                                                      Kelvane::SaveMechanismFramework::EDataSaveType::PlayerPrefs);
    stored.Load({s.files, s.preferences, converter, {}});
    auto text = stored.GetValue("TimerData");
    ASSERT_TRUE(text);
    auto json = ParseJson(*text); // NOLINT(bugprone-unchecked-optional-access): asserted above
    const auto& item = json["savedTimers"].At(0);
    // These keys and their order are the stored format. Run-time state such as mRemainingTime
    // stays out of it.
    EXPECT_EQ(item.Keys(), std::vector<std::string>{"_timerItem"});
    EXPECT_EQ(item["_timerItem"].Keys(), (std::vector<std::string>{"_tag", "_name", "_duration", "_startTime"}));
    EXPECT_EQ(item["_timerItem"]["_duration"].AsInt(), 60);

    controller->StopTimer("upgrade", "oven");
    ASSERT_FALSE(controller->CheckIsTimerSaved("upgrade", "oven")) << "stopping forgets the saved entry too";
}

TEST(TimerController, ASavedCountdownRestartsFromItsStoredStart) {
    Services s;
    auto controller = TimerController::SharedInstance();
    controller->InitializeTimer();
    controller->StartNewTimer("upgrade", "oven", 60);
    controller->SaveAndRemoveFromRunningList("upgrade", "oven");
    EXPECT_FALSE(controller->CheckIsTimerRunning("upgrade", "oven"));
    EXPECT_TRUE(controller->CheckIsTimerSaved("upgrade", "oven"));
    // This time passes while the countdown is in the saved list alone. It still counts, because
    // the restart measures from the stored start: 60 - 0.25 = 59.75.
    Engine::RunFrame(0.25f);
    controller->StartSavedTimer("upgrade", "oven");
    auto timer = controller->GetRunningTimer("upgrade", "oven");
    ASSERT_TRUE(timer);
    EXPECT_NEAR(timer->mRemainingTime, 59.75, 1e-3);
    EXPECT_FALSE(controller->CheckIsTimerSaved("upgrade", "oven"));
    // The first restart took the entry out of the saved list, so a second one has nothing to start
    // and throws.
    EXPECT_THROW(controller->StartSavedTimer("upgrade", "oven"), InvalidOperationError);
}

TEST(SaveTimerPrefs, FetchingTakesTheStoredCountdownsOut) {
    Services s;
    SaveTimerPrefs prefs;
    EXPECT_FALSE(prefs.FetchSavedTimerData());
    TimerData data;
    auto timer = MakeShared<TimerPlus>();
    timer->_timerItem = {"t", "n", 5, 42};
    data.savedTimers.push_back(timer);
    prefs.SaveTimerData(data);
    // The whole text is compared, so a renamed, added or reordered key shows up here.
    EXPECT_EQ(s.preferences.GetString("TIMER_DATA_KEY"),
              R"({"savedTimers":[{"_timerItem":{"_tag":"t","_name":"n","_duration":5,"_startTime":42}}]})");
    auto fetched = prefs.FetchSavedTimerData();
    ASSERT_TRUE(fetched);
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): asserted above
    EXPECT_EQ(fetched->savedTimers[0]->_timerItem._startTime, 42);
    // Fetching deletes the key. A caller that drops the result has lost the stored countdowns.
    EXPECT_FALSE(s.preferences.HasKey("TIMER_DATA_KEY"));
}
