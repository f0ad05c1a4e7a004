/*
 * Runs the game against a backend on a local server, with the social network, the games service
 * and the credential store replaced by fakes, to check logins, account links, the link reward and
 * the promotion. The fixture installs the fakes, StartLoggedIn brings the game to an automatic
 * login, and Link then moves it to a Facebook account. Social results reach the game because a
 * test passes them to FacebookMain::OnLoginResult; the fake network's own LogIn never answers.
 * Logins and transfers take time, so the tests wait with Until and Settle before they look at
 * balances, server lines or cloud copies.
 */
#include "game/AnalyticsTestSupport.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/analytics/AnalyticsMediator.h"
#include "game/analytics/AnalyticsServiceWrapper.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/persistence/records/PlayerData.h"
#include "game/core/remote/records/RServiceRecords.h"
#include "game/online/backend/BackendFixture.h"
#include "game/online/backend/CloudDataCompare.h"
#include "game/online/backend/LoginService.h"
#include "game/online/services/device/AnalyticsServiceManager.h"
#include "game/online/social/FacebookMain.h"
#include "game/online/social/FacebookPromotionHandler.h"
#include "game/online/social/FacebookRewardHandler.h"
#include "game/online/social/FacebookRewardUI.h"
#include "game/online/social/GooglePlayGamesController.h"
#include "game/online/social/SignInServices.h"
#include "platform/device/Device.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <tuple>

using namespace backend_test;
using com::tarvo::qel::server::core::CloudDataCompare;
using com::tarvo::qel::server::login::LoginManager;
using com::tarvo::qel::server::login::LoginService;
using com::tarvo::qel::server::login::LoginType;
using FacebookLoginSystem::FacebookPromotionHandler;
using FacebookLoginSystem::FacebookRewardHandler;
using FacebookLoginSystem::FacebookRewardUI;
using FacebookLoginSystem::SocialRewardType;
using LoginResult = platform::SocialNetwork::LoginResult;

namespace {

bool Contains(const std::vector<std::string>& lines, std::string_view part) {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& l) { return l.find(part) != std::string::npos; });
}

// Holds the secrets in memory, so that a test can tell whether a token went here or into the
// preferences.
class MemoryCredentials : public platform::CredentialStore {
public:
    // The transparent std::less<> lets find take a string_view key as it is; with the default
    // order Get and Remove would have to build a string first.
    std::map<std::string, std::string, std::less<>> entries;
    std::optional<std::string> Get(std::string_view key) const override {
        auto it = entries.find(key);
        return it == entries.end() ? std::nullopt : std::optional<std::string>(it->second);
    }
    void Set(std::string_view key, std::string_view secret) override { entries[std::string(key)] = secret; }
    void Remove(std::string_view key) override {
        if (auto it = entries.find(key); it != entries.end()) entries.erase(it);
    }
};

/// A social network whose login state the test sets; it answers at once.
class TestSocialNetwork : public platform::SocialNetwork {
public:
    bool loggedIn = true;
    bool initialized = true;
    int logouts = 0;
    void Initialize(const std::string&, std::function<void()> onReady) override { onReady(); }
    bool IsInitialized() const override { return initialized; }
    bool IsLoggedIn() const override { return loggedIn; }
    // Neither LogIn nor RestoreLogin calls back, so a test that waited for one of them would wait
    // in vain. It hands its result to FacebookMain::OnLoginResult instead.
    void LogIn(const std::vector<std::string>&, std::function<void(const LoginResult&)>) override {}
    void RestoreLogin(std::function<void(const LoginResult&)>) override {}
    void LogOut() override {
        loggedIn = false;
        ++logouts;
    }
    // Answers before it returns. The second text is what ends up in the profile picture file once
    // an account is linked.
    void ProfilePicture(std::function<void(const std::string&, const std::string&)> onDone) override {
        onDone("", "picture-bytes");
    }
    void Poll() override {}
};

