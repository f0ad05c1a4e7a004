#include "engine/host/GameHost.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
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

} // namespace
