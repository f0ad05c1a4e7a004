#pragma once
#include "base/Containers.h"
#include "base/Reflect.h"

#include <cstdint>
#include <string>

namespace Kelvane::AssetBundles {

enum class DownloadMode : std::int32_t { Always = 0, WiFiOnly = 1, Offline = 2 };
ENUM_NAMES(DownloadMode, Always, WiFiOnly, Offline)

enum class RequestError : std::int32_t {
    None = 0,
    ManifestFailed = 1,
    InternetNotAvailable = 2,
    WiFiNotAvailable = 3,
    NetworkOrHTTPError = 4,
    NetworkTimeout = 5,
    StaleBundle = 6
};
ENUM_NAMES(RequestError, None, ManifestFailed, InternetNotAvailable, WiFiNotAvailable, NetworkOrHTTPError,
           NetworkTimeout, StaleBundle)

enum class QueuePriority : std::int32_t { Low = 0, Medium = 1, High = 2 };
ENUM_NAMES(QueuePriority, Low, Medium, High)

/// How much time background loading may take; requests default to Normal.
enum class ThreadPriority : std::int32_t { Low = 0, BelowNormal = 1, Normal = 2, High = 3 };
ENUM_NAMES(ThreadPriority, Low, BelowNormal, Normal, High)

/// A 128-bit content version: 32 lower-case hexadecimal digits.
struct Hash128 {
    std::string value;

    /// The hash of a text; the same text always gives the same hash.
    static Hash128 Compute(std::string_view text);
    bool IsValid() const { return value.size() == 32; }
    friend bool operator==(const Hash128&, const Hash128&) = default;
};

/// One bundle of the manifest: its version and the bundles it needs directly.
struct ManifestEntry {
    std::string name;
    std::string hash;
    List<std::string> dependencies;
    RECORD(ManifestEntry, name, hash, dependencies)
};

/// The list of all bundles with their versions and dependencies, in manifest order.
struct BundleManifest {
    List<ManifestEntry> bundles;

    List<std::string> GetAllAssetBundles() const;
    Hash128 GetAssetBundleHash(const std::string& name) const;
    /// Direct and indirect dependencies, each once, nearest first.
    List<std::string> GetAllDependencies(const std::string& name) const;

    RECORD(BundleManifest, bundles)
};

/// An open bundle: named text assets, or the scene paths of a scene bundle. Read from a bundle file, a JSON
/// document {"assets": {name: text}, "scenes": [path]}.
struct AssetBundle {
    Dict<std::string, std::string> assets;
    List<std::string> scenes;

    /// Nothing for bytes that are not a bundle.
    static std::optional<AssetBundle> Parse(std::string_view bytes);
    bool isStreamedSceneAssetBundle() const { return !scenes.empty(); }
    std::optional<std::string> LoadAsset(const std::string& name) const;

    RECORD(AssetBundle, assets, scenes)
};

/// The name of the manifest's asset inside the manifest bundle, and of its saved copy.
inline constexpr const char* manifestAssetName = "AssetBundleManifest";

} // namespace Kelvane::AssetBundles
