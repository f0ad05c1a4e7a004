/*
 * Follows a cuisine's content from the click on its map button to the cached bundle, through a cut
 * network and a second try. The fixture writes the bundle and a catalog into a served folder,
 * starts a local server over it, and points the addressables at that server's catalog. The test
 * then pumps frames until the popup it expects is open, so popups and downloads move on inside
 * those waits. Set-up and restart share the server's port, because the catalog address is handed
 * over once and has to hold when the server returns.
 */
#include "base/Json.h"
#include "game/core/persistence/ProgressionHandler.h"
#include "game/core/remote/addressables/AddressableService.h"
#include "game/ui/framework/FrameworkFixture.h"
#include "game/ui/framework/popups/GlobalPopupController.h"
#include "game/ui/framework/popups/PopupLink.h"
#include "game/ui/worldmap/WorldCuisineUIController.h"
#include "game/ui/worldmap/downloads/AssetDownloadPopups.h"
#include "local/Sha256.h"
#include "local/content/CachedContentDelivery.h"
#include "local/server/LocalServer.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/DiskFileStore.h"
#include "platform/net/CurlHttpClient.h"
#include "platform/services/ServiceControl.h"
#include "support/SourceFile.h"

#include "support/LocalServerSupport.h"
#include <chrono>
#include <thread>

using namespace framework_testing;
using testing_support::ReadSourceFile;

namespace {

const std::string bundleFile = "bundles/game_w01c02_scene.bin";

/// The world map over the local server: its content network serves the test's own bundle for the second
/// cuisine's scene key, downloaded over real HTTP into a cache of the test's own.
class WorldMapServerDownloadTest : public FrameworkTest {
protected:
    WorldMapServerDownloadTest() {
        UseLevelCounts({{"W01_C01", 3}, {"W01_C02", 3}});
        facade->RemoteConfigDataFetched(true);
        // Agrees with the level counts above: 3 of 3 levels done in cuisine 0 and none yet in
        // cuisine 1, the one the test clicks.
        facade->progressionHandler->GetProgressionData()->completionData = {{0, 0, 3}, {0, 1, 0}};
        ServeBundle();
        StartServer();
        // The address comes from the running server, so the server has to be up before this, and
        // the catalog has to be written before the service reads it.
        AddressableService::Install(&delivery, server->BaseUrl() + "cdn/catalog.json");
        bool ready = false;
        AddressableService::Init([&] { ready = true; });
        Pump([&] { return ready; });
        popups->_globalPopups = Object::Create("Global")->AddComponent<Kelvane::Popup::GlobalPopupController>();
        Object::Create("Link")->AddComponent<PopupLink>();
        // The first pair is spelled out because the loop's element type is deduced from it; the
        // entries in bare braces then convert to that type.
        for (auto [name, component] : {std::pair{"assetBundleCuisineInfoPopup", "AssetBundleCuisineInfoPopup"},
                                       {"assetBundleDownloadProgressPopup", "AssetDownloadProgressionPopupController"},
                                       {"assetBundleDownloadSuccessPopup", "AssetDownloadSuccessPopupController"},
                                       {"assetBundleDownloadFailedPopup", "AssetDownloadFailedPopupController"}}) {
            // The stream closes at the end of the loop body, so the popup's file is complete
            // before the popup can be opened.
            std::ofstream file(content / (std::string("ui/Popups/") + name + ".yaml"));
            file << "name: " << name << "\nactive: false\ntag: Popup\ncomponents:\n  Popup2Btn: {}\n  " << component
                 << ": {}\n";
            popups->_popupList.push_back({name, name, 90, true});
        }
    }

    // Stands apart from the constructor because gtest's ASSERT macros return from the function
    // they are in, which a constructor does not allow.
    void ServeBundle() {
        std::string bytes = ReadSourceFile("tests/game/ui/worldmap/served/cdn/" + bundleFile);
        ASSERT_FALSE(bytes.empty());
        platform::MakeFolders(served / "cdn/bundles");
        platform::WriteFileAtomically(served / ("cdn/" + bundleFile), bytes);
        auto entries = JsonValue::Array();
        // The entry is made from the same bytes that were written, and its key is the one the test
        // asks about at the end.
        entries.Add(testing_support::CatalogEntry("Game_W01C02_Scene", bundleFile, bytes, {"bundles"}));
        testing_support::WriteCatalog(served.Path(), entries);
    }

    void StartServer() {
        // The port is 0 on the first start; the one the server reports is then stored and asked
        // for again on a restart. If the first start reports 50123, the second passes 50123.
        server = testing_support::StartLocalServer(serverFolder / "data", served.Path(), &services.clock, port);
        port = server->Port();
    }

    /// Runs frames, polling the network as the game does, until the condition holds or time is up.
    template <class F>
    bool Pump(F done) {
        return testing_support::PumpUntil(http, delivery, done);
    }

    bool Open(const std::string& name) const {
        auto names = OpenNames();
        return std::find(names.begin(), names.end(), name) != names.end();
    }

    // Members are built in this order and destroyed in reverse. The folders therefore outlive the
    // server and the cache that use their paths, and the HTTP client and cache outlive the
    // delivery that is built on them.
    testing_support::TempFolder served, serverFolder, cacheFolder;
    platform::ServiceControl control;
    platform::CurlHttpClient http{control};
    platform::DiskFileStore cache{cacheFolder.Path(), platform::DiskFileStore::Access::Writable};
    local::CachedContentDelivery delivery{http, cache, nullptr};
    std::unique_ptr<local::LocalServer> server;
    int port = 0;
};

} // namespace

TEST_F(WorldMapServerDownloadTest, WithTheNetworkCutTheFailurePopupShowsAndTryingAgainDownloadsTheCuisine) {
    auto button = Object::Create("Bakery")->AddComponent<WorldCuisineUIController>();
    button->Init(1, nullptr, false);
    button->CuisineClick();
    ASSERT_TRUE(Pump([&] { return Open("assetBundleCuisineInfoPopup"); }));
    EXPECT_TRUE(PopupLink::instance->_showDownloadButton);

    // The server goes down after the info popup has opened, so the download itself is the step
    // that fails.
    server.reset();
    PopupLink::instance->assetBundleCuisineInfoPopup->OnDownloadClicked();
    ASSERT_TRUE(Pump([&] { return Open("assetBundleDownloadFailedPopup"); }));
    // The cache is asked by the SHA-256 of the content, so a hit later means that these very bytes
    // were stored, not just some file for the cuisine.
    std::string hash = local::Sha256Hex(ReadSourceFile("tests/game/ui/worldmap/served/cdn/" + bundleFile));
    EXPECT_FALSE(cache.Exists(hash));

    StartServer();
    PopupLink::instance->assetDownloadFailed->OnTryAgainClicked();
    ASSERT_TRUE(Pump([&] { return Open("assetBundleDownloadSuccessPopup"); }));
    EXPECT_TRUE(cache.Exists(hash));

    // An optional tells "no answer" from "not required": if the callback had not run by the
    // comparison, the empty value would differ from false and the check would fail.
    std::optional<bool> required;
    AddressableService::IsDownloadRequiredForAddresable("Game_W01C02_Scene", [&](bool r, float) { required = r; });
    EXPECT_EQ(required, false) << "the cuisine's content is on the device now";
}
