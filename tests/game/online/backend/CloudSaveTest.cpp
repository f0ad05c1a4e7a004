/*
 * Runs the login, upload, logout and cloud comparison code against the fixture's backend and
 * checks what the player keeps and what the server received. A typical test prepares the local or
 * the cloud save, calls StartAuthentication, waits with Until for a static flag to change, and
 * then reads balances, events or server lines. Login state, sync state and the pending choice are
 * static, so the tests read them without holding an object. Preparation has to come before
 * authentication, because the login compares the two saves. The last two tests leave the login out
 * and feed a cloud copy straight to its provider.
 */
#include "BackendFixture.h"
#include "engine/ui/Label.h"
#include "game/online/backend/CloudDataCompare.h"
#include "game/online/backend/CloudDataCompareController.h"
#include "game/online/backend/CloudSaveDataProvider.h"
#include "game/online/backend/InternetChecker.h"
#include "game/online/backend/LoginService.h"
#include "game/online/social/FacebookMain.h"
#include "game/online/social/GooglePlayGamesController.h"
#include "game/online/social/SignInServices.h"

#include <gtest/gtest.h>

using namespace backend_test;
using com::tarvo::qel::server::core::CloudDataCompare;
using com::tarvo::qel::server::core::InternetChecker;
using com::tarvo::qel::server::login::LoginType;
using DataState = CloudSaveController::DataState;

namespace {

// Matches by substring, so a caller can name just a part of a request line. An empty part is found
// in any line, so a check that a token is absent also fails when there was no token to look for.
bool Contains(const std::vector<std::string>& lines, std::string_view part) {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& l) { return l.find(part) != std::string::npos; });
}

/// A cloud copy with five levels played and 100 gems inside the save.
GameData SaveWithProgress() {
    GameData save;
    // The 5 in this entry is what GetTotalLevelsPlayed returns once the save has been taken over.
    save.progressionData->completionData.Add({0, 0, 5});
    // Differs on purpose from the 300 that the tests seed as the store's balance, so the final
    // number tells which of the two sources won.
    save.economyData->commonSetNewValueMethod("Overall_Gem", 100);
    save.playerData->playerName = "Cloud Chef";
    return save;
}

} // namespace

TEST_F(BackendTest, TheFirstLoginCreatesTheCloudCopyWithTheCurrentBalances) {
    auto& controller = StartGame();
    // Added before the login, so the new cloud copy has to be built from the live balance.
    facade->economy->AddGems(120);
    controller.StartAuthentication(LoginType::Auto, true);
    ASSERT_TRUE(Until([] { return CloudSaveController::IsLoggedIn(); }));
    Settle();
    EXPECT_TRUE(CloudSaveController::IsReadyToUse);
    EXPECT_EQ(AsyncLoginController::GetDataSyncState(), SyncState::SyncSuccess);
    EXPECT_TRUE(Contains(ServerLines(), "create-multiple-data"));
    // Read after the login, when the token has been issued, so that its exact value can be
    // searched for. It may appear neither in the server's lines nor in the game's own log.
    const auto heldToken = ServiceConfig::ConnectAccessToken;
    EXPECT_FALSE(Contains(ServerLines(), heldToken));
    EXPECT_FALSE(Contains(logged, heldToken));

    // The gems travel twice, as the store pair GEM and inside the JSON save under CustomData. Both
    // have to say 120, since a later login reads the pair and the save separately.
    auto pairs = CloudPairs(LoginDevice(services.device.id));
    EXPECT_EQ(pairs["GEM"], "120") << "the current balance, not the starting one";
    EXPECT_EQ(GameData::FromJsonText(pairs["CustomData"]).economyData->GetOverallGems(), 120);
}

