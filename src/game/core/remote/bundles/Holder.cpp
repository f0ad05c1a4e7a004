/*
 * Keeps the open bundles and the flags of their records in step: opening sets isLoaded, closing
 * clears it. The records are shared, so others holding them see the change. Closing a bundle can
 * also close its dependencies, except those that another open bundle still needs.
 */
#include "game/core/remote/bundles/Holder.h"

#include "base/Errors.h"
#include "game/core/foundation/logging/QelDebug.h"

namespace Kelvane::AssetBundles {

Holder::Holder(BundleManifest manifest, std::optional<BundleManifest> streamingManifest, BundleInfos infos)
    : mManifest(std::move(manifest)), mStreamingManifest(std::move(streamingManifest)), mBundleInfos(std::move(infos)) {
}

void Holder::AddBundle(const std::string& name, AssetBundle bundle) {
    // Inserted first: a name already open throws here, before the record's flags change.
    mLoadedAssetBundles.Add(name, std::move(bundle));
    if (auto info = GetBundleInfo(name)) {
        info->isCached = true;
        info->isLoaded = true;
    }
}

Shared<BundleInfo> Holder::GetBundleInfo(const std::string& name) const {
    if (!mBundleInfos) return nullptr;
    const auto* info = mBundleInfos->Find(name);
    return info ? *info : nullptr;
}

bool Holder::IsBundleCached(const std::string& name) const {
    auto info = GetBundleInfo(name);
    return info && info->isCached;
}

bool Holder::IsBundleDownloadNeeded(const std::string& name) const {
    auto info = GetBundleInfo(name);
    // An unknown name also gives false, so false alone does not mean the bundle is at hand.
    return info && !info->isCached && !info->canFetchFromStreaming;
}

bool Holder::IsBundleLoaded(const std::string& name) const {
    auto info = GetBundleInfo(name);
    if (!info) {
        QelDebug::Log("ERROR LOADING ASSETBUNDLE" + name + " UnAvailable");
        return false;
    }
    return info->isLoaded;
}

void Holder::UnloadBundle(const std::string& name, bool) {
    if (!mLoadedAssetBundles.Remove(name)) return;
    if (auto info = GetBundleInfo(name)) info->isLoaded = false;
}

void Holder::UnloadBundle(const std::string& name, bool unloadAllLoadedObjects, bool unloadDependencyBundles) {
    UnloadBundle(name, unloadAllLoadedObjects);
    if (unloadDependencyBundles) UnloadDependencyBundles(name, unloadAllLoadedObjects);
}

// Call it after the bundle itself is removed, or that bundle would hold its own dependencies open.
// If A and B both need C, unloading A keeps C until B goes too. The nearest-first order lets a
// chain close: with A needing B and B needing C, B is gone before C is tested.
void Holder::UnloadDependencyBundles(const std::string& name, bool unloadAllLoadedObjects) {
    for (const auto& dependency : GetAllDependancies(name))
        if (!KeepBundleLoaded(dependency)) UnloadBundle(dependency, unloadAllLoadedObjects);
}

bool Holder::KeepBundleLoaded(const std::string& name) const {
    for (const auto& [open, bundle] : mLoadedAssetBundles)
        if (open != name && GetAllDependancies(open).Contains(name)) return true;
    return false;
}

} // namespace Kelvane::AssetBundles
