/*
 * Runs the content service against a real local HTTP server, with downloads going through a curl
 * client into a temporary disk cache. The fixture writes the served files and a catalog naming
 * them, starts the server, installs the service and waits for the catalog. Tests then ask for keys
 * and pump client and delivery until a callback has run. They cover templates, failed downloads,
 * the catalog check, downloaded scenes and scene pictures read ahead. The service is static, so
 * the test that installs other deliveries puts the fixture's own back at its end.
 */
#include "../../foundation/FoundationFixture.h"
#include "base/Json.h"
#include "engine/core/Engine.h"
#include "engine/draw/Display.h"
#include "engine/render/Texture.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/ui/DisplayFixture.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/remote/addressables/AddressableService.h"
#include "local/Sha256.h"
#include "local/content/CachedContentDelivery.h"
#include "local/server/LocalServer.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/DiskFileStore.h"
#include "platform/net/CurlHttpClient.h"
#include "platform/services/ServiceControl.h"

#include "support/LocalServerSupport.h"
#include <chrono>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <thread>

namespace {

// A list of two objects is the right form for a scene, as Served_Test_Scene shows, but it does not
// build as a template. The text is a constant because a test also needs its hash.
const std::string brokenTemplate = "- { name: One }\n- { name: Two }\n";

/// The content service over the local server: its catalog names an offer template, a template that does not
/// build and a file whose served bytes do not match the catalog.
class AddressableServerTest : public testing::Test {
protected:
    AddressableServerTest() {
        Serve("OfferPack", "offers/OfferPack.yaml", "name: OfferPack\nchildren:\n  - { name: Badge }\n");
        Serve("Broken", "offers/Broken.yaml", brokenTemplate);
        Serve("Tampered", "offers/Tampered.yaml", "name: Tampered\n");
        Serve("Served_Test_Scene", "scenes/Served_Test_Scene.yaml", "- { name: ServedRoot }\n- { name: Second }\n",
              {"scenes"});
        // Must come after Serve, which has already put the hash of the real bytes into the entry.
        // The download then arrives but fails the comparison.
        platform::WriteFileAtomically(served / "cdn/offers/Tampered.yaml", "<html>error page</html>");
        WriteCatalog();
        StartServer();
        SetLogHook([this](std::string_view message, std::string_view) { errors.emplace_back(message); });
        AddressableService::Install(&delivery, CatalogUrl());
        bool ready = false;
        AddressableService::Init([&] { ready = true; });
        EXPECT_TRUE(Pump([&] { return ready; }));
    }
    // The hook captures this fixture, so it has to be removed before the list of errors is
    // destroyed.
    ~AddressableServerTest() override { SetLogHook({}); }

    // Writes the file and adds its entry in memory; the server's catalog names the key only after
    // WriteCatalog has run. The file needs a folder in its path: without a slash the whole name
    // would be made a folder.
    void Serve(const std::string& key, const std::string& file, const std::string& bytes,
               std::initializer_list<const char*> labels = {}) {
        platform::MakeFolders(served / ("cdn/" + file.substr(0, file.rfind('/'))));
        platform::WriteFileAtomically(served / ("cdn/" + file), bytes);
        entries.Add(testing_support::CatalogEntry(key, file, bytes, labels));
    }
    void WriteCatalog() { testing_support::WriteCatalog(served.Path(), entries); }
    void StartServer() {
        server = testing_support::StartLocalServer(serverFolder / "data", served.Path(), &services.clock, port);
        // Keeps the port the server reports, so that another start asks for this one and not for
        // 0.
        port = server->Port();
    }
    std::string CatalogUrl() const { return server->BaseUrl() + "cdn/catalog.json"; }

    template <class F>
    bool Pump(F done) {
        return testing_support::PumpUntil(http, delivery, done);
    }
    void Frames(int count) {
        for (int frame = 0; frame < count; ++frame)
            Engine::RunFrame(1.0f / 60);
    }
    /// Instantiates the key and waits for the listener.
    Ref<Object> Instantiate(const std::string& key, const Ref<Object>& parent) {
        // Waits for the callback and not for success: a key that fails calls the listener too,
        // with an empty reference, which is then the result.
        bool called = false;
        Ref<Object> made;
        AddressableService::InstantiateAddressable(key, parent, [&](Ref<Object> object) {
            called = true;
            made = object;
        });
        EXPECT_TRUE(Pump([&] { return called; })) << key;
        return made;
    }
    bool Logged(std::string_view part) const {
        return std::any_of(errors.begin(), errors.end(),
                           [&](const std::string& e) { return e.find(part) != std::string::npos; });
    }

