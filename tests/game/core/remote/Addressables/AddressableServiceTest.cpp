/*
 * Tests the content service with a fake HTTP client that answers from a map in memory, so that
 * downloads end within a few frames. The fixture builds a catalog of three entries, serves it
 * together with their files, installs the service and lets the catalog load; the tests start from
 * there. Frames drives the work by polling the client, then the delivery, and then running an
 * engine frame. The service keeps static state, which lasts from one test to the next except where
 * a new fixture or a test resets it.
 */
#include "game/core/remote/addressables/AddressableService.h"
#include "../../foundation/FoundationFixture.h"
#include "base/Json.h"
#include "engine/core/Engine.h"
#include "local/Sha256.h"
#include "local/content/CachedContentDelivery.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>

namespace {

const std::string catalogUrl = "http://cdn.test/catalog.json";

/// A content network of three entries: a big scene bundle, a font and a file that ships in the build.
struct Content : foundation_test::Services {
    testing_support::TempFolder cacheFolder, shippedFolder;
    platform::DiskFileStore cache{cacheFolder.Path(), platform::DiskFileStore::Access::Writable};
    platform::DiskFileStore shipped{shippedFolder.Path(), platform::DiskFileStore::Access::Writable};
    local::CachedContentDelivery delivery{http, cache, &shipped};
    std::map<std::string, std::string> served;

    Content() {
        // 1572864 bytes are 1.5 times 1024 times 1024, the 1.5 megabytes expected by the size
        // checks.
        AddEntry("W01_C02", "bundles/w01_c02.bin", std::string(1572864, 'x'), "W01");
        AddEntry("localization/fonts/fonts/cjk.asset", "fonts/cjk.asset", "font bytes", "fonts");
        AddEntry("W01_C01", "bundles/w01_c01.bin", "shipped", "W01");
        // Stored under the file name of its entry, so W01_C01 counts as present and adds 0 to a
        // download size.
        shipped.Write("bundles/w01_c01.bin", "shipped");
        // Comes after the last AddEntry, because this text is a copy and later entries would not
        // reach it.
        served[catalogUrl] = WriteJson(catalog);
        // Both functions look into the map on each call, so a test can change what is served later
        // on. An address not in the map gets a 404 and an empty body.
        http.answer = [this](const platform::HttpRequest& r) { return served.contains(r.url) ? 200 : 404; };
        http.body = [this](const platform::HttpRequest& r) { return served.contains(r.url) ? served[r.url] : ""; };
        AddressableService::Install(&delivery, catalogUrl);
        bool ready = false;
        AddressableService::Init([&] { ready = true; });
        Frames(2);
        EXPECT_TRUE(ready);
    }

    void AddEntry(const std::string& key, const std::string& file, const std::string& bytes, const std::string& label) {
        auto entry = JsonValue::Object();
        entry.Set("key", key);
        auto labels = JsonValue::Array();
        labels.Add(label);
        entry.Set("labels", labels);
        entry.Set("file", file);
        entry.Set("size", static_cast<int64_t>(bytes.size()));
        // Size and hash are taken from the bytes themselves, so the entry agrees with what is
        // served.
        entry.Set("sha256", local::Sha256Hex(bytes));
        catalog.Find("entries")->Add(entry);
        // The entry holds just the path, which is resolved against the folder of the catalog, so
        // this address must keep the same base as catalogUrl.
        served["http://cdn.test/" + file] = bytes;
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            http.Poll();
            delivery.Poll();
            Engine::RunFrame(1.0f / 60);
        }
    }

    // Initialized before the body of the constructor runs, so AddEntry finds the array it appends
    // to.
    JsonValue catalog = [] {
        auto c = JsonValue::Object();
        c.Set("entries", JsonValue::Array());
        return c;
    }();
};

} // namespace

