/*
 * Exercises the inbox routes: delivery, paging, reading, deleting and claiming, each on behalf of
 * the player whose token is sent. The fixture writes a list of letters into the served folder, and
 * the server gives each player messages with ids of their own. Tests therefore look an id up with
 * IdOf before passing it to a PUT route. Unread and read mail are separate lists, and the
 * fixture's clock decides when a letter arrives or expires.
 */
#include "local/server/ServerFixture.h"

#include <algorithm>

namespace {

/// Served mail of 13 plain letters, one gift letter and one that arrives a day late; each player gets them once.
struct InboxFixture : ServerFixture {
    void SetUp() override {
        ServerFixture::SetUp();
        platform::MakeFolders(folder / "served/inbox");
        Json letters = Json::array();
        // These live for 3600 seconds, so they are gone when a test moves the clock on by a day.
        // The gift below sets no lifetime and outlasts them.
        for (int i = 1; i <= 13; ++i)
            letters.push_back(
                {{"id", "plain-" + std::to_string(i)},
                 {"lifetimeSeconds", 3600},
                 {"data", {{"title", {{{"key", "English"}, {"value", "Letter " + std::to_string(i)}}}}}}});
        // This letter has rewards but no title, and IdOf recognises it by that.
        letters.push_back(
            {{"id", "gift"},
             {"data", {{"rewards", {{{"key", "Gems"}, {"value", "50"}}, {{"key", "W2Coin"}, {"value", "1000"}}}}}}});
        letters.push_back({{"id", "late"}, {"deliverAfterSeconds", 86400}, {"data", Json::object()}});
        platform::WriteFileAtomically(folder / "served/inbox/letters.json", Json{{"letters", letters}}.dump());
        token = DeviceToken("device-1");
    }

    // Returns the response unchecked, so callers can expect refusals as well as successes.
    platform::HttpResponse Put(const std::string& path, const Json& body, const std::string& as) {
        return Wait({platform::HttpMethod::Put, server->BaseUrl() + path, Headers(as), body.dump()});
    }
    // Pages count from 0 here. The answer must be a 200 with success set, so a refused request has
    // to be tested with a plain Get instead.
    Json Page(int page, bool read, const std::string& as) {
        auto answer =
            Get("api/inbox/getMessages?pageIndex=" + std::to_string(page) + "&read=" + (read ? "true" : "false"), as);
        Json body = Json::parse(answer.body, nullptr, false);
        EXPECT_EQ(answer.status, 200) << answer.body;
        EXPECT_EQ(body.value("success", false), true);
        return body["data"]["messages"];
    }
    // Looks through the first three unread pages, enough for the fourteen letters (ten, four,
    // none). A message that was read or deleted is not found; the result is then an empty string,
    // so callers check it before use.
    std::string IdOf(const std::string& titleOrGift, const std::string& as) {
        for (int page = 0; page < 3; ++page)
            for (const auto& m : Page(page, false, as)) {
                auto title = m["data"].contains("title") ? m["data"]["title"][0]["value"].get<std::string>() : "";
                if (title == titleOrGift || (titleOrGift == "gift" && m["data"].contains("rewards"))) return m["_id"];
            }
        return {};
    }
    std::string token;
};

TEST_F(InboxFixture, PagesOfTenInDeliveryOrderEndWithAnEmptyPage) {
    auto first = Page(0, false, token);
    ASSERT_EQ(first.size(), 10u);
    EXPECT_EQ(first[0]["data"]["title"][0]["value"], "Letter 1");
    EXPECT_EQ(Page(0, false, token), first) << "the order is stable";
    // Thirteen plain letters and the gift make 14, so ten are on the first page and four on this
    // one. The late letter is not counted yet.
    EXPECT_EQ(Page(1, false, token).size(), 4u);
    EXPECT_TRUE(Page(2, false, token).empty());
    EXPECT_TRUE(Page(0, true, token).empty());
    // A second look delivers nothing twice; a day later the late letter has come.
    clock.Advance(TimeSpan::FromSeconds(86400));
    // The clock has moved by exactly the late letter's 86400 seconds, so it counts as due at that
    // very moment. The gift comes first and the late letter, with its empty data, second.
    auto later = Page(0, false, token);
    ASSERT_EQ(later.size(), 2u) << "the plain letters have expired";
    EXPECT_EQ(later[1]["data"], Json::object());
}

TEST_F(InboxFixture, ReadAndDeletedMailMovesOrLeaves) {
    auto id = IdOf("Letter 2", token);
    ASSERT_FALSE(id.empty());
    EXPECT_EQ(Put("api/inbox/markMessageAsRead", {{"messageIds", {id}}, {"AllMsgFlag", false}}, token).status, 200);
    auto read = Page(0, true, token);
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0]["_id"], id);
    EXPECT_EQ(read[0]["messageRead"], true);
    // The read message is deleted by the same id. AllMsgFlag is left out here, so a request works
    // without it.
    EXPECT_EQ(Put("api/inbox/markMessageAsDelete", {{"messageIds", {id}}}, token).status, 200);
    EXPECT_TRUE(Page(0, true, token).empty());
    EXPECT_EQ(Put("api/inbox/markMessageAsRead", {{"messageIds", {id}}}, token).status, 404) << "deleted for good";
}

