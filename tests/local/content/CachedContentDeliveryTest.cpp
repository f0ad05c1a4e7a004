/*
 * Runs the content delivery against a local HTTP server and follows catalog entries from listing
 * and sizing through download and checking to the cache, with and without a connection. SetUp lays
 * out the served and shipped files; a test then loads the catalog, starts a download and lets
 * WaitFor poll until a callback sets a flag. Deliveries built one after another on the same cache
 * store play the later launches of the game. The last two tests need no server and compare the
 * repository's own catalogs with the files they list.
 */
#include "local/content/CachedContentDelivery.h"
#include "local/server/ServerFixture.h"
#include "platform/files/DiskFileStore.h"

#include "support/WaitLimit.h"
#include <filesystem>
#include <openssl/sha.h>
#include <set>

namespace {

// Gives the digest as 64 lower-case hex digits, the form that the "sha256" field of a catalog has.
std::string Sha256(const std::string& bytes) {
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest);
    std::string hex;
    // Room for two digits and the closing zero that snprintf writes.
    char pair[3];
    for (unsigned char byte : digest) {
        // The width keeps a leading zero: a byte of 10 gives "0a". Without it the text would be
        // shorter than 64 digits and match no catalog entry.
        std::snprintf(pair, sizeof pair, "%02x", byte);
        hex += pair;
    }
    return hex;
}

// Builds one catalog entry, taking size and hash from the bytes unless a false one is claimed. A
// claimedSize of -1 and an empty claimedHash mean the true values, so an entry can lie about one
// of them and stay right about the other.
Json Entry(const std::string& key, const std::string& file, const std::string& bytes, std::vector<std::string> labels,
           int64_t claimedSize = -1, std::string claimedHash = {}) {
    return {{"key", key},
            {"labels", labels},
            {"file", file},
            {"size", claimedSize >= 0 ? claimedSize : static_cast<int64_t>(bytes.size())},
            {"sha256", claimedHash.empty() ? Sha256(bytes) : claimedHash}};
}

// Sets up three sources of content: the folder the server hands out, the shipped folder, which is
// read-only, and a cache that starts empty. W01_C01 is only shipped, while W01_C02 and W01_C03 are
// only served.
struct ContentFixture : ServerFixture {
    // Far larger than the 13 bytes of `third`, so the two sizes cannot be mistaken for each other
    // in a sum.
    const std::string second = std::string(40000, 's');
    const std::string third = "third cuisine";
    const std::string shippedBytes = "first cuisine";
    platform::DiskFileStore cache{folder / "cache", platform::DiskFileStore::Access::Writable};
    platform::DiskFileStore shipped{folder / "shipped", platform::DiskFileStore::Access::ReadOnly};

    void SetUp() override {
        ServerFixture::SetUp();
        platform::MakeFolders(folder / "served/cdn/bundles");
        platform::MakeFolders(folder / "shipped/bundles");
        platform::WriteFileAtomically(folder / "served/cdn/bundles/w01_c02.bin", second);
        platform::WriteFileAtomically(folder / "served/cdn/bundles/w01_c03.bin", third);
        platform::WriteFileAtomically(folder / "shipped/bundles/w01_c01.bin", shippedBytes);
        // The first three entries are true and carry the label W01. The last three have no label,
        // so a search for W01 leaves them out, and each is wrong in its own way: Short claims 23
        // bytes for a file of 13, Forged has the right size but another hash, and Missing names a
        // file that is not served.
        Json catalog = {{"entries",
                         {Entry("W01_C01", "bundles/w01_c01.bin", shippedBytes, {"W01"}),
                          Entry("W01_C02", "bundles/w01_c02.bin", second, {"W01"}),
                          Entry("W01_C03", "bundles/w01_c03.bin", third, {"W01"}),
                          Entry("Short", "bundles/w01_c03.bin", third, {}, third.size() + 10),
                          Entry("Forged", "bundles/w01_c03.bin", third, {}, -1, std::string(64, 'a')),
                          Entry("Missing", "bundles/none.bin", "x", {})}}};
        platform::WriteFileAtomically(folder / "served/cdn/catalog.json", catalog.dump());
    }

