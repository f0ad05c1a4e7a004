/*
 * Runs the asset bundle manager, and the facade over it, end to end against a real local HTTP
 * server. The fixture writes bundle files to a temporary folder, records their hashes and
 * dependencies in a manifest, starts the server over that folder and installs the game's services.
 * A test then starts requests and calls Pump, which alternates network polling with engine frames
 * until a condition holds or the frames run out. Dropping the server makes the same addresses
 * unreachable, while the file store keeps what was downloaded before.
 */
#include "../../foundation/FoundationFixture.h"
#include "base/Json.h"
#include "engine/core/Engine.h"
#include "engine/scene/Object.h"
#include "game/core/remote/bundles/AssetBundleInterface.h"
#include "game/core/remote/bundles/AssetBundleManager.h"
#include "local/server/LocalServer.h"
#include "platform/files/AtomicFile.h"
#include "platform/net/CurlHttpClient.h"
#include "platform/services/ServiceControl.h"

#include "support/LocalServerSupport.h"
#include <chrono>
#include <gtest/gtest.h>
#include <thread>

using namespace Kelvane::AssetBundles;

namespace {

/// A bundle file: its text assets, or the scene paths of a scene bundle.
std::string BundleBytes(std::map<std::string, std::string> assets, List<std::string> scenes = {}) {
    AssetBundle bundle;
    for (auto& [name, text] : assets)
        bundle.assets.Set(name, text);
    bundle.scenes = std::move(scenes);
    return ToJson(bundle);
}

/// The game's services over the local server: its content network serves a manifest of three bundles ("cuisine"
/// needs "common", which needs "fonts") under cdn/bundles/Android, the bundles beside it.
class AssetBundleFrameworkTest : public testing::Test {
protected:
    AssetBundleFrameworkTest() {
        Serve("common", BundleBytes({{"coin", "gold"}}), "", {"fonts"});
        Serve("fonts", BundleBytes({{"font", "round"}}), "", {});
        Serve("cuisine", BundleBytes({}, {"Assets/Scenes/Game_W01C02_Scene.unity"}), "", {"common"});
        Serve("art",
              BundleBytes({{"icon.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="4">)"
                                        R"(<rect width="8" height="4" fill="#e07a2f"/></svg>)"},
                           {"about.json", "{}"}}),
              "", {});
        // The manifest travels as a bundle of its own, with its JSON as the single asset. It has
        // to be built after the last Serve call, because a bundle served later would not be listed
        // in it.
        auto manifestBundle = BundleBytes({{manifestAssetName, ToJson(manifest)}});
        platform::WriteFileAtomically(served / "cdn/bundles/Android", manifestBundle);
        StartServer();
        // Ends with a slash on purpose, so that the download test can see StartInit drop it.
        baseUrl = server->BaseUrl() + "cdn/bundles/";
        Install();
    }
    ~AssetBundleFrameworkTest() override {
        // The objects go before the services, so no component outlives the services it was started
        // with. A reference to an object that is already destroyed tests false and is skipped.
        for (auto& object : objects)
            if (object) DestroyImmediate(object);
        GameServices::Uninstall();
    }

    // The manifest's hash is computed from the very bytes written, so the two always agree. The
    // byte count is kept to compare with the download size the manager learns from the server.
    void Serve(const std::string& name, const std::string& bytes, const std::string&, List<std::string> needs) {
        platform::MakeFolders(served / "cdn/bundles");
        platform::WriteFileAtomically(served / ("cdn/bundles/" + name), bytes);
        manifest.bundles.Add({name, Hash128::Compute(bytes).value, std::move(needs)});
        sizes[name] = bytes.size();
    }

    void StartServer() { server = testing_support::StartLocalServer(serverFolder / "data", served.Path(), &clock); }

    // The set holds addresses of fixture members, so the destructor has to uninstall before those
    // members are destroyed. Nothing here writes to the shipped folder, so a manifest can come
    // only from the server or from an earlier download.
    void Install() {
        GameServiceSet set;
        set.files = &files;
        set.content = &shipped;
        set.http = &http;
        set.reachability = &reachability;
        set.device = &device;
        set.preferences = &preferences;
        set.clock = &clock;
        set.appVersion = "1.2.3";
        set.backendUrl = "http://backend.test/";
        GameServices::Install(set);
    }

    // Each object is remembered for the destructor. Where a test makes two managers, the facade
    // works through the first, and the second is only handed to it as the runner.
    Ref<AssetBundleManager> NewManager() {
        auto object = Object::Create("Bundles");
        objects.push_back(object);
        return object->AddComponent<AssetBundleManager>();
    }

    const std::string& BaseUrl() const { return baseUrl; }

    /// The facade's callbacks, counting completed and failed loads.
    AssetBundleInterface::Callbacks Counting() {
        // The lambdas write to the fixture's counters, so the callbacks must not outlive the
        // fixture.
        AssetBundleInterface::Callbacks callbacks;
        callbacks.progress = [](float, int) {};
        callbacks.loadingCompleted = [this] { ++completions; };
        callbacks.downloadFailed = [this] { ++failures; };
        return callbacks;
    }
    // Never reset within a test: a later step compares with the total so far.
    int completions = 0, failures = 0;

    // Returns as soon as the condition holds and checks it once more after the last frame. The
    // sleep gives the real server time to answer: 800 frames allow at least 2.4 seconds of real
    // time and about 13 seconds of engine time.
    template <class F>
    bool Pump(F done, int frames = 800) {
        for (int frame = 0; frame < frames; ++frame) {
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(3));
            http.Poll();
            Engine::RunFrame(1.0f / 60);
        }
        return done();
    }

