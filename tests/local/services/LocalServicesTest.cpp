/*
 * Drives the local store, rewarded video, social login, games sign-in and in-app review with
 * scripted dialogs and a control that makes a named service fail or cancel. A test makes a
 * request, runs Frames to poll the dialogs and the service, then checks the callbacks it recorded,
 * often in exact order. Where state has to outlive a service, a second one is built on the same
 * folder or credentials.
 */
#include "local/services/AutomaticDialogs.h"
#include "local/services/LocalInAppReview.h"
#include "local/services/LocalRewardedVideo.h"
#include "local/services/LocalSignIn.h"
#include "local/services/LocalStore.h"
#include "platform/device/FileCredentialStore.h"
#include "platform/files/DiskFileStore.h"
#include "support/TempFolder.h"

#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <optional>
#include <thread>

using testing::ElementsAre;
using testing::HasSubstr;
using Kind = platform::ServiceMode::Kind;
using platform::PurchaseFailure;

namespace {

struct ServicesFixture : testing::Test {
    // Answers dialogs without a user: confirm and watchVideosToEnd choose the answer, and asked
    // keeps the dialogs shown so that tests can count and read them.
    local::AutomaticDialogs dialogs;
    platform::ServiceControl control;

    /// Runs frames until nothing more happens.
    template <typename Service>
    void Frames(Service& service, int count = 5) {
        // Several rounds let a request that needs more than one frame, such as a dialog and then
        // its answer, run to its end. The count is fixed, so a service with a longer chain of
        // steps needs a larger one.
        for (int i = 0; i < count; ++i) {
            dialogs.Poll();
            service.Poll();
        }
    }
};

struct StoreFixture : ServicesFixture {
    // The price list names gems_small alone. SetUp also registers coins, which shows what an
    // unlisted product costs: the first test expects $0.99 for it.
    local::LocalStore store{
        dialogs, control,
        local::LocalStore::ParsePriceList(
            R"({"products":{"gems_small":{"price":1.99,"currency":"USD","title":"Pile of gems"}}})")};
    std::vector<std::string> outcomes;
    std::vector<std::string> transactions;

    void SetUp() override {
        platform::StoreCallbacks callbacks;
        callbacks.initialized = [this] { outcomes.push_back("initialized"); };
        callbacks.purchased = [this](const platform::StoreProduct& product, const std::string& transaction) {
            outcomes.push_back("bought " + product.id);
            transactions.push_back(transaction);
        };
        callbacks.purchaseFailed = [this](const platform::StoreProduct& product, PurchaseFailure failure) {
            // The failure is recorded as its enum number, so reordering PurchaseFailure would
            // change the expected texts in the tests below.
            outcomes.push_back("failed " + product.id + " " + std::to_string(static_cast<int>(failure)));
        };
        store.Initialize(
            {{"gems_small", platform::ProductKind::Consumable}, {"coins", platform::ProductKind::Consumable}},
            callbacks);
        // Initialize returns before the store is ready, and the frames that follow finish the
        // work. Each test therefore starts with "initialized" already in outcomes.
        EXPECT_FALSE(store.IsInitialized());
        Frames(store);
    }
};

} // namespace

TEST_F(StoreFixture, PurchasesAreConfirmedInADialogThatChargesNothing) {
    auto gems = store.Product("gems_small");
    auto coins = store.Product("coins");
    ASSERT_TRUE(gems && coins);
    // NOLINTBEGIN(bugprone-unchecked-optional-access): asserted above
    EXPECT_EQ(gems->priceText, "$1.99");
    EXPECT_EQ(coins->priceText, "$0.99");
    // NOLINTEND(bugprone-unchecked-optional-access)
    store.Purchase("gems_small");
    Frames(store);
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_THAT(dialogs.asked[0].message, HasSubstr("no money is charged"));
    EXPECT_THAT(dialogs.asked[0].message, HasSubstr("Pile of gems for $1.99"));

    // From here the dialog is declined, so the second purchase must end as failure 4 with no
    // second "bought".
    dialogs.confirm = false;
    store.Purchase("gems_small");
    Frames(store);
    EXPECT_THAT(outcomes, ElementsAre("initialized", "bought gems_small", "failed gems_small 4"));
}