/// A games service whose sign-ins answer at once with the status the test sets.
class TestGamesSignIn : public platform::GamesSignIn {
public:
    Status answer = Status::Success;
    bool authenticated = false;
    int prompts = 0;
    // Counts only the attempts that may prompt. The state is set before onDone runs, so a callback
    // can already read UserId and IdToken; any answer other than Success also ends an earlier
    // sign-in.
    void Authenticate(bool mayPrompt, std::function<void(Status)> onDone) override {
        prompts += mayPrompt ? 1 : 0;
        authenticated = answer == Status::Success;
        onDone(answer);
    }
    bool IsAuthenticated() const override { return authenticated; }
    void SignOut() override { authenticated = false; }
    std::string UserId() const override { return authenticated ? "g-local" : ""; }
    std::string DisplayName() const override { return authenticated ? "Local player" : ""; }
    std::string IdToken() const override { return authenticated ? token : ""; }
    void Poll() override {}
    /// The proof of "g-local" that the backend takes.
    std::string token;
};

LoginResult Linked(const std::string& id, const std::string& token) {
    LoginResult result;
    result.userId = id;
    result.accessToken = token;
    // The id and the token stand both in the fields and in this JSON text. They are pasted in
    // without escaping, so neither may contain a quote or a backslash.
    result.rawResult = R"({"user_id":")" + id + R"(","access_token":")" + token + R"("})";
    return result;
}

/// Every file below a folder, as one text, to look for what must never be written.
std::string AllFiles(const std::filesystem::path& folder) {
    std::string all;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file()) {
            // Binary mode keeps the bytes as they are on disk, so a search for a token is not
            // misled by newline translation.
            std::ifstream in(entry.path(), std::ios::binary);
            std::stringstream text;
            text << in.rdbuf();
            all += text.str();
        }
    return all;
}

/// The game, its backend on a local server over real HTTP, and a social network whose results the test hands in.
class SocialLogin : public BackendTest {
protected:
    // Issues the games service's proof for the same id that TestGamesSignIn reports, "g-local",
    // then installs the fakes by address. They are members of the fixture and must stay installed
    // no longer than it lives.
    SocialLogin() {
        games.token = signIn.Issue("google", "g-local");
        SignInServices::Install(&social, &games, &credentials);
    }
    /// The social network's token of an account, as the backend takes it.
    std::string Proof(const std::string& id) { return signIn.Issue("facebook", id); }
    // The body runs before the members are destroyed, so the fakes are uninstalled while they
    // still exist. The holder exists only in tests that created it, hence the check.
    ~SocialLogin() override {
        SignInServices::Remove();
        if (facebookHolder) DestroyImmediate(facebookHolder);
    }

    CloudSaveController& StartLoggedIn() {
        auto& controller = StartGame();
        facebookHolder = Object::Create("Facebook");
        facebookHolder->AddComponent<FacebookMain>();
        controller.StartAuthentication(LoginType::Auto, true);
        // EXPECT and not ASSERT: an ASSERT returns without a value, which a function that returns
        // a reference can't do. After a login that never came, the test therefore goes on and
        // fails at its later checks.
        EXPECT_TRUE(Until([] { return CloudSaveController::IsLoggedIn(); }));
        Settle();
        return controller;
    }
    /// Links the account as confirming the success popup in a game scene does.
    void Link(CloudSaveController& controller, const std::string& id, const std::string& token) {
        const auto result = Linked(id, token);
        social.loggedIn = true;
        // The result comes first, so that the account's id and token are known before the login of
        // type Facebook starts. The pointer refers to a local, which lives until Link returns.
        FacebookMain::OnLoginResult(&result);
        controller.LogoutFromCurrentAndLoginAgain(LoginType::Facebook, true);
        // Waits for the type as well as the login, since IsLoggedIn alone could still speak for
        // the login that is being left. A failed ASSERT ends only Link; the calling test runs on.
        ASSERT_TRUE(Until([] {
            return CloudSaveController::IsLoggedIn() && CloudSaveController::LastLoginType() == LoginType::Facebook;
        }));
        Settle();
    }
    void OfferReward(const std::string& type, int amount) {
        // Puts a fresh config in place of the old one, so whatever a test set on it before is
        // lost. The promotion test therefore sets its frequency after this call.
        remote->socialLoginConfig = MakeShared<GameRemoteData::RSocialLoginConfig>();
        remote->socialLoginConfig->isEnabledForAndroid = true;
        remote->socialLoginConfig->isFBSignInEnabledForAndroid = true;
        remote->socialLoginConfig->socialUnlockLvl = "W01_C01_L001";
        remote->socialLoginConfig->socialLoginReward = {type, amount};
    }

