/*
 * Sends events through the analytics manager and mediator and reads what the fixture's recording
 * service received. A fixture built with false has a service that is not ready: events then wait
 * in a queue until a later event, logged after MakeReady, flushes them. The stored
 * Analytics_Event_Counter numbers events as they are sent, so its value before and after a test
 * shows which events took a number. The other tests cover what surrounds that path: the conversion
 * of values, listeners, user properties, attribution and events that are dropped.
 */
#include "game/AnalyticsTestSupport.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/analytics/AnalyticsMediator.h"
#include "game/core/foundation/logging/QelDebug.h"

#include <gtest/gtest.h>

using namespace analytics_testing;

namespace {
// The manager is one shared instance that gathers parameters across calls, so they are cleared
// before the new ones are added. LogEvent comes last because it takes what has been gathered up to
// then.
void Log(const std::string& name, std::initializer_list<std::pair<std::string, AnalyticsValue>> params) {
    auto& manager = AnalyticsManager::Instance();
    manager.ResetParams();
    for (const auto& [key, value] : params)
        manager.AddParam(key, value);
    manager.LogEvent(name);
}
} // namespace

TEST(AnalyticsSendPath, WaitingEventsGoNewestFirstBeforeTheEventThatFlushesThem) {
    AnalyticsFixture f(false);
    // The counter is kept as text and holds the next number to give out. Starting from 7, the four
    // events take 7, 8, 9 and 10, and 11 stays stored.
    f.preferences.SetString("Analytics_Event_Counter", "7");
    for (const char* name : {"A", "B", "C"})
        Log(name, {{"p", std::string(name)}});
    EXPECT_TRUE(f.reporting.events.empty());

    f.MakeReady();
    Log("D", {{"p", std::string("D")}});

    // Numbers are taken at sending, not at logging: C, logged third, gets 7, while A, logged
    // first, gets 9. D triggers the flush and still goes last with 10.
    ASSERT_EQ(f.reporting.Names(), (std::vector<std::string>{"C", "B", "A", "D"}));
    for (int i = 0; i < 4; ++i) // numbered in the order of sending
        EXPECT_EQ(f.reporting.events[static_cast<size_t>(i)].Text("Event_Counter"), ToText(7 + i));
    EXPECT_EQ(f.preferences.GetString("Analytics_Event_Counter"), "11");
}

TEST(AnalyticsSendPath, AFailedFlushKeepsTheRestForTheNextEvent) {
    AnalyticsFixture f(false);
    for (const char* name : {"A", "B", "C"})
        Log(name, {{"p", 1}});
    f.MakeReady();
    // Set after MakeReady, because readiness alone sends nothing: it is D that starts the flush.
    // C, the newest waiting event, fails, and B and A are then not tried, but D itself still goes
    // out.
    f.reporting.failNextLog = true; // C fails
    Log("D", {{"p", 1}});
    EXPECT_EQ(f.reporting.Names(), std::vector<std::string>{"D"});
    EXPECT_EQ(f.LogCount("Send All Pending Events : "), 1);

    // The failure applied to a single call. The flush before E finds C still waiting beside B and
    // A and sends the three newest first, so they arrive after D although they were logged before
    // it.
    Log("E", {{"p", 1}});
    EXPECT_EQ(f.reporting.Names(), (std::vector<std::string>{"D", "C", "B", "A", "E"}));
}

// With nothing stored the numbering begins at 0. The 1 left behind is the next number, not the
// last one used.
TEST(AnalyticsSendPath, TheFirstEventOfAnInstallationCarriesCounterZero) {
    AnalyticsFixture f;
    Log("First", {{"a", 1}});
    EXPECT_EQ(f.reporting.events.at(0).Text("Event_Counter"), "0");
    EXPECT_EQ(f.preferences.GetString("Analytics_Event_Counter"), "1");
}

TEST(AnalyticsSendPath, AnEventWithoutParametersIsCountedButCarriesNoNumberUnlessItWaited) {
    AnalyticsFixture f(false);
    AnalyticsMediator::SendEvent("Waited");
    f.MakeReady();
    AnalyticsMediator::SendEvent("Direct");
    // Both events take a number, which is why the counter ends at 2. Only the one that waited gets
    // it attached, as its sole parameter; the direct one leaves with an empty parameter list.
    ASSERT_EQ(f.reporting.Names(), (std::vector<std::string>{"Waited", "Direct"}));
    EXPECT_EQ(f.reporting.events[0].Keys(), std::vector<std::string>{"Event_Counter"});
    EXPECT_TRUE(f.reporting.events[1].parameters.empty());
    EXPECT_EQ(f.preferences.GetString("Analytics_Event_Counter"), "2");
}