    // The order of the members matters because they are destroyed in reverse. The server stops
    // first, the delivery goes before the cache and the client it was built on, and the folders
    // and services outlive them all.
    foundation_test::Services services;
    testing_support::TempFolder served, serverFolder, cacheFolder;
    platform::ServiceControl control;
    platform::CurlHttpClient http{control};
    platform::DiskFileStore cache{cacheFolder.Path(), platform::DiskFileStore::Access::Writable};
    // The null pointer stands where a store of shipped files could be, so content here comes from
    // the cache or the server.
    local::CachedContentDelivery delivery{http, cache, nullptr};
    std::unique_ptr<local::LocalServer> server;
    JsonValue entries = JsonValue::Array();
    std::vector<std::string> errors;
    int port = 0;
};

} // namespace

TEST_F(AddressableServerTest, ATemplateIsDownloadedAndBuiltUnderItsParentAndOnlyItsOwnInstanceIsReleased) {
    auto holder = Object::Create("Holder");
    auto offer = Instantiate("OfferPack", holder);
    ASSERT_TRUE(offer);
    EXPECT_EQ(offer->Parent(), holder);
    EXPECT_TRUE(offer->ActiveInHierarchy());
    EXPECT_TRUE(offer->FindChild("Badge"));
    EXPECT_TRUE(Instantiate("OfferPack", {})) << "without a parent it is a root of the scene";

    struct Case {
        const char* key;
        std::string logged;
    } failures[] = {{"Nope", "Unknown content key Nope"},
                    {"Broken", local::Sha256Hex(brokenTemplate)},
                    {"Tampered", "Download of Tampered failed"}};
    for (const auto& failure : failures) {
        // Without this, a line logged for the previous key could satisfy the check for the next
        // one.
        errors.clear();
        EXPECT_FALSE(Instantiate(failure.key, holder)) << failure.key;
        EXPECT_TRUE(Logged(failure.logged)) << failure.key;
    }

    auto gone = Object::Create("Gone");
    bool called = false;
    Ref<Object> made;
    AddressableService::InstantiateAddressable("OfferPack", gone, [&](Ref<Object> object) {
        called = true;
        made = object;
    });
    // The parent goes before anything has been pumped. The listener still has to be called, or the
    // wait below would fail.
    DestroyImmediate(gone);
    ASSERT_TRUE(Pump([&] { return called; }));
    EXPECT_FALSE(made) << "a parent that went meanwhile gets no object";

    auto stranger = Object::Create("Stranger");
    AddressableService::ReleaseInstance(stranger);
    AddressableService::ReleaseInstance(offer);
    // Gives the release some frames to take effect; the reference turns false once its object is
    // destroyed.
    Frames(3);
    EXPECT_TRUE(stranger) << "an object the service did not make stays";
    EXPECT_FALSE(offer);
    // The reference is empty by now, and a second release has to be accepted.
    AddressableService::ReleaseInstance(offer);
}

TEST_F(AddressableServerTest, TheExceptionHandlerPassesOverAnUnknownKeyAndReportsABrokenFile) {
    struct Case {
        const char* key;
        bool reported;
    } cases[] = {{"Nope", false}, {"Tampered", true}};
    for (const auto& c : cases) {
        errors.clear();
        std::optional<AsyncOperationStatus> done;
        AddressableService::DownlaodAddressable(c.key, nullptr, [&](AsyncOperationStatus s) { done = s; });
        ASSERT_TRUE(Pump([&] { return done.has_value(); }));
        EXPECT_EQ(done, AsyncOperationStatus::Failed);
        // Both failures leave the standard line. The service's own line is expected for the file
        // with wrong bytes, not for the key the catalog does not have.
        EXPECT_TRUE(Logged("Download failed: ")) << c.key << ": the standard log stays";
        EXPECT_EQ(Logged("AddressableService : Download of Tampered"), c.reported) << c.key;
    }
}

