/*
 * Drives the map's buttons from a tap to the popup or scene it leads to, with a fake content
 * delivery in place of the network. A tap on an open cuisine whose scene is missing leads through
 * the info, progress, failed and success popups, and the test decides when each download moves or
 * ends. Buttons and popups share their state through PopupLink::instance, which the tests read to
 * see what the player would be shown. Popups are checked only after a few frames have run, since
 * they do not have to change within the call that asks for it.
 */
#include "base/Text.h"
#include "game/core/persistence/ProgressionHandler.h"
#include "game/core/remote/addressables/AddressableService.h"
#include "game/ui/framework/FrameworkFixture.h"
#include "game/ui/framework/popups/GlobalPopupController.h"
#include "game/ui/framework/popups/PopupLink.h"
#include "game/ui/framework/presentation/camera/CameraController.h"
#include "game/ui/worldmap/WorldCuisineUIController.h"
#include "game/ui/worldmap/downloads/AssetDownloadPopups.h"
#include "platform/content/ContentDelivery.h"

using namespace framework_testing;

namespace {

/// A download whose progress and end the test decides.
struct HeldDownload : platform::ContentDownload {
    // Filled in by OneMissingKey::Download. End calls it without a check, and an empty
    // std::function throws, so a download has to be started through the delivery before it can be
    // ended.
    std::function<void(const platform::ContentDownload&)> onDone;
    // Only stores the value and notifies nobody. The game has to pick it up in a later frame,
    // which is why the tests run frames after each report.
    void Report(float p) { progress = p; }
    void End(bool ok) {
        // The outcome is written before the callback runs, because the callback asks this same
        // object whether it succeeded.
        done = true;
        if (!ok) error = "cut";
        onDone(*this);
    }
};

/// One key of 2 MiB that needs a download until one succeeds; every other key is present.
struct OneMissingKey : platform::ContentDelivery {
    std::string missing;
    std::shared_ptr<HeldDownload> running;
    explicit OneMissingKey(std::string key) : missing(std::move(key)) {}
    // Calls back before it returns, so no frames have to pass for the catalog.
    void LoadCatalog(const std::string&, std::function<void(bool)> onDone) override { onDone(true); }
    bool HasKey(const std::string&) const override { return true; }
    std::vector<std::string> KeysWithLabels(const std::vector<std::string>&) const override { return {}; }
    std::vector<std::string> PartsOf(const std::string&) const override { return {}; }
    std::optional<int64_t> DownloadSize(const std::vector<std::string>& keys) const override {
        // Looks at the first key only, and at() throws on an empty list. 2 << 20 is 2,097,152
        // bytes; the size drops to 0 for the same key once a download has succeeded.
        return keys.at(0) == missing ? 2 << 20 : 0;
    }
    // Ignores the keys and puts a new download in running on each call. After a retry, Report and
    // End therefore act on the second attempt, which starts again at its own zero.
    std::shared_ptr<const platform::ContentDownload>
    Download(const std::vector<std::string>&, std::function<void(const platform::ContentDownload&)> onDone) override {
        running = std::make_shared<HeldDownload>();
        auto held = running;
        running->onDone = [this, held, onDone](const platform::ContentDownload& d) {
            // Cleared before the caller is told, so code that asks for the size while handling the
            // success already gets 0. A failed download leaves the key missing, which is what
            // makes a retry possible.
            if (d.Succeeded()) missing.clear();
            onDone(d);
        };
        return running;
    }
    std::optional<std::string> LocalPath(const std::string&) const override { return std::nullopt; }
    void CheckForCatalogUpdates(std::function<void(bool, std::vector<std::string>)> onDone) override {
        onDone(true, {});
    }
    void Poll() override {}
};

class WorldMapDownloadTest : public FrameworkTest {
protected:
    WorldMapDownloadTest() {
        UseLevelCounts({{"W01_C01", 3}, {"W01_C02", 3}, {"W01_C03", 3}, {"W02_C01", 3}});
        facade->RemoteConfigDataFetched(true);
        // Each entry holds world index, cuisine index and completed levels. W01_C01 stands at 3 of
        // 3, so W01_C02 is open; W01_C02 stands at 0 of 3, so W01_C03 is locked.
        facade->progressionHandler->GetProgressionData()->completionData = {{0, 0, 3}, {0, 1, 0}};
        // The delivery member is already constructed when this body runs, although it is declared
        // last. The fake ignores the address.
        AddressableService::Install(&delivery, "http://cdn.test/catalog.json");
        popups->_globalPopups = Object::Create("Global")->AddComponent<Kelvane::Popup::GlobalPopupController>();
        // Has to exist before a button is tapped, since the tests and the download popups meet at
        // PopupLink::instance.
        Object::Create("Link")->AddComponent<PopupLink>();
        AddDownloadPopup("assetBundleCuisineInfoPopup", "AssetBundleCuisineInfoPopup");
        AddDownloadPopup("assetBundleDownloadProgressPopup", "AssetDownloadProgressionPopupController");
        AddDownloadPopup("assetBundleDownloadSuccessPopup", "AssetDownloadSuccessPopupController");
        AddDownloadPopup("assetBundleDownloadFailedPopup", "AssetDownloadFailedPopupController");
    }

