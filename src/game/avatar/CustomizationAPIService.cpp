/*
 * Reads, writes and deletes the avatar's cached documents, reads built-in copies, and sends the
 * request that deletes the server data. Cache functions take bare file names and place them under
 * LOCALDATAPATH through InCache. Each function that touches files first checks that GameServices
 * is installed and otherwise does nothing or returns an empty result, so callers cannot tell that
 * case from a missing file.
 */
#include "game/avatar/CustomizationAPIService.h"

#include "game/avatar/CustomizationSync.h"
#include "game/core/foundation/GameServices.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "platform/files/FileStore.h"

namespace Customization {
namespace {
std::string InCache(const std::string& name) {
    return CustomizationAPIService::LOCALDATAPATH + "/" + name;
}
} // namespace

bool CustomizationAPIService::IsCached(const std::string& localName) {
    return GameServices::IsInstalled() && GameServices::Files().Exists(InCache(localName));
}

// The caller gets no sign of failure: a standard exception is caught and logged, and the document
// is then simply not stored.
void CustomizationAPIService::WriteDataOnFile(const std::string& data, const std::string& localFileName) {
    if (!GameServices::IsInstalled()) return;
    try {
        GameServices::Files().Write(InCache(localFileName), data);
    } catch (const std::exception& e) {
        QelDebug::LogError(std::string("Not able to write in data path:") + e.what());
    }
}

std::optional<std::string> CustomizationAPIService::ReadDataOnLocal(const std::string& localName) {
    if (!GameServices::IsInstalled()) return std::nullopt;
    return GameServices::Files().Read(InCache(localName));
}

void CustomizationAPIService::DeleteDataOnLocal() {
    if (!GameServices::IsInstalled()) return;
    auto& files = GameServices::Files();
    // The listed names are relative to the cache folder, so they need InCache again before
    // deletion.
    for (const auto& name : files.ListFiles(LOCALDATAPATH))
        files.Delete(InCache(name));
}

// Only the server is addressed; the cache folder stays as it is until DeleteDataOnLocal is called.
void CustomizationAPIService::DeleteDataOnServer(std::function<void(bool success, const std::string& answer)> done) {
    CustomizationAPIClient::Delete("deleteCustomizationData", std::move(done));
}

// The path is passed on unchanged, without LOCALDATAPATH or streamingAssetFolderPath in front, so
// the caller must include the folder.
std::optional<std::string> CustomizationAPIService::LoadDataFromStreamingPath(const std::string& path) {
    if (!GameServices::IsInstalled()) return std::nullopt;
    return GameServices::Content().Read(path);
}

} // namespace Customization
