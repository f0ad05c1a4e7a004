#pragma once
#include "base/Containers.h"
#include "game/core/remote/RBaseData.h"

#include <string_view>

namespace GameRemoteData {

struct RAssetBundleGroup {
    std::string bundleGroupID;
    std::string URL;
    RECORD(RAssetBundleGroup, bundleGroupID, URL)
};

/// Base links of the asset-bundle groups.
struct RAssetBundlesLinkData : RBaseData {
    List<RAssetBundleGroup> assetBundleGroups;

    /// The link of the first group with the id; the content network's base path of bundles when there is
    /// none or its link is empty.
    std::string GetLinkFor(std::string_view groupId) const;
    /// The same with the fallback given.
    std::string GetLinkFor(std::string_view groupId, std::string_view bundlePath) const;

    RECORD(RAssetBundlesLinkData, assetBundleGroups)
};

} // namespace GameRemoteData