    // Polls the HTTP client and then the delivery, so that an answer which has just arrived is
    // handled in the same round. A condition that already holds returns without sleeping, and one
    // that never does ends at the time limit.
    void WaitFor(local::CachedContentDelivery& content, const std::function<bool()>& ready,
                 std::vector<float>* progress = nullptr, const platform::ContentDownload* download = nullptr) {
        for (testing_support::WaitLimit limit; !limit.Over() && !ready();) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            http.Poll();
            content.Poll();
            // Sampled once a round after both polls, which gives the values a progress bar would
            // show frame by frame.
            if (progress && download) progress->push_back(download->Progress());
        }
        // A failed ASSERT leaves only this helper and the test goes on, so tests that need the
        // value assert it again themselves.
        ASSERT_TRUE(ready());
    }

    // The page is 25 bytes long and the picture 3000; both enter the size sums below.
    const std::string picture = std::string(3000, 'p'), page = "{\"texture\":\"w01_c02.png\"}";
    /// A catalog named by the main one, with a page of W01_C02's pictures (its description and its picture).
    void ServeAtlasCatalog() {
        platform::MakeFolders(folder / "served/cdn/atlases");
        platform::WriteFileAtomically(folder / "served/cdn/atlases/w01_c02.png", picture);
        platform::WriteFileAtomically(folder / "served/cdn/atlases/w01_c02.json", page);
        // The key carries the "atlases/" prefix, but the file is named relative to the folder of
        // its own catalog, cdn/atlases.
        Json png = Entry("atlases/w01_c02.png", "w01_c02.png", picture, {"atlases"});
        Json json = Entry("atlases/w01_c02.json", "w01_c02.json", page, {"atlases"});
        // Ties both entries to a key that stands in the main catalog, so the link reaches across
        // catalogs.
        png["partOf"] = json["partOf"] = "W01_C02";
        platform::WriteFileAtomically(folder / "served/cdn/atlases/catalog.json",
                                      Json{{"entries", {json, png}}}.dump());
        // Reads back the catalog SetUp wrote and adds to it, so its six entries stay. Call this
        // before LoadCatalog, as a delivery that has already loaded does not see the change.
        Json catalog = Json::parse(platform::ReadWholeFile(folder / "served/cdn/catalog.json").value_or(""));
        // The braces make an array of one name, which is the form needed: IncludedCatalogs throws
        // on a plain string.
        catalog["catalogs"] = {"atlases/catalog.json"};
        platform::WriteFileAtomically(folder / "served/cdn/catalog.json", catalog.dump());
    }

    void LoadCatalog(local::CachedContentDelivery& content) {
        std::optional<bool> loaded;
        content.LoadCatalog(server->BaseUrl() + "cdn/catalog.json", [&](bool ok) { loaded = ok; });
        WaitFor(content, [&] { return loaded.has_value(); });
        // An empty optional does not equal true, so a load that never answered fails here as well
        // as one that answered false.
        ASSERT_EQ(loaded, true);
    }
};

} // namespace

TEST_F(ContentFixture, ShippedEntriesNeedNothingAndOthersDownloadIntoTheCache) {
    local::CachedContentDelivery content(http, cache, &shipped);
    LoadCatalog(content);
    auto world = content.KeysWithLabels({"W01"});
    // W01_C01 is listed too: labels are matched whether or not the entry's file is already here.
    EXPECT_EQ(world, (std::vector<std::string>{"W01_C01", "W01_C02", "W01_C03"}));
    EXPECT_EQ(content.DownloadSize({"W01_C01"}), 0);
    // 40000 + 13 = 40013 bytes; the shipped W01_C01 adds nothing.
    EXPECT_EQ(content.DownloadSize(world), static_cast<int64_t>(second.size() + third.size()));
    // An unknown key has no size at all, which differs from 0, the answer for content that needs
    // no download.
    EXPECT_FALSE(content.DownloadSize({"Unknown"}).has_value());
    // The path leads straight into the shipped folder; no copy is made in the cache.
    EXPECT_EQ(content.LocalPath("W01_C01"), folder / "shipped/bundles/w01_c01.bin");
    EXPECT_FALSE(content.LocalPath("W01_C02").has_value());

    std::optional<bool> succeeded;
    // The returned download is kept so that its progress can be read while it runs. The shipped
    // key among the wanted ones does no harm.
    auto download =
        content.Download(world, [&](const platform::ContentDownload& done) { succeeded = done.Succeeded(); });
    std::vector<float> progress;
    WaitFor(content, [&] { return succeeded.has_value(); }, &progress, download.get());
    EXPECT_EQ(succeeded, true);
    EXPECT_FLOAT_EQ(download->Progress(), 1.0f);
    // Progress may stand still between two rounds but must not go back; equal neighbours count as
    // sorted.
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_EQ(platform::ReadWholeFile(content.LocalPath("W01_C02").value_or("")), second);
    EXPECT_EQ(content.DownloadSize(world), 0);

    // The cache persists: a new service on the same folder needs no download.
    local::CachedContentDelivery later(http, cache, &shipped);
    // The files are on the disk already, but a new delivery knows no keys until it has loaded a
    // catalog.
    LoadCatalog(later);
    EXPECT_EQ(later.DownloadSize(world), 0);
}

