/*
 * Exercises the remote file downloader with a scripted HTTP service and a host that keeps stored
 * files, events and calls in memory. Start gives a list to a new controller and runs frames. The
 * completion callback then says whether anything new was downloaded, and it is withheld when a
 * file fails. Files are stored under their FileName, and one already stored is not requested
 * again. The host belongs to the fixture, so a second Start in one test acts as the next launch
 * over the same files.
 */
#include "RemoteFixture.h"
#include "game/core/foundation/diagnostics/DevSettings.h"
#include "game/core/remote/RemoteDataHandler.h"
#include "game/core/remote/files/RemoteFilesDownloadController.h"

#include <gtest/gtest.h>

using namespace GameRemoteData;

namespace {

// Puts cuisine and version into the URL, so a test can pick out a single file by its request. The
// stored name is different: W01_C01 with version 3 is fetched from W01_C01_3.csv and kept as
// Level_W01_C01_3.csv.
FileInfo Level(std::string cuisine, std::string version) {
    return {RemoteDataType::Level, cuisine, version, "http://cdn.test/" + cuisine + "_" + version + ".csv",
            FileExtension::csv};
}

struct Download : ::testing::Test {
    remote_test::RemoteServices services;
    std::shared_ptr<remote_test::MemoryHost> host = std::make_shared<remote_test::MemoryHost>();
    std::vector<bool> completions;

    // Each call creates a new component, so what carries over from one run to the next is what the
    // host has stored.
    Ref<RemoteFilesDownloadController> NewController() {
        auto controller = Object::Create("Files")->AddComponent<RemoteFilesDownloadController>();
        controller->SetHost(host);
        return controller;
    }
    void Start(const List<FileInfo>& files) {
        NewController()->StartRemoteFilesToDownload(files, [this](bool newly) { completions.push_back(newly); });
        // The tests read the results right after this, so ten frames have to be enough for a whole
        // list.
        services.RunFrames(10);
    }
    // Keeps the requests for test files and ignores whatever else went through the same HTTP
    // service.
    std::vector<std::string> RequestedUrls() const {
        std::vector<std::string> urls;
        for (const auto& r : services.http.sent)
            if (r.url.starts_with("http://cdn.test/")) urls.push_back(r.url);
        return urls;
    }
};

} // namespace

TEST_F(Download, StoredListsCompleteAtOnceWithNothingNewAndEmptyListsCallNothing) {
    // An empty list does not call the completion at all, unlike a list whose files are all stored,
    // which calls it with false.
    Start({});
    EXPECT_TRUE(completions.empty());
    host->stored["Level_W01_C01_3.csv"] = "x";
    Start({Level("W01_C01", "3")});
    EXPECT_EQ(completions, std::vector<bool>{false});
    EXPECT_TRUE(services.http.sent.empty());
}

TEST_F(Download, LevelTablesOfTheCurrentCuisineComeFirstAndOtherCuisinesOnce) {
    // Any cuisine that contains the current ID counts as current, so W01_C01x moves to the front
    // as well. The current ones keep all their versions in the given order. The others keep their
    // first entry only: W02_C01 stays with version 1 and loses version 2.
    auto sorted = RemoteFilesDownloadController::GetSortedLevelFileList({Level("W02_C01", "1"), Level("W01_C01", "1"),
                                                                         Level("W02_C01", "2"), Level("W01_C01x", "1"),
                                                                         Level("W01_C02", "1"), Level("W01_C01", "2")},
                                                                        "W01_C01");
    std::vector<std::string> names;
    for (const auto& f : sorted)
        names.push_back(f.FileName());
    EXPECT_EQ(names, (std::vector<std::string>{"Level_W01_C01_1.csv", "Level_W01_C01x_1.csv", "Level_W01_C01_2.csv",
                                               "Level_W02_C01_1.csv", "Level_W01_C02_1.csv"}));
    // An empty version still leaves its underscore in the name.
    EXPECT_EQ(Level("W01_C01", "").FileName(), "Level_W01_C01_.csv");
}

TEST_F(Download, AFailedFileWithholdsTheCompletionAndIsTheOnlyOneTriedNextLaunch) {
    // Fails just the middle file, which shows that the one after it is still downloaded.
    services.http.answer = [](const platform::HttpRequest& r) {
        return r.url.find("W01_C02") != std::string::npos ? 500 : 200;
    };
    services.http.body = [](const platform::HttpRequest& r) { return "table of " + r.url; };
    List<FileInfo> files{Level("W01_C01", "3"), Level("W01_C02", "1"), Level("W01_C03", "1")};
    Start(files);
    EXPECT_TRUE(completions.empty());
    EXPECT_EQ(host->stored.size(), 2u);
    EXPECT_EQ(host->stored["Level_W01_C03_1.csv"], "table of http://cdn.test/W01_C03_1.csv");
    // The failure event carries the file name without its extension, followed by the status code.
    EXPECT_TRUE(host->Fired("RS_File_Fail Level_W01_C02_1-500"));
    EXPECT_TRUE(host->Fired("RS_File_Fail_Error Level_W01_C02_1-"));
    EXPECT_TRUE(host->Fired("RS_File_Sucess Level_W01_C01_3.csv"));

    // Clears the requests so that the list below holds the second run alone. The two stored files
    // are skipped, and the one that failed is fetched and completes the list with true.
    services.http.sent.clear();
    services.http.answer = [](const platform::HttpRequest&) { return 200; };
    Start(files);
    EXPECT_EQ(RequestedUrls(), std::vector<std::string>{"http://cdn.test/W01_C02_1.csv"});
    EXPECT_EQ(completions, std::vector<bool>{true});
}

