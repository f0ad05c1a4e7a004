/*
 * Checks what the asset loader does when content cannot be fetched: it offers the download again
 * or goes back to the group the player came from. Fake deliveries are installed in
 * AddressableService in place of the network and note each size query, so the last key asked about
 * tells which scene the loader wants. The tests install the fake, mark start-up as done and set
 * the transition before they create the loader. Frames then carry a failure to the popup and a
 * button press back to the loader.
 */
#include "game/core/remote/addressables/AddressableService.h"
#include "game/ui/framework/FrameworkFixture.h"
#include "game/ui/framework/loading/AssetLoaderScreenLoader.h"
#include "game/ui/framework/popups/GlobalPopupController.h"
#include "game/ui/framework/popups/PopupLink.h"
#include "game/ui/framework/screenflow/ProjectInitialization.h"
#include "game/ui/framework/screenflow/SceneSwitch.h"
#include "game/ui/framework/screenflow/VxScreenFlow.h"
#include "game/ui/worldmap/downloads/AssetDownloadPopups.h"
#include "platform/content/ContentDelivery.h"

using namespace framework_testing;

namespace {

// A download that is over from the start: finished, and with an error.
struct FailedDownload : platform::ContentDownload {
    FailedDownload() {
        done = true;
        error = "offline";
    }
};

/// Every key needs a download, and every download fails; remembers the keys asked about.
struct FailingDelivery : platform::ContentDelivery {
    // Holds the first key of each size query, oldest first, so back() is the latest scene wanted
    // and a growing size shows a new attempt.
    std::vector<std::string> asked;
    void LoadCatalog(const std::string&, std::function<void(bool)> onDone) override { onDone(true); }
    bool HasKey(const std::string&) const override { return true; }
    std::vector<std::string> KeysWithLabels(const std::vector<std::string>&) const override { return {}; }
    std::vector<std::string> PartsOf(const std::string&) const override { return {}; }
    std::optional<int64_t> DownloadSize(const std::vector<std::string>& keys) const override {
        // The interface makes this query const, so the constness is cast away to record the key;
        // the fakes themselves are not const objects. An empty key list would throw at at(0).
        const_cast<FailingDelivery*>(this)->asked.push_back(keys.at(0));
        // 2 shifted left by 20 is 2097152; a size above zero makes the loader go on to download.
        return 2 << 20;
    }
    std::shared_ptr<const platform::ContentDownload>
    Download(const std::vector<std::string>&, std::function<void(const platform::ContentDownload&)> onDone) override {
        auto failed = std::make_shared<FailedDownload>();
        // The callback runs before Download returns, so the caller hears of the failure before it
        // holds the download.
        onDone(*failed);
        return failed;
    }
    std::optional<std::string> LocalPath(const std::string&) const override { return std::nullopt; }
    void CheckForCatalogUpdates(std::function<void(bool, std::vector<std::string>)> onDone) override {
        onDone(true, {});
    }
    void Poll() override {}
};

/// Downloads fail when the test says so, as they do over the network, a frame or more later.
struct LateFailingDelivery : FailingDelivery {
    // Callbacks of downloads begun and not yet failed, in the order they were asked for.
    std::vector<std::function<void(const platform::ContentDownload&)>> pending;
    std::shared_ptr<const platform::ContentDownload>
    Download(const std::vector<std::string>&, std::function<void(const platform::ContentDownload&)> onDone) override {
        pending.push_back(std::move(onDone));
        return std::make_shared<platform::ContentDownload>();
    }
    void FailPending() {
        // Taken out of the member first, because a callback may start another download and add to
        // pending during the loop. Such a download waits for the next call.
        auto waiting = std::move(pending);
        pending.clear();
        FailedDownload failed;
        for (auto& onDone : waiting)
            onDone(failed);
    }
};

/// The content network cannot say what a download would take.
struct SizelessDelivery : FailingDelivery {
    std::optional<int64_t> DownloadSize(const std::vector<std::string>& keys) const override {
        const_cast<SizelessDelivery*>(this)->asked.push_back(keys.at(0));
        // No value means that the size is unknown, so the loader cannot tell whether a download is
        // needed.
        return std::nullopt;
    }
};

} // namespace

