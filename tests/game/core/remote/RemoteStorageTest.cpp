/*
 * Covers RemoteStorageController, which compares the offered versions with the stored directory,
 * downloads what is new and saves the directory once level tables and narratives are complete.
 * OlderStorage runs it over a scripted HTTP service with plain addresses. StorageServed runs it
 * over real HTTP against a local server, where the links are storage references that must first be
 * turned into download addresses. In both, a MemoryStorageHost supplies the offers and records
 * files and saves.
 */
#include "RemoteFixture.h"
#include "game/core/foundation/diagnostics/DevSettings.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/remote/paths/RemoteStorageController.h"
#include "local/server/LocalServer.h"
#include "local/services/ServerFileStorage.h"
#include "platform/net/CurlHttpClient.h"
#include "platform/services/ServiceControl.h"

#include "support/WaitLimit.h"
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <mutex>
#include <thread>

using namespace GameRemoteData;

namespace {

// Keeps the directory, the offered files and the stored results in memory. The storage object is
// shared, so changes the controller makes to it are visible to the test even without a save; saves
// counts the SaveStorage calls.
class MemoryStorageHost : public RemoteStorageHost {
public:
    Shared<SaveSpace::StorageData> storage = MakeShared<SaveSpace::StorageData>();
    std::map<std::string, std::string> files;
    List<LevelDesign> designs;
    List<NarrativeLinkData> links;
    int saves = 0;

    Shared<SaveSpace::StorageData> LoadStorage() override { return storage; }
    void SaveStorage() override { ++saves; }
    std::optional<std::string> SaveLevelFile(std::string_view content, std::string_view cuisineId) override {
        // The version is not part of the name: a table for W01_C02 is kept as "W01_C02.stg", and a
        // newer one overwrites it.
        std::string name = std::string(cuisineId) + ".stg";
        files[name] = std::string(content);
        return name;
    }
    std::optional<std::string> SaveFileByName(std::string_view content, std::string_view name) override {
        files[std::string(name)] = std::string(content);
        return std::string(name);
    }
    List<LevelDesign> LevelDesigns() const override { return designs; }
    List<NarrativeLinkData> NarrativeLinks() const override { return links; }
};

struct OlderStorage : ::testing::Test {
    remote_test::RemoteServices services;
    std::shared_ptr<MemoryStorageHost> host = std::make_shared<MemoryStorageHost>();
    Ref<RemoteStorageController> controller = Object::Create("Storage")->AddComponent<RemoteStorageController>();

    OlderStorage() {
        controller->SetHost(host);
        services.http.body = [](const platform::HttpRequest& r) { return "text of " + r.url; };
        // W01_C01 is stored at version 1, the same as offered below, so it needs no download.
        // W01_C02 has no entry, and the story is at 1 while 2 is offered, which leaves two files
        // to fetch.
        host->storage->directoryData.directory = {{"W01_C01", "1", "W01_C01.stg"}};
        host->storage->narrativeDirectory.directory = {{"story", "1", "story"}};
        host->designs = {{"1", "W01_C01", "http://cdn.test/levels/W01_C01_1.csv"},
                         {"2", "W01_C02", "http://cdn.test/levels/W01_C02_2.csv"}};
        host->links = {{"story", "2", "http://cdn.test/story/narrative_2.json"}};
    }
    // InitStorage has to come first, as it loads the directory that the offers are compared with.
    // The frames then give the downloads time to finish.
    void Run() {
        controller->InitStorage({}, true);
        controller->SetUpCuisineDownloadURLs();
        services.RunFrames(6);
    }
};

} // namespace

TEST_F(OlderStorage, NewVersionsAreStoredAndTheDirectorySavedOnceBothKindsAreIn) {
    Run();
    EXPECT_EQ(host->files["W01_C02.stg"], "text of http://cdn.test/levels/W01_C02_2.csv");
    EXPECT_FALSE(host->files.contains("W01_C01.stg")) << "an up-to-date table is not fetched";
    EXPECT_EQ(host->files["story"], "text of http://cdn.test/story/narrative_2.json");
    EXPECT_EQ(host->storage->directoryData.directory.Count(), 2);
    EXPECT_EQ(host->storage->narrativeDirectory.directory.back().version, "2");
    EXPECT_EQ(host->saves, 1);
}