    MemoryCredentials credentials;
    TestSocialNetwork social;
    TestGamesSignIn games;
    Ref<Object> facebookHolder;
};

} // namespace

// Each way a result can be unusable has its own log message, and none of them may touch the id and
// token stored before.
TEST_F(SocialLogin, AResultWithoutTheAccountFailsAndKeepsTheStoredIds) {
    StartGame();
    FacebookMain::SetFacebookUserId("old-id");
    FacebookMain::SetFacebookAccessToken("old-token");
    struct Case {
        std::optional<LoginResult> result;
        std::string message;
    };
    LoginResult error{.error = "network down"}, cancelled{.cancelled = true}, empty{};
    // The first text parses but has no access_token, so the message reports the id as True and the
    // token as False. The second isn't JSON at all and fails earlier, while it is read.
    LoginResult noToken{.rawResult = R"({"user_id":"u9"})"}, garbled{.rawResult = "{not json"};
    const Case cases[] = {{std::nullopt, "Result Is Null"},
                          {error, "network down"},
                          {cancelled, "Result Cancelled"},
                          {empty, "Result Raw Null Or Empty"},
                          {noToken, "Result User Info Not Present : User_Id True , UserToken : False "},
                          {garbled, "Result Deserialize Fails"}};
    for (const auto& c : cases) {
        // Emptied for each case, so that a message found below can't come from an earlier one.
        logged.clear();
        // An empty optional becomes a null pointer, which is the "Result Is Null" case; the other
        // cases pass the address of the stored result.
        FacebookMain::OnLoginResult(c.result ? &*c.result : nullptr);
        EXPECT_TRUE(Logged("LogInWithReadPermissionsCallback Fails : " + c.message)) << c.message;
        EXPECT_EQ(FacebookMain::FacebookUserId(), "old-id") << c.message;
        EXPECT_EQ(FacebookMain::FacebookAccessToken(), "old-token") << c.message;
    }
}

TEST_F(SocialLogin, LinkingKeepsTheProgressAndPaysTheRewardOnce) {
    auto& controller = StartLoggedIn();
    // These gems exist only in the guest's game until the link. The account must take them over,
    // so the balance is still 40 after it and 40 + 25 = 65 after the reward.
    facade->economy->AddGems(40);
    OfferReward("gems", 25);
    EXPECT_FALSE(FacebookRewardHandler::IsRewardDue()) << "a guest gets no reward";

    const auto proof = Proof("fb-1");
    Link(controller, "fb-1", proof);
    EXPECT_TRUE(Contains(ServerLines(), "login/facebook"));
    EXPECT_EQ(Gems(), 40) << "the uploaded local save comes back as the account's copy";
    // The token belongs in the credential store alone. The next check makes sure that the
    // preferences hold no second copy under the same key.
    EXPECT_EQ(credentials.Get(FacebookMain::FacebookAccessTokenKey), proof);
    EXPECT_FALSE(GameServices::Preferences().HasKey(FacebookMain::FacebookAccessTokenKey));
    EXPECT_EQ(files.Read(FacebookMain::FB_PROFILEPIC()), "picture-bytes");

    // The reward is due only now that the login is an account's. Granting it sets
    // FBLoginRewardGiven, and that flag keeps it from being due again.
    ASSERT_TRUE(FacebookRewardHandler::IsRewardDue());
    FacebookRewardUI::Grant(SocialRewardType::Gems, 25, LoginType::Facebook);
    EXPECT_EQ(Gems(), 65);
    EXPECT_TRUE(facade->GetPlayerData()->FBLoginRewardGiven);
    EXPECT_FALSE(FacebookRewardHandler::IsRewardDue()) << "collected once, never offered again";
}

