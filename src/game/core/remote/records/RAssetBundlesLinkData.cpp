#include "game/core/remote/records/RAssetBundlesLinkData.h"

namespace GameRemoteData {

std::string RAssetBundlesLinkData::GetLinkFor(std::string_view groupId, std::string_view bundlePath) const {
    for (const auto& group : assetBundleGroups) {
        if (group.bundleGroupID == groupId) {
            if (!group.URL.empty()) return group.URL;
            break;
        }
    }
    // TODO(content-paths): default to the content-network base path of bundles once it exists.
    return std::string(bundlePath);
}

} // namespace GameRemoteData
