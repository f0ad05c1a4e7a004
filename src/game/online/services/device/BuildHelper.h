#pragma once
#include "base/Reflect.h"
#include "engine/scene/Object.h"
#include "game/core/foundation/diagnostics/DevSettings.h"

#include <functional>
#include <string>

class Label;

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
    /// The file the cloud build service writes into the shipped content of GameServices.
    static constexpr const char* ManifestPath = "CloudBuildManifest.json";

    /// "<buildNumber>-<cloudBuildTargetName>" of the manifest, "x.x.x" without one or without either key.
    static std::string BuildUid();
    static std::string BuildUidFrom(const std::string& manifestText);

    static bool IsCloudBuildTextUnlocked();
    /// The label's text now: the version, and once unlocked ", " and the build id.
    static std::string VersionText();
    /// One tap on the version label. Returns true on the tap that unlocks it; false before and after.
    static bool RegisterTap();
    /// Shows the version on the label. While locked, the label takes taps through a button on its object (its
    /// earlier listeners removed); the fifth tap of the installation reveals the build id and calls
    /// onBuildTextUnlock once.
    static void SetVersionText(Ref<Label> versionText, std::function<void()> onBuildTextUnlock);
};

/// Shows the device id on a label at start; without a label it does nothing.
class ShowUDID : public Component {
public:
    Ref<Label> viewText;

protected:
    void Start() override;

public:
    AUTHORED(ShowUDID, viewText)
};

/// The target name of a local build manifest, "x.x.x" without one.
class LocalBuildHelper {
public:
    static constexpr const char* ManifestPath = "LocalBuildManifest.json";
    static std::string LocalBuildUid();
    static std::string LocalBuildUidFrom(const std::string& manifestText);
};
