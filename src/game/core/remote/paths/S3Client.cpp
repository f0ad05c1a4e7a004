/*
 * Composes content addresses from a base address, platform folders and the app version. The full
 * addresses start from DefaultCdnURL, so a new base shows in the next call. The event address is
 * the exception: it is stored whole when set.
 */
#include "game/core/remote/paths/S3Client.h"

#include "game/core/foundation/GameServices.h"
#include "game/online/services/device/BuildHelper.h"

namespace com::tarvo::qel::build {

namespace {

std::string TrimmedBase(std::string url) {
    // Strips every trailing slash, since callers append their own "/".
    while (!url.empty() && url.back() == '/')
        url.pop_back();
    return url;
}

std::string AppVersion() {
    return GameServices::IsInstalled() ? GameServices::AppVersion() : std::string();
}

} // namespace

std::string S3Client::DefaultCdnURL() {
    if (!cdnUrl.empty()) return cdnUrl;
    // Without installed services this stays empty and the result is just "/cdn".
    std::string backend = GameServices::IsInstalled() ? GameServices::BackendUrl() : std::string();
    return TrimmedBase(backend) + "/cdn";
}

void S3Client::SetDefaultCdnURL(std::string url) {
    // An empty address, or one of slashes only, brings back the backend fallback.
    cdnUrl = TrimmedBase(std::move(url));
}

std::string S3Client::EditorPlatform() {
    return std::string(EditorPlatformFolder) + "/" + std::string(Platform);
}

std::string S3Client::BuildRelativePath() {
    return std::string(Platform) + "/" + std::string(BundleDirectoryName) + "/" + AppVersion() + "/3";
}

std::string S3Client::LocalBuildRelativePath() {
    return EditorPlatform() + "/" + std::string(BundleDirectoryName) + "/" + AppVersion() + "/" +
           LocalBuildHelper::LocalBuildUid();
}

std::string S3Client::BuildPath() {
    return DefaultCdnURL() + "/" + BuildRelativePath();
}

std::string S3Client::LocalBuildPath() {
    return DefaultCdnURL() + "/" + LocalBuildRelativePath();
}

void S3Client::SetCurrentEventBundlePath(std::string_view relativePath) {
    // The base is resolved now; a later SetDefaultCdnURL leaves this address unchanged.
    eventAssetBundlePath = DefaultCdnURL() + "/" + std::string(relativePath);
}

} // namespace com::tarvo::qel::build