    // Writes a minimal prefab for the popup and lists it under the same name, so that it can be
    // opened by that name. The stream is closed when the function returns, so the file is complete
    // before a test opens it.
    void AddDownloadPopup(const std::string& name, const std::string& component) {
        std::ofstream file(content / ("ui/Popups/" + name + ".yaml"));
        file << "name: " << name << "\nactive: false\ntag: Popup\ncomponents:\n  Popup2Btn: {}\n  " << component
             << ": {}\n";
        popups->_popupList.push_back({name, name, 90, true});
    }

    // The index counts from zero within the first world: Button(1) is W01_C02 and Button(2) is
    // W01_C03.
    Ref<WorldCuisineUIController> Button(int index) {
        auto button = Object::Create("Cuisine" + ToText(index))->AddComponent<WorldCuisineUIController>();
        button->Init(index, nullptr, false);
        return button;
    }

    bool Open(const std::string& name) const {
        auto names = OpenNames();
        return std::find(names.begin(), names.end(), name) != names.end();
    }

    // The scene of Button(1), so a tap there needs a download, while the content of Button(2)
    // counts as present.
    OneMissingKey delivery{"Game_W01C02_Scene"};
};

} // namespace

TEST_F(WorldMapDownloadTest, AFailedDownloadIsRetriedFromWhereItsBarStoppedAndThenOffersTheRestaurant) {
    auto button = Button(1);
    // The cuisine is unlocked but its scene is missing, so the tap offers the download instead of
    // entering.
    button->CuisineClick();
    Frames(3);
    ASSERT_TRUE(Open("assetBundleCuisineInfoPopup"));
    EXPECT_TRUE(PopupLink::instance->_showDownloadButton);
    EXPECT_EQ(PopupLink::instance->_currentPopupCuisineID, "W01_C02");

    PopupLink::instance->assetBundleCuisineInfoPopup->OnDownloadClicked();
    Frames(3);
    ASSERT_TRUE(delivery.running);
    EXPECT_TRUE(Open("assetBundleDownloadProgressPopup"));
    EXPECT_FALSE(Open("assetBundleCuisineInfoPopup"));
    delivery.running->Report(0.4f);
    Frames(2);
    EXPECT_EQ(PopupLink::instance->assetDownloadProgressText, "40%");
    delivery.running->End(false);
    Frames(3);
    ASSERT_TRUE(Open("assetBundleDownloadFailedPopup"));
    // The button has to leave its downloading state on failure as well as on success, or it would
    // still count as busy when the player tries again.
    EXPECT_FALSE(button->IsAssetBundleDownloadInProgress);

    PopupLink::instance->assetDownloadFailed->OnTryAgainClicked();
    Frames(3);
    EXPECT_FALSE(Open("assetBundleDownloadFailedPopup"));
    // The new attempt reports 0.5 of its own way, but the bar resumes at the 0.4 where the first
    // one stopped: 0.4 + 0.5 * (1 - 0.4) = 0.7.
    delivery.running->Report(0.5f);
    Frames(2);
    EXPECT_FLOAT_EQ(PopupLink::instance->assetDownloadCurrentProgression, 0.7f);
    EXPECT_EQ(PopupLink::instance->assetDownloadProgressText, "70%");
    delivery.running->End(true);
    Frames(3);
    EXPECT_TRUE(Open("assetBundleDownloadSuccessPopup"));
    ASSERT_TRUE(facade->transitionHandler->nextSceneToLoad);
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): asserted above
    EXPECT_EQ(facade->transitionHandler->nextSceneToLoad->sceneName, "Game_W01C02_Scene");
}

