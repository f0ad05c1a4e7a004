// Analytics, launch metrics and the device profile against the desktop's own services and local server.
#include "base/Json.h"
#include "game/analytics/AnalyticsMediator.h"
#include "game/analytics/AnalyticsServiceWrapper.h"
#include "game/analytics/timing/SplashScreenAnalyticsHandler.h"
#include "game/core/foundation/GameServices.h"
#include "game/online/backend/GlobalConfigData.h"
#include "game/online/backend/ServiceConfig.h"
#include "game/online/services/device/AnalyticsServiceManager.h"
#include "game/online/services/device/DeviceProfile.h"
#include "game/online/services/device/UserDeviceInfo.h"
#include "local/DesktopServices.h"
#include "platform/files/AtomicFile.h"
#include "support/TempFolder.h"

#include "support/WaitLimit.h"
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <thread>

namespace {

using com::tarvo::qel::init::GlobalConfigData;
using com::tarvo::qel::server::common::ServiceConfig;

void InstallServices(local::DesktopServices& services) {
    // The set takes plain pointers into services and owns none of them.
    GameServiceSet set;
    set.preferences = &services.Preferences();
    set.device = &services.Device();
    set.clock = &services.Clock();
    set.http = &services.Http();
    set.backendUrl = services.BackendUrl();
    // As the launch hands it over: the local server in the process takes only its own game token.
    set.gameToken = services.GameToken();
    set.appVersion = "0.1.0";
    GameServices::Install(set);
}

// One run of the game. Building it connects the sinks, installs the services and starts analytics;
// destroying it saves and takes everything down. Two of them in turn on the same folder act as two
// launches of one installation.
struct Launch {
    local::DesktopServices services;

    explicit Launch(const testing_support::TempFolder& folder) : services(Options(folder)) {
        AnalyticsSinks sinks;
        sinks.service = &services.Analytics();
        sinks.crashes = &services.Crashes();
        sinks.attribution = &services.Attribution();
        sinks.social = &services.SocialEvents();
        AnalyticsServiceWrapper::Connect(sinks);
        InstallServices(services);
        AnalyticsServiceManager::InitAnalyticsService(services.Analytics());
        // The answer to the analytics check arrives through Poll, so the constructor keeps polling
        // until the wait has ended or the limit is over.
        PollUntil([] { return AnalyticsServiceManager::WaitForService().IsDone(); });
    }
    // Saves first, then empties the sinks and the global set. Both point into the services member,
    // which is destroyed only after this body has run.
    ~Launch() {
        services.Save();
        AnalyticsServiceWrapper::Connect({});
        GameServices::Uninstall();
    }

    // Static because it is needed in the initialiser list, before services exists, and also by the
    // test that sets up its services without a Launch. The content and served folders are created
    // here; the data folder is only named.
    static local::DesktopServicesOptions Options(const testing_support::TempFolder& folder) {
        platform::MakeFolders(folder / "content");
        platform::MakeFolders(folder / "served");
        local::DesktopServicesOptions options;
        options.dataFolder = folder / "data";
        options.contentFolder = folder / "content";
        options.servedFolder = folder / "served";
        return options;
    }

    // Polls every 2 milliseconds until done holds or the limit is over. It does not tell which of
    // the two happened, so callers check their condition again afterwards. The condition is tested
    // before the first pause, so one that already holds costs no time.
    void PollUntil(const std::function<bool()>& done) {
        for (testing_support::WaitLimit limit; !limit.Over() && !done();) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            services.Poll();
        }
    }

    /// A device login's access token.
    std::string Login() {
        // Filled by the reply while PollUntil runs; it is returned empty if no token came within
        // the limit.
        std::string token;
        services.Http().Send({platform::HttpMethod::Post,
                              services.BackendUrl() + "api/player/login/device",
                              {{"Content-Type", "application/json"}, {"Game-Token", services.GameToken()}},
                              R"({"deviceId":")" + services.Device().DeviceId() + R"("})"},
                             [&](const platform::HttpResponse& response) {
                                 token = ParseJson(response.body)["data"]["ConnectAccessToken"].AsString();
                             });
        PollUntil([&] { return !token.empty(); });
        return token;
    }
};

/// The events in the local analytics file, in order.
std::vector<JsonValue> AnalyticsFile(const testing_support::TempFolder& folder) {
    std::ifstream file(folder / "data/.platform/events/analytics.jsonl");
    std::vector<JsonValue> events;
    std::string line;
    // Each line is a JSON value of its own, and those without an "event" are passed over. When the
    // file does not exist the loop ends at once and the list is empty.
    while (std::getline(file, line)) {
        auto json = ParseJson(line);
        if (json.Find("event")) events.push_back(json);
    }
    return events;
}

} // namespace

