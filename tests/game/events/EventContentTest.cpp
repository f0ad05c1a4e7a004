/*
 * Loads an event's files by name over a faked network and checks which text arrives. The fixture
 * builds a catalog, serves it from an in-memory map under the event's folder, installs the
 * delivery and fills a schedule that points there. A test starts a loader routine on the runner
 * and then steps frames, because polling the network, the delivery and the engine is what moves
 * the work on.
 */
#include "../core/foundation/FoundationFixture.h"
#include "base/Json.h"
#include "engine/core/Engine.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Object.h"
#include "game/core/remote/addressables/AddressableService.h"
#include "game/core/remote/paths/S3Client.h"
#include "game/events/event_system/EventOnTheFlyManager.h"
#include "local/Sha256.h"
#include "local/content/CachedContentDelivery.h"

#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <sstream>

/// Runs the routines of the test.
class EventContentRunner : public Component {
    AUTHORED(EventContentRunner)
};
REGISTER(EventContentRunner)

namespace {

using namespace Pantrova::EventSystem;
using com::tarvo::qel::build::S3Client;

/// The content network with the food-truck event's own catalog: the event screen, its scene group and the hub icon.
struct EventContent : foundation_test::Services {
    // Members are built in this order and destroyed in reverse: the cache needs the folder's path
    // and the delivery needs the cache, so the folder goes last of the three.
    testing_support::TempFolder cacheFolder;
    platform::DiskFileStore cache{cacheFolder.Path(), platform::DiskFileStore::Access::Writable};
    local::CachedContentDelivery delivery{http, cache, nullptr};
    std::map<std::string, std::string> served;
    // Read before the constructor body replaces the static default, so that the destructor can put
    // it back for later tests.
    std::string formerCdn = S3Client::DefaultCdnURL();
    Ref<Object> runnerObject = Object::Create("Runner");
    Ref<EventContentRunner> runner = runnerObject->AddComponent<EventContentRunner>();
    EventSchedule schedule;

    EventContent() {
        S3Client::SetDefaultCdnURL("http://cdn.test");
        auto catalog = JsonValue::Object();
        catalog.Set("entries", JsonValue::Array());
        // Size and hash are taken from the bytes that are served, so entry and body agree: "the
        // hub icon" is entered with size 12.
        auto add = [&](const std::string& key, const std::string& file, const std::string& bytes) {
            auto entry = JsonValue::Object();
            entry.Set("key", key);
            entry.Set("labels", JsonValue::Array());
            entry.Set("file", file);
            entry.Set("size", static_cast<int64_t>(bytes.size()));
            entry.Set("sha256", local::Sha256Hex(bytes));
            catalog.Find("entries")->Add(entry);
            served["http://cdn.test/events/foodtruck/" + file] = bytes;
        };
        add("EventScreen.prefab", "screen.yaml", "the event screen");
        add("events/foodtruck/scenes", "scenes.bin", "scene assets");
        add("Event_FoodTruckIcon.prefab", "icon.yaml", "the hub icon");
        served["http://cdn.test/events/foodtruck/catalog.json"] = WriteJson(catalog);
        // The main catalog is empty, so a file that arrives can only have come from the event's
        // own catalog.
        served["http://cdn.test/main.json"] = R"({"entries":[]})";
        // Both handlers look into the map at request time; a URL that was not added is answered
        // with 404 and an empty body.
        http.answer = [this](const platform::HttpRequest& r) { return served.contains(r.url) ? 200 : 404; };
        http.body = [this](const platform::HttpRequest& r) { return served.contains(r.url) ? served[r.url] : ""; };
        AddressableService::Install(&delivery, "http://cdn.test/main.json");
        AddressableService::Init({});
        Frames(2);
        schedule.EventName = "FoodTruck";
        schedule.bundleServerPath = "events/foodtruck";
        schedule.bundleHashPath = "catalog.json";
        schedule.EventSceneAssetsPath = "events/foodtruck/scenes";
    }
    ~EventContent() {
        DestroyImmediate(runnerObject);
        S3Client::SetDefaultCdnURL(formerCdn);
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            http.Poll();
            delivery.Poll();
            Engine::RunFrame(1.0f / 60);
        }
    }
    // A missing result reads as "(nothing)", which keeps it apart from an empty file, read as "".
    static std::string Read(const std::optional<std::string>& file) {
        if (!file) return "(nothing)";
        std::ifstream in(*file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

TEST(EventContentTest, TemplatesComeFromTheEventsOwnCatalog) {
    EventContent c;
    struct Case {
        bool scene;
        const char* name;
        const char* expected;
    } cases[] = {
        {true, "EventScreen", "the event screen"},
        {false, "Event_FoodTruckIcon", "the hub icon"},
        {false, "EventShop", "(nothing)"},
    };
    for (const auto& k : cases) {
        // Tells a call that gave nothing from no call at all; the text alone would be "(nothing)"
        // in both cases.
        bool called = false;
        std::optional<std::string> file;
        auto done = [&](std::optional<std::string> given) {
            called = true;
            file = std::move(given);
        };
        EventOnTheFlyManager loader;
        c.runner->StartRoutine(k.scene ? loader.GetEventScenePrefab(k.name, c.schedule, done)
                                       : loader.GetEventDependentPrefab(k.name, c.schedule, done));
        c.Frames(20);
        ASSERT_TRUE(called) << k.name;
        EXPECT_EQ(c.Read(file), k.expected) << k.name;
    }
    EXPECT_EQ(S3Client::EventAssetBundlePath(), "http://cdn.test/events/foodtruck");
}

TEST(EventContentTest, ACatalogThatDoesNotLoadEndsWithoutACall) {
    EventContent c;
    // The first path leads to a 404. The empty one leaves only the folder's URL, which the map
    // does not hold either.
    for (const char* hashPath : {"gone.json", ""}) {
        c.schedule.bundleHashPath = hashPath;
        bool called = false;
        c.runner->StartRoutine(EventOnTheFlyManager().GetEventDependentPrefab(
            "Event_FoodTruckIcon", c.schedule, [&](std::optional<std::string>) { called = true; }));
        c.Frames(20);
        EXPECT_FALSE(called) << hashPath;
    }
    // The schedule still has the empty path of the last round: the folder comes back without a
    // trailing slash.
    EXPECT_EQ(EventOnTheFlyManager::CatalogPath(c.schedule), "http://cdn.test/events/foodtruck");
}

} // namespace
