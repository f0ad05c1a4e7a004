/*
 * Checks the time helpers: the clock corrected by the backend, the short duration texts and the
 * frame-time tracker. For the corrected clock, a test sets the server's answer, asks for the time,
 * polls to deliver it and compares against the frozen device clock. Nothing is delivered without a
 * poll, so the state before the answer can be checked too.
 */
#include "FoundationFixture.h"
#include "base/time/DateTimeExtension.h"
#include "engine/core/Engine.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/foundation/timers/TimeProvider.h"
#include "game/core/foundation/timers/TimeTracker.h"

#include <gtest/gtest.h>

using foundation_test::Services;
using TimerFramework::TimeProvider;

namespace {
/// The backend's clock runs `behind` behind the device.
void AnswerServerTime(Services& s, TimeSpan behind) {
    // Worked out once, when the helper is called. Advancing the device clock later does not move
    // the server time in the answer.
    auto server = s.clock.UtcNow() - behind;
    s.http.body = [server](const platform::HttpRequest&) {
        // The additional member checks that a field the provider does not need causes no failure.
        return "{\"data\":{\"serverTime\":\"" + server.ToIso8601() + "\",\"extra\":1}}";
    };
}
} // namespace

TEST(TimeProvider, AServerAnswerCorrectsTheClock) {
    Services s;
    AnswerServerTime(s, TimeSpan::FromSeconds(90));
    auto provider = std::make_shared<TimeProvider>();
    provider->GetServerTime();
    ASSERT_EQ(s.http.sent.size(), 1u);
    EXPECT_EQ(s.http.sent[0].url, "http://backend.test/api/globalConfig/serverTime");
    EXPECT_EQ(s.http.sent[0].method, platform::HttpMethod::Get);
    bool online = true;
    // `online` is an output: it starts as true here so that the false below must have come from
    // the call.
    EXPECT_EQ(provider->UTCNow(online), s.clock.UtcNow()) << "an outstanding request answers the device clock";
    EXPECT_FALSE(online);
    s.http.Poll();
    // The delta is device time minus server time. It is positive when the server is behind, and is
    // subtracted from the device clock.
    EXPECT_EQ(provider->SystemTimeDelta, TimeSpan::FromSeconds(90));
    EXPECT_EQ(provider->UTCNow(online), s.clock.UtcNow() - TimeSpan::FromSeconds(90));
    EXPECT_TRUE(online);
    EXPECT_EQ(provider->Now(online).Kind(), DateTimeKind::Local);
}

TEST(TimeProvider, RequestsAreSpacedByTwoSecondsAfterAnAnswer) {
    Services s;
    AnswerServerTime(s, TimeSpan());
    auto provider = std::make_shared<TimeProvider>();
    provider->GetServerTime();
    s.http.Poll();
    // One second after the answer is inside the two-second gap, so nothing is sent and the log
    // says why.
    s.clock.Advance(TimeSpan::FromSeconds(1));
    provider->GetServerTime();
    EXPECT_EQ(s.http.sent.size(), 1u);
    EXPECT_EQ(QelDebug::Queue().back().logMessage, "QEL: not making server request as time is updated recently");
    s.clock.Advance(TimeSpan::FromSeconds(3601));
    provider->GetServerTime();
    EXPECT_EQ(s.http.sent.size(), 2u);
}

TEST(TimeProvider, AFailedAnswerKeepsTheDeviceClockAndTheOldDelta) {
    // Two kinds of failure: an error status, and a success whose body lacks the server time. A new
    // `Services` per round keeps them apart.
    for (int status : {500, 200}) {
        Services s;
        AnswerServerTime(s, TimeSpan::FromSeconds(30));
        auto provider = std::make_shared<TimeProvider>();
        provider->GetServerTime();
        s.http.Poll();
        // Moves past the two-second gap; otherwise the second request would not be sent and no
        // failure would occur.
        s.clock.Advance(TimeSpan::FromSeconds(10));
        s.http.answer = [status](const platform::HttpRequest&) { return status; };
        s.http.body = [](const platform::HttpRequest&) { return std::string("{\"data\":{}}"); };
        provider->GetServerTime();
        s.http.Poll();
        bool online = true;
        // The old delta of 30 seconds is kept but not applied while the provider is offline.
        EXPECT_EQ(provider->UTCNow(online), s.clock.UtcNow()) << status;
        EXPECT_FALSE(online);
        EXPECT_EQ(provider->SystemTimeDelta, TimeSpan::FromSeconds(30));
    }
}

TEST(DateTimeExtension, TwoUnitTextsAgainstTheClock) {
    Services s;
    auto now = s.clock.UtcNow();
    // Only the two largest units are printed: 1 day, 2 hours and 30 minutes loses its minutes, and
    // 5:07:09 below loses its seconds.
    EXPECT_EQ(DateTimeExtension::GetRemainingTime(now + TimeSpan(1, 2, 30, 0), s.clock), "01d 02h");
    EXPECT_EQ(DateTimeExtension::GetElapseTime(now - TimeSpan(0, 5, 7, 9), s.clock), "05h 07m");
    EXPECT_EQ(DateTimeExtension::GetRemainingTime(now - TimeSpan::FromSeconds(90), s.clock), "-30s");
}

TEST(TimeTracker, TracksFrameTimeUntilCleared) {
    auto tracker = Object::Create("Tracker")->AddComponent<TimeTracker>();
    tracker->RegisterTimer(TIMERIDS::LOADINGTIMETAKEN);
    Engine::RunFrame(0.25f);
    // Registering an id again neither restarts nor doubles it: two frames of 0.25 make 0.5.
    tracker->RegisterTimer(TIMERIDS::LOADINGTIMETAKEN);
    Engine::RunFrame(0.25f);
    EXPECT_EQ(tracker->registeredIds.size(), 1u);
    EXPECT_FLOAT_EQ(tracker->GetTimer(TIMERIDS::LOADINGTIMETAKEN), 0.5f);
    // Clearing stops the counting but keeps the value, so the next frame adds nothing. Registering
    // again goes on from 0.5 and reaches 0.75.
    tracker->ClearAllData();
    Engine::RunFrame(0.25f);
    EXPECT_FLOAT_EQ(tracker->GetTimer(TIMERIDS::LOADINGTIMETAKEN), 0.5f);
    tracker->RegisterTimer(TIMERIDS::LOADINGTIMETAKEN);
    Engine::RunFrame(0.25f);
    EXPECT_FLOAT_EQ(tracker->GetTimerAndUnregister(TIMERIDS::LOADINGTIMETAKEN), 0.75f);
    // Reading with unregistering drops the value as well, so the id now answers 0, like one that
    // was never registered.
    EXPECT_EQ(tracker->GetTimer(TIMERIDS::LOADINGTIMETAKEN), 0);
    EXPECT_EQ(tracker->GetTimer(TIMERIDS::REMOTECONFIGINIT), 0);
}
