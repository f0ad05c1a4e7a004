/*
 * Exercises the game's start-up and shutdown as a whole, with several launches in one process, and
 * checks what may carry over between them. A fixture hands each launch the same test stores plus
 * the content folder of the source tree, runs some frames, and shuts down when the test ends. The
 * save persists through those stores, while singletons and static readiness flags must go with the
 * shutdown. Start-up finishes over many frames, so most checks come after frames have run, and the
 * next launch needs a shutdown first.
 */
#include "game/core/GameBootstrap.h"

#include "base/Errors.h"
#include "game/analytics/AnalyticsMediator.h"
#include "game/analytics/timing/AnalyticsTimerService.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/persistence/EconomyHandler.h"
#include "game/core/persistence/SaveSystem.h"
#include "game/core/remote/RemoteFixture.h"
#include "game/core/remote/config/RemoteConfigController.h"
#include "game/meta/challenges/GameEventsManager.h"
#include "game/online/backend/CloudSaveController.h"
#include "game/ui/framework/links/GameLink.h"
#include "game/ui/framework/links/UILink.h"
#include "game/ui/framework/screenflow/ProjectInitialization.h"
#include "platform/files/DiskFileStore.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

/// One process launching the game, shutting it down and launching it again on the same data folder.
struct GameLaunchCycle : ::testing::Test {
    remote_test::RemoteServices services;
    platform::DiskFileStore shipped{std::string(PANTROVA_SOURCE_DIR) + "/content",
                                    platform::DiskFileStore::Access::ReadOnly};

    // The set holds bare addresses of the fixture's members, so it is valid only while the fixture
    // lives. Each call builds a new set over the same stores, which is how a relaunch finds the
    // earlier launch's data.
    GamePlatform Platform() {
        GamePlatform platform;
        platform.services.files = &services.files;
        platform.services.content = &shipped;
        platform.services.http = &services.http;
        platform.services.reachability = &services.reachability;
        platform.services.device = &services.device;
        platform.services.preferences = &services.preferences;
        platform.services.clock = &services.clock;
        platform.services.appVersion = "1.2.3";
        platform.services.backendUrl = "http://backend.test/";
        platform.remoteConfig = &services.remote;
        return platform;
    }
    void Launch() {
        GameBootstrap::Launch(Platform());
        services.Frames(5);
    }
    // The destructor body runs before the members are destroyed, so the game is down before its
    // stores go. A test that has already shut down comes through here again, so a second Shutdown
    // in a row must be accepted.
    ~GameLaunchCycle() override { GameBootstrap::Shutdown(); }
};

TEST_F(GameLaunchCycle, AFirstLaunchWritesEveryPartAndGrantsOnceAcrossRelaunches) {
    Launch();
    ASSERT_TRUE(DataProvider::instance);
    DataProvider::instance->saveSystem().Settle(); // the save's worker thread has written the set
    // The loop takes its parts from the game's own list, so a part added there is checked here
    // too.
    for (auto part : AllGameDataParts())
        EXPECT_TRUE(services.files.Exists("tarvo/save/" + std::string(EnumName(part)) + ".tarvo")) << EnumName(part);
    EXPECT_EQ(DataProvider::instance->economy->GetGems(), 50);

    GameBootstrap::Shutdown();
    EXPECT_FALSE(DataProvider::instance) << "the long-lived objects go with the launch";
    // This launch loads the save the first one wrote to the same folder. Granting the starting
    // gems again would lift the balance above 50.
    Launch();
    EXPECT_EQ(DataProvider::instance->economy->GetGems(), 50) << "a relaunch grants nothing more";
}

TEST_F(GameLaunchCycle, StartUpIsCompleteOnceTheRemoteSettingsAndTheCloudSaveAreReady) {
    Launch();
    auto startUp = ProjectInitialization::instance;
    auto cloud = com::tarvo::qel::server::core::CloudSaveController::Instance;
    ASSERT_TRUE(startUp);
    ASSERT_TRUE(cloud);
    ASSERT_TRUE(GameLink::instance);
    ASSERT_TRUE(UILink::instance);
    EXPECT_TRUE(GameEventsManager::instance()) << "the level's gameplay events have a bus to go to";
    EXPECT_TRUE(AnalyticsMediator::Instance());
    services.Frames(10, 5); // past the wait for an analytics back end that the tests do not have
    EXPECT_TRUE(RemoteConfigController::pIsReadyToUse) << "the start-up sequence started the remote settings";
    EXPECT_FALSE(startUp->AllInitializationDone) << "the cloud save waits for Play";

    // Takes the offline way past the cloud save, the last step start-up was waiting for. The
    // frames that follow let the start-up sequence notice it.
    cloud->ContinueWithLocalDataOnNoInternet();
    services.Frames(2);
    EXPECT_TRUE(startUp->AllInitializationDone);
}

