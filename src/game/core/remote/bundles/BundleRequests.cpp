/*
 * Answers how far a request has come from the state of its parts. A sub-request reads its own
 * flags and, until its bundle is loaded, asks the downloader, held weakly, for the live transfer.
 * A request for a bundle with dependencies recomputes error, size, progress and loaded state from
 * its sub-requests on every call, so those must be added before anyone polls it.
 */
#include "game/core/remote/bundles/BundleRequests.h"

#include "game/core/remote/bundles/BundleDownloader.h"

#include <limits>

namespace Kelvane::AssetBundles {

// Scales the size by the transfer's fraction: 0.5 of 2000 bytes gives 1000. Without a downloader
// or an active transfer under this name it is 0.
std::uint64_t BundleSubRequest::downloadedBytes() const {
    if (!downloadNeeded()) return 0;
    if (isBundleLoaded()) return downloadSize();
    auto downloader = mDownloader.lock();
    auto active = downloader ? downloader->GetActiveDownload(bundleName) : nullptr;
    return active ? static_cast<std::uint64_t>(active->Progress() * static_cast<float>(downloadSize())) : 0;
}

float BundleSubRequest::downloadProgress() const {
    if (!downloadNeeded()) return 0;
    if (isBundleLoaded()) return 1;
    auto downloader = mDownloader.lock();
    auto active = downloader ? downloader->GetActiveDownload(bundleName) : nullptr;
    return active ? active->Progress() : 0;
}

BundleRequest::BundleRequest(std::string name, std::function<void(BundleRequest&)> onComplete)
    : BundleSubRequest(std::move(name)), onBundleRequestComplete(std::move(onComplete)) {}

void BundleRequest::SubRequestFinished(const BundleSubRequest& sub) {
    // Matched by address, so a sub-request for the same bundle held only by another request is
    // ignored.
    bool mine = mSubRequests.FindIndex([&](const auto& s) { return s.get() == &sub; }) >= 0;
    if (!mine) return;
    for (const auto& s : mSubRequests)
        if (!s->isBundleLoaded() && s->requestError() != RequestError::None) return;
    if (onBundleRequestComplete) onBundleRequestComplete(*this);
}

// The first failure in the order of adding wins; the error stored on this request itself is not
// read here.
RequestError BundleRequest::requestError() const {
    for (const auto& s : mSubRequests)
        if (s->requestError() != RequestError::None) return s->requestError();
    return RequestError::None;
}

bool BundleRequest::downloadNeeded() const {
    for (const auto& s : mSubRequests)
        if (s->downloadNeeded()) return true;
    return false;
}

std::uint64_t BundleRequest::downloadSize() const {
    std::uint64_t total = 0;
    for (const auto& s : mSubRequests)
        if (s->downloadNeeded()) total += s->downloadSize();
    return total;
}

std::uint64_t BundleRequest::downloadedBytes() const {
    std::uint64_t total = 0;
    for (const auto& s : mSubRequests)
        if (s->downloadNeeded()) total += s->downloadedBytes();
    return total;
}

// Unweighted mean: one part at 1 and one at 0.5 give 0.75, whatever their sizes.
float BundleRequest::downloadProgress() const {
    float sum = 0;
    int count = 0;
    for (const auto& s : mSubRequests)
        if (s->downloadNeeded()) {
            sum += s->downloadProgress();
            ++count;
        }
    // NaN tells "nothing to download" apart from 0, "nothing downloaded yet". Test it with isnan,
    // as NaN compares unequal even to itself.
    return count == 0 ? std::numeric_limits<float>::quiet_NaN() : sum / static_cast<float>(count);
}

// True for an empty list, which makes a request without sub-requests count as done.
bool BundleRequest::isBundleLoaded() const {
    for (const auto& s : mSubRequests)
        if (!s->isBundleLoaded()) return false;
    return true;
}

AssetRequest::AssetRequest(std::optional<std::string> assetName, std::optional<std::string> type, std::string bundle,
                           std::function<void(AssetRequest&)> onComplete)
    : Request(std::move(bundle)), assetType(std::move(type)), onAssetRequestComplete(std::move(onComplete)) {
    if (assetName) assetNames = List<std::string>{*assetName};
}

AssetRequest::AssetRequest(List<std::string> names, std::optional<std::string> type, std::string bundle,
                           std::function<void(AssetRequest&)> onComplete)
    : Request(std::move(bundle)), assetNames(std::move(names)), assetType(std::move(type)),
      onAssetRequestComplete(std::move(onComplete)) {}

bool AssetRequest::IsOfType(const std::string& name) const {
    if (!assetType) return true;
    // The last dot decides: "logo.v2.svg" has the type "svg", compared with case and without the
    // dot.
    auto dot = name.find_last_of('.');
    return dot != std::string::npos && name.compare(dot + 1, std::string::npos, *assetType) == 0;
}

std::optional<std::string> AssetRequest::loadedAsset() const {
    return allLoadedAssets.empty() ? std::nullopt : allLoadedAssets[0];
}

} // namespace Kelvane::AssetBundles
