/*
 * Tests the local server end to end: player data, logins and tokens, refused requests, served
 * files, the log, and starting and stopping. Most tests log a device or an account in, use the
 * returned token for later requests, and read the data back to see what was really stored. A new
 * login replaces the player's earlier token, so the order of logins matters throughout. Tests that
 * restart the server reuse the same data folder, which only one server may hold at a time.
 */
#include "local/server/ServerFixture.h"

#include <gmock/gmock.h>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

using testing::HasSubstr;

namespace {

// Builds the body of the data routes and keeps the order given: one pair GEM and x becomes
// {"data":[{"key":"GEM","value":"x"}]}. Values are text even when they hold JSON, so a balance
// travels as JSON inside a string. Taking ["data"] from the result gives the list that a read is
// expected to return.
Json Pairs(std::initializer_list<std::pair<const char*, std::string>> pairs) {
    Json data = Json::array();
    for (const auto& [key, value] : pairs)
        data.push_back({{"key", key}, {"value", value}});
    return Json{{"data", data}};
}

} // namespace

TEST_F(ServerFixture, NewPlayerStartsEmptyAndBalancesComeBackAsDecimals) {
    std::string token = DeviceToken("device-1");
    ASSERT_EQ(token.size(), 64u);
    EXPECT_EQ(Data(Get("api/player/data", token)), Json::array());

    Data(Post("api/player/data/create-multiple-data",
              Pairs({{"CustomData", R"({"playerData":{"playerName":"Ada"}})"},
                     {"GEM", R"({"balance":50,"itemVersion":"1"})"},
                     {"BANK_NOTE", R"({"balance":3,"itemVersion":"1"})"}})
                  .dump(),
              token));
    // An override replaces the balance and is not added to it: 50 becomes 120, not 170.
    Data(Post("api/player/data/update-multiple-data", Pairs({{"GEM", R"({"override":120})"}}).dump(), token));

    // Balances are written as small JSON objects but come back as the bare number in text, while
    // CustomData returns exactly as it was stored. BANK_NOTE was not part of the update and keeps
    // its 3.
    EXPECT_EQ(Data(Get("api/player/data", token)),
              Json::parse(R"([{"key":"CustomData","value":"{\"playerData\":{\"playerName\":\"Ada\"}}"},
                              {"key":"GEM","value":"120"},{"key":"BANK_NOTE","value":"3"}])"));
}

TEST_F(ServerFixture, MissingWrongOrSupersededTokensReadAndWriteNothing) {
    std::string first = DeviceToken("device-1");
    // Written while the first token is still valid. The login on the next line replaces that
    // token, and the later checks need a stored value to compare with.
    Data(Post("api/player/data/create-multiple-data", Pairs({{"CustomData", "v1"}}).dump(), first));
    std::string second = DeviceToken("device-1");

    auto superseded = Post("api/player/data/update-multiple-data", Pairs({{"CustomData", "v2"}}).dump(), first);
    EXPECT_EQ(superseded.status, 401);
    EXPECT_THAT(superseded.body, HasSubstr("You have logged in from another device"));
    EXPECT_EQ(Get("api/player/data", first).status, 401);
    EXPECT_EQ(Get("api/player/data").status, 401);
    // Has the 64 characters of a real token, so it is refused for being unknown and not for its
    // length.
    EXPECT_EQ(Get("api/player/data", std::string(64, 'a')).status, 401);
    // Naming the device in the body does not stand in for a token.
    EXPECT_EQ(Post("api/player/playerStaticData", R"({"playerStaticData":{},"deviceId":"device-1"})").status, 401);

    // Still v1: the refused update was not only answered with 401 but also left nothing behind.
    EXPECT_EQ(Data(Get("api/player/data", second)), Pairs({{"CustomData", "v1"}})["data"]);
}

TEST_F(ServerFixture, OnePlayerCannotReachAnothersData) {
    std::string alice = DeviceToken("device-a");
    std::string bob = DeviceToken("device-b");
    Data(Post("api/player/data/create-multiple-data", Pairs({{"CustomData", "alice's save"}}).dump(), alice));
    EXPECT_EQ(Data(Get("api/player/data", bob)), Json::array());
}

