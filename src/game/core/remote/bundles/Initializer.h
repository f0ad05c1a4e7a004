#pragma once
#include "base/Handle.h"
#include "base/Lifetime.h"
#include "engine/routines/Routine.h"
#include "game/core/remote/bundles/BundleTypes.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace Kelvane::AssetBundles {

class AssetBundleManager;

/// One bundle of the manifest with its cache state, its shipped copy and its download size.
struct BundleInfo {
    std::string name;
    Hash128 hash;
    bool isCached = false;
    bool isLoaded = false;
    std::uint64_t downloadSize = 0;
    bool canFetchFromStreaming = false;

    float downloadSizeInMb() const { return static_cast<float>(downloadSize) / 1000000.0f; }
    float downloadSizeInKb() const { return static_cast<float>(downloadSize) / 1000.0f; }
};
using BundleInfos = std::shared_ptr<Dict<std::string, Shared<BundleInfo>>>;

/// The framework's settings and its start-up: the server and shipped-content addresses, the manifest (from the
/// server, else the copy saved at the last successful download, else the shipped one) and one BundleInfo per
/// bundle with its cache state, shipped copy and download size. A waiting routine resumes once IsDone(); when no
/// manifest can be had, the sequence ends done with requestError ManifestFailed and no infos, so that nobody
/// waits for ever.
class Initializer : public Lifetime {
public:
    std::string platformAgnosticBundleUrl;
    std::string streamingAssetsSubfolder = "Bundles";
    DownloadMode downloadMode = DownloadMode::Always;
    bool fallbackManifestFromStreamingAssets = false;
    bool waitForBundleInfoFill = true;
    bool waitForBundleInfoFetch = false;
    float initTimeout = 7;
    float downloadTimeout = 15;
    int maxParallelDownloads = 1;
    int maxParallelLoads = 3;
    /// A bundle's size is asked this many times at most, with this many seconds between a failed try and the next.
    int sizeQueryAttempts = 5;
    float sizeQueryRetryDelay = 2;

    std::string mManifestDownloadPath;
    std::string mManifestServerUrl;
    std::string mManifestStreamingAssetPath;
    bool mTimeout = false;
    bool mManifestLoadDone = false;
    std::map<std::string, long long> streamingFileStatus;
    bool bundleInfoFilled = false;
    bool bundleInfoFetched = false;
    RequestError requestError = RequestError::None;
    std::optional<BundleManifest> manifest;
    std::optional<BundleManifest> streamingManifest;
    BundleInfos bundleInfos = std::make_shared<Dict<std::string, Shared<BundleInfo>>>();
    std::string serverBundleUrlBase;
    std::string streamingAssetsBundlePathBase;
    Ref<AssetBundleManager> manager;

    bool manifestLoaded() const { return manifest.has_value(); }
    bool isDone() const;
    bool IsDone() const { return isDone(); }

    static std::string GetPlatformName() { return "Android"; }
    bool CanDownloadManifest() const;
    bool CanLoadFromStreaming(const std::string& bundleName) const;
    void SaveManifestLocally(const std::string& bytes);
    /// The whole start-up sequence; run on the manager's component.
    Routine StartInitSequence();

    void ConstructBase();

private:
    Routine DownloadManifest(std::string url);
    Routine TimeoutAfter(float seconds);
    /// Reads a manifest file of the writable folder ("file" source) or of the shipped content.
    void LoadManifest(const std::string& path, bool shipped);
    /// Reads the manifest out of an opened bundle: the first becomes `manifest`, a second `streamingManifest`.
    void LoadManifestAsset(const std::optional<AssetBundle>& bundle);
    void fillFileExistInfo();
    void FillBundleCachingInfos();
    /// Adds a bundle entry for every active live-event schedule of the remote schedule list.
    void FillEventBundleInfos();
    /// The address the live-event bundles are fetched from.
    std::string EventBundleBase() const;
    void FillBundleSizeInfosLocal();
    Routine FillBundleSizeInfos();
    Routine FillingBundleInfos(Shared<BundleInfo> info);
    bool NeedsSize(const BundleInfo& info) const;
    /// Reads a manifest bundle without keeping it; nothing when it is not one.
    static std::optional<BundleManifest> ReadManifestAsset(const std::optional<AssetBundle>& bundle);

    bool failedDone = false;
    /// Size queries still running.
    int sizeQueries = 0;
};

} // namespace Kelvane::AssetBundles
