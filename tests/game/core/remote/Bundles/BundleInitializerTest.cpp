// The bundle framework's start-up against a content network whose answers the test chooses.
#include "../../foundation/FoundationFixture.h"
#include "base/Json.h"
#include "engine/scene/Object.h"
#include "game/core/remote/bundles/AssetBundleManager.h"

#include <gtest/gtest.h>

using namespace Kelvane::AssetBundles;

namespace {

const std::string base = "http://cdn.test/bundles";

// Wraps the manifest in a bundle, the form in which the content network delivers it. The hashes
// are made from the names, since the bundles themselves have no content here.
std::string ManifestBytes(const List<std::string>& names) {
    BundleManifest manifest;
    for (const auto& name : names)
        manifest.bundles.Add({name, Hash128::Compute(name).value, {}});
    AssetBundle bundle;
    bundle.assets.Set(manifestAssetName, ToJson(manifest));
    return ToJson(bundle);
}

// A faked content network with one bundle for each outcome of a size query: "broken" answers 503,
// "unsized" answers 200 without a length, and "cuisine" reports 4096 bytes.
struct Bundles : foundation_test::Services {
    std::string manifestBody = ManifestBytes({"broken", "unsized", "cuisine"});
    Ref<Object> holder = Object::Create("Bundles");

    Bundles() {
        http.answer = [](const platform::HttpRequest& r) {
            if (r.url == base + "/broken") return 503;
            return 200;
        };
        // The manifest text is read when the request is answered, so a test can replace
        // manifestBody after construction, as long as it does so before the start.
        http.body = [this](const platform::HttpRequest& r) {
            return r.url == base + "/Android" ? manifestBody : std::string();
        };
        http.headers = [](const platform::HttpRequest& r) -> std::vector<std::pair<std::string, std::string>> {
            if (r.url == base + "/cuisine") return {{"Content-Length", "4096"}};
            return {};
        };
    }
    // The static instance is cleared first, so the next test's manager does not meet one whose
    // object is gone.
    ~Bundles() {
        AssetBundleManager::sInstance = nullptr;
        DestroyImmediate(holder);
    }
    // Counts HEAD requests only, which keeps size queries apart from downloads of the same
    // address.
    int Asked(const std::string& name) const {
        return static_cast<int>(std::count_if(http.sent.begin(), http.sent.end(), [&](const platform::HttpRequest& r) {
            return r.method == platform::HttpMethod::Head && r.url == base + "/" + name;
        }));
    }
};

TEST(BundleInitializer, SizeQueriesEndWithASizeOrWithoutOneAndAFailingOneIsTriedAFewTimesOnly) {
    Bundles b;
    auto manager = b.holder->AddComponent<AssetBundleManager>();
    auto init = manager->StartInit(base, DownloadMode::Always);
    init->waitForBundleInfoFetch = true;
    b.RunFrames(60);
    EXPECT_LE(b.Asked("broken"), 2) << "a failed query waits before it asks again";
    // Runs at most 3600 frames, to leave room for the waits between the retries, and stops as soon
    // as the sizes are settled.
    for (int frame = 0; frame < 60 * 60 && !init->bundleInfoFetched; ++frame)
        b.RunFrames(1);
    ASSERT_TRUE(init->bundleInfoFetched) << "neither an answer without a length nor a failing server holds it";
    // The failing query uses up every attempt, while an answer without a length is final after
    // one. Both leave the size at 0.
    EXPECT_EQ(b.Asked("broken"), init->sizeQueryAttempts);
    EXPECT_EQ(b.Asked("unsized"), 1);
    EXPECT_EQ(manager->GetBundleInfo("cuisine")->downloadSize, 4096u);
    EXPECT_EQ(manager->GetBundleInfo("unsized")->downloadSize, 0u);
    EXPECT_EQ(manager->GetBundleInfo("broken")->downloadSize, 0u);
}

TEST(BundleInitializer, ADownloadedManifestThatDoesNotReadKeepsTheSavedCopy) {
    Bundles b;
    const std::string saved = ManifestBytes({"cuisine"});
    b.files.Write(manifestAssetName, saved);
    // The page arrives with status 200, so only reading it can show that it is no manifest. The
    // saved copy lists one bundle where the default body lists three, which tells the two apart.
    b.manifestBody = "<html>Service Unavailable</html>";
    auto manager = b.holder->AddComponent<AssetBundleManager>();
    auto init = manager->StartInit(base, DownloadMode::Always);
    for (int frame = 0; frame < 120 && !init->bundleInfoFilled; ++frame)
        b.RunFrames(1);
    EXPECT_EQ(b.files.Read(manifestAssetName), std::optional(saved));
    ASSERT_TRUE(init->manifest);
    EXPECT_EQ(init->manifest->GetAllAssetBundles(), List<std::string>{"cuisine"}) << "the saved copy serves";
}

} // namespace