TEST(AddressableService, SizesInMegabytesAndWhatNeedsADownload) {
    Content c;
    std::pair<AsyncOperationStatus, float> size;
    // The catalog is loaded, so the listener runs within the call and no frames are needed.
    AddressableService::GetAddressableSize("W01_C02", [&](AsyncOperationStatus s, float mb) { size = {s, mb}; });
    EXPECT_EQ(size, std::make_pair(AsyncOperationStatus::Succeeded, 1.5f));

    struct Case {
        std::vector<std::string> keys;
        bool single;
        std::pair<bool, float> expected;
    } cases[] = {
        {{"W01_C01"}, true, {false, 0.0f}},          {{"W01_C01"}, false, {true, 0.0f}},
        {{"W01_C02"}, true, {true, 1.5f}},           {{"nope"}, true, {false, 0.0f}},
        {{"W01_C01", "nope"}, false, {false, 0.0f}},
    };
    for (const auto& k : cases) {
        // Starts with the opposite flag and a size of -1, so a listener that is not called fails
        // the check.
        std::pair<bool, float> answer{!k.expected.first, -1};
        auto listener = [&](bool required, float mb) { answer = {required, mb}; };
        if (k.single)
            AddressableService::IsDownloadRequiredForAddresable(k.keys.front(), listener);
        else
            AddressableService::IsDownloadRequired(k.keys, listener);
        EXPECT_EQ(answer, k.expected) << k.keys.front() << k.single;
    }
    std::pair<bool, float> byLabel;
    // The label covers W01_C01 and W01_C02: 0 for the shipped one plus 1.5 for the other. W09
    // below is on no entry and gives false.
    AddressableService::IsDownloadRequiredForLabel({"W01"}, [&](bool ok, float mb) { byLabel = {ok, mb}; });
    EXPECT_EQ(byLabel, std::make_pair(true, 1.5f));
    AddressableService::IsDownloadRequiredForLabel({"W09"}, [&](bool ok, float mb) { byLabel = {ok, mb}; });
    EXPECT_EQ(byLabel, std::make_pair(false, 0.0f));
}

TEST(AddressableService, DownloadsReportProgressAndAssetsLoadFromTheirLocalCopy) {
    Content c;
    std::vector<float> progress;
    std::optional<AsyncOperationStatus> done;
    auto handle = AddressableService::DownlaodAddressable(
        "W01_C02", [&](float p) { progress.push_back(p); }, [&](AsyncOperationStatus s) { done = s; });
    c.Frames(4);
    EXPECT_EQ(done, AsyncOperationStatus::Succeeded);
    EXPECT_TRUE(handle->Succeeded());
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.front(), 0.0f);

    std::optional<AsyncOperationStatus> labelled;
    AddressableService::DownloadAddressableWithLabel({"W09"}, nullptr, [&](AsyncOperationStatus s) { labelled = s; });
    // A label no entry carries fails within the call, before any frame has run.
    EXPECT_EQ(labelled, AsyncOperationStatus::Failed);

    AddressableAssetHandle font, missing;
    AddressableService::LoadAssetFromAddresables("localization/fonts/fonts/cjk.asset",
                                                 [&](const AddressableAssetHandle& h) { font = h; });
    AddressableService::LoadAssetFromAddresables("nope", [&](const AddressableAssetHandle& h) { missing = h; });
    c.Frames(3);
    EXPECT_EQ(font.status, AsyncOperationStatus::Succeeded);
    EXPECT_FALSE(font.localPath.empty());
    EXPECT_EQ(missing.status, AsyncOperationStatus::Failed);

    std::vector<std::string> arrived;
    int allLoaded = 0;
    AddressableService::LoadAssetReferenceList({}, nullptr, [&] { ++allLoaded; });
    EXPECT_EQ(allLoaded, 1) << "no keys: at once";
    AddressableService::LoadAssetReferenceList(
        {"W01_C01", "W01_C02"}, [&](const AddressableAssetHandle& h) { arrived.push_back(h.key); },
        [&] { ++allLoaded; });
    c.Frames(3);
    EXPECT_EQ(arrived.size(), 2u);
    // One call came from the empty list and one from this list: the end is reported once a list,
    // not once a key.
    EXPECT_EQ(allLoaded, 2);

    // A list loads as one: every key or a failed handle. A reference keeps its asset until it is released.
    std::vector<AddressableAssetListHandle> lists;
    AddressableService::LoadAssetsFromAddresables({"W01_C01", "localization/fonts/fonts/cjk.asset"},
                                                  [&](const AddressableAssetListHandle& h) { lists.push_back(h); });
    AddressableService::LoadAssetsFromAddresables({"W01_C01", "nope"},
                                                  [&](const AddressableAssetListHandle& h) { lists.push_back(h); });
    // Takes no listener; the reference itself tells through IsLoaded when the asset has arrived.
    auto reference = AddressableService::LoadAssetReference("W01_C01", nullptr);
    c.Frames(3);
    ASSERT_EQ(lists.size(), 2u);
    EXPECT_EQ(lists[0].status, AsyncOperationStatus::Succeeded);
    ASSERT_EQ(lists[0].assets.size(), 2u);
    // The assets come in the order in which the keys were asked for.
    EXPECT_EQ(lists[0].assets[1].key, "localization/fonts/fonts/cjk.asset");
    EXPECT_EQ(lists[1].status, AsyncOperationStatus::Failed);
    EXPECT_TRUE(lists[1].assets.empty());
    ASSERT_TRUE(reference->IsLoaded());
    EXPECT_FALSE(reference->handle.localPath.empty());
    AddressableService::ReleaseAssetReference(reference);
    EXPECT_FALSE(reference->IsLoaded());
    EXPECT_TRUE(reference->handle.localPath.empty());
    // A null reference has to be accepted.
    AddressableService::ReleaseAssetReference(nullptr);

    bool valid = false;
    AddressableService::IsLocationKeyValid("W01_C01", [&](bool v) { valid = v; });
    EXPECT_TRUE(valid);
}

