#pragma once
#include "base/Reflect.h"

#include <functional>
#include <string>

namespace platform {
class FileStore;
class Preferences;
} // namespace platform

enum class BuildType { Debug = 0, Release = 1, DebugWithoutAssetBundle = 2 };
ENUM_NAMES(BuildType, Debug, Release, DebugWithoutAssetBundle)

/// The app version text and the build environment.
class BuildHelper {
public:
    /// "V " and the app version.
    static std::string DefaultAppVersion();
    /// Always Release; the developer tools may turn it to Debug afterwards.
    static void SetBuildEnvironment(BuildType& buildType) { buildType = BuildType::Release; }
};

/// The build id from the cloud build manifest, and the version label that reveals it after five taps over the
/// installation's life.
class CloudBuildHelper {
public:
    static constexpr const char* UnlockCloudBuildTextKey = "qel_cloud_build_uid_key";
    /// The shipped file the cloud build service writes.
    static constexpr const char* ManifestPath = "CloudBuildManifest.json";

    /// The build files of the read-only data folder and the preferences; both must outlive every use.
    static void Connect(const platform::FileStore& shipped, platform::Preferences& preferences);

    /// "<buildNumber>-<cloudBuildTargetName>" of the manifest, "x.x.x" without one or without either key.
    static std::string BuildUid();
    static std::string BuildUidFrom(const std::string& manifestText);

    static bool IsCloudBuildTextUnlocked();
    /// The label's text now: the version, and once unlocked ", " and the build id.
    static std::string VersionText();
    /// One tap on the version label. Returns true on the tap that unlocks it, which is when the caller's reveal
    /// callback runs; false before and after.
    static bool RegisterTap();
    // TODO(ui): SetVersionText binds VersionText and RegisterTap to the settings screen's label and its button.
};

/// The target name of a local build manifest, "x.x.x" without one.
class LocalBuildHelper {
public:
    static constexpr const char* ManifestPath = "LocalBuildManifest.json";
    static std::string LocalBuildUid();
    static std::string LocalBuildUidFrom(const std::string& manifestText);
};