TEST(LocalBackend, TheEventCounterStartsAtZeroAndContinuesOverLaunches) {
    testing_support::TempFolder folder;
    {
        // The scope makes the first launch end, and so save its state, before the second one reads
        // the same folder.
        Launch first(folder);
        AnalyticsMediator::FireScreenNameEvent("Restaurant", "Main");
        AnalyticsMediator::FireScreenNameEvent("WorldMap", "Main");
    }
    {
        Launch second(folder);
        AnalyticsMediator::FireScreenNameEvent("Restaurant", "Main");
    }
    auto events = AnalyticsFile(folder);
    // Stops the test on a wrong count, before the loop would index past the end.
    ASSERT_EQ(events.size(), 3u);
    // The first launch gives its events 0 and 1, the second continues with 2; a counter that
    // restarted would give 0 again.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(events[static_cast<size_t>(i)]["parameters"]["Event_Counter"].AsDouble(), i);
}

TEST(LocalBackend, LaunchMetricsAndTheDeviceProfileReachTheServerOnce) {
    testing_support::TempFolder folder;
    Launch launch(folder);
    auto& prefs = launch.services.Preferences();
    SplashScreenAnalyticsHandler metrics(launch.services.Http(), prefs, launch.services.Clock(),
                                         launch.services.BackendUrl(), launch.services.GameToken());
    metrics.Send();
    // Send only starts the request, so the key is awaited by polling and then checked, since the
    // polling may also end at its limit.
    launch.PollUntil([&] { return prefs.GetInt(SplashScreenAnalyticsHandler::NewInstallKey, 0) == 1; });
    EXPECT_EQ(prefs.GetInt(SplashScreenAnalyticsHandler::NewInstallKey, 0), 1);
    EXPECT_EQ(prefs.GetInt(SplashScreenAnalyticsHandler::AppLaunchCounter, 0), 0);

    // Without a login the player service refuses the profile; with one the server stores it, once.
    GlobalConfigData::Instance().liveServerUrl = launch.services.BackendUrl();
    ServiceConfig::ConnectAccessToken.clear();
    // With an empty token no request is sent at all, so the key can be checked without polling.
    DeviceProfile::SendDataToServer();
    EXPECT_EQ(prefs.GetInt(UserDeviceInfo::SetDeviceStaticDataKey, 0), 0);
    // The token has to come from the running local server through a real device login before the
    // profile is sent again.
    ServiceConfig::ConnectAccessToken = launch.Login();
    DeviceProfile::SendDataToServer();
    launch.PollUntil([&] { return prefs.GetInt(UserDeviceInfo::SetDeviceStaticDataKey, 0) == 1; });
    EXPECT_EQ(prefs.GetInt(UserDeviceInfo::SetDeviceStaticDataKey, 0), 1);
    // The token is static and would otherwise carry over into later tests of the process.
    ServiceConfig::ConnectAccessToken.clear();
}

TEST(LocalBackend, AFailingAnalyticsServiceDoesNotHoldUpTheGame) {
    testing_support::TempFolder folder;
    platform::ServiceMode fail;
    fail.kind = platform::ServiceMode::Kind::Fail;
    // Set up by hand because the failure has to be switched on between building the services and
    // starting analytics, which Launch does in one go.
    local::DesktopServices services(Launch::Options(folder));
    services.Control().Set("analytics", fail);
    AnalyticsSinks sinks;
    sinks.service = &services.Analytics();
    AnalyticsServiceWrapper::Connect(sinks);
    InstallServices(services);
    AnalyticsServiceManager::InitAnalyticsService(services.Analytics());
    auto wait = AnalyticsServiceManager::WaitForService();
    // Bounded by a number of polls and run without pauses, so the wait has to end through the
    // failure itself.
    for (int frame = 0; frame < 100 && !wait.IsDone(); ++frame)
        services.Poll();
    EXPECT_TRUE(wait.IsDone());
    EXPECT_FALSE(AnalyticsServiceManager::IsServiceInitSuccess());
    EXPECT_NO_THROW(AnalyticsMediator::OnCoinsSpent(5));
    AnalyticsMediator::FireScreenNameEvent("Restaurant", "Main");
    services.Reporting().Settle();
    EXPECT_TRUE(AnalyticsFile(folder).empty()); // kept in memory
}