// A downloaded copy cut short afterwards counts as none; one damaged at its full size is forgotten and fetched anew;
// a shipped or unknown key is not downloaded content.
TEST_F(ContentFixture, AForgottenCopyIsDownloadedAgain) {
    local::CachedContentDelivery content(http, cache, &shipped);
    LoadCatalog(content);
    std::optional<bool> succeeded;
    content.Download({"W01_C03"}, [&](const platform::ContentDownload& done) { succeeded = done.Succeeded(); });
    WaitFor(content, [&] { return succeeded.has_value(); });
    // Taken while the copy is whole, since LocalPath gives nothing once the file is cut short.
    const std::string path = content.LocalPath("W01_C03").value_or("");
    // Cut short, the copy is none and downloads again; damaged at its full size, it counts until it is forgotten.
    platform::WriteFileAtomically(path, third.substr(0, third.size() / 2));
    // The copy now has 6 of its 13 bytes, and a size that differs from the catalog's is enough to
    // reject it.
    EXPECT_FALSE(content.LocalPath("W01_C03").has_value()) << "a copy cut short counts as here";
    EXPECT_EQ(content.DownloadSize({"W01_C03"}), static_cast<int64_t>(third.size()));
    platform::WriteFileAtomically(path, std::string(third.size(), 'x'));
    // Thirteen bytes of 'x' pass because this question compares the size and not the hash. A
    // caller that finds such a copy unusable has to call Forget before it can download it again.
    EXPECT_EQ(content.DownloadSize({"W01_C03"}), 0) << "a damaged copy of the full size still counts as here";

    EXPECT_TRUE(content.Forget("W01_C03"));
    EXPECT_FALSE(content.LocalPath("W01_C03").has_value());
    EXPECT_EQ(content.DownloadSize({"W01_C03"}), static_cast<int64_t>(third.size()));
    // Without the reset the old result would still be there and WaitFor would return at once.
    succeeded.reset();
    content.Download({"W01_C03"}, [&](const platform::ContentDownload& done) { succeeded = done.Succeeded(); });
    WaitFor(content, [&] { return succeeded.has_value(); });
    EXPECT_EQ(succeeded, true);
    EXPECT_EQ(platform::ReadWholeFile(content.LocalPath("W01_C03").value_or("")), third);

    // False means that nothing was dropped: Forget acts on downloaded copies only, so shipped and
    // unknown keys are left as they are.
    EXPECT_FALSE(content.Forget("W01_C01"));
    EXPECT_TRUE(content.LocalPath("W01_C01").has_value()) << "the shipped copy stays";
    EXPECT_FALSE(content.Forget("Unknown"));
}

TEST_F(ContentFixture, WithoutAConnectionTheCatalogKeptAtItsLastLoadFindsWhatWasDownloaded) {
    {
        // Ends with this block, so the cache store is all that the offline loads below can draw
        // on.
        local::CachedContentDelivery content(http, cache, &shipped);
        LoadCatalog(content);
        std::optional<bool> succeeded;
        content.Download({"W01_C02"}, [&](const platform::ContentDownload& done) { succeeded = done.Succeeded(); });
        WaitFor(content, [&] { return succeeded.has_value(); });
        ASSERT_EQ(succeeded, true);
    }
    control.Set("cdn", {platform::ServiceMode::Kind::Fail});
    // Loads through a new delivery on the given store and returns whether that worked and where
    // W01_C02 lies. The store is a parameter so that the same steps run on a filled, an empty and
    // a damaged cache.
    auto loadOffline = [&](platform::FileStore& store) {
        local::CachedContentDelivery offline(http, store, &shipped);
        std::optional<bool> loaded;
        // The server on another port, as at the next launch: the kept copy goes by the address's path.
        offline.LoadCatalog("http://127.0.0.1:1/cdn/catalog.json?r=2", [&](bool ok) { loaded = ok; });
        WaitFor(offline, [&] { return loaded.has_value(); });
        return std::pair(*loaded, offline.LocalPath("W01_C02"));
    };
    auto [loaded, path] = loadOffline(cache);
    EXPECT_TRUE(loaded);
    ASSERT_TRUE(path.has_value());
    EXPECT_EQ(platform::ReadWholeFile(*path), second); // NOLINT(bugprone-unchecked-optional-access): asserted above

    // The shipped folder is the same here, so this failure shows that the success above came from
    // the catalog kept in the cache.
    platform::DiskFileStore fresh{folder / "fresh", platform::DiskFileStore::Access::Writable};
    EXPECT_FALSE(loadOffline(fresh).first) << "nothing was kept";
    // The text breaks off after "entries":, so it cannot be parsed. The downloaded bundle stays
    // whole, yet the load fails without a readable catalog.
    for (const auto& name : cache.ListFiles("catalogs"))
        cache.Write("catalogs/" + name, "{\"entries\":");
    EXPECT_FALSE(loadOffline(cache).first) << "a damaged copy counts as none";
}

