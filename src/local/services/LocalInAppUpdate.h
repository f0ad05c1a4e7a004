#pragma once
#include "platform/net/HttpClient.h"
#include "platform/services/InAppUpdate.h"

#include <memory>
#include <optional>
#include <string>

namespace local {

/// The store's update information on the desktop: the backend names the latest release ("api/store/release"),
/// and an update is available when that version is newer than the one running. The request answers to the
/// ServiceControl name "update".
class LocalInAppUpdate : public platform::InAppUpdateService {
public:
    static constexpr const char* NetworkFailure = "NETWORK_ERROR";
    static constexpr const char* NoReleaseInfo = "API_NOT_AVAILABLE";

    /// The client must outlive this object.
    explicit LocalInAppUpdate(platform::HttpClient& http) : http(http) {}

    /// The backend's base address, ending with "/".
    void SetBackend(std::string url) { backendUrl = std::move(url); }
    /// The version of the build that runs.
    void SetInstalledVersion(std::string version) { installed = std::move(version); }

    void RequestUpdateInfo(std::function<void(const std::string& error, bool updateAvailable)> onDone) override;
    void Poll() override {}

    /// Whether `candidate` is a later version than `installed`, both dotted numbers ("1.10" after "1.9", "1.2"
    /// the same as "1.2.0"); nothing when either has a part that is not a number.
    static std::optional<bool> IsNewer(const std::string& candidate, const std::string& installed);

private:
    platform::HttpClient& http;
    std::string backendUrl;
    std::string installed;
    std::shared_ptr<int> lifetime = std::make_shared<int>(0);
};

} // namespace local
