/*
 * Checks how the inbox service turns HTTP answers into claimed rewards, refusals and message
 * lists, and how the manager queues letters and picks texts. The service's calls are routines, so
 * each test starts one on a host object and runs a few frames before it looks at the result. A
 * login is needed for a request to go out, and the fixture therefore logs the player in for each
 * test.
 */
#include "game/online/inbox/InboxService.h"
#include "../../core/foundation/FoundationFixture.h"
#include "InboxLogin.h"
#include "engine/scene/Object.h"
#include "engine/ui/RectTransform.h"
#include "game/online/backend/ServiceConfig.h"
#include "game/online/inbox/InboxManager.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using namespace TarvoConnect::Inbox;
using com::tarvo::qel::server::common::ServiceConfig;

struct InboxServiceTest : testing::Test {
    foundation_test::Services services;
    // The routines run on this object. It is declared after the services, so it is created once
    // they exist and released before they go.
    Ref<RectTransform> host = Object::Create("Host")->AddComponent<RectTransform>();

    inbox_test::LoggedIn loggedIn;
    static void LogIn(bool in) { inbox_test::LogIn(in); }
    void Answer(int status, std::string body) {
        services.http.answer = [status](const platform::HttpRequest&) { return status; };
        services.http.body = [body](const platform::HttpRequest&) { return body; };
    }
    // Counts the calls instead of keeping a flag, so a claim that reports twice, or reports both
    // success and failure, is noticed.
    struct Outcome {
        int successes = 0;
        std::vector<std::string> failures;
    };
    // The callbacks refer to the local outcome, so the routine has to finish within the three
    // frames before the outcome is returned.
    Outcome Claim() {
        Outcome outcome;
        host->StartRoutine(InboxService::ClaimReward(
            MessageRequest{"m-1"}, [&](const MessageResponse&) { ++outcome.successes; },
            [&](const std::string& why) { outcome.failures.push_back(why); }));
        services.RunFrames(3);
        return outcome;
    }
};

TEST_F(InboxServiceTest, AClaimCountsOnlyWhenTheEnvelopeDoesNotRefuseIt) {
    // A 200 is not enough: success set to false in the body refuses the claim, and a body that is
    // not JSON fails it. A missing success key counts as accepted. A failure of "*" means that
    // some reason must be given but its text is not compared.
    struct Case {
        const char* what;
        int status;
        std::string body;
        int successes;
        std::string failure;
    } cases[] = {
        {"accepted", 200, R"({"success":true,"statusCode":"200","message":"Success","data":{}})", 1, ""},
        {"no success key", 200, R"({"data":null})", 1, ""},
        {"refused in a 200 answer", 200, R"({"success":false,"message":"The rewards are claimed already"})", 0,
         "The rewards are claimed already"},
        {"refused with a status", 409, R"({"success":false,"message":"The rewards are claimed already"})", 0, "*"},
        {"not JSON", 200, "<html>", 0, "*"},
    };
    for (const auto& c : cases) {
        Answer(c.status, c.body);
        auto outcome = Claim();
        EXPECT_EQ(outcome.successes, c.successes) << c.what;
        // Exactly one failure when the claim fails and none when it succeeds. This is asserted
        // because the next line reads the first entry.
        ASSERT_EQ(outcome.failures.size(), c.successes == 0 ? 1u : 0u) << c.what;
        if (c.successes == 0 && c.failure != "*") EXPECT_EQ(outcome.failures[0], c.failure) << c.what;
    }
    // The request does not depend on the answer, so looking at the last one is enough for all the
    // cases.
    const auto& request = services.http.sent.back();
    EXPECT_EQ(request.method, platform::HttpMethod::Put);
    EXPECT_EQ(request.url, "http://backend.test/api/inbox/claimReward");
    EXPECT_EQ(request.body, R"({"messageId":"m-1"})");
    EXPECT_EQ(request.timeoutSeconds, 10.0) << "a backend that never answers must not hold the inbox for good";
    ASSERT_EQ(request.headers.size(), 3u);
    EXPECT_EQ(request.headers[0].first, "Game-Token");
    EXPECT_EQ(request.headers[1], (std::pair<std::string, std::string>{"Connect-Access-Token", "token-1"}));
    EXPECT_EQ(request.headers[2].first, "Content-Type");
}

