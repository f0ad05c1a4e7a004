#pragma once
#include "engine/scene/Object.h"
#include "game/core/remote/bundles/BundleDownloader.h"
#include "game/core/remote/bundles/Initializer.h"

#include <functional>
#include <memory>

namespace Kelvane::AssetBundles {

/// One file of the build's size list.
struct FileSizeInfo {
    std::string name;
    std::uint64_t size = 0;
    RECORD(FileSizeInfo, name, size)
};

/// Download sizes authored with the build; when given, no size is asked of the server.
struct AssetBundleSizeData {
    static constexpr const char* assetPath = "Assets/AssetSizeData.asset";
    List<FileSizeInfo> FileSizes;
    /// The size of the first entry of that name; 0 without one.
    std::uint64_t GetFileSize(const std::string& name) const;
    RECORD(AssetBundleSizeData, FileSizes)
};

class AssetBundleManager;

/// Loads assets out of open bundles, at most maxParallelLoads at once, highest priority first.
class AssetLoader : public Lifetime {
public:
    AssetLoader(Ref<AssetBundleManager> manager, std::shared_ptr<Holder> holder);

    int maxParallelLoads = 3;
    int mCurrentOccupancy = 0;

    /// The request's bundle must be open. A scene bundle completes at once with nothing loaded.
    void ProcessAssetsRequest(const std::shared_ptr<AssetRequest>& request);

private:
    std::shared_ptr<AssetRequest> PickNextRequest();
    void CarryOneRequest(std::shared_ptr<AssetRequest> request);
    Routine LoadAssets(std::shared_ptr<AssetRequest> request);
    void LoadComplete(const std::shared_ptr<AssetRequest>& request);

    Ref<AssetBundleManager> mManager;
    std::shared_ptr<Holder> mHolder;
    List<std::shared_ptr<AssetRequest>> mAssetRequests;
};

/// The bundle framework's scene component: runs the initializer, then owns the holder, the downloader and the
/// asset loader built from its results. The first one is `sInstance`.
class AssetBundleManager : public Component {
public:
    static inline Ref<AssetBundleManager> sInstance;

    std::shared_ptr<Initializer> _initializer = std::make_shared<Initializer>();
    std::optional<AssetBundleSizeData> bundleSizeData;
    std::shared_ptr<BundleDownloader> mBundleDownloader;
    std::shared_ptr<Holder> mHolder;
    std::shared_ptr<AssetLoader> mAssetLoader;

    bool isInitialised() const { return static_cast<bool>(mHolder); }
    /// An empty address keeps the initializer's own. Returns the initializer to wait on.
    std::shared_ptr<Initializer> StartInit(const std::string& baseAddress, DownloadMode mode);
    Routine Init();
    Routine Init(std::function<void()> onDone);

    /// The settings live on the initializer; the downloader and the loader keep what they copied at the start.
    DownloadMode downloadMode() const { return _initializer->downloadMode; }
    void SetDownloadMode(DownloadMode mode) { _initializer->downloadMode = mode; }
    int maxParallelDownloads() const { return _initializer->maxParallelDownloads; }
    void SetMaxParallelDownloads(int value) { _initializer->maxParallelDownloads = value; }
    int maxParallelLoads() const { return _initializer->maxParallelLoads; }
    void SetMaxParallelLoads(int value) { _initializer->maxParallelLoads = value; }
    bool bundleInfoFetched() const { return _initializer && _initializer->bundleInfoFetched; }
    bool fetchAssetSizeFromServer() const { return !bundleSizeData; }
    const std::optional<AssetBundleSizeData>& assetBundleSizeData() const { return bundleSizeData; }
    const std::shared_ptr<Initializer>& initializer() const { return _initializer; }

    Shared<BundleInfo> GetBundleInfo(const std::string& name) const { return mHolder->GetBundleInfo(name); }
    bool IsBundleValid(const std::string& name) const { return mHolder->IsBundleValid(name); }
    bool IsBundleInfoAvaialble(const std::string& name) const { return mHolder->IsBundleInfoAvaialbe(name); }
    List<std::string> GetAllDependancies(const std::string& name) const { return mHolder->GetAllDependancies(name); }
    bool IsBundleCached(const std::string& name, bool withDependencies) const;
    bool IsBundleLoaded(const std::string& name, bool withDependencies) const;
    bool IsBundleDownloadNeeded(const std::string& name, bool withDependencies) const;
    std::uint64_t getDownloadSize(const std::string& name, bool withDependencies) const;
    float getDownloadSizeInMb(const std::string& name, bool withDependencies) const {
        return static_cast<float>(getDownloadSize(name, withDependencies)) / 1000000.0f;
    }
    float getDownloadSizeInKb(const std::string& name, bool withDependencies) const {
        return static_cast<float>(getDownloadSize(name, withDependencies)) / 1000.0f;
    }
    /// The image at `assetPath` of an open bundle, made a sprite as a downloaded one is: its name in the display's
    /// sprite library (registered when a display exists). None, logged, when the bundle is not open; none when the
    /// asset is missing or is no image.
    std::optional<std::string> GetSpriteAsset(const std::string& bundleName, const std::string& assetPath) const;
    std::shared_ptr<BundleRequest> StartNewBundleRequest(const std::string& bundleName);
    void ProcessBundleRequest(const std::shared_ptr<BundleRequest>& request) {
        mBundleDownloader->ProcessBundleRequest(request);
    }
    std::shared_ptr<AssetRequest> StartNewAssetRequest(const std::string& assetName,
                                                       const std::optional<std::string>& assetType,
                                                       const std::string& bundleName);
    void ProcessAssetRequest(const std::shared_ptr<AssetRequest>& request) {
        mAssetLoader->ProcessAssetsRequest(request);
    }
    /// The scene names of an open scene bundle, in bundle order; nothing otherwise.
    std::optional<List<std::string>> GetSceneNames(const std::string& bundleName) const;
    /// The first of them.
    std::optional<std::string> GetSceneName(const std::string& bundleName) const;
    void UnloadBundle(const std::string& name, bool unloadAllLoadedObjects, bool unloadDependencyBundles) {
        mHolder->UnloadBundle(name, unloadAllLoadedObjects, unloadDependencyBundles);
    }

protected:
    void Awake() override;

private:
    template <class Test>
    bool AllOf(const std::string& name, bool withDependencies, Test test) const;

public:
    AUTHORED(AssetBundleManager)
};

} // namespace Kelvane::AssetBundles