    // Declared first and therefore destroyed last, after the stores and the server that work
    // inside these folders.
    testing_support::TempFolder served, serverFolder, dataFolder, shippedFolder;
    platform::DiskFileStore files{dataFolder.Path(), platform::DiskFileStore::Access::Writable};
    platform::DiskFileStore shipped{shippedFolder.Path(), platform::DiskFileStore::Access::Writable};
    platform::FilePreferences preferences{files, ".preferences"};
    platform::ServiceControl control;
    platform::CurlHttpClient http{control};
    foundation_test::FixedReachability reachability;
    foundation_test::TestDevice device;
    AdjustableClock clock;
    // Declared after the clock it is given a pointer to, so it is destroyed before it. Tests reset
    // it early to take the network away.
    std::unique_ptr<local::LocalServer> server;
    std::string baseUrl;
    BundleManifest manifest;
    std::map<std::string, std::uint64_t> sizes;
    std::vector<Ref<Object>> objects;
};

} // namespace

TEST_F(AssetBundleFrameworkTest, ABundleDownloadsWithItsDependenciesFromTheServerAndIsCachedForTheNextLaunch) {
    auto manager = NewManager();
    auto init = manager->StartInit(BaseUrl(), DownloadMode::Always);
    // Set before any frame is pumped. Being initialised and having the sizes are awaited
    // separately, because the sizes are only read below once bundleInfoFetched is true.
    init->waitForBundleInfoFetch = true;
    ASSERT_TRUE(Pump([&] { return manager->isInitialised(); }));
    EXPECT_EQ(init->serverBundleUrlBase + "/", BaseUrl()) << "one trailing separator is dropped";
    EXPECT_EQ(init->mManifestServerUrl, init->serverBundleUrlBase + "/Android");
    ASSERT_TRUE(Pump([&] { return init->bundleInfoFetched; }));
    EXPECT_EQ(manager->GetBundleInfo("common")->downloadSize, sizes["common"]);
    EXPECT_TRUE(manager->IsBundleDownloadNeeded("cuisine", true));
    // The three files are far smaller than 2 * 1024 * 1024 = 2097152 bytes, so this is a lower
    // bound on what is shown. Once nothing is left to download the answer is 0, as checked further
    // down.
    EXPECT_EQ(AssetBundleInterface::GetDownloadBundleSize({"cuisine"}, true), 2097152u)
        << "a small download shows 2 MiB";
    EXPECT_TRUE(files.Exists(manifestAssetName)) << "the manifest is saved for a launch without network";

    auto request = manager->StartNewBundleRequest("cuisine");
    ASSERT_TRUE(Pump([&] { return request->isDone(); }));
    EXPECT_EQ(request->requestError(), RequestError::None);
    EXPECT_EQ(request->mSubRequests.Count(), 3) << "the bundle and both of its dependencies";
    EXPECT_TRUE(manager->IsBundleLoaded("cuisine", true));
    // Only the file name is left of "Assets/Scenes/Game_W01C02_Scene.unity", without folder and
    // extension.
    EXPECT_EQ(manager->GetSceneNames("cuisine"), std::optional(List<std::string>{"Game_W01C02_Scene"}));
    EXPECT_EQ(AssetBundleInterface::GetDownloadBundleSize({"cuisine"}, true), 0u);

    // "common" was never requested by name; it is open because "cuisine" needs it.
    auto asset = manager->StartNewAssetRequest("coin", std::nullopt, "common");
    ASSERT_TRUE(Pump([&] { return asset->isDone(); }));
    EXPECT_EQ(asset->loadedAsset(), "gold");

    // Next launch, offline: the saved manifest and the cached bundles serve without the server.
    server.reset();
    // Clearing the static instance lets the new manager take its place. The file store is the same
    // one, which is what carries the cache over to the second launch.
    AssetBundleManager::sInstance = nullptr;
    auto again = NewManager();
    auto offline = again->StartInit(BaseUrl(), DownloadMode::Offline);
    ASSERT_TRUE(Pump([&] { return again->isInitialised(); }));
    EXPECT_TRUE(again->IsBundleCached("cuisine", true));
    auto cached = again->StartNewBundleRequest("cuisine");
    ASSERT_TRUE(Pump([&] { return cached->isDone(); }));
    EXPECT_EQ(cached->requestError(), RequestError::None);
    (void)offline;
}

