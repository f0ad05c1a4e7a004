#pragma once
#include "game/core/remote/bundles/Initializer.h"

namespace Kelvane::AssetBundles {

/// The manifests, the BundleInfo records (shared with the initializer) and the open bundles.
class Holder {
public:
    Holder(BundleManifest manifest, std::optional<BundleManifest> streamingManifest, BundleInfos infos);

    BundleManifest mManifest;
    std::optional<BundleManifest> mStreamingManifest;
    Dict<std::string, AssetBundle> mLoadedAssetBundles;
    BundleInfos mBundleInfos;

    /// Throws for a name already open: that is the caller's mistake.
    void AddBundle(const std::string& name, AssetBundle bundle);
    Shared<BundleInfo> GetBundleInfo(const std::string& name) const;
    bool IsBundleValid(const std::string& name) const { return static_cast<bool>(GetBundleInfo(name)); }
    bool IsBundleInfoAvaialbe(const std::string& name) const { return IsBundleValid(name); }
    List<std::string> GetAllDependancies(const std::string& name) const { return mManifest.GetAllDependencies(name); }
    const AssetBundle* GetBundle(const std::string& name) const { return mLoadedAssetBundles.Find(name); }
    bool IsBundleCached(const std::string& name) const;
    bool IsBundleDownloadNeeded(const std::string& name) const;
    bool IsBundleLoaded(const std::string& name) const;
    void UnloadBundle(const std::string& name, bool unloadAllLoadedObjects);
    void UnloadBundle(const std::string& name, bool unloadAllLoadedObjects, bool unloadDependencyBundles);
    void UnloadDependencyBundles(const std::string& name, bool unloadAllLoadedObjects);
    /// Some bundle still open lists the name among its dependencies.
    bool KeepBundleLoaded(const std::string& name) const;
};

} // namespace Kelvane::AssetBundles
