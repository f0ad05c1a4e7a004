#include "game/ui/inbox/InboxPendingClaims.h"
#include "../../online/inbox/InboxLogin.h"
#include "../../store/StoreFixture.h"
#include "engine/scene/Object.h"
#include "engine/ui/RectTransform.h"
#include "game/core/persistence/SaveSystem.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace TarvoConnect::Inbox;

struct InboxPendingClaimsTest : store_testing::StoreTest {
    Ref<RectTransform> host = Object::Create("Host")->AddComponent<RectTransform>();

    inbox_test::LoggedIn loggedIn;
    /// A new run of the game on the same folder.
    void Next() {
        Start();
        facade->playerData->sessionNumber += 1; // as every launch does
    }
    /// The backend answers each letter's claim with its status.
    void Answers(std::map<std::string, int> statuses) {
        services.http.answer = [statuses](const platform::HttpRequest& request) {
            for (const auto& [id, status] : statuses)
                if (request.body.find('"' + id + '"') != std::string::npos) return status;
            return 500;
        };
        services.http.body = [](const platform::HttpRequest&) {
            return std::string(R"({"success":true,"statusCode":"200","message":"Success","data":{}})");
        };
    }
    /// The claims sent so far; saves send other requests too.
    std::size_t Claims() const {
        return std::count_if(services.http.sent.begin(), services.http.sent.end(),
                             [](const platform::HttpRequest& r) { return r.url.ends_with("/api/inbox/claimReward"); });
    }
    void Resume() {
        host->StartRoutine(PendingClaims::Resume());
        services.RunFrames(6);
    }
};

// A claim noted before the backend was asked, and not paid when the game ended, is asked again at the next start: the
// backend's answer that the gifts are claimed pays them once; a refusal drops the note; no answer keeps it.
TEST_F(InboxPendingClaimsTest, ClaimsOfAnEarlierRunArePaidOnceWhenTheBackendSaysTheyAreClaimed) {
    Start();
    int gems = Gems();
    PendingClaims::Note("m-1", {{"Gems", "50"}});
    PendingClaims::Note("m-2", {{"Gems", "7"}});
    PendingClaims::Note("m-3", {{"Gems", "3"}});
    Resume();
    EXPECT_EQ(Claims(), 0u) << "this run's claims wait for their own answers";

    Next();
    Answers({{"m-1", 409}, {"m-2", 404}, {"m-3", 0}});
    Resume();
    EXPECT_EQ(Claims(), 3u);
    EXPECT_EQ(Gems(), gems + 50) << "claimed before the game ended: paid";
    EXPECT_FALSE(PendingClaims::Has("m-1"));
    EXPECT_FALSE(PendingClaims::Has("m-2")) << "no such letter: nothing to pay, ever";
    EXPECT_TRUE(PendingClaims::Has("m-3")) << "no answer: asked again at the next start";

    Next();
    EXPECT_EQ(Gems(), gems + 50) << "the payment and the dropped notes are on the disk";
    Answers({{"m-3", 200}});
    Resume();
    EXPECT_EQ(Gems(), gems + 53);
    EXPECT_FALSE(PendingClaims::Has("m-3"));

    Next();
    auto sent = Claims();
    Resume();
    EXPECT_EQ(Claims(), sent);
    EXPECT_EQ(Gems(), gems + 53);
}

TEST_F(InboxPendingClaimsTest, APaidClaimLeavesNoNoteAndNotesThatDoNotReadPayNothing) {
    Start();
    int gems = Gems();
    PendingClaims::Note("m-1", {{"Gems", "5"}});
    EXPECT_TRUE(PendingClaims::Pay("m-1"));
    EXPECT_FALSE(PendingClaims::Pay("m-1"));
    EXPECT_EQ(Gems(), gems + 5);
    facade->SetPlayer_PrefString(PendingClaims::Key, "{not json");
    facade->SaveAllGame();
    facade->saveSystem().Settle();
    Next();
    Resume();
    EXPECT_EQ(Claims(), 0u);
    EXPECT_EQ(Gems(), gems + 5);
}

} // namespace