TEST(AnalyticsSendPath, ValuesReachTheServiceByTheirTextForm) {
    AnalyticsFixture f;
    struct Case {
        AnalyticsValue value;
        platform::EventValue expected;
    };
    // Text that reads as a number is sent as a double, provided the double holds it exactly.
    // 9007199254740992 is 2 to the power 53 and passes, while one more does not fit and stays
    // text, even when it was given as an integer. Length does not decide: nineteen characters with
    // leading zeros still become 999999999999999.
    const Case cases[] = {
        {std::int64_t{5}, 5.0},
        {2.5, 2.5},
        {true, std::string("True")},
        {std::monostate{}, std::string("*")},
        {std::string("12"), 12.0},
        {std::string("-3"), -3.0},
        {std::string("007"), 7.0},
        {std::string("W01_C02"), std::string("W01_C02")},
        // Account ids of digits that a double cannot hold stay exact, as text.
        {std::string("9007199254740993"), std::string("9007199254740993")},
        {std::string("123456789012345678901"), std::string("123456789012345678901")},
        {std::int64_t{9007199254740993}, std::string("9007199254740993")},
        {std::string("9007199254740992"), 9007199254740992.0},
        {std::string("999999999999999"), 999999999999999.0},
        {std::string("0000999999999999999"), 999999999999999.0},
    };
    for (const auto& c : cases) {
        AnalyticsParams params;
        params.Add("v", c.value);
        auto converted = AnalyticsServiceWrapper::GetServiceParameters(params);
        // Has to be an ASSERT, since the next line reads element 0.
        ASSERT_EQ(converted.size(), 1u);
        EXPECT_EQ(converted[0].second, c.expected) << AnalyticsValueText(c.value);
    }
}

TEST(AnalyticsSendPath, ParameterTextAndListeners) {
    AnalyticsFixture f;
    std::vector<std::string> seen;
    auto id = AnalyticsManager::OnLogEvent().Add(
        [&](std::string name, std::string text) { seen.push_back(name + ": " + text); });
    Log("Shown", {{"a", 1}, {"b", std::string("x")}});
    EXPECT_EQ(seen, std::vector<std::string>{"Shown: [a, 1], [b, x]"});
    // The listener list outlives this test and the lambda refers to the local vector, so the
    // listener must be removed before the function returns.
    AnalyticsManager::OnLogEvent().Remove(id);

    auto broken = AnalyticsManager::OnLogEvent().Add([](std::string, std::string) { throw Error("listener broke"); });
    Log("Lost", {{"a", 1}});
    AnalyticsManager::OnLogEvent().Remove(broken);
    // A throwing listener costs the event itself: the error is caught and logged, and Lost is
    // neither sent nor left in the queue for a later flush.
    EXPECT_EQ(f.LogCount("LogEvent Fails : listener broke"), 1);
    EXPECT_EQ(f.reporting.Names(), std::vector<std::string>{"Shown"});
    EXPECT_EQ(AnalyticsManager::Instance().PendingCount(), 0);
}

// Unlike events, user properties have no queue: GEM, set too early, does not turn up after
// readiness, and only COUNT_ADS arrives.
TEST(AnalyticsSendPath, UserPropertiesBeforeReadinessAreDropped) {
    AnalyticsFixture f(false);
    AnalyticsManager::SetUserProperty("GEM", "5");
    f.MakeReady();
    AnalyticsManager::SetUserProperty("COUNT_ADS", "1");
    EXPECT_EQ(f.reporting.properties, (std::vector<std::pair<std::string, std::string>>{{"COUNT_ADS", "1"}}));
}

TEST(AnalyticsSendPath, AttributionWithLevelPutsWorldAndCuisineFirst) {
    AnalyticsFixture f(false); // attribution does not wait for the analytics service
    auto state = f.InstallState();
    // The state counts cuisines from 0 and the report from 1, so 1 here is sent as "2".
    state->cuisine = 1;
    AnalyticsManager::SendAttributionEventWithLevel("progress", {{"level", "5"}, {"status", "win"}});
    ASSERT_EQ(f.reporting.attribution.size(), 1u);
    EXPECT_EQ(f.reporting.attribution[0].second,
              (platform::TextPairs{{"world", "1"}, {"cuisine", "2"}, {"level", "5"}, {"status", "win"}}));
    // World and cuisine are added by the method itself, so a caller that passes its own world
    // creates a duplicate key. The KeyError reaches the caller here, whereas FireEvent catches the
    // same kind of error.
    EXPECT_THROW(AnalyticsManager::SendAttributionEventWithLevel("progress", {{"world", "3"}}), KeyError);
}

TEST(AnalyticsSendPath, AParameterAddedTwiceDropsTheEventInsideTheCatchAll) {
    AnalyticsFixture f;
    // The second "a" fails while the parameters are gathered, before anything is sent. The event
    // is dropped whole rather than sent with one of the two values.
    AnalyticsMediator::FireEvent("Twice", AnalyticsMediator::Pairs{{"a", std::int64_t{1}}, {"a", std::int64_t{2}}});
    EXPECT_TRUE(f.reporting.events.empty());
    EXPECT_EQ(f.LogCount("AnalyticsMediator Fails To Fire : "), 1);
}

TEST(AnalyticsSendPath, TheGameLogShowsEveryEvent) {
    // The service is not ready, so the line in the game log comes from logging the event and not
    // from sending it.
    AnalyticsFixture f(false);
    QelDebug::Init();
    Log("Shown", {{"a", 1}});
    EXPECT_EQ(f.QueuedCount("Event - Shown : Params - [a, 1]"), 1);
}