TEST_F(AddressableServerTest, TheCatalogCheckLogsTheCatalogsThatChangedAndAppliesNothing) {
    // The last line of the log after a check: its own line, or the marker written before it when it logged none.
    auto check = [&](const std::string& marker) {
        QelDebug::Log(marker, "test");
        AddressableService::UpdataCatalog();
        auto last = [] { return QelDebug::Queue().back().logMessage; };
        // A check that cannot fetch logs nothing: the wait ends when no request is left in flight.
        Pump([&] { return last().find("Update log - ") != std::string::npos || http.PendingCount() == 0; });
        return last();
    };
    // With no change the line ends right after the dash; a changed catalog is named there by its
    // address.
    EXPECT_THAT(check("first"), testing::EndsWith("Update log - ")) << "nothing changed yet";

    Serve("Later", "offers/Later.yaml", "name: Later\n");
    WriteCatalog();
    EXPECT_THAT(check("second"), testing::EndsWith("Update log - " + CatalogUrl()));
    EXPECT_FALSE(delivery.HasKey("Later")) << "the update is not applied";

    // The fetch fails from here on and no request stays in flight, so the wait in check ends
    // through its second condition. CatalogUrl reads the server and cannot be called any more.
    server.reset();
    EXPECT_THAT(check("third"), testing::EndsWith("third")) << "a check that could not fetch logs nothing";
}

TEST_F(AddressableServerTest, ASceneThatDoesNotShipLoadsFromItsDownloadedCopyOnly) {
    auto load = [&] {
        auto scene = SceneManager::LoadSceneAsync("Served_Test_Scene", LoadSceneMode::Additive);
        // The load is asynchronous and needs frames to run. The result is false both when it has
        // not finished and when it left no valid scene.
        Frames(3);
        return scene->IsDone() && SceneManager::SceneByName("Served_Test_Scene").IsValid();
    };
    errors.clear();
    EXPECT_FALSE(load()) << "not downloaded yet";
    EXPECT_TRUE(Logged("no source knows it"));
    errors.clear();

    std::optional<AsyncOperationStatus> done;
    AddressableService::DownlaodAddressable("Served_Test_Scene", nullptr, [&](AsyncOperationStatus s) { done = s; });
    ASSERT_TRUE(Pump([&] { return done.has_value(); }));
    ASSERT_EQ(done, AsyncOperationStatus::Succeeded);
    ASSERT_TRUE(load());
    auto scene = SceneManager::SceneByName("Served_Test_Scene");
    ASSERT_EQ(scene.RootObjects().Count(), 2);
    EXPECT_EQ(scene.RootObjects()[0]->Name(), "ServedRoot");
    // The list was cleared before the download, so neither the download nor the load may log
    // anything.
    EXPECT_TRUE(errors.empty());
    // The scene manager is static and would carry the scene on into later tests.
    SceneManager::UnloadSceneAsync("Served_Test_Scene");
    Frames(3);
}

