#pragma once
#include "engine/routines/Routine.h"
#include "game/core/remote/bundles/BundleTypes.h"

#include <optional>
#include <string>
#include <string_view>

namespace Tarvo {

/// Fetches one asset out of one bundle of the content network: the bundle's manifest gives its version, the
/// bundle comes from the bundle cache when that version is kept, else from the network, and the named asset is
/// kept in `loadedObject`. Nothing in the game calls it.
class Downloader {
public:
    /// The asset of the last download that reached the bundle; empty when that bundle lacked it.
    static inline std::optional<std::string> loadedObject;

    /// Step routine; run it with RunRoutine. Failures go to the console and leave `loadedObject` as it was.
    static Routine Download(std::string bundleURL, std::string assetName);

    /// The version a bundle manifest's text states: its sixth line, after the first colon. Invalid when the line
    /// is missing or holds no 128-bit hash.
    static Kelvane::AssetBundles::Hash128 ManifestHash(std::string_view manifest);
};

} // namespace Tarvo