TEST(AddressableService, TheQueueDownloadsOneKeyAtATimeAndAFailedSizeQueryIsNoSuccess) {
    Content c;
    // The queue is static, so whatever an earlier test left in it must go first.
    AddressableService::ClearAddressableQueue();
    std::vector<std::pair<std::string, bool>> answers;
    auto add = [&](const std::string& key) {
        // The key is captured by value because the callback can run long after this call has
        // returned.
        AddressableService::AddAddressableToQueue(key, [&answers, key](bool ok) { answers.push_back({key, ok}); });
    };
    add("nope");
    add("W01_C01");
    add("W01_C02");
    add("W01_C02");
    EXPECT_EQ(answers, (std::vector<std::pair<std::string, bool>>{{"nope", false}, {"W01_C01", true}}))
        << "an unknown key is not reported as downloaded; a key still waiting is not downloaded yet";
    EXPECT_TRUE(AddressableService::IsAddressableExsitsInQueue("W01_C02"));

    // Without a network the key is refused at once with false and does not stay in the queue, so
    // it has to be added again once the network is back. A local network is enough for that.
    c.reachability.status = platform::NetworkReach::None;
    add("localization/fonts/fonts/cjk.asset");
    EXPECT_EQ(answers.back(), std::make_pair(std::string("localization/fonts/fonts/cjk.asset"), false));
    c.reachability.status = platform::NetworkReach::LocalNetwork;
    add("localization/fonts/fonts/cjk.asset");

    // Starts the first waiting key. W01_C02 leaves the queue for its download, and the font stays
    // behind it.
    AddressableService::RefreshAddressableQueue();
    EXPECT_FALSE(AddressableService::IsAddressableExsitsInQueue("W01_C02"));
    EXPECT_TRUE(AddressableService::IsAddressableExsitsInQueue("localization/fonts/fonts/cjk.asset"))
        << "waits while the first runs";
    // W01_C02 is running and no longer waiting, so this request joins the download under way.
    add("W01_C02");
    c.Frames(8);
    const std::vector<std::pair<std::string, bool>> after{
        {"W01_C02", true}, {"W01_C02", true}, {"W01_C02", true}, {"localization/fonts/fonts/cjk.asset", true}};
    // Three answers came before the queue ran: the unknown key, the shipped one and the refusal
    // without a network. The other four are three for W01_C02 and one for the font.
    ASSERT_EQ(answers.size(), 7u);
    EXPECT_EQ(std::vector(answers.begin() + 3, answers.end()), after)
        << "the requests for a key waiting or running each hear the end of its one download";
}

