/*
 * Checks the start of the analytics service, the facts read from the device, the single upload of
 * the device profile and the version label that reveals a build id after enough taps. The tests
 * install test doubles through AnalyticsFixture and release the answers themselves: a dependency
 * check is answered by calling its stored callback, and HTTP replies are handled on Poll. That
 * lets a test look at the state between a request and its answer. What must survive a launch, such
 * as the tap count and the upload mark, is read from and written to the fixture's preferences.
 */
#include "game/AnalyticsTestSupport.h"
#include "game/online/backend/GlobalConfigData.h"
#include "game/online/backend/ServiceConfig.h"
#include "game/online/services/device/AnalyticsServiceManager.h"
#include "game/online/services/device/BuildHelper.h"
#include "game/online/services/device/DeviceProfile.h"
#include "game/online/services/device/UserDeviceInfo.h"
#include "platform/files/DiskFileStore.h"
#include "platform/net/HttpClient.h"
#include "support/TempFolder.h"

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

#include <fstream>
#include <gtest/gtest.h>

using namespace analytics_testing;
using com::tarvo::qel::init::GlobalConfigData;
using com::tarvo::qel::server::common::ServiceConfig;

TEST(AnalyticsServiceManager, AnUnavailableServiceLeavesTheFlagFalseButEndsTheWait) {
    AnalyticsFixture f(false);
    AnalyticsServiceManager::InitAnalyticsService(f.reporting);
    AnalyticsServiceManager::InitAnalyticsService(f.reporting);
    // The second call came while the first check was still open and must not start another.
    EXPECT_EQ(f.reporting.checks, 1);
    auto wait = AnalyticsServiceManager::WaitForService(1000);
    EXPECT_FALSE(wait.IsDone());
    // Answers the check by hand. A negative answer ends the wait just as a positive one would, but
    // the success flag stays false and the reason goes into the queued event.
    f.reporting.pendingCheck(false, "MissingDependency");
    EXPECT_FALSE(AnalyticsServiceManager::IsServiceInitSuccess());
    EXPECT_TRUE(wait.IsDone());
    EXPECT_EQ(f.QueuedCount("InitAnalyticsService : Fails : MissingDependency"), 1);
}

TEST(AnalyticsServiceManager, ACheckThatFailsCountsAsUnavailable) {
    // Throws from the check itself, so no callback ever comes; the exception alone has to move the
    // state to Unavailable and end the wait.
    struct Throwing : RecordingReporting {
        void CheckDependencies(std::function<void(bool, const std::string&)>) override { throw Error("no client"); }
    } service;
    AnalyticsFixture f(false);
    AnalyticsServiceManager::InitAnalyticsService(service);
    EXPECT_EQ(AnalyticsServiceManager::CurrentState(), AnalyticsServiceManager::State::Unavailable);
    EXPECT_TRUE(AnalyticsServiceManager::WaitForService().IsDone());
    EXPECT_EQ(f.LogCount("no client"), 1);
}

TEST(AnalyticsServiceManager, ACheckThatNeverAnswersEndsTheWaitAfterItsLimit) {
    AnalyticsFixture f(false);
    AnalyticsServiceManager::InitAnalyticsService(f.reporting);
    auto wait = AnalyticsServiceManager::WaitForService(0.5f);
    // Three frames make 0.3 seconds, under the limit of 0.5; the three after the check make 0.6
    // and pass it. The check is never answered, so only the limit can end the wait.
    for (int i = 0; i < 3; ++i)
        Engine::RunFrame(0.1f);
    EXPECT_FALSE(wait.IsDone());
    for (int i = 0; i < 3; ++i)
        Engine::RunFrame(0.1f);
    EXPECT_TRUE(wait.IsDone());
    EXPECT_FALSE(AnalyticsServiceManager::IsServiceInitSuccess());
}