TEST_F(SocialLogin, TheGrantFollowsTheRemoteTypeAndAnAmountOf0Gives3Gems) {
    StartGame();
    struct Case {
        SocialRewardType type;
        int amount, gems, coins, notes;
    };
    // The columns after the amount are the expected gains in gems, coins and notes. The last case
    // asks for 0 coins and gets 3 gems, so a zero amount changes the currency too.
    const Case cases[] = {{SocialRewardType::Gems, 25, 25, 0, 0},
                          {SocialRewardType::Coins, 70, 0, 70, 0},
                          {SocialRewardType::BankNotes, 4, 0, 0, 4},
                          {SocialRewardType::Coins, 0, 3, 0, 0}};
    // Each grant is reported as sourced once, with the balance before it and the balance it made.
    auto mediator = Object::Create("Analytics");
    mediator->AddComponent<AnalyticsMediator>();
    std::vector<std::pair<std::string, std::string>> sourced;
    // Only the names that end in _SOURCED are kept, so other events sent during a grant don't
    // disturb the count of one below.
    auto listener = AnalyticsManager::SetEventAction([&](std::string name, std::string parameters) {
        if (name.ends_with("_SOURCED")) sourced.emplace_back(std::move(name), std::move(parameters));
    });
    for (const auto& c : cases) {
        // The cases share one game and their grants add up, so each is measured against the
        // balances just before it. The last case finds the 25 gems of the first already there and
        // must add 3 to them.
        const int gems = Gems(), coins = facade->GetCurrency(0), notes = facade->economy->GetWorldBankNotes();
        sourced.clear();
        FacebookRewardUI::Grant(c.type, c.amount, LoginType::Google);
        EXPECT_EQ(Gems() - gems, c.gems) << c.amount;
        EXPECT_EQ(facade->GetCurrency(0) - coins, c.coins) << c.amount;
        EXPECT_EQ(facade->economy->GetWorldBankNotes() - notes, c.notes) << c.amount;
        ASSERT_EQ(sourced.size(), 1u) << c.amount;
        // The expected gain picks the event, not the type asked for: the last case has type Coins
        // but a gain of 3 gems, so it must report GEMS_SOURCED. The three tuples need the same
        // element types for the conditional to compile.
        const auto [name, before, after] =
            c.gems ? std::tuple{"GEMS_SOURCED", "[before_gems_count, " + std::to_string(gems), Gems()}
            : c.coins
                ? std::tuple{"COINS_SOURCED", "[before_coins_count, " + std::to_string(coins), facade->GetCurrency(0)}
                : std::tuple{"BANKNOTES_SOURCED", "[before_notes_count, " + std::to_string(notes),
                             facade->economy->GetWorldBankNotes()};
        EXPECT_EQ(sourced[0].first, name) << c.amount;
        // The closing bracket ends the number, so a balance of 2 doesn't match a reported 25.
        EXPECT_NE(sourced[0].second.find(before + "]"), std::string::npos) << sourced[0].second;
        EXPECT_NE(sourced[0].second.find("_count, " + std::to_string(after) + "]"), std::string::npos)
            << sourced[0].second;
    }
    // The listener holds a reference to the local list of events and must go before that list
    // does.
    AnalyticsManager::RemoveEventAction(listener);
    DestroyImmediate(mediator);
}

TEST_F(SocialLogin, SigningOutReturnsToAGuestAndKeepsTheSoundSettings) {
    auto& controller = StartLoggedIn();
    Link(controller, "fb-2", Proof("fb-2"));
    facade->economy->AddGems(15);
    // Both settings are switched off and later read with a default of 1. A key lost in the change
    // of login would read as 1 and fail the check, so a 0 proves that the stored value survived.
    GameServices::Preferences().SetInt("IsSound", 0);
    GameServices::Preferences().SetInt("IsMusic", 0);

    // The stored id and token are gone as soon as the call returns, before the guest login starts.
    // No wait is needed between the call and the two checks.
    FacebookMain::CallFbLogout();
    EXPECT_EQ(FacebookMain::FacebookUserId(), "");
    EXPECT_EQ(FacebookMain::FacebookAccessToken(), "");
    controller.LogoutFromCurrentAndLoginAgain(LoginType::Guest, true);
    ASSERT_TRUE(Until(
        [] { return CloudSaveController::IsLoggedIn() && CloudSaveController::LastLoginType() == LoginType::Guest; }));
    EXPECT_EQ(GameServices::Preferences().GetInt("IsSound", 1), 0);
    EXPECT_EQ(GameServices::Preferences().GetInt("IsMusic", 1), 0);
}

