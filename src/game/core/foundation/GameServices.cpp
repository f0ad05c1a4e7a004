/*
 * Keeps one process-wide set of service pointers and deployment strings and hands its members out
 * by reference. Install replaces the whole set and Uninstall puts an empty one back, so every
 * getter sees whatever set is current when it is called. Pointer getters go through Need and throw
 * on null, while string getters return their text unchecked, which is empty until a set supplies
 * it. Nothing here locks, so the set must not be swapped while another thread reads it.
 */
#include "game/core/foundation/GameServices.h"

#include "base/Errors.h"

namespace {
// Built on the first call, so it is ready even for code that runs during static initialisation.
GameServiceSet& Installed() {
    static GameServiceSet set;
    return set;
}
// Kept apart from the set because a set may hold null services and still count as installed.
bool& InstalledFlag() {
    static bool installed = false;
    return installed;
}

// Checks one service at the moment of use: a set without a clock installs normally, and Clock()
// then throws "No clock service is installed".
template <class T>
T& Need(T* service, const char* name) {
    if (!service) throw InvalidOperationError(std::string("No ") + name + " service is installed");
    return *service;
}
} // namespace

void GameServices::Install(GameServiceSet services) {
    Installed() = std::move(services);
    InstalledFlag() = true;
}
void GameServices::Uninstall() {
    // Nulls the pointers and empties the strings; the services themselves are not destroyed, since
    // the set does not own them.
    Installed() = {};
    InstalledFlag() = false;
}
bool GameServices::IsInstalled() {
    return InstalledFlag();
}

platform::FileStore& GameServices::Files() {
    return Need(Installed().files, "file");
}
platform::FileStore& GameServices::Content() {
    return Need(Installed().content, "content");
}
platform::HttpClient& GameServices::Http() {
    return Need(Installed().http, "HTTP");
}
platform::Reachability& GameServices::Reachability() {
    return Need(Installed().reachability, "reachability");
}
platform::Device& GameServices::Device() {
    return Need(Installed().device, "device");
}
platform::Clipboard& GameServices::Clipboard() {
    return Need(Installed().clipboard, "clipboard");
}
platform::Preferences& GameServices::Preferences() {
    return Need(Installed().preferences, "preferences");
}
platform::CloudFileStorage& GameServices::FileStorage() {
    return Need(Installed().fileStorage, "file storage");
}
const WallClock& GameServices::Clock() {
    return Need(Installed().clock, "clock");
}
// The reference leads into the static set, so a later Install or Uninstall changes the text behind
// it; copy the string to keep it.
const std::string& GameServices::AppVersion() {
    return Installed().appVersion;
}
const std::string& GameServices::BackendUrl() {
    return Installed().backendUrl;
}
const std::string& GameServices::GameToken() {
    return Installed().gameToken;
}
const std::string& GameServices::StoreHost() {
    return Installed().storeHost;
}
const std::string& GameServices::PackageId() {
    return Installed().packageId;
}
const std::string& GameServices::DownloadUrl() {
    return Installed().downloadUrl;
}
const std::string& GameServices::DefaultLogServerUrl() {
    return Installed().defaultLogServerUrl;
}