// A backend may apply two uploads on the way together in either order, and keep the older save.
TEST_F(BackendTest, UploadsAskedTogetherGoOneAfterAnotherAndTheLastSaveLands) {
    // With gems added as 5, 7 and 9, the first call starts an upload and the next two arrive while
    // it is under way. They wait and share one further upload, which carries the sum of all three.
    // That makes two uploads for three calls, yet each caller still gets its own answer.
    auto& controller = StartGame();
    controller.StartAuthentication(LoginType::Auto, true);
    ASSERT_TRUE(Until([] { return CloudSaveController::IsLoggedIn(); }));
    Settle();
    auto updates = [&] {
        const auto lines = ServerLines();
        return std::count_if(lines.begin(), lines.end(),
                             [](const std::string& l) { return l.find("update-multiple-data") != std::string::npos; });
    };
    // The count covers the whole server log, so the uploads made before this point are subtracted
    // later.
    const auto before = updates();
    std::vector<bool> heard;
    for (int gems : {5, 7, 9}) {
        facade->economy->AddGems(gems);
        // True here says only that the request was accepted, also when it has to wait its turn.
        // The outcome of the upload comes through the callback, which writes to a local vector, so
        // the test has to wait for the answers before it leaves.
        EXPECT_TRUE(CloudSaveController::SendGameDataToCloud(false, [&](bool ok) { heard.push_back(ok); }));
    }
    ASSERT_TRUE(Until([&] { return heard.size() == 3; }));
    // Gives a surplus upload or a fourth answer time to show up before the exact counts are
    // compared.
    Settle();
    EXPECT_EQ(heard, (std::vector<bool>{true, true, true}));
    EXPECT_EQ(updates() - before, 2) << "the two asked while the first was on the way share one upload";
    EXPECT_EQ(CloudPairs(LoginDevice(services.device.id))["GEM"], std::to_string(Gems()));
}

TEST_F(BackendTest, ACopyThatDiffersIsOfferedAndTheCloudRestoresTheProgress) {
    // Three gem balances are in play: 10 on the device, 100 inside the cloud save and 300 in the
    // store pair.
    SeedCloud(services.device.id, SaveWithProgress(), 300);
    auto& controller = StartGame();
    // These gems make the local save worth keeping. Without them the login would take the cloud
    // copy without asking, as the next test shows.
    facade->economy->AddGems(10);
    std::vector<DataState> states;
    // The event outlives the test, even one that stops at a failed assertion: the listener ends with it.
    Lifetime listening;
    CloudSaveController::OnGameDataChanged.Add(listening, [&](DataState s) { states.push_back(s); });
    controller.StartAuthentication(LoginType::Auto, true);
    ASSERT_TRUE(Until([] { return CloudDataCompare::isAwaitingChoice; }));
    EXPECT_FALSE(CloudSaveController::IsLoggedIn()) << "the token waits for the player's choice";
    // Nothing of the cloud copy may reach the local save while the question is open.
    EXPECT_EQ(Gems(), 10);

    // The choice completes the login within the call, so the checks below need no waiting.
    CloudDataCompare::ChooseCloud(controller.LoginController());
    EXPECT_TRUE(CloudSaveController::IsLoggedIn());
    EXPECT_EQ(Gems(), 300) << "the store's balance overrides the one inside the save";
    EXPECT_EQ(facade->GetTotalLevelsPlayed(), 5);
    // Compares the whole list, so a second event or a reset on the way would fail the test too.
    EXPECT_EQ(states, std::vector<DataState>{DataState::CloudOverrideLocal});
}

TEST_F(BackendTest, AnEmptyLocalSaveTakesTheCloudProgressWithoutAsking) {
    // The cloud side is the same as in the test before; only the local gems are left out, and that
    // alone decides that no choice is offered.
    SeedCloud(services.device.id, SaveWithProgress(), 300);
    auto& controller = StartGame();
    controller.StartAuthentication(LoginType::Auto, true);
    ASSERT_TRUE(Until([] { return CloudSaveController::IsLoggedIn(); }));
    EXPECT_FALSE(CloudDataCompare::isAwaitingChoice);
    EXPECT_EQ(facade->GetTotalLevelsPlayed(), 5);
    EXPECT_EQ(facade->playerData->playerName, "Cloud Chef");
}