TEST_F(SocialLogin, AStartAsAGuestLogsARememberedLoginOut) {
    StartGame();
    // The remembered login has to be in place before FacebookMain is added, since adding the
    // component is what logs it out. No frame runs in between, so the checks see the effect of the
    // creation alone.
    FacebookMain::SetFacebookUserId("fb-3");
    FacebookMain::SetFacebookAccessToken("tok-3");
    GameServices::Preferences().SetString(FacebookMain::FacebookAccessTokenKey, "plain-old-token");
    facebookHolder = Object::Create("Facebook");
    facebookHolder->AddComponent<FacebookMain>();
    EXPECT_EQ(social.logouts, 1);
    EXPECT_EQ(FacebookMain::FacebookUserId(), "");
    EXPECT_EQ(FacebookMain::FacebookAccessToken(), "");
    EXPECT_FALSE(GameServices::Preferences().HasKey(FacebookMain::FacebookAccessTokenKey))
        << "a plain token of an earlier install leaves the preferences";
}

// Two games on one server: a second game logs in with the same account (its requests as the game sends them) and
// finds the account's progress; the first then hears that the account moved, once.
TEST_F(SocialLogin, TheAccountsProgressMovesToASecondDeviceAndTheFirstIsToldOnce) {
    auto& controller = StartLoggedIn();
    facade->economy->AddGems(90);
    Link(controller, "fb-shared", Proof("fb-shared"));

    // The second device is played by a bare request, because the process holds only one running
    // game. Its fresh proof of the same account makes the server hand out a new access token.
    auto answer =
        Call(platform::HttpMethod::Post, "api/player/login/facebook",
             R"({"facebookId":"fb-shared","fbAuthToken":")" + Proof("fb-shared") + R"(","deviceId":"second-device"})");
    ASSERT_EQ(answer.status, 200) << answer.body;
    const auto second = ParseJson(answer.body)["data"]["ConnectAccessToken"].AsString();
    auto pairs = CloudPairs(second);
    // The gem count travels twice, as a pair of its own and inside the game data under CustomData.
    // Both must show the 90 gems of the first device.
    EXPECT_EQ(pairs["GEM"], "90");
    EXPECT_EQ(GameData::FromJsonText(pairs["CustomData"]).economyData->GetOverallGems(), 90);

    int told = 0;
    auto listener = LoginManager::OnMultipleDeviceLoginDetected.Add([&] { ++told; });
    // Both sends use the first device's login, which the second device has displaced. The first
    // send raises the event and the repeat must stay quiet, so the count ends at 1 and not at 2.
    for (int i = 0; i < 2; ++i) {
        CloudSaveController::SendGameDataToCloud(false);
        Settle();
    }
    EXPECT_EQ(told, 1);
    EXPECT_EQ(AsyncLoginController::GetDataSyncState(), SyncState::SyncFailed);
    // The listener counts into a local variable, so it is removed before the test returns.
    LoginManager::OnMultipleDeviceLoginDetected.Remove(listener);
}