TEST_F(WorldMapDownloadTest, TheProgressTextRoundsUp) {
    auto button = Button(1);
    // 0.001 is 0.1 percent and becomes 1%, so a download that has begun does not read as zero. 0.5
    // is exactly 50 and stays, and 1.5 is capped at 100%.
    for (auto [p, text] : {std::pair{0.001f, "1%"}, {0.5f, "50%"}, {1.5f, "100%"}}) {
        button->OnDownloadProgress(p);
        EXPECT_EQ(PopupLink::instance->assetDownloadProgressText, text) << p;
    }
}

TEST_F(WorldMapDownloadTest, ALockedCuisineWhoseContentIsPresentTellsWhatToWin) {
    auto button = Button(2);
    button->previousCuisineNameKey = "CuisineName_W01_C02";
    button->CuisineClick();
    Frames(3);
    ASSERT_TRUE(Open("assetBundleCuisineInfoPopup"));
    EXPECT_FALSE(PopupLink::instance->_showDownloadButton);
    // Without a loaded set a translation is its key.
    EXPECT_EQ(PopupLink::instance->_cuisineInfoText, "AssetBundleCuisineInfo_WinToUnlock");
    // Neither the locked state nor the tap may start a download.
    EXPECT_FALSE(delivery.running);
}

TEST_F(WorldMapDownloadTest, ADragOfTheMapIsNoTap) {
    auto camera = Object::Create("Camera")->AddComponent<CameraController>();
    auto button = Button(2);
    // Four frames of movement make the tap a drag and three do not. The blocked case has to come
    // first, because the second one leaves the popup open.
    for (auto [frames, opens] : {std::pair{4, false}, {3, true}}) {
        camera->touchThreshold = frames;
        button->CuisineClick();
        Frames(3);
        EXPECT_EQ(Open("assetBundleCuisineInfoPopup"), opens) << frames << " frames of finger movement";
    }
}

TEST_F(WorldMapDownloadTest, TheNextWorldOpensOnlyOnceItsGateCuisineIsComplete) {
    auto button = Object::Create("NextWorld")->AddComponent<WorldCuisineUIController>();
    button->IsWorldTransitionButton = true;
    // Worlds count from zero here, so 1 leads to W02, the id the popup shows below.
    button->WorldToMove = 1;
    button->unlockCusineId = "W01_C03";
    button->Init(3, nullptr, false);
    // The gate cuisine W01_C03 stands at 2 of 3. Progress is replaced after Init, and the second
    // tap follows no new Init, so the click itself must read the current progress.
    facade->progressionHandler->GetProgressionData()->completionData = {{0, 0, 3}, {0, 1, 3}, {0, 2, 2}};
    button->CuisineClick();
    Frames(3);
    ASSERT_TRUE(Open("assetBundleCuisineInfoPopup"));
    EXPECT_EQ(PopupLink::instance->_cuisineInfoText, "AssetBundleCuisineInfo_CompleteToUnlock");
    // For a world button the popup carries the world's id in place of a cuisine's.
    EXPECT_EQ(PopupLink::instance->_currentPopupCuisineID, "W02");
    EXPECT_FALSE(PopupLink::instance->_showDownloadButton);
    // Hidden by hand so that the last check can tell that the second tap opened no popup.
    PopupLink::instance->assetBundleCuisineInfoPopup->object().SetActive(false);
    Frames(3);

    facade->progressionHandler->GetProgressionData()->completionData = {{0, 0, 3}, {0, 1, 3}, {0, 2, 3}};
    button->CuisineClick();
    Frames(3);
    ASSERT_TRUE(facade->transitionHandler->nextSceneToLoad);
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): asserted above
    EXPECT_EQ(facade->transitionHandler->nextSceneToLoad->sceneName, "World_W02_Scene");
    EXPECT_EQ(facade->lastEnteredWorldNumber(), 0) << "the world the player came from";
    EXPECT_FALSE(Open("assetBundleCuisineInfoPopup"));
}
