/*
 * Checks the request layer, the global configuration and the login record against the fixture's
 * HTTP and file services. A test sets the answer, sends a request and polls, and the poll delivers
 * the answer to the callback. The configuration tests also depend on order, since a download takes
 * effect only at the launch after it was received.
 */
#include "game/core/foundation/FoundationFixture.h"
#include "game/online/backend/GlobalConfigData.h"
#include "game/online/backend/LoginService.h"
#include "game/online/backend/ServiceConfig.h"
#include "game/online/backend/ServiceRequest.h"

#include <gtest/gtest.h>

#include <optional>

using namespace Tarvo::Service;
using com::tarvo::qel::init::GlobalConfigData;

namespace {

struct Answer {
    bool success = false;
    std::string code;
    JsonValue result;
};

struct RequestLayer : testing::Test {
    foundation_test::Services services;

    // Sends one request and returns its answer. The callback writes to a local variable, so the
    // answer has to arrive during the single Poll. If it does not, the check fails and an empty,
    // unsuccessful Answer is returned instead of reading a missing value.
    Answer Send(ServiceRequest request) {
        std::optional<Answer> answer;
        request.ServiceRequestCallback = [&](bool ok, const std::string& code, const JsonValue& result) {
            answer = Answer{ok, code, result};
        };
        ServiceCall::ExecuteRequest(std::move(request));
        services.http.Poll();
        EXPECT_TRUE(answer.has_value());
        return answer.value_or(Answer{});
    }
    void AnswerWith(int status, std::string body) {
        services.http.answer = [status](const platform::HttpRequest&) { return status; };
        services.http.body = [body](const platform::HttpRequest&) { return body; };
    }
};

} // namespace

TEST_F(RequestLayer, OnlyStatus200Succeeds) {
    struct Case {
        int status;
        std::string body;
        ContentType type;
        bool success;
        JsonValue result;
    };
    // On a 200, QelJson hands out only what lies under data and drops the rest, Json yields null
    // for a text that does not parse, and String passes the text on. With another status, even 201
    // or 204, the request fails and the result is the raw body as a string, so the caller can
    // still read the server's message.
    const Case cases[] = {
        {200, R"({"data":{"a":1},"extra":2})", ContentType::QelJson, true, ParseJson(R"({"a":1})")},
        {200, R"({"data":null})", ContentType::QelJson, true, JsonValue()},
        {200, "", ContentType::QelJson, true, JsonValue()},
        {200, "not json", ContentType::Json, true, JsonValue()},
        {200, "plain", ContentType::String, true, JsonValue("plain")},
        {201, R"({"data":1})", ContentType::QelJson, false, JsonValue(R"({"data":1})")},
        {204, "", ContentType::QelJson, false, JsonValue("")},
        {500, R"({"message":"down"})", ContentType::QelJson, false, JsonValue(R"({"message":"down"})")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.status) + " " + c.body);
        AnswerWith(c.status, c.body);
        auto answer = Send(ServiceRequest("http://backend.test/x", c.type, {}));
        EXPECT_EQ(answer.success, c.success);
        EXPECT_EQ(answer.code, std::to_string(c.status));
        EXPECT_EQ(answer.result, c.result);
    }
}

TEST_F(RequestLayer, FirstValuesWinAndGetSendsNoBody) {
    // Repeated parameters and headers keep the value added first. A header without a value is left
    // out, while one with an empty text is sent, so the two are not the same to a caller.
    ServiceRequest post("http://backend.test/p", ContentType::QelJson, {});
    post.AddParam("deviceId", "first");
    post.AddParam("deviceId", "second");
    post.AddParam("flag", true);
    post.AddHeader("A", std::string("1"));
    post.AddHeader("A", std::string("2"));
    post.AddHeader("Gone", std::nullopt);
    post.AddHeader("Empty", std::string());
    Send(std::move(post));
    const auto& sent = services.http.sent.back();
    EXPECT_EQ(sent.method, platform::HttpMethod::Post);
    EXPECT_EQ(sent.body, R"({"deviceId":"first","flag":true})");
    EXPECT_EQ(sent.timeoutSeconds, 10.0);
    const std::vector<std::pair<std::string, std::string>> headers{{"A", "1"}, {"Empty", ""}};
    EXPECT_EQ(sent.headers, headers);

    ServiceRequest get("http://backend.test/g", ContentType::QelJson, {});
    get.RequestType = RequestType::Get;
    // A GET accepts parameters but does not send them, neither in a body nor as an error.
    get.AddParam("ignored", 1);
    Send(std::move(get));
    EXPECT_EQ(services.http.sent.back().method, platform::HttpMethod::Get);
    EXPECT_TRUE(services.http.sent.back().body.empty());
}