TEST_F(Download, AnErrorPageOrAFileThatCannotBeStoredIsAFailedFile) {
    // A 404 is an answer too, but its body must not be stored under the file's name, or the next
    // launch would take it for the real file.
    services.http.answer = [](const platform::HttpRequest&) { return 404; };
    Start({Level("W01_C01", "3")});
    EXPECT_TRUE(host->stored.empty());
    EXPECT_TRUE(completions.empty());

    services.http.answer = [](const platform::HttpRequest&) { return 200; };
    // Here the request succeeds and the store refuses the file. The success event must therefore
    // wait until the file has been stored, and the completion is withheld as for a failed
    // download.
    host->storeFails = true;
    Start({Level("W01_C01", "3")});
    EXPECT_TRUE(completions.empty());
    EXPECT_FALSE(host->Fired("RS_File_Sucess"));
    EXPECT_TRUE(host->Fired("RS_File_Fail_Error Level_W01_C01_3-the file could not be stored"));
}

TEST_F(Download, IdsAndVersionsThatCouldLeaveTheFolderAreRefusedUnfetched) {
    // Parent folders and both kinds of slash are tried, in the cuisine as well as in the version.
    // Each bad entry travels with a good one, to show that the refusal does not stop the rest of
    // the list.
    for (auto [cuisine, version] :
         {std::pair{"..", "1"}, {"../W01_C01", "1"}, {"W01_C01", "a/b"}, {"W01_C01", "a\\b"}}) {
        // Without this, an event from the previous round would satisfy the check below.
        host->events.clear();
        Start({Level(cuisine, version), Level("W01_C02", "1")});
        EXPECT_TRUE(host->Fired("RS_File_Fail_Error")) << cuisine << " " << version;
    }
    // Four rounds lead to one request: the first stores the good file and the other three find it
    // there. No round completes, because a refused file counts as failed.
    EXPECT_EQ(RequestedUrls(), std::vector<std::string>{"http://cdn.test/W01_C02_1.csv"});
    EXPECT_EQ(host->stored.size(), 1u);
    EXPECT_TRUE(completions.empty());
    // Dots inside a longer name are allowed, since Level_W01.C01_1..2.csv is still a single file
    // name.
    FileInfo dotted = Level("W01.C01", "1..2");
    EXPECT_FALSE(RemoteFilesDownloadController::IsUnsafeName(dotted)) << "other names stay as written";
}

TEST_F(Download, InitDataDownloadsEveryListAndTellsItsOwner) {
    auto set = MakeShared<RemoteData>();
    set->remoteStorageData = MakeShared<RRemoteStorageData>();
    auto& lists = *set->remoteStorageData;
    lists.dcStorageData.data = {
        {RemoteDataType::DailyChallenge, "W01_C01", "1", "http://cdn.test/dc.json", FileExtension::json}};
    lists.achStorageData.data = {
        {RemoteDataType::Achievement, "W01_C01", "1", "http://cdn.test/ach.json", FileExtension::json}};
    // Already stored, so the achievements call ends in 0 for nothing new, while the daily
    // challenge call ends in 1.
    host->stored["Achievement_W01_C01_1.json"] = "{}";
    lists.rewardStorageDataNew.data = {
        {RemoteDataType::Reward, "chestRewards", "2", "http://cdn.test/chest.json", FileExtension::json}};
    lists.eventJsonData.data = {
        {RemoteDataType::Event, "FoodTruck", "1", "http://cdn.test/event.json", FileExtension::json}};
    NewController()->InitData(RemoteDataHandler(set));
    services.RunFrames(10);
    EXPECT_TRUE(host->Fired("RS_File_Init W01_C01_L004:ReachableViaLocalAreaNetwork"));
    EXPECT_TRUE(host->stored.contains("Reward_chestRewards_2.json"));
    EXPECT_FALSE(host->stored.contains("Event_FoodTruck_1.json")) << "event files are not downloaded";
    // Compares the whole recorded call, arguments included.
    auto called = [&](const std::string& c) {
        return std::find(host->calls.begin(), host->calls.end(), c) != host->calls.end();
    };
    EXPECT_TRUE(called("DCFilesLoaded 1 1"));
    EXPECT_TRUE(called("AchFilesLoaded 1 0"));
    EXPECT_TRUE(called("RewardFilesLoaded"));
    EXPECT_TRUE(called("reward_data_storage_loaded"));
    EXPECT_FALSE(called("SetRemoteUpgradeData")) << "an empty list calls nothing";
}

TEST_F(Download, ABuildWithoutTheStorageDownloadsNothingAndKeepsItsBuiltInFiles) {
    auto settings = Object::Create("DevSettings");
    // Must be set before InitData, which then makes no request and does not even fire the init
    // event, although the list holds a file that is not stored.
    settings->AddComponent<DevSettings>()->data.useStorage = false;
    auto set = MakeShared<RemoteData>();
    set->remoteStorageData = MakeShared<RRemoteStorageData>();
    set->remoteStorageData->dcStorageData.data = {
        {RemoteDataType::DailyChallenge, "W01_C01", "1", "http://cdn.test/dc.json", FileExtension::json}};
    NewController()->InitData(RemoteDataHandler(set));
    services.RunFrames(10);
    EXPECT_TRUE(RequestedUrls().empty());
    EXPECT_TRUE(host->stored.empty());
    EXPECT_FALSE(host->Fired("RS_File_Init W01_C01_L004:ReachableViaLocalAreaNetwork"));
    // Destroyed by the test itself, so that the flag does not stay set for the tests that follow.
    DestroyImmediate(settings);
}