TEST_F(SocialLogin, AFailedDownloadNeverOverwritesTheCloudCopy) {
    // The cloud copy differs from the local save in both progress and gems: one completed level
    // and 500 gems against 10 gems. An overwrite would show as 10 in the last look at the cloud.
    GameData cloud;
    cloud.progressionData->completionData.Add({0, 0, 6});
    SeedCloud(services.device.id, cloud, 500);
    auto& controller = StartGame();
    facade->economy->AddGems(10);
    // The download after the login does not arrive.
    Lifetime listening; // ends the listener with the test, should it stop before the removal
    auto listener =
        LoginService::LoginStatusAction.Add(listening, [this](LoginService::StatusColor color, const std::string&) {
            // Green arrives once the login itself has succeeded. Making the backend fail at this
            // moment lets the login through and stops only what follows it, the download.
            if (color == LoginService::StatusColor::Green) control.Set("backend", {platform::ServiceMode::Kind::Fail});
        });
    controller.StartAuthentication(LoginType::Auto, true);
    ASSERT_TRUE(Until([] { return AsyncLoginController::GetDataSyncState() == SyncState::SyncFailed; }));
    LoginService::LoginStatusAction.Remove(listener);
    // The backend answers again before the send below. If the send were tried while the service
    // still failed, the untouched cloud copy would prove nothing.
    control.Set("backend", {platform::ServiceMode::Kind::Normal});
    Settle();
    EXPECT_FALSE(CloudSaveController::IsLoggedIn()) << "the token went with the failed download";
    CloudSaveController::SendGameDataToCloud(false);
    Settle();
    // Logs in anew for a valid token and reads the copy straight from the server, past anything
    // the game believes about it.
    EXPECT_EQ(CloudPairs(LoginDevice(services.device.id))["GEM"], "500");
    EXPECT_EQ(Gems(), 10) << "the local save stays";

    // The next automatic login downloads and compares again.
    controller.StartAuthentication(LoginType::Auto, true);
    // The download now arrives and the two saves differ, so the game waits for the player to
    // choose instead of taking either one.
    ASSERT_TRUE(Until([] { return CloudDataCompare::isAwaitingChoice; }));
}

TEST_F(SocialLogin, ThePromotionShowsOnceAtTheEndOfItsRhythmForGuestsOnly) {
    StartGame();
    OfferReward("gems", 25);
    remote->socialLoginConfig->socialPromoFreq = 2;
    auto& prefs = GameServices::Preferences();
    struct Case {
        int counter, shown;
        LoginType login;
        bool given, shows;
    };
    // With a frequency of 2, the first case meets every condition and shows. Each later case
    // spoils just one: the counter stands at 1, it was shown already, the login is an account's,
    // or the reward was given.
    const Case cases[] = {{2, 0, LoginType::Guest, false, true},
                          {1, 0, LoginType::Guest, false, false},
                          {2, 1, LoginType::Guest, false, false},
                          {2, 0, LoginType::Facebook, false, false},
                          {2, 0, LoginType::Guest, true, false}};
    for (const auto& c : cases) {
        prefs.SetInt(FacebookPromotionHandler::FrequencyKey, c.counter);
        prefs.SetInt(FacebookPromotionHandler::ShownKey, c.shown);
        CloudSaveController::SetLastLoginType(c.login);
        facade->GetPlayerData()->FBLoginRewardGiven = c.given;
        EXPECT_EQ(FacebookPromotionHandler::DecideToShow(), c.shows) << c.counter << c.shown << c.given;
        // Deciding to show also records the showing: the stored value turns from 0 to 1. A refusal
        // leaves it as it was, so the third case still reads 1.
        EXPECT_EQ(prefs.GetInt(FacebookPromotionHandler::ShownKey, 0), c.shows ? 1 : c.shown);
    }
}

// No access token, the backend's or the social network's, reaches a log, the server's log, an analytics event or
// a file of the data folder.
TEST_F(SocialLogin, NoAccessTokenReachesALogAnAnalyticsEventOrAFile) {
    analytics_testing::RecordingReporting reporting;
    // The one recorder fills all four places, so its list gathers the events whichever of them
    // sends.
    AnalyticsServiceWrapper::Connect({&reporting, &reporting, &reporting, &reporting});
    AnalyticsServiceManager::InitAnalyticsService(reporting);
    if (reporting.pendingCheck) reporting.pendingCheck(true, "Available");

    auto& controller = StartLoggedIn();
    // Linking replaces the backend's token, so the guest's is copied here first and the account's
    // is added after the link. With the social proof that makes three secrets to look for.
    std::vector<std::string> tokens{ServiceConfig::ConnectAccessToken};
    const auto proof = Proof("fb-9");
    Link(controller, "fb-9", proof);
    tokens.push_back(ServiceConfig::ConnectAccessToken);
    tokens.push_back(proof);
    // This result carries the real token and is cancelled all the same, which sends it down the
    // failure path. The message logged there must not repeat the raw result.
    const auto failed = Linked("fb-9", proof);
    LoginResult cancelled = failed;
    cancelled.cancelled = true;
    FacebookMain::OnLoginResult(&cancelled);
    CloudSaveController::SendGameDataToCloud(false);
    Settle();
    // Disconnects the recorder, a local of this test, so that the wrapper doesn't keep its address
    // after the test. The recorded events stay readable below.
    AnalyticsServiceWrapper::Connect({});

    // Without any event the search through the events would pass without having checked a thing.
    ASSERT_FALSE(reporting.events.empty());
    const auto written = AllFiles(services.folder.Path());
    for (const auto& token : tokens) {
        // An empty text is found in every string, so an empty token would make the searches fail
        // for the wrong reason.
        ASSERT_FALSE(token.empty());
        EXPECT_FALSE(Contains(logged, token));
        EXPECT_FALSE(Contains(ServerLines(), token));
        for (const auto& line : QelDebug::Queue())
            EXPECT_EQ(line.logMessage.find(token), std::string::npos);
        for (const auto& event : reporting.events)
            for (const auto& key : event.Keys())
                EXPECT_EQ(event.Text(key).find(token), std::string::npos) << event.name;
        EXPECT_EQ(written.find(token), std::string::npos);
    }
}