TEST_F(StoreFixture, RefusalsCarryTheirReasons) {
    store.Purchase("unknown");
    store.Purchase("coins");
    // No frame has run since the first request for coins, so that one is still in progress and
    // this one is refused with 1. The refusal is reported ahead of the first request's "bought
    // coins".
    store.Purchase("coins");
    Frames(store);
    control.Set("store", {Kind::Fail});
    store.Purchase("coins");
    // No frame runs between the two switches, yet the purchases fail differently, 5 for Fail and
    // then 4 for Cancel. The mode therefore has to be read when Purchase is called; read at the
    // poll, both would see Cancel.
    control.Set("store", {Kind::Cancel});
    store.Purchase("coins");
    Frames(store);
    EXPECT_THAT(outcomes, ElementsAre("initialized", "failed unknown 2", "failed coins 1", "bought coins",
                                      "failed coins 5", "failed coins 4"));
}

TEST_F(StoreFixture, UnconfirmedPurchasesComeAgainAfterTheNextInitialize) {
    store.Purchase("coins");
    Frames(store);
    store.Purchase("gems_small");
    Frames(store);
    // The first transaction is the coins purchase. Confirming it leaves gems_small as the one
    // purchase still pending.
    store.ConfirmPendingPurchase(transactions.at(0));
    outcomes.clear();
    // Lists no products and sets only the purchased handler; the pending purchase must still
    // arrive with its product id.
    store.Initialize({}, {.purchased = [this](const platform::StoreProduct& product, const std::string&) {
                         outcomes.push_back("again " + product.id);
                     }});
    Frames(store);
    EXPECT_THAT(outcomes, ElementsAre("again gems_small"));
}

TEST_F(ServicesFixture, UnconfirmedPurchasesOutliveTheProcessUntilConfirmed) {
    testing_support::TempFolder temp;
    platform::DiskFileStore folder(temp.Path(), platform::DiskFileStore::Access::Writable);
    // Currency and title are left out on purpose of the check below, which still expects the price
    // to read $1.99.
    auto prices = local::LocalStore::ParsePriceList(R"({"products":{"gems_small":{"price":1.99}}})");
    // Each run makes its own store on the same folder, initialises it, buys when asked and returns what it
    // handed out; a confirming run confirms inside the handler, as the game's purchase layer does.
    auto run = [&](bool buy, bool confirm) {
        // A new store for each run stands in for a new process, so a purchase can pass from one
        // run to the next only through the folder.
        local::LocalStore store(dialogs, control, prices, &folder);
        std::vector<std::string> handed;
        store.Initialize({{"gems_small", platform::ProductKind::Consumable}},
                         {.purchased = [&](const platform::StoreProduct& product, const std::string& transaction) {
                             handed.push_back(product.id + " " + product.priceText + " " + transaction);
                             // This calls back into the store while it is still delivering, so the
                             // store must allow its pending purchases to change at that point.
                             if (confirm) store.ConfirmPendingPurchase(transaction);
                         }});
        // Lets the store become ready and hand out leftovers before anything new is bought.
        Frames(store);
        if (buy) store.Purchase("gems_small");
        Frames(store);
        EXPECT_EQ(store.Problem(), "");
        return handed;
    };
    // Bought and answered, never confirmed: the process ends with it pending.
    auto first = run(true, false);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_THAT(first[0], testing::StartsWith("gems_small $1.99 local-"));
    // The next runs hand it out again, with the same transaction, until one confirms it.
    EXPECT_THAT(run(false, false), ElementsAre(first[0]));
    // The confirming run still receives the purchase, because delivery comes before confirmation;
    // the run after it receives nothing.
    EXPECT_THAT(run(false, true), ElementsAre(first[0]));
    EXPECT_THAT(run(false, false), ElementsAre());

    // A pending file that cannot be parsed must be reported through Problem, not thrown out of the
    // constructor.
    folder.Write(local::LocalStore::PendingFile, "{not json");
    local::LocalStore damaged(dialogs, control, prices, &folder);
    EXPECT_THAT(damaged.Problem(), HasSubstr("unreadable"));
}

