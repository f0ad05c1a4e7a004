/*
 * Checks three kinds of time-based reporting against a clock that the tests move by hand. The
 * start-up checkpoints are static state that waits for a mediator and ends in one report. The
 * launch metrics go out over HTTP and keep what must be repeated in the preferences, so a second
 * handler can take over from the first. The timer service lives on an engine object, gets its
 * minutes from engine frames and the length of a pause from the clock, and reports as attribution
 * events.
 */
#include "engine/core/Engine.h"
#include "game/AnalyticsTestSupport.h"
#include "game/analytics/AnalyticsMediator.h"
#include "game/analytics/timing/AnalyticsTimerService.h"
#include "game/analytics/timing/FunTimeManager.h"
#include "game/analytics/timing/SplashScreenAnalyticsHandler.h"
#include "platform/net/HttpClient.h"

#include <gtest/gtest.h>

using namespace analytics_testing;

namespace {
Ref<AnalyticsMediator> CreateMediator() {
    return Object::Create("Analytics")->AddComponent<AnalyticsMediator>();
}

void Advance(AnalyticsFixture& f, double seconds) {
    f.clock.Advance(TimeSpan::FromSeconds(seconds));
}
} // namespace

TEST(FunTimeManager, CheckpointsWaitForTheMediatorAndTheReportNeedsAllFive) {
    AnalyticsFixture f;
    f.clock.Freeze(DateTime(2026, 12, 28, 10, 0, 0));
    // The second call for the same checkpoint adds nothing: the list further down holds one splash
    // event, not two.
    FunTimeManager::TrackSplashScreenEvent();
    FunTimeManager::TrackSplashScreenEvent();
    Advance(f, 20);
    FunTimeManager::TrackIntroMenuScreenEvent();
    EXPECT_TRUE(f.reporting.events.empty()); // no mediator yet

    // The splash and intro checkpoints were recorded without a mediator and are kept. Once one
    // exists, the loading checkpoint brings all three out in the order in which they happened.
    auto mediator = CreateMediator();
    Advance(f, 100); // time on the login screen is left out
    FunTimeManager::TrackLoadingScreenEvent();
    ASSERT_EQ(f.reporting.Names(),
              (std::vector<std::string>{"FunTimeSplashScreen", "FunTimeIntroMenuScreen", "FunTimeLoadingScreen"}));
    EXPECT_TRUE(f.reporting.events[0].Has("TimeStamp"));

    // 20 seconds from splash to intro and 39.9 from loading to here make 59.9, reported as 59
    // because the fraction is cut and not rounded. With the 100 seconds between intro and loading
    // it would be 159.
    Advance(f, 39.9);
    FunTimeManager::TrackUserInteractiveScreenEvent();
    FunTimeManager::SubmitReport(); // the restaurant checkpoint is missing
    EXPECT_FALSE(FunTimeManager::IsReported());
    FunTimeManager::TrackRestaurantScreenEvent();
    FunTimeManager::SubmitReport();
    ASSERT_TRUE(FunTimeManager::IsReported());
    const auto& report = f.reporting.events.back();
    EXPECT_EQ(report.name, "FunTimeReport");
    EXPECT_EQ(report.Text("FunTimeRealTime"), "59");
    EXPECT_EQ(report.Text("FunTimeUserInteraction"), "59");

    // After the report is out, neither a further checkpoint nor a second submit adds an event.
    auto count = f.reporting.events.size();
    FunTimeManager::TrackEvent("FunTimeSplashScreen");
    FunTimeManager::SubmitReport();
    EXPECT_EQ(f.reporting.events.size(), count);
}

