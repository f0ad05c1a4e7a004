/*
 * Starts the desktop services on throwaway folders and checks what the game gets from them: a
 * server in the process or a named backend, problems told as text, and a refused second copy. A
 * test lays out its folders first and builds the services after, since what they find there
 * decides how they run. Answers come back while the test calls Poll or Save in a loop, and each
 * loop has a frame limit so that a lost answer fails the test instead of hanging it. Two services
 * can follow each other on one data folder, but not overlap.
 */
#include "local/DesktopServices.h"
#include "platform/PlatformError.h"
#include "platform/files/AtomicFile.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <thread>

using testing::HasSubstr;

namespace {

struct DesktopFixture : testing::Test {
    testing_support::TempFolder folder;

    DesktopFixture() {
        // The data folder is not made here: a test that needs a file in it before the start makes
        // it itself.
        platform::MakeFolders(folder / "content");
        platform::MakeFolders(folder / "served");
    }

    // Gives a fresh value with the same three paths at each call, so two services built from it
    // share a data folder unless the test changes dataFolder in between.
    local::DesktopServicesOptions Options() {
        local::DesktopServicesOptions options;
        options.dataFolder = folder / "data";
        options.contentFolder = folder / "content";
        options.servedFolder = folder / "served";
        return options;
    }
};

} // namespace

TEST_F(DesktopFixture, RunsTheLocalServerAndTalksToItWithoutAnAccount) {
    local::DesktopServices services(Options());
    ASSERT_TRUE(services.RunsLocalServer());
    EXPECT_THAT(services.BackendUrl(), testing::StartsWith("http://127.0.0.1:"));

    // The server in this process takes only the game token of this start, which no other program knows.
    EXPECT_EQ(services.GameToken().size(), 64u);
    // Sends one device login with the given token and waits for its answer. Only the token differs
    // between the calls below, so it alone decides between success and 403.
    auto login = [&](const std::string& gameToken) {
        std::optional<platform::HttpResponse> answer;
        services.Http().Send({platform::HttpMethod::Post,
                              services.BackendUrl() + "api/player/login/device",
                              {{"Content-Type", "application/json"}, {"Game-Token", gameToken}},
                              R"({"deviceId":")" + services.Device().DeviceId() + R"("})"},
                             [&](const platform::HttpResponse& response) { answer = response; });
        // 500 rounds of 5 ms give the server about two and a half seconds.
        for (int frame = 0; frame < 500 && !answer; ++frame) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            services.Poll();
        }
        // With no answer in time a default response goes back, so the caller compares a value and
        // not an empty optional.
        return answer.value_or(platform::HttpResponse{});
    };
    EXPECT_TRUE(login(services.GameToken()).IsOk());
    EXPECT_EQ(login("").status, 403);
    EXPECT_EQ(login("guessed").status, 403);
    EXPECT_EQ(services.Reachability().Status(), platform::NetworkReach::LocalNetwork);
    // A start and three logins add nothing to the game's own file list.
    EXPECT_EQ(services.Data().Files().ListFiles(), std::vector<std::string>{});

    // The first services still run and hold their data folder, so the second ones need another or
    // they would be refused.
    testing_support::TempFolder other;
    auto options = Options();
    options.dataFolder = other / "data";
    EXPECT_NE(local::DesktopServices(options).GameToken(), services.GameToken()) << "each start has its own";
}

