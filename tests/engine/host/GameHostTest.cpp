#include "engine/host/GameHost.h"
#include "engine/assets/SceneLoader.h"
#include "engine/scene/Object.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace {

struct HostFixture : testing::Test {
    testing_support::TempFolder folder;
    HostOptions options;

    void SetUp() override {
        std::filesystem::create_directories(folder / "content/scenes");
        options.content = folder / "content";
        options.data = folder / "data";
        options.headless = true;
        options.width = 320;
        options.height = 240;
    }
};

TEST_F(HostFixture, ServicesAwaitedOnceTheWindowIsOpenGiveTheHostItsDataAndClock) {
    platform::DataFolder data(folder / "services-data");
    AdjustableClock clock;
    int waits = 0;
    options.awaitServices = [&](HostOptions& hosted) {
        ++waits;
        EXPECT_NE(Display::Current(), nullptr) << "the window opens while the services start";
        EXPECT_FALSE(std::filesystem::exists(folder / "data")) << "the host claims no folder of its own";
        hosted.claimedData = &data;
        hosted.sharedClock = &clock;
    };
    GameHost host(options);
    EXPECT_EQ(waits, 1);
    EXPECT_EQ(&host.Data(), &data);
    EXPECT_EQ(&host.Clock(), &clock);
}

TEST_F(HostFixture, ServicesThatFailEndTheHostAndLeaveNoWindowOpen) {
    options.awaitServices = [](HostOptions&) { throw HostError("The data folder is in use."); };
    EXPECT_THROW(GameHost host(options), HostError);
    EXPECT_EQ(Display::Current(), nullptr);
    // The next host opens as if none had tried.
    options.awaitServices = nullptr;
    GameHost again(options);
    EXPECT_NE(Display::Current(), nullptr);
    EXPECT_TRUE(std::filesystem::exists(folder / "data")) << "without a wait, the host claims its folder";
}

// The launch reads the first scene's file for its pictures before the host exists; the host then parses it no
// second time.
TEST_F(HostFixture, TheStartSceneReadAheadIsParsedOnce) {
    auto file = folder / "content/scenes/First.yaml";
    std::ofstream(file) << "- name: AsReadAhead\n";
    auto written = std::filesystem::last_write_time(file);
    GameHost::ReadAheadScene(options, "First");
    // Rewritten in place with the same time: only a second parse would see it.
    std::ofstream(file) << "- name: ParsedAgain\n";
    std::filesystem::last_write_time(file, written);
    GameHost host(options);
    GameHost::SetStartScene("First");
    host.Start();
    host.Frame(0.016f);
    host.Frame(0.016f);
    GameHost::SetStartScene("Showcase");
    EXPECT_TRUE(Object::Find("AsReadAhead"));
    EXPECT_FALSE(Object::Find("ParsedAgain"));
}

// The worker parsing scenes ahead must not outlive the host: the process's exit takes the parser's tables down, and
// a worker still parsing would read them gone.
TEST_F(HostFixture, TheHostsEndStopsTheScenesParsedAhead) {
    // A long chain of templates, each naming the next, keeps the worker busy well past the host's end.
    constexpr int links = 3000;
    std::filesystem::create_directories(folder / "content/kit");
    for (int i = 0; i < links; ++i) {
        std::ofstream out(folder / ("content/kit/Link" + std::to_string(i) + ".yaml"));
        out << "name: Link" << i << "\ncomponents: { Tally: { title: link, count: " << i << " } }\n";
        if (i + 1 < links) out << "children: [ { use: kit/Link" << i + 1 << " } ]\n";
    }
    std::ofstream(folder / "content/scenes/Long.yaml") << "- { name: Long, children: [ { use: kit/Link0 } ] }\n";
    {
        GameHost host(options);
        SceneLoader::ParseScenesAhead({"Long"});
        ASSERT_TRUE(SceneLoader::ParsingAhead());
    }
    EXPECT_FALSE(SceneLoader::ParsingAhead());
}

} // namespace