TEST(DeviceInfo, MemoryFigures) {
    // "SwapCached" contains "Cached", so the separate results 2048 and 12 show that the two names
    // are not confused.
    meminfo::ReadText("MemTotal:       16318008 kB\nCached:          2048 kB\nSwapCached:        12 kB\n");
    EXPECT_EQ(meminfo::minf.memtotal, 16318008);
    EXPECT_EQ(meminfo::minf.cached, 2048);
    EXPECT_EQ(meminfo::minf.swapcached, 12);

    testing_support::TempFolder folder;
    EXPECT_EQ(UserDeviceInfo::GetRamSize(folder / "missing"), -1);
    // The temporary stream closes at the end of this statement, so the text is on disk before it
    // is read.
    std::ofstream(folder / "broken") << "MemTotal: none\n";
    // The fixture begins after the missing file was read; the one failure expected in its log is
    // that of the broken file.
    AnalyticsFixture f;
    EXPECT_EQ(UserDeviceInfo::GetRamSize(folder / "broken"), -1);
    EXPECT_EQ(f.LogCount("GetRamSize Fails : "), 1);
}

TEST(DeviceInfo, TheFactsAreThoseOfTheDeviceInstalledNow) {
    {
        // The inner scope ends the first game before the second starts. An id cached across games
        // would still read "device-1" below.
        AnalyticsFixture first;
        EXPECT_EQ(UserDeviceInfo::Udid(), "device-1");
    }
    AnalyticsFixture second;
    second.device.id = "device-2";
    EXPECT_EQ(UserDeviceInfo::Udid(), "device-2") << "a later game in the process reads its own device";
}

TEST(DeviceProfile, TheUploadWaitsForATokenAndHappensOncePerInstallation) {
    AnalyticsFixture f;
    ScriptedHttp http;
    f.InstallHttp(http);
    GlobalConfigData::Instance().liveServerUrl = "http://backend/";
    // The token is static, so it is emptied here in case something earlier in the process left
    // one.
    ServiceConfig::ConnectAccessToken.clear();
    DeviceProfile::SendDataToServer();
    EXPECT_TRUE(http.sent.empty());
    EXPECT_EQ(f.QueuedCount("OnSetDeviceData : Fails : token not available yet"), 1);

    ServiceConfig::ConnectAccessToken = "token";
    // A refused upload must not be marked as done: the preference stays 0, and the next call tries
    // again.
    http.status = 401;
    DeviceProfile::SendDataToServer();
    http.Poll();
    EXPECT_EQ(f.preferences.GetInt("User_Device_Static_Data"), 0);

    http.status = 200;
    DeviceProfile::SendDataToServer();
    http.Poll();
    EXPECT_EQ(f.preferences.GetInt("User_Device_Static_Data"), 1);
    // The preference is 1 by now, so this call must send nothing.
    DeviceProfile::SendDataToServer();
    ServiceConfig::ConnectAccessToken.clear();
    std::vector<platform::HttpRequest> uploads;
    // Uploads are picked out by address, so other requests through the same fake do not count. The
    // refused and the accepted attempt make two.
    for (const auto& sent : http.sent)
        if (sent.url == "http://backend/api/player/playerStaticData") uploads.push_back(sent);
    ASSERT_EQ(uploads.size(), 2u);

    const auto& request = uploads.back();
    EXPECT_NE(std::find(request.headers.begin(), request.headers.end(),
                        std::pair<std::string, std::string>("Connect-Access-Token", "token")),
              request.headers.end());
    auto body = ParseJson(request.body);
    const auto& sections = body["playerStaticData"];
    // DeviceInfo has to come first and is sent even though it is empty. The sizes below fix the
    // number of fields in each section, so adding or removing a profile field means changing them.
    EXPECT_EQ(sections.KeyAt(0), "DeviceInfo");
    EXPECT_EQ(sections["DeviceInfo"].Size(), 0);
    EXPECT_EQ(sections["SystemInfo"].Size(), 82);
    EXPECT_EQ(sections["ApplicationInfo"].Size(), 30);
    EXPECT_EQ(sections["ScreenInfo"].Size(), 13);
    EXPECT_EQ(sections["TimeInfo"].Size(), 19);
    EXPECT_EQ(sections["QualitySettingsInfo"].Size(), 35);
    EXPECT_EQ(body["deviceId"].AsString(), "device-1");
}