namespace {

TEST(LocalBackend, TheStoreKnowsAnUpdateWhenTheServedReleaseIsNewerThanTheBuild) {
    testing_support::TempFolder folder;
    Launch launch(folder);
    auto& update = launch.services.Update();
    struct Case {
        const char* served; // nullptr: no release served
        const char* installed;
        const char* error;
        bool available;
    };
    // "0.1.10" beats "0.1.9" because parts are compared as numbers; as text the order would be
    // reversed. A missing part counts as zero, so "0.1" equals "0.1.0", and an older served
    // release is no update. A version that is not a number gives the same error as no release at
    // all.
    const Case cases[] = {
        {R"({"version": "0.2.0"})", "0.1.0", "", true},
        {R"({"version": "0.1.10"})", "0.1.9", "", true},
        {R"({"version": "0.1"})", "0.1.0", "", false},
        {R"({"version": "0.1.0"})", "9.9.0", "", false},
        {nullptr, "0.1.0", local::LocalInAppUpdate::NoReleaseInfo, false},
        {R"({"version": "next"})", "0.1.0", local::LocalInAppUpdate::NoReleaseInfo, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.served ? c.served : "nothing served");
        // Removes what the case before left, so that "nothing served" really finds no file.
        // Removing a file that is not there is no error.
        std::filesystem::remove(folder / "served/store/release.json");
        if (c.served) {
            platform::MakeFolders(folder / "served/store");
            platform::WriteFileAtomically(folder / "served/store/release.json", c.served);
        }
        update.SetInstalledVersion(c.installed);
        // An optional, because a successful answer carries an empty error text, which a plain
        // string could not tell from no answer yet.
        std::optional<std::string> error;
        bool available = false;
        update.RequestUpdateInfo([&](const std::string& given, bool answer) {
            error = given;
            available = answer;
        });
        launch.PollUntil([&] { return error.has_value(); });
        // Ends the test if no answer came, before the optional is read.
        ASSERT_TRUE(error);
        EXPECT_EQ(*error, c.error);
        EXPECT_EQ(available, c.available);
    }
    // Without an answer from the backend the store's answer is an error, not "no update".
    launch.services.Control().Set("update", {platform::ServiceMode::Kind::Fail});
    std::optional<std::string> error;
    update.RequestUpdateInfo([&](const std::string& given, bool) { error = given; });
    launch.PollUntil([&] { return error.has_value(); });
    // The substitute text makes a missing answer fail the comparison instead of reading an empty
    // optional.
    EXPECT_EQ(error.value_or("none"), local::LocalInAppUpdate::NetworkFailure);
}

} // namespace

namespace {

TEST(LocalBackend, PushMessagesReachTheirOwnInstallationOnceAndInOrder) {
    testing_support::TempFolder folder;
    Launch launch(folder);
    auto& push = launch.services.Push();
    std::vector<std::string> tokens, heard;
    // The first callback receives the installation's token, the second each message; both write to
    // the locals above.
    int id = push.Listen([&](const std::string& token) { tokens.push_back(token); },
                         [&](const platform::PushMessaging::Message& message) { heard.push_back(message.title); });
    // Sent one after another, as one sender does.
    int sent = 0;
    for (const char* title : {"one", "two", "three"}) {
        // The loop waits until this message is taken before sending the next, which fixes the
        // order checked below. A refused message leaves sent unchanged, so the wait runs to its
        // limit and the final count falls short of 3.
        const int before = sent;
        push.SendToSelf({title, "body"}, [&](bool taken) { sent += taken ? 1 : 0; });
        launch.PollUntil([&] { return sent > before; });
    }
    launch.PollUntil([&] { return heard.size() == 3; });
    EXPECT_EQ(sent, 3);
    // The token is reported once, however many messages follow.
    ASSERT_EQ(tokens.size(), 1u);
    EXPECT_EQ(tokens[0], launch.services.Device().InstallationToken());
    EXPECT_EQ(heard, (std::vector<std::string>{"one", "two", "three"}));

    // Another installation's token finds nothing of this one's, and a message is handed out once.
    push.SendToSelf({"four", ""});
    std::optional<platform::HttpResponse> other;
    launch.services.Http().Send({platform::HttpMethod::Get,
                                 launch.services.BackendUrl() + "api/push/messages",
                                 {{"Push-Token", "someone-else"}}},
                                [&](const platform::HttpResponse& response) { other = response; });
    // Waits for both results: the answer to the foreign token and the fourth message arriving at
    // this installation's own listener.
    launch.PollUntil([&] { return other.has_value() && heard.size() == 4; });
    ASSERT_TRUE(other);
    // The foreign token gets a valid reply with an empty list, not an error.
    EXPECT_EQ(nlohmann::json::parse(other->body)["data"]["messages"].size(), 0u);
    // Still four after the extra request, so none of the earlier messages was handed out a second
    // time.
    EXPECT_EQ(heard.size(), 4u);
    // The callbacks refer to tokens and heard, which are destroyed before launch, so listening
    // ends while they still exist.
    push.StopListening(id);
}

} // namespace