TEST_F(InboxFixture, AClaimIsGrantedOnceAndOnlyForItsOwnPlayer) {
    auto gift = IdOf("gift", token);
    auto plain = IdOf("Letter 1", token);
    ASSERT_FALSE(gift.empty());
    auto other = DeviceToken("device-2");
    struct Case {
        const char* what;
        std::string id, as;
        int status;
    } cases[] = {
        {"another player's message", gift, other, 404},
        {"no such message", "nothing", token, 404},
        {"a message without rewards", plain, token, 400},
        {"the first claim", gift, token, 200},
        {"a second claim", gift, token, 409},
    };
    // The cases run in order and build on each other: the other player's attempt must not use up
    // the gift, and the 409 needs the claim just before it. Another player's message gets the same
    // 404 as one that does not exist, so the status does not reveal that the id is real.
    for (const auto& c : cases) {
        auto answer = Put("api/inbox/claimReward", {{"messageId", c.id}}, c.as);
        EXPECT_EQ(answer.status, c.status) << c.what << ": " << answer.body;
        Json body = Json::parse(answer.body, nullptr, false);
        // The default of true makes a refusal that carries no success field fail this check.
        EXPECT_EQ(body.value("success", true), c.status == 200) << c.what;
        EXPECT_EQ(body.value("statusCode", ""), std::to_string(c.status)) << c.what;
    }
    EXPECT_EQ(Put("api/inbox/markMessageAsDelete", {{"messageIds", {gift}}}, other).status, 404);
    EXPECT_EQ(Get("api/inbox/getMessages?pageIndex=0&read=false").status, 401) << "no token, no mail";
}

// Each player reads and changes only its own mail: a list that names another player's message changes nothing,
// not even the caller's own messages in it, and the other player's mail stays as it was.
TEST_F(InboxFixture, NoRouteReachesAnotherPlayersMail) {
    auto other = DeviceToken("device-2");
    auto mine = IdOf("Letter 1", token);
    auto theirs = IdOf("Letter 1", other);
    auto theirGift = IdOf("gift", other);
    ASSERT_FALSE(mine.empty());
    ASSERT_FALSE(theirs.empty());
    ASSERT_NE(mine, theirs) << "each player gets a message of its own";
    for (const char* route : {"api/inbox/markMessageAsRead", "api/inbox/markMessageAsDelete"}) {
        // The caller's own message stands first in the list. A route that worked through the ids
        // one by one would have changed it before meeting the foreign one, so the whole list has
        // to be checked before anything is written.
        EXPECT_EQ(Put(route, {{"messageIds", {mine, theirs}}}, token).status, 404) << route;
        EXPECT_EQ(Put(route, {{"messageIds", {theirs}}}, token).status, 404) << route;
    }
    EXPECT_TRUE(Page(0, true, token).empty()) << "the caller's own message in the refused list stays unread";
    EXPECT_EQ(Put("api/inbox/claimReward", {{"messageId", theirGift}}, token).status, 404);
    // The other player's mail is whole: fourteen unread, its gift unclaimed and still its to claim.
    std::vector<std::string> seen;
    // Two pages of ten and four hold all the mail delivered so far; the late letter is not due.
    for (int page = 0; page < 2; ++page)
        for (const auto& m : Page(page, false, other)) {
            // Each message must have the same receiver as the first one on page 0, so the pages
            // hold one player's mail only.
            EXPECT_EQ(m["receiversId"], Page(0, false, other)[0]["receiversId"]);
            EXPECT_EQ(m["rewardClaimed"], false);
            seen.push_back(m["_id"]);
        }
    EXPECT_EQ(seen.size(), 14u);
    EXPECT_EQ(std::count(seen.begin(), seen.end(), mine), 0) << "no page lists another player's message";
    // The claim still works after the refused attempt above, which must not have marked the gift
    // as claimed.
    EXPECT_EQ(Put("api/inbox/claimReward", {{"messageId", theirGift}}, other).status, 200);
    // A deleted gift can no longer be claimed.
    auto gift = IdOf("gift", token);
    // Deleted without having been claimed, so the claim after it answers 404 for a missing message
    // and not 409 for a repeated one.
    EXPECT_EQ(Put("api/inbox/markMessageAsDelete", {{"messageIds", {gift}}}, token).status, 200);
    EXPECT_EQ(Put("api/inbox/claimReward", {{"messageId", gift}}, token).status, 404);
}

} // namespace