TEST_F(SocialLogin, AGuestConfirmationWhoseAccountLoginFailsLetsTheNextLoginStartAfresh) {
    auto& logins = StartGame().LoginController();
    // Stands for a device login that is held while the player decides. Confirming starts the
    // account login and must keep this token until that login has ended.
    ServiceConfig::ConnectAccessToken = "held-device-token";
    ServiceConfig::LastLoginTypeForDevice = "facebook";
    logins.ShowGuestConfirmationPopUp([] {});
    logins.ConfirmGuestConfirmation();
    EXPECT_EQ(ServiceConfig::ConnectAccessToken, "held-device-token") << "the account login runs";

    LoginResult cancelled{.cancelled = true};
    // The cancelled result ends the pending account login: the held token is dropped and the sync
    // counts as failed, so a new login doesn't start from a leftover one.
    FacebookMain::OnLoginResult(&cancelled);
    EXPECT_TRUE(ServiceConfig::ConnectAccessToken.empty());
    EXPECT_EQ(AsyncLoginController::GetDataSyncState(), SyncState::SyncFailed);

    // The confirmation was used up by the first failure. A second cancelled result has no pending
    // login to end and must leave this token in place.
    ServiceConfig::ConnectAccessToken = "a-later-login";
    FacebookMain::OnLoginResult(&cancelled);
    EXPECT_EQ(ServiceConfig::ConnectAccessToken, "a-later-login") << "a later failed link leaves other logins alone";
}

TEST_F(SocialLogin, AGamesServiceSignInStoresItsIdAndLogsInWithIt) {
    auto& controller = StartLoggedIn();
    // Set before the controller exists, to show that its creation clears an id left from an
    // earlier run.
    GooglePlayGamesController::SetGpgsUserId("stale");
    auto holder = Object::Create("Games");
    auto gpgs = holder->AddComponent<GooglePlayGamesController>();
    EXPECT_EQ(GooglePlayGamesController::GpgsUserId(), "") << "a guest start signs the games service out";

    // A cancelled sign-in stores no id but still counts as a prompt. With the successful one after
    // it the count reaches 2.
    games.answer = platform::GamesSignIn::Status::Canceled;
    gpgs->SignIn();
    EXPECT_EQ(GooglePlayGamesController::GpgsUserId(), "");

    games.answer = platform::GamesSignIn::Status::Success;
    gpgs->SignIn();
    EXPECT_EQ(games.prompts, 2);
    EXPECT_EQ(GooglePlayGamesController::GpgsUserId(), "g-local");
    EXPECT_EQ(GooglePlayGamesController::GpgsDisplayName(), "Local player");
    // The sign-in alone only stores the id and name; this call makes the backend login with them,
    // which the server's lines then confirm.
    controller.LogoutFromCurrentAndLoginAgain(LoginType::Google, true);
    ASSERT_TRUE(Until(
        [] { return CloudSaveController::IsLoggedIn() && CloudSaveController::LastLoginType() == LoginType::Google; }));
    EXPECT_TRUE(Contains(ServerLines(), "login/google"));
    DestroyImmediate(holder);
}