TEST_F(ServicesFixture, RewardedVideoRaisesRewardedBeforeClosedAndSkippingGivesNothing) {
    local::LocalRewardedVideo video(dialogs, control);
    std::vector<std::string> events;
    platform::RewardedVideoEvents handlers;
    handlers.opened = [&] { events.push_back("opened"); };
    handlers.ended = [&] { events.push_back("ended"); };
    handlers.rewarded = [&](const std::string&, int) { events.push_back("rewarded"); };
    handlers.closed = [&] { events.push_back("closed"); };
    handlers.showFailed = [&](int, const std::string&) { events.push_back("failed"); };
    video.Initialize("key", handlers);
    Frames(video);
    ASSERT_TRUE(video.IsRewardedVideoAvailable());

    video.ShowRewardedVideo("");
    // Availability drops within the show call itself, before any frame has run.
    EXPECT_FALSE(video.IsRewardedVideoAvailable());
    Frames(video);
    dialogs.watchVideosToEnd = false;
    video.ShowRewardedVideo("");
    Frames(video);
    control.Set("video", {Kind::Fail});
    video.ShowRewardedVideo("");
    Frames(video);
    // Three shows in one list. Watched to the end gives opened, ended, rewarded, closed; skipped
    // gives opened and closed, without ended or rewarded; the forced failure gives failed alone.
    EXPECT_THAT(events, ElementsAre("opened", "ended", "rewarded", "closed", "opened", "closed", "failed"));
}

TEST_F(ServicesFixture, SocialLoginKeepsItsAccountAndRemembersUntilLogout) {
    testing_support::TempFolder folder;
    platform::DiskFileStore store(folder.Path(), platform::DiskFileStore::Access::Writable);
    platform::FileCredentialStore credentials(store, "credentials");
    // Both networks below share this one object and its fresh key, so a token issued after the
    // restart can be checked in the same way as one issued before it.
    local::SignInTokens tokens(local::SignInTokens::NewKey());
    std::string firstUser;
    {
        // This network is destroyed at the end of the block, leaving the credentials to carry the
        // login over to the restarted one.
        local::LocalSocialNetwork social(dialogs, control, credentials, tokens);
        social.Initialize("app", {});
        Frames(social);
        std::optional<platform::SocialNetwork::LoginResult> result;
        social.LogIn({"public_profile"}, [&](const auto& answer) { result = answer; });
        Frames(social);
        ASSERT_TRUE(result && result->error.empty() && !result->cancelled);
        // NOLINTBEGIN(bugprone-unchecked-optional-access): asserted above
        EXPECT_EQ(tokens.Check("facebook", result->userId, result->accessToken), local::SignInTokens::Verdict::Valid);
        EXPECT_TRUE(social.IsLoggedIn());
        firstUser = result->userId;
        // NOLINTEND(bugprone-unchecked-optional-access)
    }
    local::LocalSocialNetwork restarted(dialogs, control, credentials, tokens);
    std::optional<platform::SocialNetwork::LoginResult> restored;
    // Called before any Initialize on this object: restoring a login must work from the stored
    // credentials without it.
    restarted.RestoreLogin([&](const auto& answer) { restored = answer; });
    Frames(restarted);
    // NOLINTBEGIN(bugprone-unchecked-optional-access): each answer is asserted before it is read
    ASSERT_TRUE(restored);
    EXPECT_EQ(restored->userId, firstUser);
    EXPECT_EQ(tokens.Check("facebook", firstUser, restored->accessToken), local::SignInTokens::Verdict::Valid)
        << "a restored login proves the account again";

    restarted.LogOut();
    restored.reset();
    restarted.RestoreLogin([&](const auto& answer) { restored = answer; });
    Frames(restarted);
    ASSERT_TRUE(restored);
    // With nothing left to restore, the callback still comes and carries an error, so a caller
    // waiting for it can go on.
    EXPECT_FALSE(restored->error.empty());

    // A declined login dialog must come back as cancelled, and the callback still has to run.
    dialogs.confirm = false;
    restarted.Initialize("app", {});
    Frames(restarted);
    restored.reset();
    restarted.LogIn({}, [&](const auto& answer) { restored = answer; });
    Frames(restarted);
    ASSERT_TRUE(restored);
    EXPECT_TRUE(restored->cancelled);
    // NOLINTEND(bugprone-unchecked-optional-access)
}