TEST_F(ServerFixture, FirstAccountLoginAdoptsTheGuestAndLinksTheDevice) {
    Json guest = Login("device", {{"deviceId", "device-1"}});
    // A first login has no earlier one to report, so the type is empty.
    EXPECT_EQ(guest["lastLoginType"], "");
    Data(Post("api/player/data/create-multiple-data", Pairs({{"CustomData", "guest progress"}}).dump(),
              guest["ConnectAccessToken"]));

    Json social = AccountLogin("facebook", "fb-1", "device-1");
    // The same id shows that the guest itself became the account's player; its progress was not
    // copied to a new one.
    EXPECT_EQ(social["_id"], guest["_id"]);
    EXPECT_EQ(social["firstTimeFbLogin"], "true");
    EXPECT_EQ(social["firstTimeGoogleLogin"], "false");
    // The type tells how the player logged in before this time, with an account if at all. It is
    // still empty at the first Facebook login, and the next device login reports "facebook".
    EXPECT_EQ(social["lastLoginType"], "");
    EXPECT_EQ(Data(Get("api/player/data", social["ConnectAccessToken"])),
              Pairs({{"CustomData", "guest progress"}})["data"]);

    EXPECT_EQ(Login("device", {{"deviceId", "device-1"}})["lastLoginType"], "facebook");

    // The account on a second device reaches the same player; that device's guest stays apart.
    Json otherGuest = Login("device", {{"deviceId", "device-2"}})["_id"];
    Json again = AccountLogin("facebook", "fb-1", "device-2");
    // The account decides the player here, not the device: device-2 already has a guest, yet the
    // login returns the player from device-1.
    EXPECT_EQ(again["_id"], guest["_id"]);
    EXPECT_NE(otherGuest, guest["_id"]);
    EXPECT_EQ(again["firstTimeFbLogin"], "false");

    // A linked device's player is no guest any more: a new account from it gets a player of its own.
    Json games = AccountLogin("google", "g-1", "device-1");
    EXPECT_NE(games["_id"], guest["_id"]);
    EXPECT_EQ(games["firstTimeGoogleLogin"], "true");
}

// An account login acts on the sign-in's proof, never on an id alone: whoever knows another's account id gets
// neither that player nor logs its holder out.
TEST_F(ServerFixture, AccountLoginsActOnProofOnly) {
    Json holder = AccountLogin("google", "g-b", "device-b");
    std::string holderToken = holder["ConnectAccessToken"];
    Data(Post("api/player/data/create-multiple-data", Pairs({{"CustomData", "b's save"}}).dump(), holderToken));
    // Signed for the right account and kind, so the cases below can spoil or misuse a proof that
    // would otherwise be accepted.
    std::string valid = signIn.Issue("google", "g-b");
    std::string altered = valid;
    // Swaps the last character for one that is sure to differ: a 0 becomes 1, and anything else
    // becomes 0.
    altered.back() = altered.back() == '0' ? '1' : '0';
    // Issues tokens for the same kind and id under a different key, so only the signature is
    // wrong.
    local::SignInTokens otherKey("another-key");
    struct Case {
        const char* what;
        const char* route;
        Json body;
    };
    // Each case names the holder's account id but lacks a fitting proof: none at all, invented,
    // altered, expired, or issued for another account, another kind or under another key.
    const Case cases[] = {
        {"the id alone", "google", {{"googleId", "g-b"}, {"deviceId", "device-a"}}},
        {"a made-up token",
         "google",
         {{"googleId", "g-b"}, {"googleAuthToken", "4102444800.abcdef"}, {"deviceId", "device-a"}}},
        {"an altered token", "google", {{"googleId", "g-b"}, {"googleAuthToken", altered}, {"deviceId", "device-a"}}},
        {"an expired token",
         "google",
         {{"googleId", "g-b"},
          {"googleAuthToken", signIn.IssueUntil("google", "g-b", 1000)},
          {"deviceId", "device-a"}}},
        {"another account's token",
         "google",
         {{"googleId", "g-b"}, {"googleAuthToken", signIn.Issue("google", "g-a")}, {"deviceId", "device-a"}}},
        {"another kind's token", "facebook", {{"facebookId", "g-b"}, {"fbAuthToken", valid}, {"deviceId", "device-a"}}},
        {"a token under another key",
         "google",
         {{"googleId", "g-b"}, {"googleAuthToken", otherKey.Issue("google", "g-b")}, {"deviceId", "device-a"}}},
        {"the platform account by id", "apple", {{"appleId", "g-b"}, {"deviceId", "device-a"}}},
    };
    for (const auto& [what, route, body] : cases) {
        auto answer = Post(std::string("api/player/login/") + route, body.dump());
        EXPECT_EQ(answer.status, 401) << what;
        // The refusal must not give away the holder's player id either.
        EXPECT_EQ(answer.body.find(holder["_id"].get<std::string>()), std::string::npos) << what;
    }
    EXPECT_EQ(Data(Get("api/player/data", holderToken)), Pairs({{"CustomData", "b's save"}})["data"])
        << "the account's holder is still logged in";
    // With a proper proof the same account still reaches the same player, so the refused attempts
    // did not move it.
    EXPECT_EQ(AccountLogin("google", "g-b", "device-b")["_id"], holder["_id"]);
}

