#pragma once
#include "local/services/Deferred.h"
#include "platform/net/HttpClient.h"
#include "platform/services/RemoteConfig.h"

#include <memory>

class WallClock;

namespace platform {
class FileStore;
}

namespace local {

/// The remote-configuration service over the backend's "api/remoteConfig" route. The active values live in one
/// file of the platform folder, so that a launch starts with the values the last one activated. Requests go out
/// under the service name "remoteConfig".
class ServerRemoteConfig : public platform::RemoteConfigService {
public:
    /// Reads the active values now; an unreadable file counts as none. Everything given must outlive this object.
    ServerRemoteConfig(platform::HttpClient& http, platform::FileStore& store, const WallClock& clock,
                       std::string backendUrl);
    ~ServerRemoteConfig() override;
    ServerRemoteConfig(const ServerRemoteConfig&) = delete;
    ServerRemoteConfig& operator=(const ServerRemoteConfig&) = delete;

    void Fetch(double cacheAgeSeconds, std::function<void(bool fetched)> onDone) override;
    void Activate(std::function<void(bool changed)> onDone) override;
    std::string Value(std::string_view key) const override;
    FetchInfo Info() const override { return info; }
    void SetDefaults(std::map<std::string, std::string> given) override { defaults = std::move(given); }
    void Poll() { answers.Poll(); }

    static constexpr const char* FileName = "remote-config.json";

private:
    void Finish(bool fetched, std::string reason, const std::function<void(bool)>& onDone);

    platform::HttpClient& http;
    platform::FileStore& store;
    const WallClock& clock;
    std::string backendUrl;
    std::map<std::string, std::string> active;
    std::map<std::string, std::string> fetched;
    std::map<std::string, std::string> defaults;
    bool hasFetched = false;
    FetchInfo info;
    platform::HttpRequestId request = 0;
    Deferred answers;
};

} // namespace local