TEST(LaunchMetrics, AFailedFirstLaunchIsRepeatedWithItsDateAndItsLaunchCount) {
    AnalyticsFixture f;
    f.clock.Freeze(DateTime(2026, 12, 20, 9, 0, 0));
    ScriptedHttp http;
    // Status 0 plays the failed request. The install date is stored all the same, the install flag
    // stays 0 and the launch counter keeps its 1, which is what the next launch needs to repeat
    // the report.
    http.status = 0;
    {
        SplashScreenAnalyticsHandler first(http, f.preferences, f.clock, "http://b/", "game");
        first.Send();
        http.Poll();
    }
    EXPECT_EQ(f.preferences.GetString("QEL_NEW_INSTALL_DATE"), "2026/12/20");
    EXPECT_EQ(f.preferences.GetInt("QEL_NEW_INSTALL"), 0);
    EXPECT_EQ(f.preferences.GetInt("QEL_APP_LAUNCH_COUNTER"), 1);

    // The next day shows which date is used: the repeated install carries the stored 20th, the
    // launch event the current 21st.
    f.clock.Freeze(DateTime(2026, 12, 21, 9, 0, 0));
    http.status = 200;
    // Emptied so that entries 0 and 1 below belong to the second handler, which shares nothing
    // with the first but the preferences and the HTTP client.
    http.sent.clear();
    SplashScreenAnalyticsHandler second(http, f.preferences, f.clock, "http://b/", "game");
    second.Send();
    http.Poll();
    ASSERT_EQ(http.sent.size(), 2u);
    auto install = ParseJson(http.sent[0].body);
    auto launch = ParseJson(http.sent[1].body);
    EXPECT_EQ(install["eventName"].AsString(), "NewInstall");
    EXPECT_EQ(install["sessionDate"].AsString(), "2026/12/20");
    EXPECT_EQ(launch["eventName"].AsString(), "AppLaunch");
    EXPECT_EQ(launch["sessionDate"].AsString(), "2026/12/21");
    // The count is the 1 left by the failed launch, not 2. After the successful answer the counter
    // is back at 0 and the install flag is 1.
    EXPECT_EQ(launch["eventData"]["appLaunchCount"].AsInt(), 1);
    EXPECT_EQ(http.sent[1].url, "http://b/api/metric/session/createTemp");
    EXPECT_EQ(f.preferences.GetInt("QEL_NEW_INSTALL"), 1);
    EXPECT_EQ(f.preferences.GetInt("QEL_APP_LAUNCH_COUNTER"), 0);

    http.sent.clear();
    second.Send();
    ASSERT_EQ(http.sent.size(), 1u); // only AppLaunch
}

TEST(AnalyticsTimerService, ResumesAtTheSavedMinuteAndCountsTheLaunchAsASession) {
    AnalyticsFixture f;
    // Both values are where an earlier run stopped. Starting the tracker raises the sessions from
    // 3 to 4, and 61 one-second frames complete a single minute, so one report goes out with
    // minute 13.
    f.preferences.SetInt(AnalyticsTimerService::sessionPrefKey, 3);
    f.preferences.SetInt(AnalyticsTimerService::lastMinutePrefKey, 12);
    auto tracker = Object::Create("Timer")->AddComponent<AnalyticsTimerService>();
    for (int i = 0; i < 61; ++i)
        Engine::RunFrame(1.0f);
    ASSERT_EQ(f.reporting.attribution.size(), 1u);
    EXPECT_EQ(f.reporting.attribution[0].first, "timer");
    EXPECT_EQ(f.reporting.attribution[0].second, (platform::TextPairs{{"ReportMinutes", "13"}, {"SessionNum", "4"}}));
}

TEST(AnalyticsTimerService, PausesDoNotCountAndOnlyLongOnesStartASession) {
    AnalyticsFixture f;
    auto tracker = Object::Create("Timer")->AddComponent<AnalyticsTimerService>();
    int session = tracker->SessionNumber();
    Engine::SetFocus(false);
    Engine::SetMinimised(true);
    // Three minutes of frames while minimised must not produce a minute report, nor add to the
    // length of the pause: 180 seconds on top of the 299 below would pass the limit for a new
    // session.
    for (int i = 0; i < 3; ++i)
        Engine::RunFrame(60.0f);
    // The limit is five minutes, inclusive: 299 seconds keep the session, and the 300 seconds
    // further down start the next one. That second pause only minimises, so losing the focus is
    // not needed for it.
    Advance(f, 4 * 60 + 59);
    Engine::SetMinimised(false);
    Engine::SetFocus(true);
    Engine::RunFrame(0.1f);
    EXPECT_EQ(tracker->SessionNumber(), session);
    EXPECT_TRUE(f.reporting.attribution.empty());

    Engine::SetMinimised(true);
    Advance(f, 5 * 60);
    Engine::SetMinimised(false);
    EXPECT_EQ(tracker->SessionNumber(), session + 1);
}

TEST(AnalyticsTimerService, AStoredSixtiethMinuteRemovesTheTrackerAtStart) {
    AnalyticsFixture f;
    f.preferences.SetInt(AnalyticsTimerService::lastMinutePrefKey, 60);
    auto tracker = Object::Create("Timer")->AddComponent<AnalyticsTimerService>();
    // The removal happens as the component starts, so a frame has to run first. The reference then
    // tests false because its object is gone, and the shared instance is cleared with it.
    Engine::RunFrame(0.1f);
    EXPECT_FALSE(tracker);
    EXPECT_FALSE(AnalyticsTimerService::Instance());
}
