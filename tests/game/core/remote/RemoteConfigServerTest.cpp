/*
 * Runs the remote config controller against a local HTTP server and checks which served values
 * reach the records over one or two launches. The fixture writes lifeData.json into the served
 * folder, starts the server and creates each launch with a new service, a new controller and newly
 * loaded records. The platform files and preferences belong to the fixture, so values fetched by
 * one launch are there for the next. Tests advance through Frames, which polls the HTTP client and
 * the service before each game frame.
 */
#include "RemoteFixture.h"
#include "game/core/remote/config/RemoteConfigController.h"
#include "game/online/services/device/AnalyticsServiceManager.h"
#include "local/server/LocalServer.h"
#include "local/services/ServerRemoteConfig.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/DiskFileStore.h"
#include "platform/net/CurlHttpClient.h"
#include "platform/services/Analytics.h"
#include "platform/services/ServiceControl.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

using namespace GameRemoteData;
using com::tarvo::qel::backend::data::RemoteConfigControllerData;
using Kelvane::RemoteConfig::RemoteConfigHandler;

namespace {

class AvailableAnalytics : public platform::AnalyticsService {
public:
    // Answers inside the call, so start-up has nothing to wait for and a stored value is applied
    // within the two frames the tests run.
    void CheckDependencies(std::function<void(bool, const std::string&)> onDone) override { onDone(true, "Available"); }
    void LogEvent(std::string_view, platform::EventParameters) override {}
    void SetUserProperty(std::string_view, std::string_view) override {}
    void Poll() override {}
};

/// The game's remote configuration against a local server over real HTTP, one launch at a time.
struct ServedConfiguration : ::testing::Test {
    remote_test::RemoteServices services;
    testing_support::TempFolder serverFolder;
    // Declared before `curl`, which is built from it and so must be destroyed first. Tests switch
    // the remoteConfig service to failing through it.
    platform::ServiceControl control;
    platform::CurlHttpClient curl{control};
    std::unique_ptr<local::LocalServer> server;
    // As a fixture member it outlasts each Launch, which is how fetched values survive into a
    // second one.
    platform::DiskFileStore platformFiles{services.folder.Path() + "/.platform",
                                          platform::DiskFileStore::Access::Writable};
    platform::DiskFileStore shipped{std::string(PANTROVA_SOURCE_DIR) + "/content",
                                    platform::DiskFileStore::Access::ReadOnly};
    AvailableAnalytics analytics;

    // One launch: its own service over the same stored values, its own controller and built-in records.
    struct Launch {
        // The handler receives this as a raw pointer, so a Launch must be kept while its frames
        // run. Returning the Launch by value moves the unique_ptr and leaves the service at the
        // same address.
        std::unique_ptr<local::ServerRemoteConfig> service;
        Ref<RemoteConfigController> controller;
        Shared<RemoteData> records;
    };

    // The folder has to exist before Serve writes into it, and the server must be running before
    // StartLaunch asks for its base URL. The default document of 8 lives differs from the built-in
    // 5.
    ServedConfiguration() {
        platform::MakeFolders(serverFolder / "served/remote-config");
        Serve(R"({"maximumLives":{"lifeValue":8}})");
        local::LocalServerOptions options;
        options.dataFolder = serverFolder / "data";
        options.servedFolder = serverFolder / "served";
        server = std::make_unique<local::LocalServer>(options);
        server->Start();
        AnalyticsServiceManager::InitAnalyticsService(analytics);
    }
    // The file is named after the record's key. A second call replaces the document, as the
    // malformed case does before it launches.
    void Serve(const std::string& lives) {
        platform::WriteFileAtomically(serverFolder / "served/remote-config/lifeData.json", lives);
    }

    Launch StartLaunch() {
        // The handler is a shared instance. Left in place, the one from a finished launch would
        // still report isDone, and UntilFetched would return before the new fetch had ended.
        if (auto previous = RemoteConfigHandler::SharedInstance()) DestroyImmediate(previous->ObjectRef());
        Launch launch;
        launch.service =
            std::make_unique<local::ServerRemoteConfig>(curl, platformFiles, services.clock, server->BaseUrl());
        RemoteConfigHandler::UseService(launch.service.get());
        launch.controller = Object::Create("RC")->AddComponent<RemoteConfigController>();
        // Loading again gives records at their built-in values, so nothing a previous launch
        // changed in memory leaks into this one.
        auto data = RemoteConfigControllerData::Load(shipped);
        launch.records = data.remoteData;
        launch.controller->SetBuiltInData(data);
        launch.controller->StartRemoteDataSetup();
        return launch;
    }
    void Frames(Launch& launch, int count) {
        for (int i = 0; i < count; ++i) {
            // The pause gives the server time to answer. A response is then delivered by curl,
            // handled by the service and seen by the game frame, all in the same round.
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            curl.Poll();
            launch.service->Poll();
            services.RunFrames(1);
        }
    }
    void UntilFetched(Launch& launch) {
        // 400 rounds of at least 5 ms allow two seconds or more before the wait is given up.
        for (int i = 0; i < 400 && !RemoteConfigHandler::SharedInstance()->isDone; ++i)
            Frames(launch, 1);
        // A failed ASSERT returns from this helper only, so the calling test carries on after the
        // failure is recorded.
        ASSERT_TRUE(RemoteConfigHandler::SharedInstance()->isDone);
    }
    int MaximumLives(const Launch& launch) const { return launch.records->lifeData->maximumLives.lifeValue; }
};

} // namespace

TEST_F(ServedConfiguration, ServedLivesApplyAtTheFirstHubEntryAndFromStartUpNextLaunch) {
    auto first = StartLaunch();
    Frames(first, 2);
    EXPECT_EQ(MaximumLives(first), 5) << "the built-in value";
    UntilFetched(first);
    EXPECT_EQ(MaximumLives(first), 5);
    first.controller->OnPreScreenChanged(Screens::Resturant);
    EXPECT_EQ(MaximumLives(first), 8);
    EXPECT_EQ(first.records->lifeData->lifeRespawnTimer.time, 1800) << "only the named field changes";

    // With the service failing and the records reloaded at 5, the second launch can get 8 only
    // from what the first one stored.
    control.Set("remoteConfig", {platform::ServiceMode::Kind::Fail});
    auto second = StartLaunch();
    Frames(second, 2);
    EXPECT_EQ(MaximumLives(second), 8) << "from start-up, even offline";
}

TEST_F(ServedConfiguration, OfflineTheGameStartsOnItsDefaults) {
    control.Set("remoteConfig", {platform::ServiceMode::Kind::Fail});
    auto launch = StartLaunch();
    // A failed fetch counts as done too, so this returns without using up its rounds.
    UntilFetched(launch);
    launch.controller->OnPreScreenChanged(Screens::Resturant);
    EXPECT_EQ(MaximumLives(launch), 5);
}

TEST_F(ServedConfiguration, AMalformedServedDocumentChangesNothing) {
    Serve(R"({"maximumLives":{"lifeValue":"many"}})");
    auto launch = StartLaunch();
    UntilFetched(launch);
    launch.controller->OnPreScreenChanged(Screens::Resturant);
    EXPECT_EQ(MaximumLives(launch), 5);
    // Shows that the document arrived and was refused while being applied. A failed fetch would
    // also leave 5 lives, but not this message.
    EXPECT_TRUE(services.Logged("Set Remote Data Fails : lifeData"));
}
