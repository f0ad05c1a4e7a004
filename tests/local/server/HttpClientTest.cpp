/*
 * Checks the HTTP client against a real local server: when callbacks run, how failures are told
 * apart, and what is sent. Send only queues a request and Poll runs the callbacks, so a test that
 * calls Send itself must also poll, while Get and Wait hand back a finished response. An HTTP
 * error keeps its status, whereas a request that got no answer has status 0. Through control a
 * test can make a named service fail, cancel or answer late.
 */
#include "local/server/ServerFixture.h"

using Kind = platform::ServiceMode::Kind;

TEST_F(ServerFixture, AnswersArriveInALaterPollNeverInsideSend) {
    bool answered = false;
    http.Send({platform::HttpMethod::Get, server->BaseUrl() + "api/globalConfig/serverTime"},
              [&](const platform::HttpResponse&) { answered = true; });
    EXPECT_FALSE(answered);
    EXPECT_EQ(http.PendingCount(), 1u);
    auto response = Get("api/globalConfig/serverTime");
    EXPECT_EQ(response.result, platform::HttpResult::Success);
    // The two answers may come back in either order; the first still arrives only in a poll.
    for (int frame = 0; frame < 500 && !answered; ++frame) {
        // At most 500 rounds of 10 ms, about five seconds, so an answer that never comes fails the
        // test instead of hanging it.
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        http.Poll();
    }
    EXPECT_TRUE(answered);
    EXPECT_EQ(http.PendingCount(), 0u);
}

TEST_F(ServerFixture, ErrorStatusesAndMissingServersAreTold) {
    auto notFound = Get("cdn/none.csv");
    EXPECT_EQ(notFound.result, platform::HttpResult::ProtocolError);
    EXPECT_EQ(notFound.status, 404);
    EXPECT_FALSE(notFound.IsOk());

    // The address is copied first because the server object is gone after the reset. The request
    // then goes to a port where this server no longer listens.
    std::string base = server->BaseUrl();
    server.reset();
    auto refused = Wait({platform::HttpMethod::Get, base + "api/globalConfig/serverTime"});
    EXPECT_EQ(refused.result, platform::HttpResult::ConnectionError);
    EXPECT_EQ(refused.status, 0);
    EXPECT_FALSE(refused.error.empty());
}

TEST_F(ServerFixture, SwitchedOffNetworkAndFailingServicesGiveNoAnswer) {
    http.SetNetworkEnabled(false);
    auto offline = Get("api/globalConfig/serverTime");
    EXPECT_EQ(offline.status, 0);
    EXPECT_EQ(offline.result, platform::HttpResult::ConnectionError);
    // Switched on again because the rest of the test needs a working network to show what the
    // service modes do.
    http.SetNetworkEnabled(true);

    platform::HttpRequest backend{platform::HttpMethod::Get, server->BaseUrl() + "api/globalConfig/serverTime"};
    // The name ties this request to the modes set under "backend". Setting an empty mode at the
    // end lifts the failure, and the same request then succeeds.
    backend.service = "backend";
    control.Set("backend", {Kind::Fail});
    EXPECT_EQ(Wait(backend).status, 0);
    control.Set("backend", {Kind::Cancel});
    EXPECT_EQ(Wait(backend).error, "Request aborted");
    control.Set("backend", {});
    EXPECT_TRUE(Wait(backend).IsOk());
}

TEST_F(ServerFixture, LateServiceHoldsTheAnswerBack) {
    control.Set("http", {Kind::Late, 0.3});
    auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(Get("api/globalConfig/serverTime").IsOk());
    // Only a lower bound is checked: 0.3 seconds are 300 ms, and a slow machine can only make the
    // wait longer.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(300));
}

TEST_F(ServerFixture, CancelledRequestNeverCallsBack) {
    bool called = false;
    auto id = http.Send({platform::HttpMethod::Get, server->BaseUrl() + "api/globalConfig/serverTime"},
                        [&](const platform::HttpResponse&) { called = true; });
    http.Cancel(id);
    // A whole second request, a pause and one more poll give the cancelled answer every chance to
    // arrive. Checking right after Cancel would pass even if the callback were still to come.
    Get("api/globalConfig/serverTime");
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    http.Poll();
    EXPECT_FALSE(called);
}

TEST_F(ServerFixture, SendsMethodsHeadersAndBodiesAsGiven) {
    platform::HttpRequest put{platform::HttpMethod::Put,
                              server->BaseUrl() + "api/player/login/device",
                              {{"Content-Type", "application/json"}},
                              R"({"deviceId":"d"})"};
    // The same address answers 404 to PUT and accepts POST below. Only the method differs between
    // the two, so it must have been sent as given.
    EXPECT_EQ(Wait(put).status, 404);
    platform::HttpRequest post = put;
    post.method = platform::HttpMethod::Post;
    EXPECT_TRUE(Wait(post).IsOk());
}

TEST_F(ServerFixture, WaitingForAnswersLetsOnePollDeliverThemAll) {
    int answered = 0;
    for (int i = 0; i < 5; ++i)
        http.Send({platform::HttpMethod::Get, server->BaseUrl() + "api/globalConfig/serverTime"},
                  [&](const platform::HttpResponse& response) { answered += response.IsOk() ? 1 : 0; });
    // A cancelled request is not waited for.
    http.Cancel(http.Send({platform::HttpMethod::Get, server->BaseUrl() + "api/globalConfig/serverTime"}, {}));
    // Waiting does not run callbacks; it returns once the answers are in, and the single Poll
    // after it delivers all five.
    EXPECT_TRUE(http.WaitForAnswers(std::chrono::seconds(10)));
    http.Poll();
    EXPECT_EQ(answered, 5);
    EXPECT_EQ(http.PendingCount(), 0u);
    // With nothing pending there is nothing to wait for, so even a zero timeout reports success.
    EXPECT_TRUE(http.WaitForAnswers(std::chrono::milliseconds(0)));
}

TEST_F(ServerFixture, AHeaderOnlyRequestTellsTheSizeOfAServedFileWithoutItsBody) {
    auto head = Wait({platform::HttpMethod::Head, server->BaseUrl() + "cdn/cuisines/w01_c02.csv"});
    EXPECT_EQ(head.status, 200);
    EXPECT_TRUE(head.body.empty());
    auto get = Get("cdn/cuisines/w01_c02.csv");
    // Must hold before the comparison: two absent headers would also compare as equal.
    ASSERT_TRUE(get.Header("Content-Length"));
    EXPECT_EQ(head.Header("content-length"), get.Header("Content-Length"))
        << "the size that a download of the file carries; names are compared without case";
    EXPECT_EQ(head.Header("X-Not-Sent"), std::nullopt);
}
