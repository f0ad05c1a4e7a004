/*
 * Resolves a bundle group to its link by a linear search, with a fallback base path.
 */
#include "game/core/remote/records/RAssetBundlesLinkData.h"

#include "game/core/remote/paths/S3Client.h"

namespace GameRemoteData {

std::string RAssetBundlesLinkData::GetLinkFor(std::string_view groupId, std::string_view bundlePath) const {
    for (const auto& group : assetBundleGroups) {
        if (group.bundleGroupID == groupId) {
            if (!group.URL.empty()) return group.URL;
            // The first match settles it: a later duplicate is not tried, even when this link is
            // empty.
            break;
        }
    }
    return std::string(bundlePath);
}

std::string RAssetBundlesLinkData::GetLinkFor(std::string_view groupId) const {
    return GetLinkFor(groupId, com::tarvo::qel::build::S3Client::BundlePath());
}

} // namespace GameRemoteData