TEST_F(ServerFixture, BadRequestsGetClientErrorsAndTheServerCarriesOn) {
    std::string token = DeviceToken("device-1");
    struct Case {
        const char* what;
        platform::HttpResponse response;
        int status;
    };
    // 100 KiB of text in otherwise valid pairs, so it can only be refused for its size.
    std::string huge = Pairs({{"CustomData", std::string(100 * 1024, 'x')}}).dump();
    // Writing or copying a value recurses once per level: text nested this deep would overflow the stack of the
    // thread that answers it.
    std::string deep = "{\"a\":" + std::string(32000, '[') + std::string(32000, ']') + "}";
    // The requests are sent while this array is filled, in the order written; the loop after it
    // only compares. The nested text has 5 + 32000 + 32000 + 1 = 64006 bytes, and its expected 400
    // instead of 413 means that it is refused for its depth, not for its length.
    Case cases[] = {
        {"malformed JSON", Post("api/player/login/device", "{\"deviceId\":"), 400},
        {"not an object", Post("api/player/login/device", "[1,2]"), 400},
        {"no device id", Post("api/player/login/device", "{}"), 400},
        {"number as device id", Post("api/player/login/device", R"({"deviceId":5})"), 400},
        {"no account id", Post("api/player/login/google", R"({"deviceId":"d"})"), 400},
        {"social token not a text",
         Post("api/player/login/facebook", R"({"facebookId":"f","fbAuthToken":5,"deviceId":"d"})"), 400},
        {"pairs not a list", Post("api/player/data/update-multiple-data", R"({"data":{}})", token), 400},
        {"balance not a number", Post("api/player/data/update-multiple-data", Pairs({{"GEM", "lots"}}).dump(), token),
         400},
        {"balance below zero",
         Post("api/player/data/update-multiple-data", Pairs({{"GEM", R"({"balance":-1,"itemVersion":"1"})"}}).dump(),
              token),
         400},
        {"override below zero",
         Post("api/player/data/update-multiple-data", Pairs({{"BANK_NOTE", R"({"override":-20})"}}).dump(), token),
         400},
        {"oversized body", Post("api/player/data/update-multiple-data", huge, token), 413},
        {"dot-dot path", Get("cdn/%2e%2e/%2e%2e/secret.txt"), 400},
        {"dot-dot inside", Get("cdn/cuisines/%2e%2e/%2e%2e/%2e%2e/secret.txt"), 400},
        {"log line not JSON", Post("api/logs", "{\"message\":\"a\"}\nnot json\n"), 400},
        {"log line nested deep", Post("api/logs", deep + "\n"), 400},
        {"bad configuration key", Get("api/remoteConfig/%2e%2e"), 400},
    };
    for (const auto& [what, response, status] : cases)
        EXPECT_EQ(response.status, status) << what;
    // None of the refused updates may leave a part behind, and the server still answers after all
    // of them.
    EXPECT_EQ(Data(Get("api/player/data", token)), Json::array());
}