TEST_F(OlderStorage, AnErrorPageIsNeverStoredAndLeavesTheDirectoryUnsaved) {
    // The scripted body is still sent along with the 404, so the controller has to go by the
    // status to keep that text out of the files. The narrative succeeds, but one incomplete kind
    // is enough to prevent the save.
    services.http.answer = [](const platform::HttpRequest& r) {
        return r.url.find("W01_C02") != std::string::npos ? 404 : 200;
    };
    Run();
    EXPECT_FALSE(host->files.contains("W01_C02.stg"));
    EXPECT_EQ(host->saves, 0);
}

TEST_F(OlderStorage, IdsAndVersionsThatCouldLeaveTheFolderAreRefused) {
    // One bad version and one bad id, both able to change a path. Nothing else is new, so the test
    // can demand that no request is sent at all.
    host->designs = {{"1/..", "W01_C02", "http://cdn.test/levels/a.csv"}};
    host->links = {{"../story", "2", "http://cdn.test/story/b.json"}};
    Run();
    EXPECT_TRUE(host->files.empty());
    EXPECT_TRUE(services.http.sent.empty());
    EXPECT_EQ(host->saves, 0);
    EXPECT_TRUE(services.Logged("Refused story file ../story 2"));
}

TEST_F(OlderStorage, WithoutInternetOnlyTheLocalDirectoryIsLoaded) {
    std::vector<std::string> statuses;
    // The second argument says there is no internet: the callback gets a single status and the
    // controller stops after loading.
    controller->InitStorage([&](const std::string& s) { statuses.push_back(s); }, false);
    services.RunFrames(3);
    EXPECT_EQ(statuses, std::vector<std::string>{"Loading Local Storage and Exiting..."});
    EXPECT_TRUE(services.http.sent.empty());
}

namespace {

/// The older storage with the cloud file storage switched on, over real HTTP: the links name files of the local
/// server's storage, and the server gives their download addresses.
struct StorageServed : ::testing::Test {
    // The order of these members matters, since they are destroyed in reverse. The storage goes
    // before the server and the HTTP client it was given, and the server goes before the list and
    // mutex its log callback writes to.
    testing_support::TempFolder data;
    platform::DiskFileStore files{data.Path(), platform::DiskFileStore::Access::Writable};
    platform::ServiceControl control;
    platform::CurlHttpClient http{control};
    foundation_test::FixedReachability reachability;
    std::mutex requestsMutex;
    std::vector<std::string> requests;
    std::unique_ptr<local::LocalServer> server;
    std::unique_ptr<local::ServerFileStorage> storage;
    std::shared_ptr<MemoryStorageHost> host = std::make_shared<MemoryStorageHost>();
    Ref<Object> settings = Object::Create("DevSettings");
    Ref<RemoteStorageController> controller = Object::Create("Storage")->AddComponent<RemoteStorageController>();

