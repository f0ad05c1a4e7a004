/*
 * Runs LocalizationManager against the project's own content, with a LocalServer and a curl client
 * in place of prepared replies. The Served fixture installs the services and the manager and waits
 * for the start-up requests; the test then cuts the network, sees a switch fail, restores it and
 * repeats the switch.
 */
#include "../../foundation/FoundationFixture.h"
#include "game/core/remote/localization/LocalizationManager.h"
#include "local/server/LocalServer.h"
#include "platform/net/CurlHttpClient.h"
#include "platform/services/ServiceControl.h"

#include "support/WaitLimit.h"
#include <chrono>
#include <gtest/gtest.h>
#include <thread>

namespace {

/// The game's texts as shipped and served, over real HTTP from the local server.
struct Served {
    // Declared first because the stores and the server work inside this folder; members are
    // destroyed in reverse order, so the folder goes last.
    testing_support::TempFolder data;
    platform::DiskFileStore files{data.Path(), platform::DiskFileStore::Access::Writable};
    platform::DiskFileStore shipped{std::string(PANTROVA_SOURCE_DIR) + "/content",
                                    platform::DiskFileStore::Access::ReadOnly};
    platform::FilePreferences preferences{files, ".preferences"};
    platform::ServiceControl control;
    platform::CurlHttpClient http{control};
    platform::DesktopReachability reachability{http, control};
    foundation_test::TestDevice device;
    local::LocalServer server{{data / "backend", std::string(PANTROVA_SOURCE_DIR) + "/content/served"}};

    Served() {
        // The server has to run before its address is taken below, and the services are installed
        // before the manager that uses them.
        server.Start();
        GameServiceSet set;
        set.files = &files;
        set.http = &http;
        set.reachability = &reachability;
        set.device = &device;
        set.preferences = &preferences;
        set.appVersion = "1.0.0";
        GameServices::Install(set);
        LocalizationEnvironment environment;
        environment.buildContent = &shipped;
        environment.remoteLocalizationUrl = server.BaseUrl() + "cdn/common/localization";
        LocalizationManager::Install(environment);
        LocalizationManager::Initialize();
        Wait();
    }
    // Runs before the members are destroyed, so the installed pointers to them are withdrawn in
    // time.
    ~Served() { GameServices::Uninstall(); }

    // Polls until no request is pending. The limit ends the wait if the server does not answer,
    // and the checks that follow then fail.
    void Wait() {
        for (testing_support::WaitLimit limit; !limit.Over() && http.PendingCount() > 0;) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            http.Poll();
        }
    }
};

} // namespace

TEST(LocalizationServed, SpanishDownloadsFromTheLocalServerAndOfflineChangesNothing) {
    Served s;
    EXPECT_EQ(LocalizationManager::GetTranslation("LevelCompleteScreen_Continue", "Common_UI"), "Continue");
    EXPECT_FALSE(s.files.Exists("Localization/LocalizationManifest.json")) << "the served manifest is not newer";

    // Switches off the client, not the server, so the same server can answer the second attempt.
    s.http.SetNetworkEnabled(false);
    std::optional<bool> result;
    LocalizationManager::OnLanguageChanged("Spanish", [&](bool ok) { result = ok; });
    s.Wait();
    EXPECT_EQ(result, false);
    EXPECT_EQ(LocalizationManager::CurrentLanguage(), "English");

    s.http.SetNetworkEnabled(true);
    LocalizationManager::OnLanguageChanged("Spanish", [&](bool ok) { result = ok; });
    s.Wait();
    EXPECT_EQ(result, true);
    EXPECT_EQ(LocalizationManager::GetTranslation("LevelCompleteScreen_Continue", "Common_UI"), "Continuar");
    EXPECT_EQ(s.preferences.GetString(LocalizationManager::currentLanguageKey), "Spanish");
    EXPECT_TRUE(s.files.Exists("Localization/Default/Common/UI/Spanish.json"));
}