TEST_F(ServerFixture, ServesConfigurationAndContentFiles) {
    EXPECT_EQ(Json::parse(Get("api/globalConfig/downloadfile").body), Json::parse(R"({"liveGameToken":"abc"})"));
    EXPECT_EQ(Get("api/remoteConfig/cuisineData").body, R"({"levelDesign":[]})");
    // A key without an override answers with an empty object instead of an error, so a client can
    // ask for any well-formed key.
    EXPECT_EQ(Get("api/remoteConfig/neverOverridden").body, "{}");
    // Without a key the route lists the overrides together, each as JSON text inside a string,
    // unlike the single key above, which returns the JSON itself.
    EXPECT_EQ(Data(Get("api/remoteConfig")), Json::parse(R"({"cuisineData":"{\"levelDesign\":[]}"})"));
    // The query after the question mark plays no part in finding the file.
    EXPECT_EQ(Get("cdn/cuisines/w01_c02.csv?r=12345").body, "a,b\n1,2\n");
    EXPECT_EQ(Get("cdn/cuisines/missing.csv").status, 404);
    // A file larger than the pieces it goes out in arrives whole, byte for byte.
    std::string atlas;
    // The pattern repeats only every 251 bytes, a prime, so pieces cut at a power of two and then
    // swapped or sent twice would show. The arithmetic is unsigned because 300000 times 7919 is
    // about 2.4 billion, more than a 32-bit signed integer holds.
    for (unsigned i = 0; atlas.size() < 300000; ++i)
        atlas += static_cast<char>(i * 7919u % 251u);
    platform::WriteFileAtomically(folder / "served/cdn/cuisines/atlas.png", atlas);
    auto large = Get("cdn/cuisines/atlas.png");
    EXPECT_EQ(large.status, 200);
    EXPECT_EQ(large.body.size(), atlas.size());
    // Compared inside EXPECT_TRUE so that a mismatch does not print 300000 bytes of binary data.
    EXPECT_TRUE(large.body == atlas);
    // Log bodies hold one JSON object per line, not a JSON list.
    EXPECT_TRUE(Post("api/logs", "{\"message\":\"a\"}\n{\"message\":\"b\"}\n").IsOk());
    EXPECT_TRUE(Post("api/metric/session/createTemp", R"({"eventName":"AppLaunch"})").IsOk());
}

TEST_F(ServerFixture, ServerTimeFollowsItsClock) {
    // 2026-12-18 14:05:09.042 UTC.
    clock.Freeze(DateTime(2026, 12, 18, 14, 5, 9, 42, DateTimeKind::Utc));
    // The answer must equal the frozen time exactly, so the server takes it from the fixture's
    // clock. The 42 milliseconds are padded to three digits, .042.
    EXPECT_EQ(Data(Get("api/globalConfig/serverTime")), Json::parse(R"({"serverTime":"2026-12-18T14:05:09.042Z"})"));
}

TEST_F(ServerFixture, RequiresTheGameTokenWhenOneIsSet) {
    StartServer("game-token-1");
    // A missing game token answers 403, which keeps it apart from the 401 for a missing player
    // token.
    EXPECT_EQ(Post("api/player/login/device", R"({"deviceId":"d"})").status, 403);
    platform::HttpRequest request{platform::HttpMethod::Post,
                                  server->BaseUrl() + "api/player/login/device",
                                  {{"Game-Token", "game-token-1"}},
                                  R"({"deviceId":"d"})"};
    EXPECT_TRUE(Wait(request).IsOk());
    // The configuration download answers even though the fixture's own login request was just
    // refused.
    EXPECT_TRUE(Get("api/globalConfig/downloadfile").IsOk());
}

TEST_F(ServerFixture, RecordsSurviveARestartAndTheFolderTakesOneServer) {
    std::string token = DeviceToken("device-1");
    Data(Post("api/player/data/create-multiple-data", Pairs({{"CustomData", "kept"}}).dump(), token));
    // The fixture's server is still running and holds this data folder, so constructing a second
    // one on it must throw.
    local::LocalServerOptions options;
    options.dataFolder = folder / "data";
    EXPECT_THROW(local::LocalServer second(options), std::runtime_error);
    StartServer();
    // The token from before the restart still works, so logins are kept on disk along with the
    // data.
    EXPECT_EQ(Data(Get("api/player/data", token)), Pairs({{"CustomData", "kept"}})["data"]);
}

TEST_F(ServerFixture, EachRequestIsLoggedBeforeItsAnswerLeaves) {
    // Lines are added on the server's side and read by the test, so each access takes the mutex.
    struct Log {
        std::mutex mutex;
        std::vector<std::string> lines;
    };
    // Shared between the server's callback and the reader below, so it lives as long as either of
    // them needs it.
    auto log = std::make_shared<Log>();
    // The old server has to let go of the data folder before a new one can be built on it.
    server.reset();
    local::LocalServerOptions options;
    options.dataFolder = folder / "data";
    options.servedFolder = folder / "served";
    options.clock = &clock;
    // 64 KiB, so that the body of 65 KiB sent further down is just over the limit.
    options.maxBodyBytes = 64 * 1024;
    // A worker that is slow to write its line, as on a busy machine.
    options.log = [log](const std::string& line) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        std::lock_guard lock(log->mutex);
        log->lines.push_back(line);
    };
    server = std::make_unique<local::LocalServer>(options);
    server->Start();
    // Returns a copy made under the lock, or an empty string before the first line is written.
    auto last = [log] {
        std::lock_guard lock(log->mutex);
        return log->lines.empty() ? std::string() : log->lines.back();
    };

    // The log line is read as soon as the answer is back. If the answer left before logging had
    // finished, the 50 ms delay would make the reader find the line of the request before.
    Get("cdn/cuisines/w01_c02.csv?r=1");
    // The line holds the method, the path without its query, and the status.
    EXPECT_EQ(last(), "GET /cdn/cuisines/w01_c02.csv 200");
    Get("cdn/cuisines/missing.csv");
    EXPECT_EQ(last(), "GET /cdn/cuisines/missing.csv 404");
    Post("api/player/login/device", "{}");
    EXPECT_EQ(last(), "POST /api/player/login/device 400");
    // The body is not JSON either, but the expected 413 shows that its size is judged first.
    Post("api/player/login/device", std::string(65 * 1024, 'x'));
    EXPECT_EQ(last(), "POST /api/player/login/device 413");
    // last must not be called from here on: it takes the same mutex, which this thread now holds.
    std::lock_guard lock(log->mutex);
    EXPECT_EQ(log->lines.size(), 4u);
}

TEST_F(ServerFixture, StopsAndAnswersRightAfterItsStartWithoutWaitingForItsLoop) {
    // Start does not wait for the loop that answers: a stop at once must still end it (not leave its thread
    // running for ever), and a request sent at once waits in the port's queue until the loop takes it.
    for (int round = 0; round < 20; ++round) {
        // Whether the stop comes before the loop has begun depends on timing, so a single round
        // could miss it; twenty make it likely to be met.
        StartServer();
        server->Stop();
    }
    // Frees the data folder, which the server built below also needs.
    server.reset();
    {
        // One never started has no loop to wait for.
        local::LocalServerOptions options;
        options.dataFolder = folder / "data";
        options.servedFolder = folder / "served";
        // The check is that the block ends: the destructor has to return although Start was never
        // called.
        local::LocalServer idle(options);
    }
    for (int round = 0; round < 3; ++round) {
        StartServer();
        // Sent directly after the start with no pause, so it may reach the port before the loop is
        // running.
        EXPECT_TRUE(Get("cdn/cuisines/w01_c02.csv").IsOk()) << round;
    }
}