// What a claim's answer says decides whether a claim noted in the save is paid, dropped or asked again later.
TEST_F(InboxServiceTest, AClaimTellsWhetherTheGiftsAreClaimedRefusedOrUnknown) {
    using Result = InboxService::ClaimResult;
    const std::string accepted = R"({"success":true,"statusCode":"200","message":"Success","data":{}})";
    struct Case {
        const char* what;
        int status;
        std::string body;
        Result result;
    } cases[] = {
        {"accepted", 200, accepted, Result::Claimed},
        {"claimed before", 409, R"({"success":false,"message":"The rewards are claimed already"})",
         Result::AlreadyClaimed},
        {"no such letter", 404, R"({"success":false,"message":"Message not found"})", Result::Refused},
        {"refused in a 200 answer", 200, R"({"success":false,"message":"No"})", Result::Refused},
        {"a server fault", 500, "{}", Result::Unknown},
        {"no answer", 0, "", Result::Unknown},
        {"not JSON", 200, "<html>", Result::Unknown},
    };
    for (const auto& c : cases) {
        Answer(c.status, c.body);
        // Fresh for each case, so a callback that never comes cannot pass with the result of the
        // case before.
        std::optional<Result> result;
        host->StartRoutine(
            InboxService::Claim(MessageRequest{"m-1"}, [&](Result r, const std::string&) { result = r; }));
        services.RunFrames(3);
        ASSERT_TRUE(result) << c.what;
        EXPECT_EQ(*result, c.result) << c.what;
    }
    EXPECT_EQ(services.http.sent.back().url, "http://backend.test/api/inbox/claimReward");
    LogIn(false);
    // Earlier cases have sent requests already, so the count is compared before and after rather
    // than with zero.
    std::size_t sent = services.http.sent.size();
    std::optional<Result> result;
    host->StartRoutine(InboxService::Claim(MessageRequest{"m-1"}, [&](Result r, const std::string&) { result = r; }));
    services.RunFrames(3);
    EXPECT_EQ(result, Result::Unknown) << "without a login nothing is known of the letter";
    EXPECT_EQ(services.http.sent.size(), sent);
}

TEST_F(InboxServiceTest, WithoutALoginNothingIsSent) {
    // Overrides the login that the fixture made. The claim then reports NotLoggedIn through its
    // failure callback, while the list call simply leaves the list empty.
    LogIn(false);
    auto outcome = Claim();
    ASSERT_EQ(outcome.failures.size(), 1u);
    EXPECT_EQ(outcome.failures[0], InboxService::NotLoggedIn);
    List<MessageDetail> messages;
    host->StartRoutine(InboxService::GetMessages(0, false, messages));
    services.RunFrames(3);
    EXPECT_TRUE(services.http.sent.empty());
    EXPECT_TRUE(messages.empty());
}

TEST_F(InboxServiceTest, AListPageIsAppendedAndABrokenOneLeavesTheListAlone) {
    List<MessageDetail> messages;
    Answer(
        200,
        R"({"success":true,"data":{"messages":[{"_id":"a","messageRead":true,"data":{"rewards":[{"key":"Gems","value":"50"}]}}]}})");
    // The page number and the read flag go into the query as pageIndex=3 and read=true. The
    // routine adds to the caller's list, which must live until the routine is done.
    host->StartRoutine(InboxService::GetMessages(3, true, messages));
    services.RunFrames(3);
    EXPECT_EQ(services.http.sent.back().url, "http://backend.test/api/inbox/getMessages?pageIndex=3&read=true");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].ContainsRewards());
    // The first answer has no data at all. The second carries a letter but says success false, so
    // its letter b must not be added and the list stays at one.
    for (std::string broken : {R"({"success":true})", R"({"success":false,"data":{"messages":[{"_id":"b"}]}})"}) {
        Answer(200, broken);
        host->StartRoutine(InboxService::GetMessages(0, false, messages));
        services.RunFrames(3);
        EXPECT_EQ(messages.size(), 1u) << broken;
    }
}

TEST(InboxManagerTest, AWaitingDirectLetterIsQueuedOnceAndTextsFollowTheLanguage) {
    auto manager = Object::Create("Inbox")->AddComponent<InboxManager>();
    MessageDetail parcel;
    parcel._id = "p";
    // The trigger screen is what makes a letter a direct one; the plain letter has none and is not
    // queued.
    parcel.data.triggerScreen = "Resturant";
    MessageDetail plain;
    plain._id = "q";
    manager->QueueDirectMessages({parcel, plain});
    // The same letter arrives again, as on a second fetch, and is recognised by its _id.
    manager->QueueDirectMessages({parcel});
    ASSERT_EQ(manager->directMessages.size(), 1u);
    EXPECT_EQ(manager->directMessages[0]._id, "p");

    InboxManager::pCurrentLanguage = "English";
    // The language is matched without regard to case, so English finds the entry named english. If
    // the language is missing, a text in another one is better than nothing, and an empty set
    // gives an empty text.
    EXPECT_EQ(InboxManager::GetLocalisedText({{"French", "Bonjour"}, {"english", "Hello"}}), "Hello");
    EXPECT_EQ(InboxManager::GetLocalisedText({{"French", "Bonjour"}}), "Bonjour");
    EXPECT_EQ(InboxManager::GetLocalisedText({}), "");
}

} // namespace