TEST_F(ContentFixture, CutShortForgedOrMissingFilesFailAndLeaveNothingInTheCache) {
    local::CachedContentDelivery content(http, cache, &shipped);
    LoadCatalog(content);
    // Three different checks have to catch these: the size for Short, the hash for Forged and the
    // server's answer for Missing.
    for (const char* key : {"Short", "Forged", "Missing"}) {
        std::optional<std::string> error;
        // Keeps the error text instead of the success flag, so that the test can also see that a
        // failure explains itself.
        content.Download({key}, [&](const platform::ContentDownload& done) { error = done.Error(); });
        WaitFor(content, [&] { return error.has_value(); });
        ASSERT_TRUE(error) << key;
        EXPECT_FALSE(error->empty()) << key; // NOLINT(bugprone-unchecked-optional-access): asserted above
        // The catalog kept by LoadCatalog lies under "catalogs" and does not show in this listing,
        // so an empty list means that no content file was left behind.
        EXPECT_TRUE(cache.ListFiles().empty()) << key;
        EXPECT_FALSE(content.LocalPath(key).has_value()) << key;
    }
}

TEST_F(ContentFixture, FailingNetworkAndBadCatalogsAreReported) {
    local::CachedContentDelivery content(http, cache, &shipped);
    LoadCatalog(content);
    // Set after the catalog has loaded, so the failure belongs to the file's download and not to
    // the catalog.
    control.Set("cdn", {platform::ServiceMode::Kind::Fail});
    std::optional<bool> succeeded;
    content.Download({"W01_C02"}, [&](const platform::ContentDownload& done) { succeeded = done.Succeeded(); });
    WaitFor(content, [&] { return succeeded.has_value(); });
    EXPECT_EQ(succeeded, false);
    control.Set("cdn", {});

    // An array in place of the object, an entry without its file, size and hash, and a file path
    // that climbs out of the folder. The JSON library's own exceptions are not runtime_errors, so
    // ParseCatalog has to raise that type itself for these to pass.
    for (const char* text :
         {"[]", R"({"entries":[{"key":"x"}]})", R"({"entries":[{"key":"x","file":"../x","size":1,"sha256":"00"}]})"})
        EXPECT_THROW(local::CachedContentDelivery::ParseCatalog(text), std::runtime_error) << text;
}

TEST_F(ContentFixture, EndingTheServiceDropsItsCallbacks) {
    bool called = false;
    {
        local::CachedContentDelivery content(http, cache, &shipped);
        // The request is on its way when the delivery ends, and nothing has been polled yet. The
        // flag and the HTTP client both outlive the delivery.
        content.LoadCatalog(server->BaseUrl() + "cdn/catalog.json", [&](bool) { called = true; });
    }
    // Gives the local server time to answer, so that the Poll below can have a response to deliver
    // and the callback a real chance to run.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    http.Poll();
    EXPECT_FALSE(called);
}