TEST_F(BackendTest, AStoredAccountWithoutItsIdLogsInAsTheDevice) {
    auto& controller = StartGame();
    // Stores the login type but no Facebook id. Auto follows the stored type only when its id is
    // there too, so it falls back to the device login and the stored type becomes Guest.
    CloudSaveController::SetLastLoginType(LoginType::Facebook);
    controller.StartAuthentication(LoginType::Auto, true);
    ASSERT_TRUE(Until([] { return CloudSaveController::IsLoggedIn(); }));
    EXPECT_TRUE(Contains(ServerLines(), "login/device"));
    EXPECT_FALSE(Contains(ServerLines(), "login/facebook"));
    EXPECT_EQ(CloudSaveController::LastLoginType(), LoginType::Guest);
}

TEST_F(BackendTest, AStoredGamesServiceIdLogsInWithTheAccount) {
    // The games service remembers its player and proves it with a token the backend takes.
    struct RememberedGames : platform::GamesSignIn {
        std::string token;
        // Reports success before it returns, so the login code has to cope with an answer that
        // arrives inside its own call.
        void Authenticate(bool, std::function<void(Status)> onDone) override { onDone(Status::Success); }
        bool IsAuthenticated() const override { return true; }
        void SignOut() override {}
        std::string UserId() const override { return "g-42"; }
        std::string DisplayName() const override { return "Local player"; }
        std::string IdToken() const override { return token; }
        void Poll() override {}
    } games;
    // The token is issued for the same id that UserId returns and that is stored as the last
    // player below. Together with the stored type this is the complete counterpart of the Facebook
    // case above.
    games.token = signIn.Issue("google", "g-42");
    SignInServices::Install(nullptr, &games, nullptr);
    // Declared after games and therefore destroyed first, so the services are removed while the
    // object they point to still exists. This also holds when a failed assertion leaves the test
    // early.
    struct Uninstall {
        ~Uninstall() { SignInServices::Remove(); }
    } uninstall;
    auto& controller = StartGame();
    GooglePlayGamesController::SetGpgsUserId("g-42");
    CloudSaveController::SetLastLoginType(LoginType::Google);
    controller.StartAuthentication(LoginType::Auto, true);
    ASSERT_TRUE(Until([] { return CloudSaveController::IsLoggedIn(); }));
    EXPECT_TRUE(Contains(ServerLines(), "login/google"));
    EXPECT_EQ(CloudSaveController::LastLoginType(), LoginType::Google);
}

TEST_F(BackendTest, OfflineTheGamePlaysOnAndTheReturningNetworkLogsInOnceOnTheHub) {
    auto& controller = StartGame();
    cloudHolder->AddComponent<InternetChecker>();
    curl.SetNetworkEnabled(false);
    // The automatic path sends nothing while offline. The explicit call below also reports
    // NoInternet and lets start-up continue.
    controller.StartAutomaticAuthentication();
    EXPECT_TRUE(ServerLines().empty());
    controller.StartAuthentication(LoginType::Auto, true);
    EXPECT_EQ(AsyncLoginController::GetDataSyncState(), SyncState::NoInternet);
    EXPECT_TRUE(CloudSaveController::IsReadyToUse) << "start-up goes on without a login";
    EXPECT_FALSE(CloudSaveController::IsLoggedIn());

    // The network returns twice in this test. The first time the player is on the World screen,
    // where the checker notes the connection but must not log in.
    InternetChecker::OnPreScreenChanged(Screens::World);
    curl.SetNetworkEnabled(true);
    Until([] { return InternetChecker::isInternetAvailable; });
    EXPECT_TRUE(ServerLines().empty()) << "no login away from the restaurant";

    // Goes offline again, so that the next return is a new change from offline to online, this
    // time with the restaurant as the current screen.
    curl.SetNetworkEnabled(false);
    ASSERT_TRUE(Until([] { return !InternetChecker::isInternetAvailable; }));
    InternetChecker::OnPreScreenChanged(Screens::Resturant);
    curl.SetNetworkEnabled(true);
    ASSERT_TRUE(Until([] { return CloudSaveController::IsLoggedIn(); }));
    // The condition is never true, so this runs for the full five seconds. One login line after
    // that shows that the checker does not repeat the login while the network stays up.
    Until([] { return false; }, std::chrono::seconds(5)); // time for a second login, which must not come
    const auto lines = ServerLines();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.find("login/device") != std::string::npos; }),
              1);
}

