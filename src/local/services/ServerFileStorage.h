#pragma once
#include "platform/net/HttpClient.h"
#include "platform/services/CloudFileStorage.h"

#include <set>
#include <string>

namespace local {

/// The cloud file storage over the backend's "api/storage/downloadUrl" route: the storage is the content network's
/// folder, and a reference is a file's path within it. Requests go out under the service name "fileStorage".
class ServerFileStorage : public platform::CloudFileStorage {
public:
    /// Both must outlive this object.
    ServerFileStorage(platform::HttpClient& http, std::string backendUrl);
    /// Requests still on their way are dropped; their callbacks never run.
    ~ServerFileStorage() override;
    ServerFileStorage(const ServerFileStorage&) = delete;
    ServerFileStorage& operator=(const ServerFileStorage&) = delete;

    void GetDownloadUrl(std::string_view reference, std::function<void(const Answer&)> onDone) override;

private:
    platform::HttpClient& http;
    std::string backendUrl;
    std::set<platform::HttpRequestId> pending;
};

} // namespace local