TEST(AddressableService, ScenesLoadedByKeyAreTrackedUntilUnloaded) {
    Content c;
    // Registered under the name of the catalog key, so that loading the key finds a scene to
    // build.
    SceneManager::RegisterScene("W01_C01", [](SceneBuilder& builder) { builder.CreateRoot("Kitchen"); });
    std::vector<AsyncOperationStatus> loads;
    auto listener = [&](AsyncOperationStatus s) { loads.push_back(s); };
    AddressableService::LoadSceneFromAddressable("W01_C01", nullptr, listener, LoadSceneMode::Additive, true);
    c.Frames(4);
    AddressableService::LoadSceneFromAddressable("W01_C01", nullptr, listener, LoadSceneMode::Additive, true);
    c.Frames(4);
    AddressableService::LoadSceneFromAddressable("Unknown", nullptr, listener, LoadSceneMode::Additive, true);
    c.Frames(4);
    EXPECT_EQ(loads,
              (std::vector<AsyncOperationStatus>{AsyncOperationStatus::Succeeded, AsyncOperationStatus::Succeeded,
                                                 AsyncOperationStatus::Failed}));
    // Both loads of W01_C01 share one entry and Unknown makes the second.
    EXPECT_EQ(AddressableService::LoadedScenes().Count(), 2) << "one entry a key, a failed load too";
    EXPECT_TRUE(AddressableService::LoadedScenes()["W01_C01"].IsLoaded());

    EXPECT_TRUE(AddressableService::UnLoadSceneAddressable("W01_C01"));
    c.Frames(4);
    EXPECT_FALSE(AddressableService::LoadedScenes().Contains("W01_C01"));
    EXPECT_FALSE(AddressableService::UnLoadSceneAddressable("W01_C01")) << "the second unload finds nothing";
}

TEST(AddressableService, AQueryMadeWhileTheCatalogLoadsIsAnsweredOnceItHasLoaded) {
    Content c;
    // Starts loading the catalog again, although the fixture has loaded it once, so the query
    // below has to wait.
    AddressableService::Init({});
    std::vector<std::pair<bool, float>> answers;
    AddressableService::IsDownloadRequiredForAddresable(
        "W01_C02", [&](bool needed, float mb) { answers.emplace_back(needed, mb); });
    EXPECT_TRUE(answers.empty()) << "the catalog has not arrived yet";
    c.Frames(2);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0], std::make_pair(true, 1.5f));
}

TEST(AddressableService, TheNextInitTakesUpTheCatalogFetchedAheadUnlessThatFailed) {
    struct Case {
        const char* name;
        bool answeredBeforeInit;
        bool aheadFails;
        int fetches;     ///< Of the catalog, from the fetch ahead to the Init's answer.
        bool doneAtInit; ///< Init's onDone has run by the time Init returns.
    } cases[] = {
        {"still on the way", false, false, 1, false},
        {"answered already", true, false, 1, true},
        {"failed", true, true, 2, false},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        Content c;
        auto fetches = [&] { return std::ranges::count(c.http.sent, catalogUrl, &platform::HttpRequest::url); };
        // The fixture's own Init has already fetched the catalog, so the checks compare with this
        // count.
        auto before = fetches();
        std::string served = c.served[catalogUrl];
        if (test.aheadFails) c.served[catalogUrl] = "not a catalog";
        AddressableService::FetchCatalogAhead();
        // The repeated call must not send another request, or the expected counts would be one too
        // low.
        AddressableService::FetchCatalogAhead();
        // One frame brings the answer in; without it Init meets a request that is still open.
        if (test.answeredBeforeInit) c.Frames(1);
        // The real catalog must be back before Init, whose own fetch in the failed case has to
        // succeed.
        c.served[catalogUrl] = served;
        int done = 0;
        AddressableService::Init([&] { ++done; });
        EXPECT_EQ(done, test.doneAtInit ? 1 : 0);
        c.Frames(2);
        EXPECT_EQ(done, 1);
        EXPECT_EQ(fetches() - before, test.fetches);
        // Taken up once: the Init after it fetches anew.
        AddressableService::Init({});
        c.Frames(2);
        EXPECT_EQ(fetches() - before, test.fetches + 1);
    }
}