    StorageServed() {
        Serve("cdn/levels/W01_C02_2.csv", "level table two");
        Serve("cdn/story/narrative_2.json", "{\"story\":2}");
        // This file lies beside the cdn folder, so the reference "../GlobalConfigData.json" points
        // at something that exists. Its refusal is then a 400 for leaving the folder, not a 404
        // for a missing file.
        Serve("GlobalConfigData.json", "{}");
        local::LocalServerOptions options{data / "backend", data / "served"};
        options.log = [this](const std::string& line) {
            // The server logs while the test runs, so writing the list here and searching it in
            // Requested take the same lock.
            std::lock_guard lock(requestsMutex);
            requests.push_back(line);
        };
        server = std::make_unique<local::LocalServer>(options);
        server->Start();
        storage = std::make_unique<local::ServerFileStorage>(http, server->BaseUrl());
        GameServiceSet set;
        set.files = &files;
        set.http = &http;
        set.reachability = &reachability;
        set.fileStorage = storage.get();
        GameServices::Install(set);
        // With this switch on, the links below are references within the storage, such as
        // "levels/W01_C02_2.csv", and not complete addresses.
        settings->AddComponent<DevSettings>()->data.useCloudStorageApp = true;
        controller->SetHost(host);
        host->designs = {{"2", "W01_C02", "levels/W01_C02_2.csv"}};
        host->links = {{"story", "2", "story/narrative_2.json"}};
    }
    ~StorageServed() override {
        // This body runs before the members are destroyed, so the installed services are withdrawn
        // while the objects they point to still exist. The settings object goes first, while the
        // services are still there.
        DestroyImmediate(settings);
        GameServices::Uninstall();
    }
    void Serve(const std::string& relative, const std::string& text) {
        // An output stream does not create folders, so they are made first. Binary mode keeps the
        // bytes exactly as the test later compares them.
        std::filesystem::create_directories(std::filesystem::path(data / ("served/" + relative)).parent_path());
        std::ofstream(data / ("served/" + relative), std::ios::binary) << text;
    }
    void Run() {
        controller->InitStorage({}, true);
        controller->SetUpCuisineDownloadURLs();
        // Until nothing has been on its way for 30 frames in a row.
        int idle = 0;
        // A single frame with nothing pending is no proof of the end, because a download starts
        // only after its address has arrived. A pending request sets idle back to 0, and the wait
        // limit ends the loop if the requests never settle.
        for (testing_support::WaitLimit limit; !limit.Over() && idle < 30;) {
            http.Poll();
            Engine::RunFrame(1.0f / 60);
            idle = http.PendingCount() == 0 ? idle + 1 : 0;
            // The pause gives the server time to answer, so that the loop does not use up its idle
            // frames at full speed.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    /// Whether the server was asked for this path and answered with this status.
    bool Requested(const std::string& path, int status) {
        std::lock_guard lock(requestsMutex);
        // Whole log lines are compared, for example "GET /api/storage/downloadUrl 404", so path
        // and status must belong to the same request.
        return std::find(requests.begin(), requests.end(), "GET " + path + " " + std::to_string(status)) !=
               requests.end();
    }
    static bool Logged(std::string_view text) {
        for (const auto& entry : QelDebug::Queue())
            if (entry.logMessage.find(text) != std::string::npos) return true;
        return false;
    }
};

} // namespace

TEST_F(StorageServed, LinksAreStorageReferencesWhoseServedFilesAreStored) {
    Run();
    EXPECT_TRUE(Requested("/api/storage/downloadUrl", 200));
    EXPECT_EQ(host->files["W01_C02.stg"], "level table two");
    EXPECT_EQ(host->files["story"], "{\"story\":2}");
    EXPECT_EQ(host->saves, 1);
}

TEST_F(StorageServed, AReferenceTheStorageRefusesOrLacksIsNotAwaitedAndKeepsItsKindIncomplete) {
    // One that would leave the storage's folder, and one that is not there.
    host->designs.Add({"3", "W01_C03", "../GlobalConfigData.json"});
    // Each kind now has one good reference and one bad one. Both good files are downloaded with
    // status 200, yet neither is stored, since its kind stays incomplete, and the directory is not
    // saved.
    host->links = {{"story", "2", "story/narrative_2.json"}, {"epilogue", "1", "story/epilogue_1.json"}};
    Run();
    EXPECT_TRUE(Requested("/api/storage/downloadUrl", 400));
    EXPECT_TRUE(Requested("/api/storage/downloadUrl", 404));
    EXPECT_TRUE(Logged("Task Faulted or Cancelled"));
    EXPECT_TRUE(Requested("/cdn/levels/W01_C02_2.csv", 200)) << "the downloads start without the refused ones";
    EXPECT_TRUE(Requested("/cdn/story/narrative_2.json", 200));
    EXPECT_TRUE(host->files.empty()) << "a kind is stored only when all of its files came";
    EXPECT_EQ(host->saves, 0);
}