// A catalog may name others; entries that are parts of a key come along with it: in its size, its download and, once
// downloaded, on the disk. A missing named catalog fails the load, a named one that leaves the folder is refused.
TEST_F(ContentFixture, NamedCatalogsAddPartsThatDownloadWithTheirKey) {
    // Has to come before the load, which reads the list of named catalogs.
    ServeAtlasCatalog();
    local::CachedContentDelivery content(http, cache, &shipped);
    LoadCatalog(content);
    EXPECT_EQ(content.PartsOf("W01_C02"), (std::vector<std::string>{"atlases/w01_c02.json", "atlases/w01_c02.png"}));
    EXPECT_TRUE(content.PartsOf("W01_C03").empty());
    // 40000 + 3000 + 25 = 43025 bytes: the bundle, its picture and its page.
    EXPECT_EQ(content.DownloadSize({"W01_C02"}), static_cast<int64_t>(second.size() + picture.size() + page.size()));
    EXPECT_EQ(content.DownloadSize({"W01_C03"}), static_cast<int64_t>(third.size()));
    std::optional<bool> succeeded;
    // Only the main key is asked for; the checks below find its parts on the disk as well.
    content.Download({"W01_C02"}, [&](const platform::ContentDownload& done) { succeeded = done.Succeeded(); });
    WaitFor(content, [&] { return succeeded.has_value(); });
    EXPECT_EQ(succeeded, true);
    EXPECT_EQ(content.DownloadSize({"W01_C02"}), 0);
    ASSERT_TRUE(content.LocalPath("atlases/w01_c02.png").has_value());
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): asserted above
    EXPECT_EQ(platform::ReadWholeFile(*content.LocalPath("atlases/w01_c02.png")), picture);

    // A named catalog that is missing fails the load, unless a copy was kept at an earlier load.
    std::filesystem::remove(folder / "served/cdn/atlases/catalog.json");
    // The first cache holds a copy of the named catalog from the load above, which would answer
    // for the removed file, so this delivery gets an empty one.
    platform::DiskFileStore fresh{folder / "fresh", platform::DiskFileStore::Access::Writable};
    local::CachedContentDelivery missing(http, fresh, &shipped);
    std::optional<bool> loaded;
    missing.LoadCatalog(server->BaseUrl() + "cdn/catalog.json", [&](bool ok) { loaded = ok; });
    WaitFor(missing, [&] { return loaded.has_value(); });
    EXPECT_EQ(loaded, false);

    // A string where a list is needed, a name that climbs out of the folder, and an absolute path.
    for (const char* text : {R"({"entries":[],"catalogs":"x.json"})", R"({"entries":[],"catalogs":["../x.json"]})",
                             R"({"entries":[],"catalogs":["/x.json"]})"})
        EXPECT_THROW(local::CachedContentDelivery::IncludedCatalogs(text), std::runtime_error) << text;
}

TEST_F(ContentFixture, TheKeptCopiesAnswerAsTheCatalogsDidAtTheirLastLoadWithoutFetchingOrChangingAnything) {
    ServeAtlasCatalog();
    // The next launch's address: another port, and nothing loaded yet.
    const std::string later = "http://127.0.0.1:1/cdn/catalog.json";
    {
        local::CachedContentDelivery first(http, cache, &shipped);
        EXPECT_EQ(first.KeptCatalog(later), nullptr) << "nothing was kept before a load";
        LoadCatalog(first);
        std::optional<bool> succeeded;
        // Fetches W01_C02 with its two parts and leaves W01_C03 out, so the kept view can be asked
        // about content of both sorts.
        first.Download({"W01_C02"}, [&](const platform::ContentDownload& done) { succeeded = done.Succeeded(); });
        WaitFor(first, [&] { return succeeded.has_value(); });
        ASSERT_EQ(succeeded, true);
    }
    local::CachedContentDelivery next(http, cache, &shipped);
    auto kept = next.KeptCatalog(later);
    ASSERT_NE(kept, nullptr);
    // The view is there as soon as the call returns, without a Poll, because it is read from the
    // cache alone.
    EXPECT_EQ(http.PendingCount(), 0u) << "nothing is fetched";
    EXPECT_FALSE(next.HasKey("W01_C02")) << "the delivery itself knows nothing more";
    EXPECT_EQ(kept->PartsOf("W01_C02"), (std::vector<std::string>{"atlases/w01_c02.json", "atlases/w01_c02.png"}));
    // Both parts carry the label "atlases" while W01_C02 itself has only "W01", so the two lists
    // are the same.
    EXPECT_EQ(kept->KeysWithLabels({"atlases"}), kept->PartsOf("W01_C02"));
    auto path = kept->LocalPath("atlases/w01_c02.png");
    ASSERT_TRUE(path.has_value());
    EXPECT_EQ(platform::ReadWholeFile(*path), picture); // NOLINT(bugprone-unchecked-optional-access): asserted above
    EXPECT_FALSE(kept->LocalPath("W01_C03").has_value()) << "not downloaded";

    // A named catalog's copy damaged, or gone, leaves no view: a load would not have succeeded either.
    auto copies = cache.ListFiles("catalogs");
    // One copy for the main catalog and one for the catalog it names.
    ASSERT_EQ(copies.size(), 2u);
    // Counts the copies the loop has acted on, so the test cannot pass by skipping both of them.
    int damaged = 0;
    for (const auto& name : copies) {
        auto text = cache.Read("catalogs/" + name);
        // The copies are told apart by content, not by file name: the main catalog mentions
        // w01_c02.bin but not the .png.
        if (!text || text->find("w01_c02.png") == std::string::npos) continue;
        ++damaged;
        cache.Write("catalogs/" + name, "{\"entries\":");
        // The main catalog's copy is still whole, so the named one alone takes the view away,
        // first as broken text and then as a deleted file.
        EXPECT_EQ(next.KeptCatalog(later), nullptr);
        cache.Delete("catalogs/" + name);
        EXPECT_EQ(next.KeptCatalog(later), nullptr);
    }
    EXPECT_EQ(damaged, 1);
}