TEST_F(RequestLayer, TheTokenCountsOnlyAfterTheDecision) {
    using com::tarvo::qel::server::common::ServiceConfig;
    // The token is already held, but readers going through ConnectAccessTokenValue see it only
    // once the cloud comparison is finished. Until then requests behave as if nobody were logged
    // in.
    ServiceConfig::ConnectAccessToken = "held";
    ServiceConfig::isCloudDataCompareDone = false;
    EXPECT_EQ(ServiceConfig::ConnectAccessTokenValue(), "");
    ServiceConfig::isCloudDataCompareDone = true;
    EXPECT_EQ(ServiceConfig::ConnectAccessTokenValue(), "held");
}

TEST_F(RequestLayer, TheConfigurationFileOverlaysTheBuiltInValues) {
    auto& config = GlobalConfigData::Instance();
    EXPECT_EQ(config.liveServerUrl, "http://backend.test/") << "the build's address";
    services.files.Write(GlobalConfigData::FileName, R"({"liveServerUrl":"https://other.test"})");
    AnswerWith(404, "missing");
    // Reads the file first and then requests the download, so the request already goes to the
    // address that the file names.
    config.Init();
    EXPECT_EQ(GlobalConfigData::ServerUrl(), "https://other.test");
    // The address in the file has no slash at its end while the built-in one has; the joined URL
    // gets exactly one.
    EXPECT_EQ(config.PlayerStaticDataUrl(), "https://other.test/api/player/playerStaticData");
    EXPECT_EQ(services.http.sent.back().url, "https://other.test/api/globalConfig/downloadfile");
    // Delivers the 404 to the download, which must leave the file as it was.
    services.http.Poll();
    EXPECT_EQ(services.files.Read(GlobalConfigData::FileName),
              std::optional<std::string>(R"({"liveServerUrl":"https://other.test"})"))
        << "a failed download writes nothing";
    // The return value tells whether the text could be read, not whether it changed something: an
    // empty object is accepted.
    EXPECT_FALSE(config.Overlay("not json"));
    EXPECT_TRUE(config.Overlay("{}"));
}

// The player's file names a backend; each launch downloads the backend's own file, which names none. The
// download is kept apart and never replaces the player's settings, so the backend stays named launch after launch,
// while what only the download sets takes effect at the next launch.
TEST_F(RequestLayer, APlayersBackendOutlastsTheDownloads) {
    const std::string mine = R"({"liveServerUrl":"https://mine.test/","liveGameToken":"my-token"})";
    services.files.Write(GlobalConfigData::FileName, mine);
    AnswerWith(200, R"({"globalConfigPath":"api/v2/globalConfig","playerStaticDataUrl":"api/v2/static"})");
    for (int launch = 1; launch <= 3; ++launch) {
        SCOPED_TRACE("launch " + std::to_string(launch));
        // Stands in for a restart: the values in memory are dropped while the files stay. The
        // reference has to be fetched after this call.
        GlobalConfigData::Reset();
        auto& config = GlobalConfigData::Instance();
        config.Init();
        EXPECT_EQ(GlobalConfigData::ServerUrl(), "https://mine.test/");
        EXPECT_EQ(GlobalConfigData::GameToken(), "my-token");
        // Launch 1 knows only the built-in path, as the download has not arrived yet. From launch
        // 2 on the path api/v2/globalConfig from the stored download is used, still on the
        // player's server.
        EXPECT_EQ(services.http.sent.back().url, launch == 1 ? "https://mine.test/api/globalConfig/downloadfile"
                                                             : "https://mine.test/api/v2/globalConfig");
        EXPECT_EQ(config.PlayerStaticDataUrl(),
                  launch == 1 ? "https://mine.test/api/player/playerStaticData" : "https://mine.test/api/v2/static");
        // Brings in this launch's download, which the next round of the loop then finds.
        services.http.Poll();
        EXPECT_EQ(services.files.Read(GlobalConfigData::FileName), std::optional<std::string>(mine));
    }
}

TEST_F(RequestLayer, TheLoginRecordIsReadWithoutRegardToCase) {
    using com::tarvo::qel::server::login::LoginResponse;
    // None of the three keys is spelled as the record's fields are, yet each is found. The value
    // TRUE stays a text and is not turned into a flag.
    auto response = LoginResponse::From(ParseJson(R"({"connectaccesstoken":"t","_ID":"u","FirstTimeFbLogin":"TRUE"})"));
    ASSERT_TRUE(response);
    // NOLINTBEGIN(bugprone-unchecked-optional-access): asserted above
    EXPECT_EQ(response->ConnectAccessToken, "t");
    EXPECT_EQ(response->firstTimeFbLogin, "TRUE");
    // NOLINTEND(bugprone-unchecked-optional-access)
    EXPECT_FALSE(LoginResponse::From(JsonValue()));
}