TEST_F(FrameworkTest, ASizeThatCannotBeAskedOffersTheDownloadAgain) {
    SizelessDelivery delivery;
    // The service gets the address of the local fake, which therefore has to live as long as the
    // loader uses it.
    AddressableService::Install(&delivery, "http://cdn.test/catalog.json");
    AddDownloadFailedPopup();
    auto init = Object::Create("Init")->AddComponent<ProjectInitialization>();
    init->AllInitializationDone = true;
    auto& transitions = *DataProvider::instance->transitionHandler;
    // The indexes count from zero: world 1 is World_W02_Scene, just as game 0, 0 in the tests
    // below is Game_W01C01_Scene.
    transitions.SetNextScene(SCENETYPE::WORLD, 1, 0);
    auto loader = Object::Create("AssetLoader")->AddComponent<AssetLoaderScreenLoader>();
    Frames(3);
    ASSERT_FALSE(delivery.asked.empty());
    EXPECT_EQ(OpenNames(), std::vector<std::string>{"assetBundleDownloadFailedPopup"});
    EXPECT_NE(UI::SceneSwitch::worldSceneName, "World_W02_Scene") << "nothing was loaded without its download";

    // Try again asks once more.
    const auto asked = delivery.asked.size();
    PopupLink::instance->assetDownloadFailed->OnTryAgainClicked();
    Frames(4);
    // A retry asks for the same scene, so the number of queries shows it where the key would not.
    EXPECT_GT(delivery.asked.size(), asked);
    EXPECT_EQ(OpenNames(), std::vector<std::string>{"assetBundleDownloadFailedPopup"});
    (void)loader;
}

TEST_F(FrameworkTest, CloseOnAFailedDownloadLoadsTheGroupThePlayerCameFrom) {
    FailingDelivery delivery;
    AddressableService::Install(&delivery, "http://cdn.test/catalog.json");
    auto init = Object::Create("Init")->AddComponent<ProjectInitialization>();
    init->AllInitializationDone = true;
    auto& transitions = *DataProvider::instance->transitionHandler;
    // What is loaded now is where Close leads back to; without it there would be no game scene to
    // ask for.
    transitions.currentLoaded = TransitionHandler::GetTransitionData(SCENETYPE::GAME, 0, 0);
    transitions.SetNextScene(SCENETYPE::WORLD, 1, 0);

    auto screen = Object::Create("AssetLoader");
    auto loader = screen->AddComponent<AssetLoaderScreenLoader>();
    Frames(3);
    ASSERT_FALSE(delivery.asked.empty());
    EXPECT_EQ(delivery.asked.back(), "World_W02_Scene");

    // Called on the loader directly, so this test needs no popup.
    loader->AssetBundleDownloadFailedClosedClicked();
    Frames(3);
    EXPECT_EQ(delivery.asked.back(), "Game_W01C01_Scene");
    const auto transition = loader->transitionData;
    // Ends the test before the empty optional could be read.
    if (!transition) GTEST_FAIL() << "the loader holds no transition";
    EXPECT_EQ(transition->sceneName, "Game_W01C01_Scene");
}

TEST_F(FrameworkTest, TheFailedPopupsButtonsReachTheLoaderTryAgainDownloadsAgainAndCloseGoesBack) {
    LateFailingDelivery delivery;
    AddressableService::Install(&delivery, "http://cdn.test/catalog.json");
    AddDownloadFailedPopup();
    auto init = Object::Create("Init")->AddComponent<ProjectInitialization>();
    init->AllInitializationDone = true;
    auto& transitions = *DataProvider::instance->transitionHandler;
    transitions.currentLoaded = TransitionHandler::GetTransitionData(SCENETYPE::GAME, 0, 0);
    transitions.SetNextScene(SCENETYPE::WORLD, 1, 0);
    Object::Create("AssetLoader")->AddComponent<AssetLoaderScreenLoader>();
    Frames(3);
    // The frames before this let the loader ask for the size and begin the download, so that there
    // is a callback to fail; those after it let the popup open.
    delivery.FailPending();
    Frames(3);
    auto failed = PopupLink::instance->assetDownloadFailed;
    ASSERT_TRUE(failed) << "the failed download opened its popup";
    EXPECT_FALSE(failed->GetComponent<Popup2Btn>()->_isBackgroundTapCancel) << "only its buttons close it";
    ASSERT_EQ(OpenNames(), std::vector<std::string>{"assetBundleDownloadFailedPopup"});

    auto asked = delivery.asked.size();
    failed->OnTryAgainClicked();
    Frames(3);
    delivery.FailPending();
    Frames(3);
    ASSERT_GT(delivery.asked.size(), asked);
    EXPECT_EQ(delivery.asked.back(), "World_W02_Scene") << "the same scene once more";

    // Fetched again, since the popup on show after the second failure need not be the object that
    // was closed by the first button.
    failed = PopupLink::instance->assetDownloadFailed;
    ASSERT_TRUE(failed) << "failed again, the popup is back";
    failed->OnClosedClicked();
    Frames(3);
    EXPECT_EQ(delivery.asked.back(), "Game_W01C01_Scene") << "back to where the player was";
}