TEST(BuildHelper, BuildIdsAndTheVersionLabel) {
    // The id joins build number and target name. If one part is missing or the text is not JSON,
    // the fallback "x.x.x" is used; the local variant below yields the target name alone.
    EXPECT_EQ(CloudBuildHelper::BuildUidFrom(R"({"buildNumber":"52","cloudBuildTargetName":"prod"})"), "52-prod");
    EXPECT_EQ(CloudBuildHelper::BuildUidFrom(R"({"buildNumber":"52"})"), "x.x.x");
    EXPECT_EQ(CloudBuildHelper::BuildUidFrom("not json"), "x.x.x");
    EXPECT_EQ(LocalBuildHelper::LocalBuildUidFrom(R"({"buildNumber":1,"cloudBuildTargetName":"t"})"), "t");
    // Starts from Debug so that the change to Release can be seen.
    BuildType type = BuildType::Debug;
    BuildHelper::SetBuildEnvironment(type);
    EXPECT_EQ(type, BuildType::Release);

    testing_support::TempFolder folder;
    platform::DiskFileStore shipped(folder.Path(), platform::DiskFileStore::Access::ReadOnly);
    AnalyticsFixture f;
    f.InstallContent(shipped);
    // Three taps are already counted, so the next is the fourth and the one after it the fifth,
    // the only one that returns true.
    f.preferences.SetInt("qel_cloud_build_uid_key", 3);
    EXPECT_FALSE(CloudBuildHelper::RegisterTap()); // the fourth tap changes nothing visible
    EXPECT_TRUE(CloudBuildHelper::RegisterTap());
    EXPECT_FALSE(CloudBuildHelper::RegisterTap()); // never again
    // The shipped folder is empty, so there is no build data to read and the label shows the
    // fallback id.
    EXPECT_EQ(CloudBuildHelper::VersionText(), BuildHelper::DefaultAppVersion() + ", x.x.x");
}

TEST(BuildHelper, TheVersionLabelRevealsTheBuildIdOnTheFifthTapOfTheInstallation) {
    testing_support::TempFolder folder;
    platform::DiskFileStore shipped(folder.Path(), platform::DiskFileStore::Access::ReadOnly);
    AnalyticsFixture f;
    f.InstallContent(shipped);
    f.preferences.SetInt("qel_cloud_build_uid_key", 3);
    auto label = Object::Create("Version")->AddComponent<Label>();
    int unlocked = 0;
    CloudBuildHelper::SetVersionText(label, [&] { ++unlocked; });
    CloudBuildHelper::SetVersionText(label, [&] { ++unlocked; }); // a refresh replaces the listener
    auto button = label->GetComponent<Button>();
    ASSERT_TRUE(button);
    // With two listeners a single click would count as two taps and reveal the id one click too
    // early.
    EXPECT_EQ(button->onClick.listeners.Count(), 1);
    // This is the fourth tap and leaves the plain version. The next is the fifth: it shows the id,
    // runs the callback once and removes the listener.
    button->onClick.listeners();
    EXPECT_EQ(label->GetText(), BuildHelper::DefaultAppVersion());
    button->onClick.listeners();
    EXPECT_EQ(label->GetText(), BuildHelper::DefaultAppVersion() + ", x.x.x");
    EXPECT_EQ(unlocked, 1);
    EXPECT_EQ(button->onClick.listeners.Count(), 0);

    // The tap count lives in the preferences, so a new label shows the id at once and gets no
    // button.
    auto other = Object::Create("Again")->AddComponent<Label>();
    CloudBuildHelper::SetVersionText(other, [&] { ++unlocked; });
    EXPECT_EQ(other->GetText(), BuildHelper::DefaultAppVersion() + ", x.x.x");
    EXPECT_FALSE(other->GetComponent<Button>());
}