TEST(ServedCatalog, EveryEntryMatchesItsServedFileOrShipsInTheBuild) {
    namespace fs = std::filesystem;
    const fs::path source = PANTROVA_SOURCE_DIR;
    const fs::path cdn = source / "content/served/cdn";
    auto entries =
        local::CachedContentDelivery::ParseCatalog(platform::ReadWholeFile(cdn / "catalog.json").value_or(""));
    // Gathers every listed file for the check in the other direction at the end: a scene on the
    // disk that no entry names would never be downloaded.
    std::set<std::string> listed;
    for (const auto& entry : entries) {
        listed.insert(entry.file);
        // A file under cdn must match its entry in size and hash. One that is not there must be in
        // the content folder instead, and then only its presence is checked.
        if (auto bytes = platform::ReadWholeFile(cdn / entry.file)) {
            EXPECT_EQ(entry.size, static_cast<int64_t>(bytes->size()))
                << entry.key << ": run pantrova-catalog --only scenes after changing a served scene";
            EXPECT_EQ(entry.sha256, Sha256(*bytes)) << entry.key << ": run pantrova-catalog --only scenes";
        } else {
            EXPECT_TRUE(fs::exists(source / "content" / entry.file)) << entry.key << " is neither served nor shipped";
        }
    }
    for (const auto& scene : fs::directory_iterator(cdn / "scenes"))
        EXPECT_TRUE(listed.contains("scenes/" + scene.path().filename().string()))
            << scene.path().filename() << " has no catalog entry";
}

// Checks the inbox catalog against its own folder and against the letters that refer to it, since
// a letter whose layout has no entry could not be shown.
TEST(ServedCatalog, TheInboxCatalogNamesItsScreenAndBothKeysOfEveryLettersLayout) {
    namespace fs = std::filesystem;
    const fs::path source = PANTROVA_SOURCE_DIR;
    const fs::path folder = source / "content/served/cdn/common/Inbox/v2/Android/inbox";
    auto entries =
        local::CachedContentDelivery::ParseCatalog(platform::ReadWholeFile(folder / "catalog.json").value_or(""));
    std::set<std::string> keys;
    for (const auto& entry : entries) {
        keys.insert(entry.key);
        auto bytes = platform::ReadWholeFile(folder / entry.file);
        // Every entry has to be served from the catalog's own folder; shipping in the build does
        // not count here. The assertion ends the test before the bytes are read from an empty
        // optional.
        ASSERT_TRUE(bytes) << entry.key;
        EXPECT_EQ(entry.size, static_cast<int64_t>(bytes->size())) << entry.key << ": the inbox catalog is stale";
        EXPECT_EQ(entry.sha256, Sha256(*bytes)) << entry.key << ": the inbox catalog is stale";
    }
    EXPECT_TRUE(keys.contains("UIInboxScreen.prefab"));
    // The direct-message check downloads a letter's layout by its key, the screen loads it with ".prefab".
    auto letters = nlohmann::json::parse(platform::ReadWholeFile(source / "content/served/inbox/letters.json").value());
    for (const auto& letter : letters["letters"]) {
        // A letter without this field gives an empty text and is skipped, as it has no layout to
        // look for.
        auto layout = letter["data"].value("assetbundleUrl", "");
        if (layout.empty()) continue;
        EXPECT_TRUE(keys.contains(layout)) << layout;
        EXPECT_TRUE(keys.contains(layout + ".prefab")) << layout;
    }
}