TEST_F(ServicesFixture, GamesSignInIsSilentOnlyOnceSignedIn) {
    testing_support::TempFolder folder;
    platform::DiskFileStore store(folder.Path(), platform::DiskFileStore::Access::Writable);
    platform::FileCredentialStore credentials(store, "credentials");
    local::SignInTokens tokens(local::SignInTokens::NewKey());
    local::LocalGamesSignIn games(dialogs, control, credentials, tokens);
    EXPECT_EQ(games.IdToken(), "") << "nobody is signed in";
    std::vector<platform::GamesSignIn::Status> answers;
    auto record = [&](platform::GamesSignIn::Status status) { answers.push_back(status); };
    // Passing false asks for a silent sign-in, which fails while nobody is signed in and shows no
    // dialog. Passing true may ask, and accounts for the single dialog counted at the end.
    games.Authenticate(false, record);
    Frames(games);
    games.Authenticate(true, record);
    Frames(games);
    EXPECT_FALSE(games.UserId().empty());
    EXPECT_EQ(tokens.Check("google", games.UserId(), games.IdToken()), local::SignInTokens::Verdict::Valid);
    // A token is bound to its provider: the same user and token must not pass for another one.
    EXPECT_NE(tokens.Check("facebook", games.UserId(), games.IdToken()), local::SignInTokens::Verdict::Valid);
    // Asked while signed in, this request still ends in Success although SignOut follows before
    // any frame. The outcome is thus settled when Authenticate is called; the next request, made
    // after SignOut, fails.
    games.Authenticate(false, record);
    games.SignOut();
    EXPECT_EQ(games.IdToken(), "");
    games.Authenticate(false, record);
    Frames(games);
    using Status = platform::GamesSignIn::Status;
    EXPECT_THAT(answers, ElementsAre(Status::Failed, Status::Success, Status::Success, Status::Failed));
    EXPECT_EQ(dialogs.asked.size(), 1u);
}

TEST_F(ServicesFixture, ReviewHandsOutOneTicketPerSheetAndEachSwitchFailsItsOwnStep) {
    local::LocalInAppReview review(dialogs, control);
    // One row per switch. An empty error text means that the step succeeds, while a null
    // launchError marks a row whose request fails, so there is no ticket to launch.
    struct Case {
        const char* failing;
        const char* requestError;
        const char* launchError;
        int sheetsShown;
    };
    const Case cases[] = {
        {"", "", "", 1},
        {"review", local::LocalInAppReview::RequestFailure, nullptr, 0},
        {"review-sheet", "", local::LocalInAppReview::LaunchFailure, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.failing);
        // The rows share one control, one review object and one set of dialogs. Without this
        // reset, the "review" failure would still be in force in the "review-sheet" row and stop
        // it at the request.
        control.Reset();
        if (*c.failing) control.Set(c.failing, {Kind::Fail});
        dialogs.asked.clear();
        std::optional<std::string> requestError, launchError;
        int ticket = 0;
        review.RequestReviewFlow([&](const std::string& error, int given) {
            requestError = error;
            ticket = given;
        });
        EXPECT_FALSE(requestError) << "answers come in a later frame";
        Frames(review);
        ASSERT_EQ(requestError, c.requestError);
        if (!c.launchError) continue;
        review.LaunchReviewFlow(ticket, [&](const std::string& error) { launchError = error; });
        Frames(review);
        EXPECT_EQ(launchError, c.launchError);
        // The list of dialogs was emptied at the start of the row, so this counts the sheets of
        // this launch alone: 1 when it succeeds, 0 when it is made to fail.
        EXPECT_EQ(static_cast<int>(dialogs.asked.size()), c.sheetsShown);
        // A ticket serves one launch.
        launchError.reset();
        // A failed launch uses up its ticket too. In the "review-sheet" row the switch is still
        // set, yet this second try must report UnknownTicket and not LaunchFailure, so the ticket
        // check takes precedence.
        review.LaunchReviewFlow(ticket, [&](const std::string& error) { launchError = error; });
        Frames(review);
        EXPECT_EQ(launchError, local::LocalInAppReview::UnknownTicket);
    }
}
