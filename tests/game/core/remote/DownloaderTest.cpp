/*
 * Tests the downloader that reads a bundle's version from the manifest text beside it, fetches the
 * bundle or takes it from the cache, and leaves the named asset in the static loadedObject. The
 * fixture serves both files from a real local server and collects logged messages, which is how a
 * test sees that a step failed. The cache is keyed by address and version, so new bytes under an
 * old version are not picked up. The log hook and loadedObject are shared by the whole process, so
 * the constructor sets both afresh.
 */
#include "game/core/remote/paths/Downloader.h"
#include "../foundation/FoundationFixture.h"
#include "base/Json.h"
#include "engine/core/Engine.h"
#include "game/core/remote/bundles/BundleCache.h"
#include "local/server/LocalServer.h"
#include "platform/files/AtomicFile.h"
#include "platform/net/CurlHttpClient.h"
#include "platform/services/ServiceControl.h"

#include "support/LocalServerSupport.h"
#include "support/WaitLimit.h"
#include <chrono>
#include <gtest/gtest.h>
#include <thread>

using namespace Kelvane::AssetBundles;
using Tarvo::Downloader;

namespace {

std::string BundleBytes(std::map<std::string, std::string> assets) {
    AssetBundle bundle;
    for (auto& [name, text] : assets)
        bundle.assets.Set(name, text);
    return ToJson(bundle);
}

// Lays out six lines with the hash on the sixth, which is the only one the downloader reads the
// version from.
std::string ManifestText(const std::string& hash) {
    return "ManifestFileVersion: 0\nCRC: 2271040731\nHashes:\n  AssetFileHash:\n    serializedVersion: 2\n    Hash: " +
           hash + "\n";
}

/// The game's services over the local server, which serves bundles with their manifests under cdn/bundles.
class DownloaderTest : public testing::Test {
protected:
    DownloaderTest() {
        platform::MakeFolders(served / "cdn/bundles");
        server = testing_support::StartLocalServer(serverFolder / "data", served.Path(), &clock);
        GameServiceSet set;
        set.files = &files;
        set.content = &files;
        set.http = &http;
        set.reachability = &reachability;
        set.device = &device;
        set.preferences = &preferences;
        set.clock = &clock;
        set.appVersion = "1.2.3";
        GameServices::Install(set);
        // The hook captures the fixture, so the destructor has to remove it before the fixture's
        // members go.
        SetLogHook([this](std::string_view message, std::string_view) { errors.emplace_back(message); });
        // Static, so an asset loaded by an earlier test would otherwise still be there.
        Downloader::loadedObject.reset();
    }
    ~DownloaderTest() override {
        SetLogHook({});
        GameServices::Uninstall();
    }

    std::string Url(const std::string& name) const { return server->BaseUrl() + "cdn/bundles/" + name; }
    void Serve(const std::string& file, const std::string& bytes) {
        platform::WriteFileAtomically(served / ("cdn/bundles/" + file), bytes);
    }
    /// Runs the download to its end, polling the network between frames.
    void Download(const std::string& name, const std::string& asset) {
        auto routine = RunRoutine(Downloader::Download(Url(name), asset));
        // The limit bounds the loop, so a download that never ends fails the check below instead
        // of hanging the run.
        for (testing_support::WaitLimit limit; !limit.Over() && routine.IsRunning();) {
            std::this_thread::sleep_for(std::chrono::milliseconds(3));
            http.Poll();
            Engine::RunFrame(1.0f / 60);
        }
        EXPECT_FALSE(routine.IsRunning()) << name;
    }
    bool Logged(std::string_view part) const {
        return std::any_of(errors.begin(), errors.end(),
                           [&](const std::string& e) { return e.find(part) != std::string::npos; });
    }

