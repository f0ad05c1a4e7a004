/*
 * Drives the remote configuration client against a local server, from fetch through activation to
 * a second client that reads what the first one stored. Fetch and Activate answer through
 * callbacks, so a test hands each an optional and polls until it is filled. A fetch alone leaves
 * Value as it was; the new values show only after activation.
 */
#include "local/services/ServerRemoteConfig.h"
#include "local/server/ServerFixture.h"
#include "platform/files/DiskFileStore.h"
#include "support/WaitLimit.h"

namespace {

struct RemoteConfigFixture : ServerFixture {
    platform::DiskFileStore store{folder / "platform", platform::DiskFileStore::Access::Writable};

    template <typename Answer>
    Answer Await(local::ServerRemoteConfig& config, std::optional<Answer>& answer) {
        // Stops once the callback has filled the optional or the limit has run out. After a
        // timeout the expectation fails and a default Answer, false for bool, is returned, so the
        // test reports the failure instead of throwing on an empty optional.
        for (testing_support::WaitLimit limit; !limit.Over() && !answer;) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            http.Poll();
            config.Poll();
        }
        EXPECT_TRUE(answer.has_value());
        return answer.value_or(Answer{});
    }

    // False means either that the fetch failed or that activation changed nothing.
    bool FetchAndActivate(local::ServerRemoteConfig& config) {
        std::optional<bool> fetched, changed;
        config.Fetch(0, [&](bool ok) { fetched = ok; });
        if (!Await(config, fetched)) return false;
        config.Activate([&](bool c) { changed = c; });
        return Await(config, changed);
    }
};

} // namespace

TEST_F(RemoteConfigFixture, FetchedValuesApplyOnceActivatedAndPersist) {
    {
        local::ServerRemoteConfig config(http, store, clock, server->BaseUrl());
        EXPECT_EQ(config.Value("cuisineData"), "{}");
        std::optional<bool> fetched;
        config.Fetch(0, [&](bool ok) { fetched = ok; });
        EXPECT_TRUE(Await(config, fetched));
        EXPECT_EQ(config.Value("cuisineData"), "{}");
        EXPECT_EQ(config.Info().lastStatus, platform::RemoteConfigService::FetchStatus::Success);
        std::optional<bool> changed;
        config.Activate([&](bool c) { changed = c; });
        EXPECT_TRUE(Await(config, changed));
        EXPECT_EQ(config.Value("cuisineData"), R"({"levelDesign":[]})");
        EXPECT_EQ(config.Value("neverOverridden"), "{}");
        EXPECT_FALSE(FetchAndActivate(config)) << "a second activation of the same values changes nothing";
    }
    // Shares the store with the client that is gone and never fetches, so the value must come from
    // what activation stored.
    local::ServerRemoteConfig nextLaunch(http, store, clock, server->BaseUrl());
    EXPECT_EQ(nextLaunch.Value("cuisineData"), R"({"levelDesign":[]})");
}

TEST_F(RemoteConfigFixture, FailedFetchKeepsTheActiveValuesAndSaysWhy) {
    local::ServerRemoteConfig config(http, store, clock, server->BaseUrl());
    ASSERT_TRUE(FetchAndActivate(config));
    // Set after a successful activation, so that there are active values the failure could lose.
    control.Set("remoteConfig", {platform::ServiceMode::Kind::Fail});
    std::optional<bool> fetched;
    config.Fetch(0, [&](bool ok) { fetched = ok; });
    EXPECT_FALSE(Await(config, fetched));
    EXPECT_EQ(config.Info().lastStatus, platform::RemoteConfigService::FetchStatus::Failure);
    EXPECT_FALSE(config.Info().failureReason.empty());
    EXPECT_EQ(config.Value("cuisineData"), R"({"levelDesign":[]})");
}