TEST_F(GameLaunchCycle, ARelaunchWaitsForItsOwnRemoteSettingsAndCloudSave) {
    Launch();
    services.Frames(10, 5);
    com::tarvo::qel::server::core::CloudSaveController::Instance->ContinueWithLocalDataOnNoInternet();
    services.Frames(2);
    ASSERT_TRUE(ProjectInitialization::instance->AllInitializationDone);
    GameBootstrap::Shutdown();
    // Both flags are static, so destroying the launch's objects does not reset them. One left true
    // would make the next launch look ready before its own settings or cloud save arrived.
    EXPECT_FALSE(RemoteConfigController::pIsReadyToUse);
    EXPECT_FALSE(com::tarvo::qel::server::core::CloudSaveController::IsReadyToUse);

    Launch();
    EXPECT_FALSE(ProjectInitialization::instance->AllInitializationDone) << "the earlier launch's readiness is gone";
    services.Frames(10, 5);
    EXPECT_TRUE(RemoteConfigController::pIsReadyToUse);
    EXPECT_FALSE(ProjectInitialization::instance->AllInitializationDone) << "the cloud save waits for Play again";
}

TEST_F(GameLaunchCycle, APlayerPastTheFirstHourKeepsTheAnalyticsAndTheGameplayEventBus) {
    // Stored before the launch, so the tracker starts with minute 60 already recorded.
    services.preferences.SetInt(AnalyticsTimerService::lastMinutePrefKey, 60);
    Launch();
    EXPECT_FALSE(AnalyticsTimerService::Instance()) << "the play-time tracker has reported its hour and goes";
    EXPECT_TRUE(AnalyticsMediator::Instance());
    EXPECT_TRUE(GameEventsManager::instance());
}

/// A disk store whose flushes take a while, counting those begun and those done.
class SlowFlushStore : public platform::DiskFileStore {
public:
    using DiskFileStore::DiskFileStore;
    // `begun` rises before the wait and `done` only after the real flush, so the two differ
    // exactly while a flush is running. The 150 ms make it likely that the shutdown falls inside
    // that window.
    void Flush(const std::vector<std::string>& paths) override {
        ++begun;
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        DiskFileStore::Flush(paths);
        ++done;
    }
    // Atomic because the flushes run on the save's worker thread while the test reads the counts
    // from its own.
    std::atomic<int> begun = 0;
    std::atomic<int> done = 0;
};

TEST_F(GameLaunchCycle, AShutdownWaitsForTheSaveStillFlushingInTheBackground) {
    SlowFlushStore files(services.folder.Path(), platform::DiskFileStore::Access::Writable);
    auto platform = Platform();
    // Only the file store is swapped. It is a local of this test, so the launch must be shut down
    // before the test returns, not just in the fixture's destructor.
    platform.services.files = &files;
    GameBootstrap::Launch(platform);
    services.Frames(5);
    GameBootstrap::Shutdown();
    // Both counts are copied right after the shutdown. Reading `done` after the sleep below would
    // hide a flush that finished late, since 400 ms is enough for a 150 ms flush to complete.
    int begun = files.begun;
    int done = files.done;
    // A flush left running would still be at work, or start, meanwhile.
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    EXPECT_GT(begun, 0) << "the first launch's save flushed its parts in the background before the shutdown ended";
    EXPECT_EQ(done, begun) << "the store may go once the launch is shut down";
    EXPECT_EQ(files.begun, begun) << "no flush starts after the shutdown";
    EXPECT_FALSE(files.Exists("tarvo/save/saving.journal")) << "each flushed set's journal is removed";
}

TEST_F(GameLaunchCycle, ASecondLaunchInOneProcessIsRefused) {
    Launch();
    // The first launch is still running here and is closed by the fixture's destructor.
    EXPECT_THROW(GameBootstrap::Launch(Platform()), InvalidOperationError);
}

} // namespace
