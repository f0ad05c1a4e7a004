#pragma once
#include <string>

namespace platform {
class Device;
class Clipboard;
class CloudFileStorage;
class FileStore;
class HttpClient;
class Preferences;
class Reachability;
} // namespace platform
class WallClock;

/// The outside services that the game's static helpers and long-lived managers reach. The app installs them once,
/// before the first frame, and keeps every service alive for the rest of the process; a test installs its own.
struct GameServiceSet {
    /// The writable data folder.
    platform::FileStore* files = nullptr;
    /// The read-only data shipped with the game.
    platform::FileStore* content = nullptr;
    platform::HttpClient* http = nullptr;
    platform::Reachability* reachability = nullptr;
    platform::Device* device = nullptr;
    /// The system clipboard's text.
    platform::Clipboard* clipboard = nullptr;
    /// The platform preferences, outside the save.
    platform::Preferences* preferences = nullptr;
    /// The cloud file storage, which turns storage references into download addresses.
    platform::CloudFileStorage* fileStorage = nullptr;
    const WallClock* clock = nullptr;
    std::string appVersion;
    /// The backend's base address.
    std::string backendUrl;
    /// The game's token, sent with every backend request.
    std::string gameToken;
    /// Where log files go when the server-log settings name no address of their own: a deployment setting.
    std::string defaultLogServerUrl;
    /// The app store's address ("https://host") and the app's package identifier there: deployment settings.
    std::string storeHost;
    std::string packageId;
    /// The short link to the game's download page: a deployment setting.
    std::string downloadUrl;
};

/// Access to the installed services. Using a service that was not installed throws InvalidOperationError.
class GameServices {
public:
    static void Install(GameServiceSet services);
    /// Removes the installed set: afterwards IsInstalled() is false again, as before the first Install.
    static void Uninstall();
    static bool IsInstalled();

    static platform::FileStore& Files();
    static platform::FileStore& Content();
    static platform::HttpClient& Http();
    static platform::Reachability& Reachability();
    static platform::Device& Device();
    static platform::Clipboard& Clipboard();
    static platform::Preferences& Preferences();
    static platform::CloudFileStorage& FileStorage();
    static const WallClock& Clock();
    static const std::string& AppVersion();
    static const std::string& BackendUrl();
    static const std::string& GameToken();
    static const std::string& DefaultLogServerUrl();
    static const std::string& StoreHost();
    static const std::string& PackageId();
    static const std::string& DownloadUrl();
};