TEST_F(AssetBundleFrameworkTest, WithoutAnyManifestTheStartEndsDoneAndTheFacadeReportsTheFailureOnce) {
    server.reset();
    auto manager = NewManager();
    auto runner = NewManager();
    AssetBundleInterface facade;
    auto callbacks = Counting();
    TransitionData record;
    record.bundleName = "cuisine";
    facade.StartAssetBundleManager(callbacks, runner, false, record);
    ASSERT_TRUE(Pump([&] { return failures > 0; }));
    EXPECT_EQ(manager->_initializer->requestError, RequestError::ManifestFailed);
    // Done and initialised are different states: a failed start is done but never initialised, so
    // code waiting only for isInitialised would wait forever.
    EXPECT_TRUE(manager->_initializer->IsDone());
    EXPECT_FALSE(manager->isInitialised());
    // The condition never holds, so this runs 30 more frames, half a second of engine time, in
    // which a second failure callback would show up.
    Pump([] { return false; }, 30);
    EXPECT_EQ(failures, 1) << "no second initialisation is started";
    EXPECT_EQ(completions, 0);
}

TEST_F(AssetBundleFrameworkTest, AnUnreachableServerFailsTheRequestWithANetworkError) {
    auto manager = NewManager();
    manager->StartInit(BaseUrl(), DownloadMode::Always);
    ASSERT_TRUE(Pump([&] { return manager->isInitialised(); }));
    // The server goes only after the manifest has been read, so the failure belongs to the bundle
    // request and not to the start.
    server.reset();
    auto request = manager->StartNewBundleRequest("fonts");
    ASSERT_TRUE(Pump([&] { return request->isDone(); }));
    EXPECT_EQ(request->requestError(), RequestError::NetworkOrHTTPError);

    // The server is just as dead as before, but now the device reports no network, and that alone
    // changes the error the request ends with.
    reachability.status = platform::NetworkReach::None;
    auto offline = manager->StartNewBundleRequest("common");
    ASSERT_TRUE(Pump([&] { return offline->isDone(); }));
    EXPECT_EQ(offline->requestError(), RequestError::InternetNotAvailable);
}

TEST_F(AssetBundleFrameworkTest, ASequentialDownloadLoadsItsChosenEntryWhoseAssetsComeOutByTypeAndAsPictures) {
    auto manager = NewManager();
    manager->StartInit(BaseUrl(), DownloadMode::Always);
    ASSERT_TRUE(Pump([&] { return manager->isInitialised(); }));
    auto runner = NewManager();
    AssetBundleInterface facade;
    auto callbacks = Counting();
    // The part count is a zero-based index into the list: 1 picks "art" out of "fonts" and "art",
    // and 2, used at the end, lies past the list.
    facade.downloadPartCount = 1;
    facade.StartSequentialDownload(callbacks, runner, {"fonts", "art"}, false);
    // Waits for either outcome, so a failure is reported by the next check at once instead of
    // after all the frames.
    ASSERT_TRUE(Pump([&] { return completions + failures > 0; }));
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(manager->IsBundleLoaded("art", false));
    EXPECT_FALSE(manager->IsBundleLoaded("fonts", false)) << "only the entry at the part count loads";
    EXPECT_TRUE(facade.IsBundleLoaded("art"));
    EXPECT_EQ(manager->GetSceneName("art"), std::nullopt) << "no scene bundle";

    // Without a name the request collects every asset of the type: of "icon.svg" and "about.json"
    // only the first counts.
    auto pictures = std::make_shared<AssetRequest>(std::nullopt, "svg", "art");
    manager->ProcessAssetRequest(pictures);
    auto wrongType = manager->StartNewAssetRequest("about.json", "svg", "art");
    ASSERT_TRUE(Pump([&] { return pictures->isDone() && wrongType->isDone(); }));
    EXPECT_EQ(pictures->allLoadedAssets.Count(), 1);
    // The named asset still takes up one entry in the results although its type does not match;
    // the entry is just empty.
    EXPECT_EQ(wrongType->allLoadedAssets.Count(), 1);
    EXPECT_EQ(wrongType->loadedAsset(), std::nullopt) << "a named asset of another type loads as none";

    EXPECT_EQ(manager->GetSpriteAsset("art", "icon.svg"), "remote/bundle/art/icon.svg");
    EXPECT_EQ(manager->GetSpriteAsset("art", "about.json"), std::nullopt) << "no picture";
    EXPECT_EQ(manager->GetSpriteAsset("fonts", "font"), std::nullopt) << "not open";

    facade.downloadPartCount = 2;
    facade.StartSequentialDownload(callbacks, runner, {"fonts", "art"}, false);
    ASSERT_TRUE(Pump([&] { return failures > 0; }));
    EXPECT_EQ(completions, 1) << "past the list's end nothing loads";
}