TEST_F(DesktopFixture, ANamedBackendReplacesTheLocalServer) {
    platform::MakeFolders(folder / "data");
    // Written before the services are built, because the choice between this address and the local
    // server is made at their start.
    platform::WriteFileAtomically(folder / "data/GlobalConfigData.json", R"({"liveServerUrl":"https://backend.test"})");
    local::DesktopServices services(Options());
    EXPECT_FALSE(services.RunsLocalServer());
    // The file names the address without a slash at its end and BackendUrl adds one, so a path
    // such as "api/player/login/device" can be appended directly.
    EXPECT_EQ(services.BackendUrl(), "https://backend.test/");
}

TEST_F(DesktopFixture, ConfiguredBackendReadsTheCopiesAsTheGameDoes) {
    // Both stores are opened writable so that the test can put files into the shipped one as well.
    platform::DiskFileStore writable(folder / "w", platform::DiskFileStore::Access::Writable);
    platform::DiskFileStore shipped(folder / "s", platform::DiskFileStore::Access::Writable);
    EXPECT_EQ(local::DesktopServices::ConfiguredBackend(writable, shipped), "");
    shipped.Write("GlobalConfigData.json", R"({"liveServerUrl":"https://shipped/"})");
    EXPECT_EQ(local::DesktopServices::ConfiguredBackend(writable, shipped), "https://shipped/");
    // A copy that does not parse is passed over as if it were not there, and the shipped one
    // answers.
    writable.Write("GlobalConfigData.json", "not json");
    EXPECT_EQ(local::DesktopServices::ConfiguredBackend(writable, shipped), "https://shipped/");
    // A readable copy wins even when it names no address.
    writable.Write("GlobalConfigData.json", "{}");
    EXPECT_EQ(local::DesktopServices::ConfiguredBackend(writable, shipped), "");
}

TEST_F(DesktopFixture, DamagedFilesAreReportedAndTheGameRunsOn) {
    platform::MakeFolders(folder / "data/.platform");
    platform::WriteFileAtomically(folder / "data/.platform/preferences", "garbage");
    platform::WriteFileAtomically(folder / "content/store-prices.json", "{broken");
    local::DesktopServices services(Options());
    // Both problems are collected, not thrown, and their order is fixed: the price list, then the
    // preferences. The assertion also guards the two index reads below.
    ASSERT_EQ(services.Problems().size(), 2u);
    EXPECT_THAT(services.Problems()[0], HasSubstr("store's price list"));
    EXPECT_THAT(services.Problems()[1], HasSubstr("preferences file"));
}

TEST_F(DesktopFixture, ASecondCopyOnTheSameFolderIsRefused) {
    // Must stay alive through the try block, since it is the running first copy that makes the
    // second start throw.
    local::DesktopServices first(Options());
    try {
        local::DesktopServices second(Options());
        FAIL() << "the second copy must be refused";
    } catch (const platform::PlatformError& error) {
        EXPECT_THAT(error.what(), HasSubstr("Another copy of Pantrova"));
    }
}

TEST_F(DesktopFixture, TheTestAccountsPictureIsTheOneThatShipsAndNoneWithoutIt) {
    for (bool shipped : {true, false}) {
        // Declared before the services, so it outlives them in each round, and the second round
        // starts without the first one's picture.
        testing_support::TempFolder run;
        auto options = Options();
        options.dataFolder = run / "data";
        options.contentFolder = run / "content";
        // Made in both rounds, so the picture file is the only difference between them.
        platform::MakeFolders(run / "content/services");
        if (shipped)
            platform::WriteFileAtomically(run / (std::string("content/") + local::DesktopServices::ProfilePicturePath),
                                          "png bytes");
        local::DesktopServices services(options);
        // Holds the error and the bytes. With the picture it becomes an empty error and "png
        // bytes"; without it, an error text and no bytes.
        std::optional<std::pair<std::string, std::string>> answer;
        services.Social().ProfilePicture(
            [&](const std::string& error, const std::string& bytes) { answer.emplace(error, bytes); });
        for (int frame = 0; frame < 5 && !answer; ++frame)
            services.Poll();
        ASSERT_TRUE(answer.has_value());
        // NOLINTBEGIN(bugprone-unchecked-optional-access): asserted above
        EXPECT_EQ(answer->first.empty(), shipped);
        EXPECT_EQ(answer->second, shipped ? "png bytes" : "");
        // NOLINTEND(bugprone-unchecked-optional-access)
    }
}

TEST_F(DesktopFixture, APreferencesWriteTheDiskRefusesIsTriedAgainAndTheGameRunsOn) {
    std::filesystem::path path = folder / "data/.platform/preferences";
    {
        // Lives in an inner block so that it is gone before `again` opens the same data folder.
        local::DesktopServices services(Options());
        services.Preferences().SetInt("Coins", 5);
        // A folder where the file goes: a rename onto it fails whoever runs the test, as a read-only disk does.
        std::filesystem::remove(path);
        platform::MakeFolders(path.string());
        // With a file inside, the folder cannot be cleared away by a plain remove either, so the
        // write keeps failing until remove_all.
        platform::WriteFileAtomically((path / "inside").string(), "x");
        // While this is empty `after` stays 0, so the wait for the failure is bounded by 2000
        // frames of 5 ms, about ten seconds.
        std::vector<std::string> told;
        // Frames go on until the worker's failure has come back, and forty more after it.
        for (int frame = 0, after = 0; frame < 2000 && after < 40; ++frame, after += told.empty() ? 0 : 1) {
            std::string failed;
            // A failed write comes back as the text Save returns at a later frame, never as an
            // exception; an empty text means there is nothing to tell.
            ASSERT_NO_THROW(failed = services.Save()) << "frame " << frame;
            if (!failed.empty()) told.push_back(failed);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        ASSERT_EQ(told.size(), 1u) << "the failure is told once, not at every frame";
        EXPECT_THAT(told.front(), HasSubstr("preferences"));
        // The disk takes writes again: the change that waited reaches it.
        std::filesystem::remove_all(path);
        // No value is set again after the folder is removed, so a regular file can appear here
        // only if the earlier change was kept and written once more.
        for (int frame = 0; frame < 2000 && !std::filesystem::is_regular_file(path); ++frame) {
            ASSERT_NO_THROW(services.Save());
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    local::DesktopServices again(Options());
    // Read by new services from the disk. The default of 0 differs from 5, so a lost write would
    // show.
    EXPECT_EQ(again.Preferences().GetInt("Coins", 0), 5);
}