    testing_support::TempFolder served, serverFolder, dataFolder;
    platform::DiskFileStore files{dataFolder.Path(), platform::DiskFileStore::Access::Writable};
    platform::FilePreferences preferences{files, ".preferences"};
    platform::ServiceControl control;
    platform::CurlHttpClient http{control};
    foundation_test::FixedReachability reachability;
    foundation_test::TestDevice device;
    AdjustableClock clock;
    std::unique_ptr<local::LocalServer> server;
    std::vector<std::string> errors;
};

// 32 lower-case hex digits, the form in which ManifestHash returns a version.
const std::string version = "0123456789abcdef0123456789abcdef";

} // namespace

// Upper-case digits come back in lower case. Text that is no hash, a manifest of only two lines
// and a sixth line without a colon all give an empty version instead of an error.
TEST(DownloaderManifest, TheVersionIsTheSixthLineAfterItsColon) {
    struct Case {
        std::string text;
        std::string hash;
    } cases[] = {
        {ManifestText(version), version},
        {ManifestText("0123456789ABCDEF0123456789ABCDEF"), version},
        {ManifestText("not-a-hash"), ""},
        {"ManifestFileVersion: 0\nCRC: 1\n", ""},
        {"ManifestFileVersion: 0\n1\n2\n3\n4\nno colon here\n", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Downloader::ManifestHash(c.text).value, c.hash) << c.text;
}

TEST_F(DownloaderTest, TheAssetComesFromTheBundleOfTheManifestsVersionAndThenFromTheCache) {
    Serve("offers", BundleBytes({{"OfferPack", "first"}, {"Other", "x"}}));
    Serve("offers.manifest", ManifestText(version));
    Download("offers", "OfferPack");
    EXPECT_EQ(Downloader::loadedObject, "first");
    EXPECT_TRUE(BundleCache::IsVersionCached(Url("offers"), Hash128{version}));
    EXPECT_TRUE(errors.empty());

    // Only the bundle is replaced. Its manifest still names the same version, so the cached
    // "first" has to win over the served "second".
    Serve("offers", BundleBytes({{"OfferPack", "second"}}));
    Download("offers", "OfferPack");
    EXPECT_EQ(Downloader::loadedObject, "first") << "the same version is read from the cache";

    // The bundle opens from the cache but holds no such asset, which sets loadedObject to none. A
    // bundle that cannot be fetched leaves it alone, as the next test shows.
    Download("offers", "Missing");
    EXPECT_EQ(Downloader::loadedObject, std::nullopt) << "a bundle without the asset clears the last one";
}

TEST_F(DownloaderTest, WithoutAUsableManifestTheBundleIsStillFetchedUnderAVersionMadeFromItsAddress) {
    struct Case {
        const char* name;
        std::optional<std::string> manifest;
        const char* logged;
    } cases[] = {
        {"noManifest", std::nullopt, "www error: "},
        {"errorPage", std::string("<html>Service Unavailable</html>"), "Manifest doesn't contain string"},
    };
    for (const auto& c : cases) {
        errors.clear();
        Serve(c.name, BundleBytes({{"OfferPack", c.name}}));
        // Without a manifest the server has nothing to give and the request fails; the error page
        // is delivered properly but holds no version. The two cases therefore log different
        // messages.
        if (c.manifest) Serve(std::string(c.name) + ".manifest", *c.manifest);
        Download(c.name, "OfferPack");
        EXPECT_TRUE(Logged(c.logged)) << c.name;
        EXPECT_EQ(Downloader::loadedObject, c.name);
        EXPECT_TRUE(BundleCache::IsVersionCached(Url(c.name), Hash128::Compute(Url(c.name) + "OfferPack"))) << c.name;
    }

    // The first case already logged a "www error: ", so the list is emptied to make sure the
    // message comes from this download.
    errors.clear();
    Download("absent", "OfferPack");
    EXPECT_TRUE(Logged("www error: "));
    // "errorPage" is the last case of the loop above, and therefore the last asset that loaded.
    EXPECT_EQ(Downloader::loadedObject, "errorPage") << "a failed bundle request keeps the last asset";
}