TEST_F(AddressableServerTest,
       ADownloadedScenesPagesAreReadFromTheKeptCatalogAndKeptOnlyWhereItsAnswerNamesTheSameFiles) {
    const std::string scene = "Kept_Test_Scene";
    Serve(scene, "scenes/Kept_Test_Scene.yaml", "- { name: Front, components: { Image: { sprite: kept_front } } }\n",
          {"scenes"});
    // The scene's downloaded page: its description and its picture, parts of the scene's key.
    auto servePicture = [&](std::uint8_t red) {
        render::Image image{8, 8, std::vector<std::uint8_t>(8 * 8 * 4, 255)};
        image.pixels[0] = red;
        image.Save(served / "cdn/atlases/kept.png");
        return platform::ReadWholeFile(served / "cdn/atlases/kept.png").value_or("");
    };
    const std::string description = R"({"texture":"kept.png","scale":1,"sprites":{"kept_front":)"
                                    R"({"x":0,"y":0,"w":8,"h":8,"pivot":[0.5,0.5],"size":[8,8]}}})";
    platform::MakeFolders(served / "cdn/atlases");
    platform::WriteFileAtomically(served / "cdn/atlases/kept.json", description);
    const auto base = entries;
    auto writeCatalog = [&](const std::string& picture) {
        // Starts again from the entries without the page, so that a second call replaces the
        // picture's entry instead of adding another with the same key.
        entries = base;
        for (auto [key, bytes] :
             {std::pair{"atlases/kept.json", description}, std::pair{"atlases/kept.png", picture}}) {
            auto entry = testing_support::CatalogEntry(key, key, bytes, {"atlases"});
            // Ties both files to the scene, so that downloading the scene's key brings them along
            // without a request of their own.
            entry.Set("partOf", scene);
            entries.Add(entry);
        }
        WriteCatalog();
    };
    writeCatalog(servePicture(255));
    // The last run: the catalog loaded and kept, the scene downloaded with its page.
    auto init = [&](platform::ContentDelivery& content) {
        AddressableService::Install(&content, CatalogUrl());
        bool ready = false;
        AddressableService::Init([&] { ready = true; });
        return Pump([&] { return ready; });
    };
    {
        local::CachedContentDelivery last{http, cache, nullptr};
        ASSERT_TRUE(init(last));
        std::optional<AsyncOperationStatus> done;
        AddressableService::DownlaodAddressable(scene, nullptr, [&](AsyncOperationStatus s) { done = s; });
        // Pumps the local delivery and not the fixture's, because the download runs in that one.
        ASSERT_TRUE(testing_support::PumpUntil(http, last, [&] { return done.has_value(); }));
        ASSERT_EQ(done, AsyncOperationStatus::Succeeded);
        // The local delivery ends with this block, so the service is pointed elsewhere while it
        // still exists.
        AddressableService::Install(&delivery, CatalogUrl());
    }
    // Saving the same pixels gives the same bytes, so this hash is the name under which the last
    // run cached the picture.
    const std::string keptPicture = cache.FullPath(local::Sha256Hex(servePicture(255)));

    Display display(HeadlessDisplayOptions());
    display.Sprites().SetDetail(1);
    struct Case {
        const char* what;
        bool pictureChanged;
        bool kept;
    };
    // The unchanged case has to come first, as the other one rewrites the served catalog with the
    // new picture.
    for (const auto& c : {Case{"the same files", false, true}, Case{"a new picture", true, false}}) {
        SCOPED_TRACE(c.what);
        // A new delivery over the same cache is like the next start of the game: no catalog in
        // memory, but the files of the last run on disk.
        local::CachedContentDelivery next{http, cache, nullptr};
        AddressableService::Install(&next, CatalogUrl());
        AddressableService::ReadKeptScenePicturesAhead(scene);
        EXPECT_TRUE(render::FileTexture::ReadingAhead(keptPicture)) << "read before the catalog answers";
        // The key is still unknown to this delivery, so the read above can only have come from the
        // kept catalog.
        EXPECT_FALSE(next.HasKey(scene));
        // The new bytes have another hash, so the file being read is no longer the one the catalog
        // names and its read must go once the catalog has loaded.
        if (c.pictureChanged) writeCatalog(servePicture(7));
        bool ready = false;
        AddressableService::Init([&] { ready = true; });
        ASSERT_TRUE(Pump([&] { return ready; }));
        EXPECT_EQ(render::FileTexture::ReadingAhead(keptPicture), c.kept) << "kept only for the same file";
        if (!c.kept) continue;
        // The page the scene's pictures are read into takes the read over.
        AddressableService::ReadScenePicturesAhead(scene);
        EXPECT_FALSE(render::FileTexture::ReadingAhead(keptPicture));
        const auto* page = dynamic_cast<const render::FileTexture*>(display.Sprites().Find("kept_front").texture.get());
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->Path(), keptPicture);
        // The read has changed hands: the path is no longer among the reads ahead, and the page
        // itself now reports it.
        EXPECT_TRUE(page->Prefetching());
    }
    AddressableService::Install(&delivery, CatalogUrl());

    // A read no page takes goes when the asset loader has gone on.
    writeCatalog(servePicture(255));
    {
        local::CachedContentDelivery last{http, cache, nullptr};
        ASSERT_TRUE(init(last));
        local::CachedContentDelivery next{http, cache, nullptr};
        AddressableService::Install(&next, CatalogUrl());
        AddressableService::ReadKeptScenePicturesAhead(scene);
        EXPECT_TRUE(render::FileTexture::ReadingAhead(keptPicture));
        AddressableService::DropKeptReads();
        EXPECT_FALSE(render::FileTexture::ReadingAhead(keptPicture));
        AddressableService::Install(&delivery, CatalogUrl());
    }
}