TEST_F(BackendTest, ALogoutWhoseUploadFailsKeepsTheSaveAndTheLogin) {
    auto& controller = StartGame();
    controller.StartAuthentication(LoginType::Auto, true);
    ASSERT_TRUE(Until([] { return CloudSaveController::IsLoggedIn(); }));
    Settle();
    facade->economy->AddGems(40);
    // The preferences set here meet different fates in the logout that succeeds: IsSound and the
    // games service id survive the reset, while SomethingElse is erased.
    GameServices::Preferences().SetInt("IsSound", 0);
    GameServices::Preferences().SetInt("SomethingElse", 7);
    GooglePlayGamesController::SetGpgsUserId("g-77");

    // With the backend failing, the upload that precedes the reset cannot finish. The logout has
    // to stop there, because a reset now would destroy 40 gems that exist only on the device.
    control.Set("backend", {platform::ServiceMode::Kind::Fail});
    controller.LogoutFromCurrentAndLoginAgain(LoginType::Guest, true);
    Settle();
    EXPECT_EQ(Gems(), 40);
    EXPECT_TRUE(CloudSaveController::IsLoggedIn());
    EXPECT_EQ(AsyncLoginController::GetDataSyncState(), SyncState::SyncFailed);

    control.Set("backend", {platform::ServiceMode::Kind::Normal});
    // Listening starts after the failed attempt, so the list holds only the events of the second
    // logout.
    std::vector<DataState> states;
    // The event outlives the test, even one that stops at a failed assertion: the listener ends with it.
    Lifetime listening;
    CloudSaveController::OnGameDataChanged.Add(listening, [&](DataState s) { states.push_back(s); });
    controller.LogoutFromCurrentAndLoginAgain(LoginType::Guest, true);
    // IsLoggedIn is still true from the old login when this wait begins, so the flag alone would
    // end it at once. The number of events shows that the logout has really moved on.
    ASSERT_TRUE(Until([&] { return states.size() >= 3 && CloudSaveController::IsLoggedIn(); }));
    EXPECT_EQ(states[0], DataState::CloudOverrideLocal);
    EXPECT_EQ(states[1], DataState::ResetData);
    // The 40 gems go up with the upload, are cleared by the reset and come back with the login
    // that follows.
    EXPECT_EQ(Gems(), 40) << "the new login takes the uploaded copy back";
    // The default is 1, so reading 0 proves that the stored value is still there.
    EXPECT_EQ(GameServices::Preferences().GetInt("IsSound", 1), 0);
    EXPECT_FALSE(GameServices::Preferences().HasKey("SomethingElse"));
    EXPECT_EQ(GooglePlayGamesController::GpgsUserId(), "g-77");
}

TEST_F(BackendTest, ALogoutWithoutABackendLoginKeepsTheSaveThatNeverReachedTheCloud) {
    auto& controller = StartGame();
    facade->economy->AddGems(25);
    GameServices::Preferences().SetInt("SomethingElse", 7);
    std::vector<DataState> states;
    Lifetime listening;
    CloudSaveController::OnGameDataChanged.Add(listening, [&](DataState s) { states.push_back(s); });
    ASSERT_FALSE(CloudSaveController::IsLoggedIn());
    bool switched = false;
    // The flag asks for an upload first. Without a login there is nowhere to upload to, so the
    // logout is dropped: no reset, no event and no call to the callback.
    controller.Logout(true, [&] { switched = true; });
    Settle();
    EXPECT_FALSE(switched);
    EXPECT_TRUE(states.empty());
    EXPECT_EQ(Gems(), 25);
    EXPECT_EQ(GameServices::Preferences().GetInt("SomethingElse"), 7);

    // Without the upload flag the logout still resets at once.
    controller.Logout(false, [&] { switched = true; });
    EXPECT_TRUE(switched);
    EXPECT_FALSE(GameServices::Preferences().HasKey("SomethingElse"));
}

