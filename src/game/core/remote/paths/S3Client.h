#pragma once
#include <string>
#include <string_view>

namespace com::tarvo::qel::build {

/// Builds every address on the content network: asset bundles, the inbox's bundles, live-event bundles,
/// localization files and fonts. The base address is a deployment setting; until one is given it is the
/// backend's own content folder ("<backend>/cdn"). The storage bucket and its credentials belong to the
/// upload tooling and are not part of the game.
class S3Client {
public:
    static constexpr std::string_view Platform = "android";
    static constexpr std::string_view BundleDirectoryName = "asset-bundles";
    static constexpr std::string_view S3Region = "us-east-1";
    static constexpr std::string_view InboxPlatform = "/common/Inbox/v2/Android";
    static constexpr std::string_view EditorPlatformFolder = "Editor";

    /// The content-network base address, without a trailing "/".
    static std::string DefaultCdnURL();
    static void SetDefaultCdnURL(std::string url);

    static std::string EditorPlatform();
    /// "android/asset-bundles/<app version>/3".
    static std::string BuildRelativePath();
    static std::string LocalBuildRelativePath();
    static std::string BuildPath();
    static std::string LocalBuildPath();
    static std::string BundlePath() { return BuildPath(); }
    static std::string PlayerCustomisationServerPath() { return BuildPath(); }
    static std::string PermissionPath() { return BuildPath() + "/upload-lock.txt"; }
    static std::string InboxMessageViewAssetBundlePath() { return DefaultCdnURL() + std::string(InboxPlatform); }
    static std::string LocalizationFolderPath() { return "common/localization"; }
    static std::string LocalizationPath() { return DefaultCdnURL() + "/" + LocalizationFolderPath(); }
    static std::string LocalizationFontFolderPath() { return "localization/fonts"; }

    /// The address of the current live event's bundles; empty until first set.
    static const std::string& EventAssetBundlePath() { return eventAssetBundlePath; }
    static void SetCurrentEventBundlePath(std::string_view relativePath);

private:
    static inline std::string cdnUrl;
    static inline std::string eventAssetBundlePath;
};

} // namespace com::tarvo::qel::build
