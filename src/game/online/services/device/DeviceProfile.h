#pragma once
#include "base/Json.h"

#include <functional>
#include <string>

namespace platform {
class HttpClient;
class Preferences;
} // namespace platform

/// The device profile and its one upload per installation to the backend's player-static-data endpoint.
///
/// The backend accepts the profile only with a player's access token, so the upload waits for a login: the backend
/// login calls SendDataToServer with the token of each successful login until one upload was accepted.
class DeviceProfile {
public:
    /// The seven sections in order; a section that fails is logged and left empty.
    static JsonValue GetAllInfo();
    /// The TimeInfo section as indented JSON text.
    static void SetTimeInfo(std::string& timeInfo);

    /// http and preferences must outlive the upload; backendUrl ends with "/".
    DeviceProfile(platform::HttpClient& http, platform::Preferences& preferences, std::string backendUrl,
                  std::string gameToken);

    /// Starts the upload unless one was accepted on this installation. Without a token the backend cannot accept
    /// it, so nothing is sent and the next login tries again.
    /// The backend login calls it with its access token after every successful login.
    void SendDataToServer(const std::string& accessToken);

private:
    static void OnSetDeviceData(platform::Preferences& preferences, bool isSuccess, const std::string& resultData);

    platform::HttpClient& http;
    platform::Preferences& preferences;
    std::string backendUrl;
    std::string gameToken;
};