TEST_F(BackendTest, AForcedUpdateIdNamesOnlyItsOwnPreferenceAndOnlyWhenItIsAPlainToken) {
    using com::tarvo::qel::server::core::CloudSaveDataProvider;
    auto& prefs = GameServices::Preferences();
    prefs.SetString("IsSound", "1");
    auto holder = Object::Create("CloudCopy");
    auto copy = holder->AddComponent<CloudSaveDataProvider>();
    struct Case {
        std::string id;
        bool forced;
    };
    // Letters, digits, dots, dashes and underscores pass. A slash, a space, an empty id and one of
    // 65 characters do not, and such an id never forces an update.
    for (const auto& [id, forced] : std::vector<Case>{{"v2.4-spring_1", true},
                                                      {"IsSound", true},
                                                      {"../IsSound", false},
                                                      {"a b", false},
                                                      {std::string(65, 'x'), false},
                                                      {"", false}}) {
        GameData save;
        save.playerData->forceUpdateId = id;
        // One component serves all the cases, so each call has to replace the id and the result
        // left by the case before.
        copy->InitCloudData(std::move(save));
        EXPECT_EQ(copy->IsForceUpdate(), forced) << id;
        // Notes the id as done in the preferences, after which the same copy no longer forces the
        // update. For a rejected id the answer is false before and after.
        copy->DisableForceUpdate();
        EXPECT_FALSE(copy->IsForceUpdate()) << id;
    }
    EXPECT_EQ(prefs.GetString("IsSound"), "1") << "an id never overwrites another setting";
    // The prefix keeps an id that equals a setting's name away from that setting: IsSound is noted
    // under ForceUpdateDone_IsSound.
    EXPECT_EQ(prefs.GetString("ForceUpdateDone_IsSound"), "IsSound");
    EXPECT_FALSE(prefs.HasKey("ForceUpdateDone_../IsSound"));
    DestroyImmediate(holder);
}

// The cloud column of the comparison shows the coins of the world the copy plays in now (not its furthest), and
// its last active time in the clock form the device uses.
TEST_F(BackendTest, TheCloudColumnShowsTheCurrentWorldsCoinsAndTheDevicesClock) {
    using com::tarvo::qel::server::core::CloudDataCompareController;
    using com::tarvo::qel::server::core::CloudSaveDataProvider;
    StartGame();
    auto holder = Object::Create("CloudCopy");
    auto copy = holder->AddComponent<CloudSaveDataProvider>();
    GameData save = SaveWithProgress();
    // World 1 is the furthest entry, while completion below points back to world 0. The worlds
    // hold 40 and 700 coins, so the label shows which one was used.
    save.progressionData->completionData.Add({1, 0, 2});
    save.progressionData->completion = {0, 0, 5};
    save.economyData->commonSetNewValueMethod(EconomyData::WorldCoinsKey(0), 700);
    save.economyData->commonSetNewValueMethod(EconomyData::WorldCoinsKey(1), 40);
    save.playerData->lastActiveTime = "18-12-2026 14:05:09";
    copy->InitCloudData(save);
    // The comparison popup is not handed a copy; it reads the one published here.
    CloudSaveDataProvider::Instance = copy;
    for (bool twentyFour : {true, false}) {
        services.device.twentyFourHour = twentyFour;
        auto popup = Object::Create("Compare");
        // Kept inactive until both labels are set, because the controller fills them when it
        // becomes active.
        popup->SetActive(false);
        auto compare = popup->AddComponent<CloudDataCompareController>();
        compare->cloudCoinsValue = Object::Create("Coins", popup)->AddComponent<Label>();
        compare->cloudlastTimeActive = Object::Create("Time", popup)->AddComponent<Label>();
        popup->SetActive(true);
        EXPECT_EQ(compare->cloudCoinsValue->text, "700") << "the coins of the copy's current world, not its furthest";
        // The stored time is always in 24-hour form; on a 12-hour device 14:05:09 turns into
        // 02:05:09 PM and the date stays as it is.
        EXPECT_EQ(compare->cloudlastTimeActive->text, twentyFour ? "18-12-2026 14:05:09" : "18-12-2026 02:05:09 PM");
        DestroyImmediate(popup);
    }
    DestroyImmediate(holder);
}
