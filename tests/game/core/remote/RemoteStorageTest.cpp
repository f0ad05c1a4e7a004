#include "RemoteFixture.h"
#include "game/core/remote/paths/RemoteStorageController.h"

#include <gtest/gtest.h>

using namespace GameRemoteData;

namespace {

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
        host->storage->directoryData.directory = {{"W01_C01", "1", "W01_C01.stg"}};
        host->storage->narrativeDirectory.directory = {{"story", "1", "story"}};
        host->designs = {{"1", "W01_C01", "http://cdn.test/levels/W01_C01_1.csv"},
                         {"2", "W01_C02", "http://cdn.test/levels/W01_C02_2.csv"}};
        host->links = {{"story", "2", "http://cdn.test/story/narrative_2.json"}};
    }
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
    services.http.answer = [](const platform::HttpRequest& r) {
        return r.url.find("W01_C02") != std::string::npos ? 404 : 200;
    };
    Run();
    EXPECT_FALSE(host->files.contains("W01_C02.stg"));
    EXPECT_EQ(host->saves, 0);
}

TEST_F(OlderStorage, IdsAndVersionsThatCouldLeaveTheFolderAreRefused) {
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
    controller->InitStorage([&](const std::string& s) { statuses.push_back(s); }, false);
    services.RunFrames(3);
    EXPECT_EQ(statuses, std::vector<std::string>{"Loading Local Storage and Exiting..."});
    EXPECT_TRUE(services.http.sent.empty());
}
