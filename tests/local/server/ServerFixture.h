/*
 * Runs a real server inside the test process and talks to it over HTTP. Set-up writes a small
 * served tree and starts the server on it; Get and Post build requests against its base URL and
 * pass them to Wait, which polls the client until the answer is in. Login and AccountLogin post
 * JSON and unwrap the answer through Data, and DeviceToken yields a token that later requests can
 * carry as a header. The sign-in tokens and the server share one key.
 */
#pragma once
#include "base/time/WallClock.h"
#include "local/server/LocalServer.h"
#include "local/services/SignInTokens.h"
#include "platform/files/AtomicFile.h"
#include "platform/net/CurlHttpClient.h"
#include "platform/services/ServiceControl.h"
#include "support/TempFolder.h"

#include "support/WaitLimit.h"
#include <chrono>
#include <gtest/gtest.h>
#include <map>
#include <nlohmann/json.hpp>
#include <thread>

using Json = nlohmann::ordered_json;

/// A local server in this process on a free port, and an HTTP client to talk to it.
struct ServerFixture : testing::Test {
    testing_support::TempFolder folder;
    // The server is given a pointer to this clock. Members are destroyed in reverse order, so the
    // clock must stay declared before the server to outlive it.
    AdjustableClock clock;
    platform::ServiceControl control;
    platform::CurlHttpClient http{control};
    std::unique_ptr<local::LocalServer> server;
    /// The sign-ins' tokens under the server's key.
    local::SignInTokens signIn{"fixture-sign-in-key"};

    void SetUp() override {
        platform::MakeFolders(folder / "served/cdn/cuisines");
        platform::MakeFolders(folder / "served/remote-config");
        platform::WriteFileAtomically(folder / "served/GlobalConfigData.json",
                                      R"({"liveServerUrl":"https://elsewhere/","liveGameToken":"abc"})");
        platform::WriteFileAtomically(folder / "served/remote-config/cuisineData.json", R"({"levelDesign":[]})");
        platform::WriteFileAtomically(folder / "served/cdn/cuisines/w01_c02.csv", "a,b\n1,2\n");
        // Lies beside served/, not under it, so a test can ask for a file that the served folder
        // does not hold.
        platform::WriteFileAtomically(folder / "secret.txt", "outside");
        StartServer();
    }

    void StartServer(std::string gameToken = {}) {
        // The old server is destroyed before the next is made, so a test can restart with another
        // token and two servers do not share the data folder. Files and clock carry over.
        server.reset();
        local::LocalServerOptions options;
        options.dataFolder = folder / "data";
        options.servedFolder = folder / "served";
        options.clock = &clock;
        options.gameToken = std::move(gameToken);
        options.maxBodyBytes = 64 * 1024;
        options.signInKey = signIn.Key();
        server = std::make_unique<local::LocalServer>(options);
        server->Start();
    }

    /// Polls like the frame loop until the answer arrives.
    platform::HttpResponse Wait(platform::HttpRequest request) {
        std::optional<platform::HttpResponse> answer;
        http.Send(std::move(request), [&](const platform::HttpResponse& response) { answer = response; });
        for (testing_support::WaitLimit limit; !limit.Over() && !answer;) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            http.Poll();
        }
        // Running out of time marks the test as failed without stopping it; the caller goes on
        // with a default-built response.
        if (!answer) ADD_FAILURE() << "no answer";
        return answer.value_or(platform::HttpResponse{});
    }

    platform::HttpResponse Get(const std::string& path, const std::string& token = {}) {
        return Wait({platform::HttpMethod::Get, server->BaseUrl() + path, Headers(token)});
    }

    platform::HttpResponse Post(const std::string& path, const std::string& body, const std::string& token = {}) {
        return Wait({platform::HttpMethod::Post, server->BaseUrl() + path, Headers(token), body});
    }

    static std::vector<std::pair<std::string, std::string>> Headers(const std::string& token) {
        std::vector<std::pair<std::string, std::string>> headers{{"Content-Type", "application/json"}};
        // An empty token leaves the header out altogether instead of sending an empty one.
        if (!token.empty()) headers.emplace_back("Connect-Access-Token", token);
        return headers;
    }

    /// The answer's "data", after checking it succeeded.
    static Json Data(const platform::HttpResponse& response) {
        EXPECT_TRUE(response.IsOk()) << response.status << " " << response.body;
        // With exceptions off, a body that is not JSON gives a discarded value, which is no
        // object, so the result is null just as for a missing "data".
        Json body = Json::parse(response.body, nullptr, false);
        return body.is_object() && body.contains("data") ? body["data"] : Json();
    }

    Json Login(const std::string& kind, Json body) { return Data(Post("api/player/login/" + kind, body.dump())); }

    /// An account login as a sign-in proves it: the account's id and its token.
    Json AccountLogin(const std::string& kind, const std::string& accountId, const std::string& deviceId) {
        static const std::map<std::string, std::pair<const char*, const char*>> members{
            {"facebook", {"facebookId", "fbAuthToken"}},
            {"google", {"googleId", "googleAuthToken"}},
            {"apple", {"appleId", "appleAuthToken"}}};
        // A kind outside the table makes at() throw, so a misspelt one ends the test before
        // anything is posted.
        const auto& [idMember, tokenMember] = members.at(kind);
        return Login(kind,
                     {{idMember, accountId}, {tokenMember, signIn.Issue(kind, accountId)}, {"deviceId", deviceId}});
    }

    std::string DeviceToken(const std::string& deviceId) {
        // An object without the member gives an empty string, but a null from Data makes value()
        // throw.
        return Login("device", {{"deviceId", deviceId}}).value("ConnectAccessToken", "");
    }
};
