#pragma once
#include "base/Json.h"
#include "local/Sha256.h"
#include "local/server/LocalServer.h"
#include "platform/files/AtomicFile.h"

#include "engine/core/Engine.h"

#include "support/WaitLimit.h"
#include <chrono>
#include <initializer_list>
#include <memory>
#include <string>
#include <thread>

namespace testing_support {

/// The local server over real HTTP on a loopback port, serving the plain files of `served`; it keeps its records in
/// `data`. Port 0 takes a free one (a restarted server passes the port it had).
inline std::unique_ptr<local::LocalServer> StartLocalServer(const std::string& data, const std::string& served,
                                                            const WallClock* clock, int port = 0) {
    local::LocalServerOptions options;
    options.dataFolder = data;
    options.servedFolder = served;
    options.clock = clock;
    options.port = port;
    auto server = std::make_unique<local::LocalServer>(options);
    server->Start();
    return server;
}

/// The content network's catalog entry of a served file with these bytes.
inline JsonValue CatalogEntry(const std::string& key, const std::string& file, const std::string& bytes,
                              std::initializer_list<const char*> labels = {}) {
    auto entry = JsonValue::Object();
    entry.Set("key", key);
    auto list = JsonValue::Array();
    for (const char* label : labels)
        list.Add(label);
    entry.Set("labels", list);
    entry.Set("file", file);
    entry.Set("size", static_cast<int64_t>(bytes.size()));
    entry.Set("sha256", local::Sha256Hex(bytes));
    return entry;
}

/// Writes the catalog of the served folder ("cdn/catalog.json") with these entries.
inline void WriteCatalog(const std::string& served, const JsonValue& entries) {
    auto catalog = JsonValue::Object();
    catalog.Set("entries", entries);
    platform::WriteFileAtomically(served + "/cdn/catalog.json", WriteJson(catalog));
}

/// Runs frames, polling the network and the content delivery as the game does, until `done` holds or about 3 s
/// have passed; whether it holds.
template <class Http, class Delivery, class F>
bool PumpUntil(Http& http, Delivery& delivery, F done) {
    for (WaitLimit limit; !limit.Over();) {
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        http.Poll();
        delivery.Poll();
        Engine::RunFrame(1.0f / 60);
    }
    return done();
}

} // namespace testing_support
